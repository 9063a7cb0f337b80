#pragma once
#include <cstdint>
#include <string_view>

#include "canvas.h"
#include "shell/glyphs.h"

// The game's bitmap font drawn from the font sheet, for the previews that render screens the way the
// game draws them.
namespace artgen {

inline const shell::GlyphRecord* findGlyph(uint8_t code) {
    for (const shell::GlyphRecord* g = shell::glyphTable(); g->code != 0; ++g)
        if (static_cast<uint8_t>(g->code) == code) return g;
    return nullptr;
}

// Text from the font sheet as the game draws it: each glyph's cell blended in the tint at the running
// x with its top at y; characters without a glyph are skipped.
class SheetFont {
public:
    explicit SheetFont(const Canvas& sheet) : sheet_(sheet) {}

    int width(std::string_view text, int spacing = 0) const {
        int w = 0;
        for (char c : text)
            if (const auto* g = findGlyph(static_cast<uint8_t>(c))) w += g->advance + spacing;
        return text.empty() ? -1 : w;
    }

    // Ends at x, as the game's right-aligned text does.
    void right(Canvas& dst, std::string_view text, int x, int y, Rgba tint) const {
        left(dst, text, x - width(text), y, tint);
    }

    void left(Canvas& dst, std::string_view text, int x, int y, Rgba tint, int spacing = 0) const {
        for (char c : text) {
            const auto* g = findGlyph(static_cast<uint8_t>(c));
            if (!g) continue;
            for (int yy = 0; yy < g->height; ++yy)
                for (int xx = 0; xx < g->advance; ++xx) {
                    Rgba p = sheet_.at(g->x1 + xx, g->y1 + yy);
                    dst.blend(x + xx, y + yy, {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a * tint.a});
                }
            x += g->advance + spacing;
        }
    }

    void centred(Canvas& dst, std::string_view text, int x1, int x2, int y, Rgba tint) const {
        if (text.empty()) return;
        left(dst, text, x1 + (x2 - width(text) - x1) / 2, y, tint);
    }

    // Lines cut at the last space or punctuation before the width is reached, each centred.
    void wrappedCentred(Canvas& dst, std::string_view text, int x1, int x2, int y, int lineGap, Rgba tint) const {
        if (width(text) <= x2 - x1) {
            left(dst, text, x1, y, tint);
            return;
        }
        size_t pos = 0;
        while (pos < text.size()) {
            size_t k = pos;
            int w = 0;
            while (k < text.size() && text[k] != '\r' && text[k] != '\n' && w < x2 - x1) {
                if (const auto* g = findGlyph(static_cast<uint8_t>(text[k]))) w += g->advance;
                ++k;
            }
            size_t cut = k;
            if (k < text.size()) {
                for (size_t j = k + 1; j-- > pos;) {
                    const char c = text[j];
                    if (c == ' ' || c == '!' || c == ',' || c == '.' || c == '\r' || c == '\n') {
                        if (j - pos >= 2) cut = j;
                        break;
                    }
                }
            }
            centred(dst, text.substr(pos, cut - pos), x1, x2, y, tint);
            pos = cut + 1;
            y += lineGap + shell::glyphTable()[0].height;
        }
    }

private:
    const Canvas& sheet_;
};

}  // namespace artgen
