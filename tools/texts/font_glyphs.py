"""The game font's characters and advances, read from the glyph table in src/shell/glyphs.cpp.

The table lists {code, advance, height} per glyph: a character literal ('A', '\\'', ' ') or a
Windows-1252 code in hex (0xFC). Reading it from the source keeps the text tools in step with the
font: a glyph added there is drawable here at once, with its own advance.
"""

import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
GLYPHS_SOURCE = HERE.parent.parent / "src" / "shell" / "glyphs.cpp"

_ENTRY = re.compile(r"\{\s*('(?:\\.|[^'\\])'|0x[0-9A-Fa-f]+|\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}")


def _code(token):
    if token.startswith("'"):
        inner = token[1:-1]
        return ord(inner[1]) if inner.startswith("\\") else ord(inner)
    return int(token, 0)


def advances(source=GLYPHS_SOURCE):
    """{character: advance in pixels} of every glyph of the font, in Unicode characters."""
    text = pathlib.Path(source).read_text(encoding="utf-8")
    start = text.index("kMetrics")
    end = text.index("};", start)
    table = {}
    for m in _ENTRY.finditer(text, start, end):
        ch = bytes([_code(m.group(1))]).decode("cp1252")
        table[ch] = int(m.group(2))
    if len(table) < 91:
        raise ValueError(f"{source}: read {len(table)} glyphs from kMetrics, the font has at least 91")
    return table
