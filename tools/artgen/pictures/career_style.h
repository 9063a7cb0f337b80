#pragma once
#include <string_view>

#include "canvas.h"
#include "text.h"

// The look of the career screens, shared by the common sheet, the news box, the tutorial panel and the
// event pictures: deep navy panels with a light rim, red title bands with a gold hairline, glossy
// buttons, gold highlights. The colours continue the launcher's.
namespace artgen::career {

inline constexpr Rgba kInk = hex(0x04071a);        // wells and the darkest edges
inline constexpr Rgba kNavyDeep = hex(0x070d26);
inline constexpr Rgba kNavyMid = hex(0x0f1b4a);
inline constexpr Rgba kNavyTop = hex(0x1a2c66);
inline constexpr Rgba kNavyLight = hex(0x2a4190);
inline constexpr Rgba kRim = hex(0x7086d0);
inline constexpr Rgba kRed = hex(0xc0202c);
inline constexpr Rgba kRedLight = hex(0xe8505a);
inline constexpr Rgba kRedDark = hex(0x5c0a10);
inline constexpr Rgba kGold = hex(0xffcc30);
inline constexpr Rgba kGoldLight = hex(0xfff2a8);
inline constexpr Rgba kGoldDark = hex(0xc07010);
inline constexpr Rgba kPaper = hex(0xf4f0e6);
inline constexpr Rgba kWhite = hex(0xffffff);

// A rectangle in pixels; paths built from it sit on whole pixels.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    Box inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    float centreX() const { return x + w / 2; }
    float centreY() const { return y + h / 2; }
};

// The 800 by 600 ground of the career screens and the new-manager screen: the navy fall from top to
// bottom, a blue glow from above and the darkened corners.
void drawScreenBase(Canvas& c);

// Panel body: a navy gradient from top to bottom, a dark outer edge and a light inner rim.
void drawPanel(Canvas& c, Box b, float radius = 0);
// A recessed well: darker than a panel, shaded at its top edge, lit at its bottom edge.
void drawWell(Canvas& c, Box b, float radius = 0);
// The red band that carries a panel's title, with a gold hairline under it.
void drawTitleBand(Canvas& c, Box b);

enum class Look { Red, Green, Blue, Grey };
// A glossy button; lit is the hovered look (brighter, with a gold rim).
void drawButton(Canvas& c, Box b, Look look, bool lit, float radius = 4);

// Capitals centred in a box (centred on the cap height), small sizes drawn with hinted glyphs. A
// word too wide for the box (less kLabelPadding each side), or whose accents would rise above it,
// is set tighter and smaller (see fitText).
inline constexpr float kLabelPadding = 2;
FittedText fitLabel(const FontFace& font, std::string_view text, Box b, float size, bool hinted);
void drawLabel(Canvas& c, const FontFace& font, std::string_view text, Box b, float size, Rgba colour,
               bool shadow = true);
// A right-pointing play triangle filling about the given height around (cx, cy); mirrored when left.
Path arrowHead(float cx, float cy, float size, bool left);

// Three ring ropes (red, white, red) along y, from x0 to x1; each rope is about 3 pixels thick.
void drawRopes(Canvas& c, float x0, float x1, float y, float gap);

}  // namespace artgen::career
