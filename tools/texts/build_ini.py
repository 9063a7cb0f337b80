#!/usr/bin/python3
"""Writes data/languages.ini from texts.txt.

texts.txt holds one line per text number, "number|English|German|French|Spanish", in UTF-8 with
each language's own spelling. Every letter the game's font has a glyph for (the table in
src/shell/glyphs.cpp) is kept; the few it lacks are folded to their plain forms here (Ì -> I,
typographic quotes and dashes -> ' " -). The result is written in Windows-1252 with CR LF line ends,
one section [N] per text with the keys Eng, Ger, Fre and Spa: the game's 556 texts, then our own.

Usage: build_ini.py [--source FILE] [--out FILE]
"""

import argparse
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_SOURCE = HERE / "texts.txt"
DEFAULT_OUT = HERE.parent.parent / "data" / "languages.ini"

sys.path.insert(0, str(HERE))
import font_glyphs  # noqa: E402

TEXT_COUNT = 752  # 556 texts of the game, then our own from 556 on
KEYS = ("Eng", "Ger", "Fre", "Spa")
MAX_BYTES = 127
# Texts that may hold the escapes \n (a line break) and \s (a space): the tutorial's.
ESCAPED_TEXTS = range(619, 652)

# Everything the font has a glyph for.
FONT_CHARS = set(font_glyphs.advances())

# Letters the font may lack, folded to what it can draw. Marks that only open a sentence in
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


# Letters that must never be folded: a word loses its meaning (año -> ano), or the spelling is wrong
# (Straße -> Strasse is Swiss, not German).
NO_FOLD = {"Spa": "ñÑ", "Ger": "ß", "Fre": "éèêçœ"}


class SourceError(Exception):
    pass


def fold(text, escapes=False):
    """The text as the font can draw it; raises SourceError for a character with no fold."""
    out = []
    for i, ch in enumerate(text):
        if escapes and ch == "\\" and text[i + 1:i + 2] in ("n", "s"):
            out.append(ch)
        elif ch in FONT_CHARS:
            out.append(ch)
        elif ch in FOLD:
            out.append(FOLD[ch])
        else:
            raise SourceError(f"character {ch!r} (U+{ord(ch):04X}) has no glyph and no fold")
    return "".join(out)


def read_source(path):
    """Returns a list of TEXT_COUNT tuples of four folded values, index = text number."""
    texts = [None] * TEXT_COUNT
    for lineno, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        fields = raw.split("|")
        where = f"{path.name}:{lineno}"
        if len(fields) != 1 + len(KEYS):
            raise SourceError(f"{where}: expected {1 + len(KEYS)} fields, found {len(fields)}")
        number = fields[0].strip()
        if not number.isdigit() or int(number) >= TEXT_COUNT:
            raise SourceError(f"{where}: bad text number {number!r}")
        n = int(number)
        if texts[n] is not None:
            raise SourceError(f"{where}: text {n} given twice")
        values = []
        for key, value in zip(KEYS, fields[1:]):
            avoid = [ch for ch in value if ch in NO_FOLD.get(key, "") and ch not in FONT_CHARS]
            if avoid:
                raise SourceError(f"{where} [{n}] {key}: the font has no glyph for {avoid[0]!r} "
                                  "and folding it would misspell the word")
            try:
                folded = fold(value, n in ESCAPED_TEXTS)
            except SourceError as err:
                raise SourceError(f"{where} [{n}] {key}: {err}") from None
            if folded != folded.strip():
                raise SourceError(f"{where} [{n}] {key}: leading or trailing space")
            if len(folded.encode("cp1252")) > MAX_BYTES:
                raise SourceError(f"{where} [{n}] {key}: longer than {MAX_BYTES} bytes")
            values.append(folded)
        texts[n] = tuple(values)
    missing = [n for n, t in enumerate(texts) if t is None]
    if missing:
        raise SourceError(f"texts missing from {path.name}: {missing}")
    return texts


def render(texts):
    lines = []
    for n, values in enumerate(texts):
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
    print(f"wrote {args.out} ({TEXT_COUNT} texts)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
