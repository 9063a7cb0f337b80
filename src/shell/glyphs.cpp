#include "shell/glyphs.h"

#include <array>
#include <iterator>

namespace shell {
namespace {

// The code is unsigned because the accented letters lie above 127.
struct GlyphMetrics {
    uint8_t code;  // Windows-1252
    uint8_t advance;
    uint8_t height;
};

// Character, advance and height in the font's order.
constexpr GlyphMetrics kMetrics[] = {
    {'A', 10, 11}, {'B', 9, 11},  {'C', 9, 11},  {'D', 10, 11}, {'E', 8, 11},  {'F', 8, 11},
    {'G', 10, 11}, {'H', 10, 11}, {'I', 4, 11},  {'J', 8, 11},  {'K', 9, 11},  {'L', 8, 11},
    {'M', 12, 11}, {'N', 9, 11},  {'O', 11, 11}, {'P', 9, 11},  {'Q', 11, 13}, {'R', 9, 11},
    {'S', 9, 11},  {'T', 10, 11}, {'U', 10, 11}, {'W', 12, 11}, {'V', 10, 11}, {'X', 10, 11},
    {'Y', 10, 11}, {'Z', 10, 11}, {'b', 8, 11},  {'d', 8, 11},  {'f', 7, 11},  {'h', 8, 11},
    {'i', 4, 11},  {'j', 6, 13},  {'k', 8, 11},  {'l', 4, 11},  {'a', 8, 11},  {'c', 8, 11},
    {'e', 8, 11},  {'g', 8, 13},  {'m', 12, 11}, {'n', 8, 11},  {'o', 9, 11},  {'p', 8, 13},
    {'t', 6, 11},  {'!', 4, 11},  {'?', 8, 11},  {'q', 8, 13},  {'r', 7, 11},  {'s', 7, 11},
    {'u', 8, 11},  {'w', 12, 11}, {'v', 8, 11},  {'x', 8, 11},  {'y', 8, 13},  {'z', 7, 11},
    {':', 4, 11},  {'.', 4, 11},  {',', 5, 12},  {'0', 9, 11},  {'1', 5, 11},  {'2', 9, 11},
    {'3', 9, 11},  {'4', 9, 11},  {'5', 9, 11},  {'6', 9, 11},  {'7', 9, 11},  {'8', 9, 11},
    {'9', 9, 11},  {'<', 7, 11},  {'>', 7, 11},  {'$', 14, 13}, {'"', 7, 12},  {'\'', 5, 12},
    {'(', 6, 13},  {')', 6, 13},  {'%', 11, 14}, {'/', 7, 13},  {'+', 8, 13},  {'=', 8, 13},
    {' ', 8, 8},   {'-', 7, 13},  {0xFC, 8, 12}, {0xF6, 8, 12}, {0xE4, 8, 12}, {0xDC, 9, 12},
    {0xD6, 11, 12}, {0xC4, 11, 12}, {0xE0, 10, 12}, {0xE8, 10, 12}, {0xEC, 6, 12},
    {0xF2, 10, 12}, {0xF9, 10, 12},
    // The letters French and Spanish need, and German's sharp s, after the first 91 so that those
    // keep their cells: é ê ë â á ç î ï í ô ó û ú ÿ ñ œ ß, the Spanish opening marks ¿ ¡, the
    // French quotation marks « », then the capitals É È Ê À Â Á Ç Î Í Ô Ó Û Ù Ú Ñ Œ.
    {0xE9, 8, 12}, {0xEA, 8, 12}, {0xEB, 8, 12}, {0xE2, 8, 12}, {0xE1, 8, 12}, {0xE7, 8, 13},
    {0xEE, 5, 12}, {0xEF, 5, 12}, {0xED, 5, 12}, {0xF4, 9, 12}, {0xF3, 9, 12}, {0xFB, 8, 12},
    {0xFA, 8, 12}, {0xFF, 8, 13}, {0xF1, 8, 12}, {0x9C, 13, 11}, {0xDF, 9, 11}, {0xBF, 8, 13},
    {0xA1, 4, 13}, {0xAB, 8, 11}, {0xBB, 8, 11},
    {0xC9, 8, 12}, {0xC8, 8, 12}, {0xCA, 8, 12}, {0xC0, 10, 12}, {0xC2, 10, 12}, {0xC1, 10, 12},
    {0xC7, 9, 13}, {0xCE, 5, 12}, {0xCD, 5, 12}, {0xD4, 11, 12}, {0xD3, 11, 12}, {0xDB, 10, 12},
    {0xD9, 10, 12}, {0xDA, 10, 12}, {0xD1, 9, 12}, {0x8C, 14, 12},
};

// Cells are laid left to right from the sheet's top-left corner, each exactly as wide as its
// advance and as tall as its height; a glyph that would pass the sheet's right edge starts the next
// row, kGlyphRowHeight lower.
constexpr std::array<GlyphRecord, kGlyphCount + 1> packTable() {
    std::array<GlyphRecord, kGlyphCount + 1> table{};
    int x = 0;
    int y = 0;
    for (int i = 0; i < kGlyphCount; ++i) {
        const GlyphMetrics& m = kMetrics[i];
        // A cell may end exactly at the right edge; only one that would pass it moves to the next
        // row.
        if (x + m.advance > kGlyphSheetWidth) {
            x = 0;
            y += kGlyphRowHeight;
        }
        // The right and bottom edges are inclusive, hence the - 1: 'E' starts at x 38 with advance
        // 8 and height 11, so it ends at x 45 and y 10.
        table[i] = GlyphRecord{static_cast<int16_t>(m.code),
                               static_cast<int16_t>(x),
                               static_cast<int16_t>(y),
                               static_cast<int16_t>(x + m.advance - 1),
                               static_cast<int16_t>(y + m.height - 1),
                               static_cast<int16_t>(m.advance),
                               static_cast<int16_t>(m.height)};
        x += m.advance;
    }
    // Marks the end with code 0, since glyphTable gives no count.
    table[kGlyphCount] = GlyphRecord{0, 0, 0, 0, 0, 0, 0};
    return table;
}

static_assert(std::size(kMetrics) == kGlyphCount, "kGlyphCount counts the glyphs of the table");

constexpr std::array<GlyphRecord, kGlyphCount + 1> kTable = packTable();

constexpr bool tableFitsSheet() {
    for (int i = 0; i < kGlyphCount; ++i) {
        const GlyphRecord& g = kTable[i];
        // A glyph taller than a row would run into the row below. As packTable wraps, the right
        // edge can fail only for a glyph wider than the whole sheet, while the bottom edge fails
        // when there are too many rows.
        if (g.height > kGlyphRowHeight || g.x2 >= kGlyphSheetWidth || g.y2 >= kGlyphSheetHeight)
            return false;
    }
    return true;
}
static_assert(tableFitsSheet(), "the glyph cells must fit the font sheet");
// A sample worked out by hand: inserting, removing or resizing an entry before 'E' can shift its
// cell and so stop the build.
static_assert(kTable[4].code == 'E' && kTable[4].x1 == 38 && kTable[4].x2 == 45 && kTable[4].y2 == 10,
              "the first row starts A B C D E at x 0, 10, 19, 28, 38");

}  // namespace

// The table lasts as long as the program, so the caller must not free it.
const GlyphRecord* glyphTable() { return kTable.data(); }

}  // namespace shell
