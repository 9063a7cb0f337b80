// gfx/font.tga: the game's bitmap font. White everywhere, alpha = glyph coverage, so the game tints
// it with its drawing colour. Each glyph sits in its cell of the glyph table (exactly its advance
// wide and its height tall) with the baseline on the same row of every cell, so a line of text drawn
// with all glyph tops at one y lines up.
#include <cmath>
#include <cstdio>

#include "pictures/pictures.h"
#include "shell/glyphs.h"

namespace artgen {
namespace {

// DejaVu Sans Bold at 13.5 pixels per em, auto-hinted in both directions: capitals 10 px tall (rows
// 0..9 of the cell), ascenders of b d h k l on the capital line, x-height 7, descenders 3 px (rows
// 10..12), so 13-px cells hold g j p q y whole.
constexpr float kEmSize = 13.5f;
constexpr Hinting kHinting = Hinting::Full;
constexpr float kShrinkStep = 0.25f;
constexpr float kSmallestEm = 7.0f;

// Renders a glyph so that it fits its cell:
// - too tall above the baseline (capitals with accents): shrunk vertically in small steps of the em
//   size, with the font's own vertical hinting, which keeps such small capitals legible;
// - too wide for its advance (W, M, %): shrunk horizontally the same way;
// - reaching too far below the baseline for its cell (J, whose hook descends): its part below the
//   outline is squeezed vertically after hinting, its top kept, so the hook ends on the cell's last
//   row.
GlyphBitmap fitGlyph(const FontFace& face, uint32_t codepoint, int advance, int height, float em, Hinting hinting) {
    float sx = em;
    float sy = em;
    GlyphBitmap bm;
    face.renderGlyph(codepoint, sx, sy, hinting, bm);
    if (bm.top > shell::kGlyphBaseline) hinting = Hinting::Vertical;
    while (bm.top > shell::kGlyphBaseline && sy > kSmallestEm) {
        sy -= kShrinkStep;
        face.renderGlyph(codepoint, sx, sy, hinting, bm);
    }
    // Keep a pixel column free for the next glyph, except in cells too narrow to spare it.
    const int widest = advance >= 6 ? advance - 1 : advance;
    while (bm.width > widest && sx > kSmallestEm) {
        sx -= kShrinkStep;
        face.renderGlyph(codepoint, sx, sy, hinting, bm);
    }
    const int below = bm.rows - bm.top;
    const int room = height - shell::kGlyphBaseline;
    if (below > room && bm.top > 0) {
        const float top = static_cast<float>(bm.top);
        const float scale = (top + static_cast<float>(room)) / (top + static_cast<float>(below));
        face.renderGlyph(codepoint, sx, sy, hinting, bm, scale, top * (1 - scale));
    }
    return bm;
}

Canvas makeFontSheet(const Context& ctx) {
    Canvas sheet(shell::kGlyphSheetWidth, shell::kGlyphSheetHeight, Rgba{1, 1, 1, 0});
    for (const shell::GlyphRecord* g = shell::glyphTable(); g->code != 0; ++g) {
        const auto code = static_cast<uint8_t>(g->code);
        if (code == ' ') continue;
        const GlyphBitmap bm = fitGlyph(ctx.fonts.sansBold, cp1252ToUnicode(code), g->advance, g->height, kEmSize, kHinting);
        if (bm.coverage.empty()) {
            std::fprintf(stderr, "artgen: %s has no glyph for character 0x%02X\n", ctx.fonts.sansBold.path().c_str(), code);
            return {};
        }
        // Centre the glyph's own advance in the cell's advance, then keep the ink inside the cell.
        int inkX = static_cast<int>(std::floor(static_cast<float>(g->advance - bm.advance) / 2.0f)) + bm.left;
        if (inkX + bm.width > g->advance) inkX = g->advance - bm.width;
        if (inkX < 0) inkX = 0;
        const int inkY = shell::kGlyphBaseline - bm.top;
        int clipped = 0;
        for (int y = 0; y < bm.rows; ++y)
            for (int x = 0; x < bm.width; ++x) {
                const int cx = inkX + x;
                const int cy = inkY + y;
                const uint8_t cov = bm.at(x, y);
                if (cx < 0 || cy < 0 || cx >= g->advance || cy >= g->height) {
                    if (cov > 0) ++clipped;
                    continue;
                }
                sheet.at(g->x1 + cx, g->y1 + cy).a = static_cast<float>(cov) / 255.0f;
            }
        if (clipped > 0)
            std::fprintf(stderr, "artgen: font glyph 0x%02X loses %d pixels outside its cell\n", code, clipped);
    }
    return sheet;
}

}  // namespace

void addFontSheet(Catalog& catalog) { catalog.push_back({"gfx/font.tga", makeFontSheet}); }

}  // namespace artgen
