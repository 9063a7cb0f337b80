"""Spelling helpers shared by the name generator and the checker.

The game's bitmap font draws 91 characters (Windows-1252 codes). Every name
written to the data files must consist of those characters only, so names from
the sources are transliterated: Cyrillic by per-language tables, Latin letters
with diacritics to their base letters, except for the umlauts and grave-accent
vowels that the font has glyphs for.
"""

import unicodedata

# The characters the font can draw, in no particular order.
GLYPHS = frozenset(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    "0123456789"
    "!?:.,<>$\"'()%/+= -"
    "üöäÜÖÄàèìòù"
)
assert len(GLYPHS) == 91

# Windows-1252 bytes of those characters.
GLYPH_BYTES = frozenset(ch.encode("cp1252")[0] for ch in GLYPHS)

MAX_NAME = 19  # 20-byte fields with a terminator

# Letters with diacritics the font has, kept as they are.
KEPT = frozenset("üöäÜÖÄàèìòù")

# Letters that do not decompose into a base letter plus combining marks, or
# whose decomposition would lose too much.
SPECIAL = {
    "ß": "ss", "ẞ": "SS",
    "ł": "l", "Ł": "L",
    "đ": "dj", "Đ": "Dj",
    "ø": "o", "Ø": "O",
    "æ": "ae", "Æ": "Ae",
    "œ": "oe", "Œ": "Oe",
    "þ": "th", "Þ": "Th",
    "ð": "d", "Ð": "D",
    "ı": "i",
    "ő": "ö", "Ő": "Ö",  # Hungarian long umlauts
    "ű": "ü", "Ű": "Ü",
    "’": "'", "ʼ": "'", "‘": "'", "`": "'",
    "–": "-", "‐": "-",
}


def latin_to_glyphs(text):
    """Strips diacritics the font lacks; keeps ü ö ä Ü Ö Ä à è ì ò ù."""
    out = []
    for ch in text:
        if ch in KEPT or ch in GLYPHS:
            out.append(ch)
        elif ch in SPECIAL:
            out.append(SPECIAL[ch])
        else:
            base = "".join(c for c in unicodedata.normalize("NFD", ch)
                           if not unicodedata.combining(c))
            out.append(base)
    return "".join(out)


def _cyrillic(text, table, finals, starts_ye):
    """Transliterates one word or phrase with a letter table.

    finals: ordered (ending, replacement) pairs applied at the end of a word.
    starts_ye: letters written 'ye'/'yo'/... at the start of a word or after a
    vowel or soft/hard sign (the Russian е, for example).
    """
    vowels = set("аеёиоуыэюяієїАЕЁИОУЫЭЮЯІЄЇьъЬЪ'")
    words = []
    for word in text.split(" "):
        tail = ""
        low = word.lower()
        for ending, repl in finals:
            if low.endswith(ending) and len(low) > len(ending):
                word, tail = word[: -len(ending)], repl
                break
        out = []
        prev = None
        for ch in word:
            low_ch = ch.lower()
            if low_ch in starts_ye and (prev is None or prev in vowels):
                rep = starts_ye[low_ch]
            elif low_ch in table:
                rep = table[low_ch]
            else:
                rep = ch
            if ch != low_ch and rep:
                rep = rep[0].upper() + rep[1:]
            out.append(rep)
            prev = ch
        words.append("".join(out) + tail)
    return " ".join(words)


_RU = {
    "а": "a", "б": "b", "в": "v", "г": "g", "д": "d", "е": "e", "ё": "yo",
    "ж": "zh", "з": "z", "и": "i", "й": "y", "к": "k", "л": "l", "м": "m",
    "н": "n", "о": "o", "п": "p", "р": "r", "с": "s", "т": "t", "у": "u",
    "ф": "f", "х": "kh", "ц": "ts", "ч": "ch", "ш": "sh", "щ": "shch",
    "ъ": "", "ы": "y", "ь": "", "э": "e", "ю": "yu", "я": "ya",
}

_UK = {
    "а": "a", "б": "b", "в": "v", "г": "h", "ґ": "g", "д": "d", "е": "e",
    "є": "ie", "ж": "zh", "з": "z", "и": "y", "і": "i", "ї": "i", "й": "i",
    "к": "k", "л": "l", "м": "m", "н": "n", "о": "o", "п": "p", "р": "r",
    "с": "s", "т": "t", "у": "u", "ф": "f", "х": "kh", "ц": "ts", "ч": "ch",
    "ш": "sh", "щ": "shch", "ь": "", "ю": "iu", "я": "ia", "'": "", "’": "",
}

_BG = {
    "а": "a", "б": "b", "в": "v", "г": "g", "д": "d", "е": "e", "ж": "zh",
    "з": "z", "и": "i", "й": "y", "к": "k", "л": "l", "м": "m", "н": "n",
    "о": "o", "п": "p", "р": "r", "с": "s", "т": "t", "у": "u", "ф": "f",
    "х": "h", "ц": "ts", "ч": "ch", "ш": "sh", "щ": "sht", "ъ": "a",
    "ь": "y", "ю": "yu", "я": "ya",
}


def russian(text):
    """Russian in the spelling common in sports reports: Dmitry, Sergey, Yevgeny."""
    return _cyrillic(text, _RU, finals=(("ий", "y"), ("ый", "y")),
                     starts_ye={"е": "ye"})


def ukrainian(text):
    """Ukrainian national romanisation: Oleksandr, Andriy, Vasyl, Yuriy."""
    return _cyrillic(text, _UK, finals=(("ій", "iy"), ("ий", "yi")),
                     starts_ye={"є": "ye", "ї": "yi", "й": "y", "ю": "yu",
                                "я": "ya"})


def bulgarian(text):
    """Bulgarian streamlined romanisation: Dimitar, Hristo, Stoyan."""
    return _cyrillic(text, _BG, finals=(("ия", "ia"),), starts_ye={})


TRANSLITERATORS = {"ru": russian, "uk": ukrainian, "bg": bulgarian}


def fits_font(name):
    """True when every character has a glyph and the name fits its field."""
    return 0 < len(name) <= MAX_NAME and all(ch in GLYPHS for ch in name)
