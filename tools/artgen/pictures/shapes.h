#pragma once
#include "canvas.h"

// Drawings that several pictures share.
namespace artgen {

// A boxing glove seen from the back, pointing up, cuff at the bottom, drawn around (0, 0) at about
// 34 by 44 pixels before the placement. The plain form is the red glove with its drop shadow.
struct GloveColours {
    Rgba light, mid, dark, ink, stripe, seam;
};
inline constexpr GloveColours kRedGlove{hex(0xff7a70), hex(0xd8262e), hex(0x6a0810), hex(0x1c0306), hex(0xb01a24),
                                        hex(0x4a060c, 0.85f)};
// A glove with its shadow or without; the shine's spread follows the placement's scale when asked.
void drawGlove(Canvas& c, const Affine& place, const GloveColours& k, bool shadow, bool lightFollowsScale);
void drawGlove(Canvas& c, const Affine& place);

// A five-pointed star, point up, between the outer and inner radius around (cx, cy).
Path starPath(float cx, float cy, float outer, float inner);

}  // namespace artgen
