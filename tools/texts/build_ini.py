#!/usr/bin/python3
"""Writes data/languages.ini from texts.txt.

texts.txt holds one line per text number, "number|English|German|French|Spanish", in UTF-8 with
each language's own spelling. The game's bitmap font draws only a small set of characters, so
letters outside it are folded to their plain forms here (é -> e, ñ -> n, ß -> ss, ...); German
umlauts and the grave accents à è ì ò ù are kept. The result is written in Windows-1252 with
CR LF line ends, one section [N] per text with the keys Eng, Ger, Fre and Spa.

Usage: build_ini.py [--source FILE] [--out FILE]
"""

import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_SOURCE = HERE / "texts.txt"
DEFAULT_OUT = HERE.parent.parent / "data" / "languages.ini"

TEXT_COUNT = 556
# Texts the game's additions bring, after its own: numbers from 556 up to this, with gaps allowed
# between the blocks of different additions.
LAST_ADDITION = 999
KEYS = ("Eng", "Ger", "Fre", "Spa")
MAX_BYTES = 127

# Everything the font has a glyph for.
FONT_CHARS = set(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
    "!?:.,<>$\"'()%/+=- üöäÜÖÄàèìòù"
)

# Letters the font lacks, folded to what it can draw. Marks that only open a sentence in
# Spanish (¿ ¡) are dropped.
FOLD = {
    "á": "a", "â": "a", "ã": "a", "å": "a", "Á": "A", "Â": "A", "À": "A", "Ã": "A",
    "é": "e", "ê": "e", "ë": "e", "É": "E", "Ê": "E", "È": "E", "Ë": "E",
    "í": "i", "î": "i", "ï": "i", "Í": "I", "Î": "I", "Ì": "I", "Ï": "I",
    "ó": "o", "ô": "o", "õ": "o", "Ó": "O", "Ô": "O", "Ò": "O",
    "ú": "u", "û": "u", "Ú": "U", "Û": "U", "Ù": "U",
    "ñ": "n", "Ñ": "N", "ç": "c", "Ç": "C", "ß": "ss",
    "œ": "oe", "Œ": "OE", "æ": "ae", "Æ": "AE", "ÿ": "y",
    "¿": "", "¡": "",
    "\u2019": "'", "\u2018": "'", "\u201c": '"', "\u201d": '"', "«": '"', "»": '"',
    "\u2013": "-", "\u2014": "-", "\u2026": "...",
}


# Spanish words lose their meaning when ñ becomes n (año -> ano), so the Spanish texts are
# written around it.
NO_FOLD = {"Spa": "ñÑ"}


class SourceError(Exception):
    pass


def fold(text):
    """The text as the font can draw it; raises SourceError for a character with no fold."""
    out = []
    for ch in text:
        if ch in FONT_CHARS:
            out.append(ch)
        elif ch in FOLD:
            out.append(FOLD[ch])
        else:
            raise SourceError(f"character {ch!r} (U+{ord(ch):04X}) has no glyph and no fold")
    return "".join(out)


def read_source(path):
    """Returns a list of tuples of four folded values, index = text number: every one of the game's
    TEXT_COUNT texts, then the additions' (None where an addition's block leaves a gap)."""
    texts = [None] * (LAST_ADDITION + 1)
    for lineno, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        fields = raw.split("|")
        where = f"{path.name}:{lineno}"
        if len(fields) != 1 + len(KEYS):
            raise SourceError(f"{where}: expected {1 + len(KEYS)} fields, found {len(fields)}")
        number = fields[0].strip()
        if not number.isdigit() or int(number) > LAST_ADDITION:
            raise SourceError(f"{where}: bad text number {number!r}")
        n = int(number)
        if texts[n] is not None:
            raise SourceError(f"{where}: text {n} given twice")
        values = []
        for key, value in zip(KEYS, fields[1:]):
            avoid = [ch for ch in value if ch in NO_FOLD.get(key, "")]
            if avoid:
                raise SourceError(f"{where} [{n}] {key}: write around {avoid[0]!r}, the font has "
                                  "no glyph for it and folding it changes the word")
            try:
                folded = fold(value)
            except SourceError as err:
                raise SourceError(f"{where} [{n}] {key}: {err}") from None
            if folded != folded.strip():
                raise SourceError(f"{where} [{n}] {key}: leading or trailing space")
            if len(folded.encode("cp1252")) > MAX_BYTES:
                raise SourceError(f"{where} [{n}] {key}: longer than {MAX_BYTES} bytes")
            values.append(folded)
        texts[n] = tuple(values)
    missing = [n for n, t in enumerate(texts[:TEXT_COUNT]) if t is None]
    if missing:
        raise SourceError(f"texts missing from {path.name}: {missing}")
    while texts and texts[-1] is None:
        texts.pop()
    return texts


def render(texts):
    lines = []
    for n, values in enumerate(texts):
        if values is None:
            continue
        lines.append(f"[{n}]")
        lines.extend(f"{key}={value}" for key, value in zip(KEYS, values))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=pathlib.Path, default=DEFAULT_SOURCE)
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    args = parser.parse_args()
    try:
        texts = read_source(args.source)
    except SourceError as err:
        print(f"build_ini: {err}", file=sys.stderr)
        return 1
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes(render(texts))
    print(f"wrote {args.out} ({sum(t is not None for t in texts)} texts)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
