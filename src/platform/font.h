#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphic.h"

namespace platform {

// One glyph of a bitmap font: Windows-1252 code, inclusive corners on the font sheet (the drawn source
// rectangle is x1..x2+1 by y1..y2+1), advance and height in pixels. A table ends with code 0.
struct GlyphRecord {
    int16_t code;
    int16_t x1, y1, x2, y2;
    int16_t advance;
    int16_t height;
};

// Text in the current drawing colour from a font picture and its glyph table. Characters outside the
// table are skipped when drawing and measuring. Texts are Windows-1252 bytes.
class BitmapFont {
public:
    bool load(const std::string& path, const GlyphRecord* table);
    void release();
    bool loaded() const { return sheet_.loaded(); }

    // Sum of the advances (each plus spacing); -1 for an empty text.
    int textWidth(std::string_view text, int spacing = 0) const;
    void textLeft(std::string_view text, int x, int y, int spacing = 0) const;
    // The text ends at x.
    void textRight(std::string_view text, int x, int y, int spacing = 0) const;
    // Starts at x1 + (x2 - width - x1) / 2; nothing for an empty text.
    void textCentered(std::string_view text, int x1, int x2, int y, int spacing = 0) const;
    void numberCentered(int value, int x1, int x2, int y, int spacing = 0) const;
    // A text no wider than x2 - x1 is drawn with textLeft. A wider one is cut into lines: each
    // line is the shortest prefix reaching the width (a line break or the end stops it earlier),
    // moved back to the nearest space, '!', ',', '.' or line break when at least two characters
    // stay; the character at the cut is dropped. Align 0 left, 1 right (ending at x2 + spacing),
    // 2 centred. Lines are lineGap + the first glyph's height apart.
    void textWrapped(std::string_view text, int x1, int x2, int y, int align, int spacing,
                     int lineGap) const;

    // The glyph of a character, or nullptr when the table has none.
    const GlyphRecord* glyph(uint8_t code) const;
    int firstGlyphHeight() const;

private:
    void drawRun(std::string_view text, int x, int y, int spacing) const;

    KGraphic sheet_;
    const GlyphRecord* table_ = nullptr;
    int16_t index_[256] = {};  // glyph index + 1 per character code, 0 = none
};

}  // namespace platform
