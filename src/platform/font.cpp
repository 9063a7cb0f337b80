#include "platform/font.h"

#include <string>

#include "platform/backend.h"

namespace platform {

bool BitmapFont::load(const std::string& path, const GlyphRecord* table) {
    release();
    table_ = table;
    for (int16_t i = 0; table && table[i].code != 0 && i < 255; ++i) {
        auto code = static_cast<uint8_t>(table[i].code);
        if (index_[code] == 0) index_[code] = static_cast<int16_t>(i + 1);
    }
    return sheet_.load(path);
}

void BitmapFont::release() {
    sheet_.release();
    table_ = nullptr;
    for (auto& v : index_) v = 0;
}

const GlyphRecord* BitmapFont::glyph(uint8_t code) const {
    if (!table_ || index_[code] == 0) return nullptr;
    return &table_[index_[code] - 1];
}

int BitmapFont::firstGlyphHeight() const { return table_ && table_[0].code ? table_[0].height : 0; }

int BitmapFont::textWidth(std::string_view text, int spacing) const {
    if (text.empty()) return -1;
    int width = 0;
    for (char c : text)
        if (const GlyphRecord* g = glyph(static_cast<uint8_t>(c))) width += g->advance + spacing;
    return width;
}

void BitmapFont::drawRun(std::string_view text, int x, int y, int spacing) const {
    for (char c : text) {
        const GlyphRecord* g = glyph(static_cast<uint8_t>(c));
        if (!g) continue;
        sheet_.drawBlended(g->x1, g->y1, g->x2 + 1, g->y2 + 1, static_cast<float>(x),
                           static_cast<float>(y));
        x += g->advance + spacing;
    }
}

void BitmapFont::textLeft(std::string_view text, int x, int y, int spacing) const {
    backend().noteText("textLeft", text, x, y);
    drawRun(text, x, y, spacing);
}

void BitmapFont::textRight(std::string_view text, int x, int y, int spacing) const {
    int width = text.empty() ? 0 : textWidth(text, spacing);
    backend().noteText("textRight", text, x - width, y);
    // Walking from the last character and moving left by each advance lands every glyph where a
    // left-to-right run starting at x - width puts it.
    drawRun(text, x - width, y, spacing);
}

void BitmapFont::textCentered(std::string_view text, int x1, int x2, int y, int spacing) const {
    if (text.empty()) return;
    int start = x1 + (x2 - textWidth(text, spacing) - x1) / 2;
    backend().noteText("textCentered", text, start, y);
    drawRun(text, start, y, spacing);
}

void BitmapFont::numberCentered(int value, int x1, int x2, int y, int spacing) const {
    textCentered(std::to_string(value), x1, x2, y, spacing);
}

void BitmapFont::textWrapped(std::string_view text, int x1, int x2, int y, int align, int spacing,
                             int lineGap) const {
    const int limit = x2 - x1;
    if (textWidth(text, spacing) <= limit) {
        textLeft(text, x1, y, spacing);
        return;
    }
    backend().noteText("textWrapped", text, x1, y);
    const int lineStep = lineGap + firstGlyphHeight();
    auto isBreak = [](char c) {
        return c == ' ' || c == '!' || c == ',' || c == '.' || c == '\r' || c == '\n';
    };
    size_t start = 0;
    while (start < text.size()) {
        // The cut follows the shortest prefix that reaches the width; a line break or the end of
        // the text stops the prefix earlier.
        size_t cut = start;
        int width = 0;
        while (cut < text.size() && text[cut] != '\r' && text[cut] != '\n' && width < limit) {
            if (const GlyphRecord* g = glyph(static_cast<uint8_t>(text[cut]))) width += g->advance + spacing;
            ++cut;
        }
        // Back to the nearest break at or before the cut, unless the line would keep fewer than
        // two characters. The character at the cut is dropped, even inside a long word.
        if (cut < text.size()) {
            size_t back = cut;
            while (back > start && !isBreak(text[back])) --back;
            if (isBreak(text[back]) && back - start >= 2) cut = back;
        }
        const std::string_view line = text.substr(start, cut - start);
        if (!line.empty()) {
            const int w = textWidth(line, spacing);
            int x = x1;
            if (align == 1) x = x2 + spacing - w;
            else if (align == 2) x = x1 + (x2 - w - x1) / 2;
            drawRun(line, x, y, spacing);
        }
        y += lineStep;
        start = cut + 1;
    }
}

}  // namespace platform
