#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"

// FreeType text for the art generator: outlines of whole lines (filled like any other path, so
// titles can take gradients, outlines and shadows) and hinted glyph bitmaps for the bitmap font.
namespace artgen {

// Unicode code points of a UTF-8 text (invalid bytes become U+FFFD).
std::vector<uint32_t> decodeUtf8(std::string_view text);
// Unicode code point of a Windows-1252 character code.
uint32_t cp1252ToUnicode(uint8_t code);

enum class Hinting {
    None,       // exact outlines: large display text
    Vertical,   // the font's own hinting, horizontal lines snapped to the pixel grid
    Full,       // FreeType's auto-hinter in both directions: crisp stems at small sizes
};

struct GlyphBitmap {
    int left = 0;   // ink's left edge relative to the pen
    int top = 0;    // rows of ink above the baseline
    int width = 0;
    int rows = 0;
    int advance = 0;  // rounded, hinted advance in pixels
    std::vector<uint8_t> coverage;  // width × rows, 0..255
    uint8_t at(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

class FontFace {
public:
    explicit FontFace(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool ok() const { return face_ != nullptr; }
    const std::string& path() const { return path_; }

    // The outline of a line of text with the pen starting at (x, baseline); size in pixels per em.
    // tracking is added after every character.
    Path textPath(std::string_view utf8, float x, float baseline, float size, float tracking = 0) const;
    float textWidth(std::string_view utf8, float size, float tracking = 0) const;
    // Height of the capitals above the baseline at this size.
    float capHeight(float size) const;

    // One glyph rendered in grey levels at sizeX by sizeY pixels per em. After hinting, the outline's
    // heights can be remapped as y' = y * yScale + yShift (pixels above the baseline).
    bool renderGlyph(uint32_t codepoint, float sizeX, float sizeY, Hinting hinting, GlyphBitmap& out,
                     float yScale = 1.0f, float yShift = 0.0f) const;

private:
    std::string path_;
    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
};

// Display text: a fill, an optional outline drawn under the fill (so outlineWidth / 2 shows around
// the letters) and an optional soft drop shadow.
struct TextStyle {
    Paint fill = solid(hex(0xffffff));
    Rgba outline{};
    float outlineWidth = 0;
    Rgba shadow{};
    Vec2 shadowOffset{1, 1};
    float shadowBlur = 0;
    float tracking = 0;
};
void drawStyledText(Canvas& canvas, const FontFace& font, std::string_view utf8, float x, float baseline, float size,
                    const TextStyle& style);
void drawStyledTextCentred(Canvas& canvas, const FontFace& font, std::string_view utf8, float centreX,
                           float baseline, float size, const TextStyle& style);

// Convenience for pictures: fills the text's outline with a paint.
void drawText(Canvas& canvas, const FontFace& font, std::string_view utf8, float x, float baseline, float size,
              const Paint& paint, float tracking = 0);
void drawTextCentred(Canvas& canvas, const FontFace& font, std::string_view utf8, float centreX, float baseline,
                     float size, const Paint& paint, float tracking = 0);

// Small text from hinted glyph bitmaps (FreeType's auto-hinter in both directions), placed on whole
// pixels: crisper than filled outlines below about 14 pixels per em. The pen starts at (x, baseline),
// both rounded to whole pixels; advances are the hinted ones, without kerning.
float hintedTextWidth(const FontFace& font, std::string_view utf8, float size, int tracking = 0);
void drawHintedText(Canvas& canvas, const FontFace& font, std::string_view utf8, float x, float baseline, float size,
                    Rgba color, int tracking = 0);
void drawHintedTextCentred(Canvas& canvas, const FontFace& font, std::string_view utf8, float centreX, float baseline,
                           float size, Rgba color, int tracking = 0);

// Painted words in every language: a word keeps its size and tracking where it fits its room; a
// longer one (most often German) is set tighter first, then shrunk, never cut. Where even the
// smallest size allowed is too wide, fitted is false and the painter reports the word.
struct FittedText {
    float size = 0;
    float tracking = 0;
    bool fitted = true;
};
// For outline text (drawStyledText ...), the widest it may be in pixels.
FittedText fitText(const FontFace& font, std::string_view utf8, float size, float tracking, float maxWidth);
// For hinted text (drawHintedText ...), whose tracking is whole pixels.
FittedText fitHintedText(const FontFace& font, std::string_view utf8, float size, int tracking, float maxWidth);
// Rows of ink above the baseline of hinted text (accents on capitals reach above the cap height).
int hintedInkAbove(const FontFace& font, std::string_view utf8, float size);
// The same for outline text.
float inkAbove(const FontFace& font, std::string_view utf8, float size);
// Says on stderr that a word could not be fitted to its room and counts it: artgen fails a picture
// that painted such a word.
void reportUnfitted(std::string_view utf8, float maxWidth);
int unfittedWords();

}  // namespace artgen
