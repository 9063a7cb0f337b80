#pragma once
#include <cstdint>

#include "platform/font.h"

namespace shell {

// One glyph of the bitmap font: Windows-1252 character code, inclusive corners of its cell on the
// font sheet (the drawn source rectangle is x1..x2+1 by y1..y2+1), advance and height in pixels.
using GlyphRecord = platform::GlyphRecord;

// Glyph count of the font, not counting the terminating record: the 91 glyphs the font started
// with, then the accented letters and marks of French, Spanish and German appended after them.
constexpr int kFirstGlyphCount = 91;
constexpr int kGlyphCount = 128;
// The font sheet ("gfx\font.tga"): cells packed left to right in rows of kGlyphRowHeight pixels,
// the tallest glyph of the table.
constexpr int kGlyphSheetWidth = 256;
constexpr int kGlyphSheetHeight = 128;
constexpr int kGlyphRowHeight = 14;

// Every glyph shares one baseline: drawn with its top at y, a glyph's baseline is y + kGlyphBaseline
// (the first row below the capitals), so capitals fill rows 0..kGlyphBaseline-1 of their cell and
// descenders hang below.
constexpr int kGlyphBaseline = 10;

// The glyphs in table order, then a record with code 0 (kGlyphCount + 1 records in all).
const GlyphRecord* glyphTable();

}  // namespace shell
