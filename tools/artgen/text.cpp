/*
 * Turns UTF-8 text into filled outlines or grey-level glyph bitmaps with FreeType and paints them
 * on a canvas. Both routes begin with decodeUtf8: textPath gathers a whole line into one Path for
 * the styled and plain drawing, while renderGlyph delivers one bitmap at a time for the hinted
 * drawing. Each route has its own width function, which has to step the pen as its drawing does,
 * since centring and fitting rely on it. The const methods still change the FT_Face behind them
 * (current size, loaded glyph), so calls on one FontFace must not overlap.
 */
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace artgen {
namespace {

// The handles are void* in text.h, so that header needs no FreeType include; the casts back are
// made here.
FT_Face asFace(void* p) { return static_cast<FT_Face>(p); }

// State handed through FreeType's user pointer while one glyph is decomposed; the path is borrowed
// and collects the contours of the whole line.
struct OutlineSink {
    Path* path;
    float x, baseline;
    // FreeType gives 1/64 pixels with y pointing up, the canvas has y pointing down: with the
    // baseline at 100, a y of 640 lands at 90.
    Vec2 map(const FT_Vector* v) const {
        return {x + static_cast<float>(v->x) / 64.0f, baseline - static_cast<float>(v->y) / 64.0f};
    }
};

// FreeType announces no end of a contour, so a new one closes the one before it; textPath closes
// the last. These callbacks return 0 because any other value would stop the decomposition.
int moveTo(const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    const Vec2 p = s->map(to);
    s->path->close().moveTo(p.x, p.y);
    return 0;
}
int lineTo(const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    const Vec2 p = s->map(to);
    s->path->lineTo(p.x, p.y);
    return 0;
}
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    const Vec2 c = s->map(control);
    const Vec2 p = s->map(to);
    s->path->quadTo(c.x, c.y, p.x, p.y);
    return 0;
}
int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    const Vec2 a = s->map(c1);
    const Vec2 b = s->map(c2);
    const Vec2 p = s->map(to);
    s->path->cubicTo(a.x, a.y, b.x, b.y, p.x, p.y);
    return 0;
}

// Code points 0x80..0x9F of Windows-1252; 0 where the code page has no character.
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. For E2
// 82 AC: 0x2, then 0x82, then 0x20AC, the euro sign.
std::vector<uint32_t> decodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<uint8_t>(text[i]);
        int extra = 0;
        uint32_t cp = 0;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            extra = 1;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F;
            extra = 2;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07;
            extra = 3;
        } else {
            // A stray continuation byte or an impossible lead byte costs one U+FFFD, and decoding
            // resumes at the next byte.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Also keeps the loop below from reading past the end of the view. The unfinished tail as
        // a whole gives a single U+FFFD.
        if (i + static_cast<size_t>(extra) >= text.size()) {  // truncated sequence
            out.push_back(0xFFFD);
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        out.push_back(valid ? cp : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so a plain character that
        // interrupted it is still decoded on its own.
        i += static_cast<size_t>(valid ? extra + 1 : 1);
    }
    return out;
}

// 0x80 gives 0x20AC and 0xE9 stays 0xE9. The holes of the code page, such as 0x81, give 0, which
// renderGlyph does not refuse as a missing character, so a caller has to catch it.
uint32_t cp1252ToUnicode(uint8_t code) {
    if (code >= 0x80 && code < 0xA0) return kCp1252High[code - 0x80];
    return code;  // ASCII and the Latin-1 range agree with Unicode
}

// Does not throw when FreeType or the font file fails: face_ stays null, text then measures 0 and
// draws nothing, and only ok() tells. A library opened before the failure is still released by the
// destructor.
FontFace::FontFace(const std::string& path) : path_(path) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return;
    library_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) return;
    face_ = face;
}

// The face belongs to the library, so it has to go first.
FontFace::~FontFace() {
    if (face_) FT_Done_Face(asFace(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

Path FontFace::textPath(std::string_view utf8, float x, float baseline, float size, float tracking) const {
    Path path;
    if (!face_) return path;
    FT_Face face = asFace(face_);
    // At 72 dpi a point is a pixel, so the size is pixels per em in 1/64 units: 12.5 becomes 800.
    // The zero width means the same as the height.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72);
    FT_Outline_Funcs funcs{};
    funcs.move_to = moveTo;
    funcs.line_to = lineTo;
    funcs.conic_to = conicTo;
    funcs.cubic_to = cubicTo;
    float pen = x;
    FT_UInt previous = 0;
    for (uint32_t cp : decodeUtf8(utf8)) {
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        // Kerning needs a pair of known glyphs; index 0 stands for the start of the line or a
        // character the font lacks. The unfitted mode keeps fractions of a pixel, in step with the
        // unhinted outlines.
        if (previous && index && FT_HAS_KERNING(face)) {
            FT_Vector k{};
            FT_Get_Kerning(face, previous, index, FT_KERNING_UNFITTED, &k);
            pen += static_cast<float>(k.x) / 64.0f;
        }
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
            face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            // The sink takes the pen by value, so a new one is made for each glyph.
            OutlineSink sink{&path, pen, baseline};
            FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
            path.close();
            // linearHoriAdvance is the unrounded advance in 16.16 fixed point, hence the division
            // by 65536 and not 64.
            pen += static_cast<float>(face->glyph->linearHoriAdvance) / 65536.0f + tracking;
        }
        previous = index;
    }
    return path;
}

// Repeats the pen steps of textPath without building outlines; a change to kerning or advances in
// one has to be made in the other, or centred text shifts.
float FontFace::textWidth(std::string_view utf8, float size, float tracking) const {
    if (!face_) return 0;
    FT_Face face = asFace(face_);
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72);
    float width = 0;
    FT_UInt previous = 0;
    for (uint32_t cp : decodeUtf8(utf8)) {
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        if (previous && index && FT_HAS_KERNING(face)) {
            FT_Vector k{};
            FT_Get_Kerning(face, previous, index, FT_KERNING_UNFITTED, &k);
            width += static_cast<float>(k.x) / 64.0f;
        }
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
            width += static_cast<float>(face->glyph->linearHoriAdvance) / 65536.0f + tracking;
        previous = index;
    }
    // Tracking belongs between letters, so the last one is taken off: three advances of 10 with
    // tracking 2 give 34, not 36.
    return width - tracking;
}

float FontFace::capHeight(float size) const {
    if (!face_) return 0;
    FT_Face face = asFace(face_);
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72);
    // Without a loadable glyph, 70 % of the em stands in for the capital height.
    if (FT_Load_Char(face, 'H', FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return size * 0.7f;
    return static_cast<float>(face->glyph->metrics.horiBearingY) / 64.0f;
}

// Every failure returns false with out empty, because the bitmap is copied only after rendering
// has succeeded.
bool FontFace::renderGlyph(uint32_t codepoint, float sizeX, float sizeY, Hinting hinting, GlyphBitmap& out,
                           float yScale, float yShift) const {
    out = {};
    if (!face_) return false;
    FT_Face face = asFace(face_);
    if (FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(sizeX * 64)),
                         static_cast<FT_F26Dot6>(std::lround(sizeY * 64)), 72, 72) != 0)
        return false;
    const FT_UInt index = FT_Get_Char_Index(face, codepoint);
    // Glyph 0 is the font's missing-character box; refusing it lets callers skip the character
    // instead of drawing the box.
    if (index == 0 && codepoint != 0) return false;
    FT_Int32 flags = FT_LOAD_NO_BITMAP;
    switch (hinting) {
        case Hinting::None: flags |= FT_LOAD_NO_HINTING; break;
        case Hinting::Vertical: flags |= FT_LOAD_TARGET_NORMAL; break;
        case Hinting::Full: flags |= FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_NORMAL; break;
    }
    if (FT_Load_Glyph(face, index, flags) != 0) return false;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    if (yScale != 1.0f || yShift != 0.0f) {
        // Must come between hinting and rendering, so the heights move after they were snapped to
        // the grid. The matrix is 16.16 and leaves x alone, the shift is in 1/64 pixels: with
        // scale 1.5 and shift 1, a height of 10 becomes 16.
        FT_Matrix m{0x10000, 0, 0, static_cast<FT_Fixed>(std::lround(yScale * 65536.0f))};
        FT_Outline_Transform(&face->glyph->outline, &m);
        FT_Outline_Translate(&face->glyph->outline, 0, static_cast<FT_Pos>(std::lround(yShift * 64.0f)));
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = face->glyph->bitmap;
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.width = static_cast<int>(bm.width);
    out.rows = static_cast<int>(bm.rows);
    // Rounds 1/64 pixels to the nearest whole one: 608 (9.5 pixels) gives 10, 600 gives 9.
    out.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    out.coverage.resize(static_cast<size_t>(out.width) * out.rows);
    for (int y = 0; y < out.rows; ++y) {
        // Rows may be padded, so they are copied one by one by pitch. A negative pitch means the
        // bottom row comes first in memory; out is top row first either way.
        const unsigned char* row = bm.pitch >= 0 ? bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch
                                                 : bm.buffer + static_cast<ptrdiff_t>(out.rows - 1 - y) * -bm.pitch;
        for (int x = 0; x < out.width; ++x) out.coverage[static_cast<size_t>(y) * out.width + x] = row[x];
    }
    return true;
}

void drawStyledText(Canvas& canvas, const FontFace& font, std::string_view utf8, float x, float baseline, float size,
                    const TextStyle& style) {
    const Path glyphs = font.textPath(utf8, x, baseline, size, style.tracking);
    if (style.shadow.a > 0) {
        // Letters and outline are united as masks: their contours wind in opposite senses.
        const Affine move = Affine::translate(style.shadowOffset.x, style.shadowOffset.y);
        Mask body = fillMask(glyphs.transformed(move), canvas.width(), canvas.height());
        if (style.outlineWidth > 0)
            body.unite(fillMask(strokeOutline(glyphs, style.outlineWidth).transformed(move), canvas.width(),
                                canvas.height()));
        canvas.fill(style.shadowBlur > 0 ? body.blurred(style.shadowBlur) : body, solid(style.shadow));
    }
    // Painted after the shadow and before the fill, which covers the inner half of the stroke.
    if (style.outlineWidth > 0 && style.outline.a > 0) canvas.stroke(glyphs, style.outlineWidth, style.outline);
    canvas.fill(glyphs, style.fill);
}

void drawStyledTextCentred(Canvas& canvas, const FontFace& font, std::string_view utf8, float centreX,
                           float baseline, float size, const TextStyle& style) {
    // Centres the advances, not the ink, and needs the same tracking as the drawing: a width of 80
    // around 200 starts at 160.
    const float w = font.textWidth(utf8, size, style.tracking);
    drawStyledText(canvas, font, utf8, centreX - w / 2, baseline, size, style);
}

void drawText(Canvas& canvas, const FontFace& font, std::string_view utf8, float x, float baseline, float size,
              const Paint& paint, float tracking) {
    canvas.fill(font.textPath(utf8, x, baseline, size, tracking), paint);
}

void drawTextCentred(Canvas& canvas, const FontFace& font, std::string_view utf8, float centreX, float baseline,
                     float size, const Paint& paint, float tracking) {
    const float w = font.textWidth(utf8, size, tracking);
    drawText(canvas, font, utf8, centreX - w / 2, baseline, size, paint, tracking);
}

// Sums whole-pixel advances and leaves out the characters renderGlyph refuses, exactly as
// drawHintedText does.
float hintedTextWidth(const FontFace& font, std::string_view utf8, float size, int tracking) {
    int width = 0;
    GlyphBitmap bm;
    for (uint32_t cp : decodeUtf8(utf8))
        if (font.renderGlyph(cp, size, size, Hinting::Full, bm)) width += bm.advance + tracking;
    return static_cast<float>(width - tracking);
}

void drawHintedText(Canvas& canvas, const FontFace& font, std::string_view utf8, float x, float baseline, float size,
                    Rgba color, int tracking) {
    int pen = static_cast<int>(std::lround(x));
    const int base = static_cast<int>(std::lround(baseline));
    GlyphBitmap bm;
    for (uint32_t cp : decodeUtf8(utf8)) {
        if (!font.renderGlyph(cp, size, size, Hinting::Full, bm)) continue;
        for (int y = 0; y < bm.rows; ++y)
            for (int xx = 0; xx < bm.width; ++xx) {
                const float cov = static_cast<float>(bm.at(xx, y)) / 255.0f;
                // The bitmap's first row lies top rows above the baseline: with base 100 and top 9
                // it goes to row 91.
                if (cov > 0) canvas.blend(pen + bm.left + xx, base - bm.top + y, withAlpha(color, color.a * cov));
            }
        pen += bm.advance + tracking;
    }
}

void drawHintedTextCentred(Canvas& canvas, const FontFace& font, std::string_view utf8, float centreX, float baseline,
                           float size, Rgba color, int tracking) {
    const float w = hintedTextWidth(font, utf8, size, tracking);
    // Rounding down keeps the start on a whole pixel and puts the odd pixel on the left: centre 50
    // and width 21 start at 39.
    drawHintedText(canvas, font, utf8, std::floor(centreX - w / 2), baseline, size, color, tracking);
}

namespace {
// A word may lose up to this share of its size before it counts as not fitting.
constexpr float kSmallestShare = 0.62f;
// In pixels per em; a quarter is 16 of FreeType's 1/64 units, so each step really changes the size
// that is set.
constexpr float kSizeStep = 0.25f;
}  // namespace

FittedText fitText(const FontFace& font, std::string_view utf8, float size, float tracking, float maxWidth) {
    FittedText f{size, tracking, true};
    if (font.textWidth(utf8, size, tracking) <= maxWidth) return f;
    // Tighter first: letters come closer by up to 4 % of the size each.
    const float tightest = tracking - size * 0.04f;
    // At size 20 and tracking 0 this tries 0, -0.2 and so on to -0.8; the small tolerance keeps
    // float rounding from dropping the last step.
    for (float t = tracking; t >= tightest - 1e-4f; t -= size * 0.01f) {
        f.tracking = t;
        if (font.textWidth(utf8, size, t) <= maxWidth) return f;
    }
    f.tracking = tightest;
    // Size 20 goes down from 19.75 to 12.5, the last step above 62 % (12.4). Tracking shrinks in
    // proportion, so -0.8 becomes -0.5 at 12.5.
    for (float s = size - kSizeStep; s >= size * kSmallestShare; s -= kSizeStep) {
        f.size = s;
        if (font.textWidth(utf8, s, tightest * s / size) <= maxWidth) {
            f.tracking = tightest * s / size;
            return f;
        }
    }
    // The size stays at the last one tried, so the result can still be drawn; the caller has to
    // look at fitted.
    f.fitted = false;
    return f;
}

// Works like fitText, but tracking has no fractions to try: a positive one drops to 0 in one go, a
// negative one is kept while the size shrinks.
FittedText fitHintedText(const FontFace& font, std::string_view utf8, float size, int tracking, float maxWidth) {
    FittedText f{size, static_cast<float>(tracking), true};
    if (hintedTextWidth(font, utf8, size, tracking) <= maxWidth) return f;
    // Tighter first (a tracked word loses its tracking), then smaller.
    const int tight = tracking > 0 ? 0 : tracking;
    f.tracking = static_cast<float>(tight);
    if (hintedTextWidth(font, utf8, size, tight) <= maxWidth) return f;
    for (float s = size - kSizeStep; s >= size * kSmallestShare; s -= kSizeStep) {
        f.size = s;
        if (hintedTextWidth(font, utf8, s, tight) <= maxWidth) return f;
    }
    f.fitted = false;
    return f;
}

// Gives 0 for empty text and for text whose ink stays below the baseline.
int hintedInkAbove(const FontFace& font, std::string_view utf8, float size) {
    int top = 0;
    GlyphBitmap bm;
    for (uint32_t cp : decodeUtf8(utf8))
        if (font.renderGlyph(cp, size, size, Hinting::Full, bm) && bm.rows > 0 && bm.top > top) top = bm.top;
    return top;
}

float inkAbove(const FontFace& font, std::string_view utf8, float size) {
    float top = 0;
    const Path path = font.textPath(utf8, 0, 0, size);
    for (const Path::Contour& c : path.contours())
        for (const Vec2& p : c.points) top = std::max(top, -p.y);
    return top;
}

namespace {
int unfitted = 0;
}  // namespace

// The view need not end in a zero byte, so its length goes along as the precision of the format.
void reportUnfitted(std::string_view utf8, float maxWidth) {
    std::fprintf(stderr, "artgen: \"%.*s\" does not fit its %.0f pixels even when set small\n",
                 static_cast<int>(utf8.size()), utf8.data(), maxWidth);
    ++unfitted;
}

// The count covers the whole run and is never reset; to judge a single picture, compare the values
// before and after painting it.
int unfittedWords() { return unfitted; }

}  // namespace artgen
