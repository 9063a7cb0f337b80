/*
 * Paints the small pieces that the fight-night pictures have in common, and places and finishes
 * the parts of their sheets. The drawing functions paint straight onto the canvas they are given,
 * back to front, so later shapes cover earlier ones. No state is kept between calls.
 */
#include "pictures/fight_room_style.h"
#include "pictures/shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen::fightnight {

using namespace career;

void drawCornerGlove(Canvas& c, const Affine& place, const CornerColours& k, bool shadow) {
    drawGlove(c, place, {k.light, k.mid, k.dark, k.ink, k.mid, withAlpha(k.dark, 0.85f)}, shadow, true);
}

void drawBell(Canvas& c, float cx, float cy, float size) {
    // The shape is laid out 30 units wide, from -15 to 15, so a size of 60 gives a scale of 2.
    // Stroke widths, shadow offset and blur are multiplied by s as well, because they apply to
    // paths that are already transformed.
    const float s = size / 30.0f;
    const Affine at = Affine::scale(s, s).then(Affine::translate(cx, cy));
    Path dome;
    dome.moveTo(-13, 7).quadTo(-13, -12, 0, -12).quadTo(13, -12, 13, 7).lineTo(15, 10).lineTo(-15, 10).close();
    const Path domeP = dome.transformed(at);
    c.shadow(domeP, {1.5f * s, 2 * s}, 1.5f * s, hex(0, 0.55f));
    c.stroke(domeP, 2.0f * s, hex(0x2a1400));
    c.fill(domeP, linearGradient(at.apply({-13, 0}), at.apply({13, 0}),
                                 {{0, kGoldDark}, {0.35f, kGoldLight}, {0.7f, kGold}, {1, kGoldDark}}));
    Path knob;
    knob.circle(0, -14, 3);
    c.fill(knob.transformed(at), kGoldDark);
    Path clapper;
    clapper.circle(0, 12.5f, 3.2f);
    c.fill(clapper.transformed(at), hex(0x6a3a08));
    Path rim;
    rim.moveTo(-14, 9).lineTo(14, 9);
    c.stroke(rim.transformed(at), 1.2f * s, hex(0xfff6c8, 0.8f));
}

void placePart(Canvas& sheet, const Canvas& part, int x, int y) {
    sheet.copy(part, 0, 0, part.width(), part.height(), x, y);
}

void makeOpaque(Canvas& c) {
    // Only alpha is written; the colour stored in a see-through pixel stays as it was.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.at(x, y).a = 1.0f;
}

void drawPlate(Canvas& c, Box b, float radius) {
    Path outer;
    outer.roundedRect(b.x, b.y, b.w, b.h, radius);
    c.shadow(outer, {0, 2}, 2.5f, hex(0, 0.6f));
    c.fill(outer, kGoldDark);
    Path inner;
    // The inset would make a radius below 1.5 negative, so it stops at 0.
    inner.roundedRect(b.x + 1.5f, b.y + 1.5f, b.w - 3, b.h - 3, std::max(0.0f, radius - 1.5f));
    c.fill(inner, linearGradient({0, b.y}, {0, b.bottom()}, {{0, kNavyTop}, {0.5f, kNavyMid}, {1, kInk}}));
    Path rim;
    rim.roundedRect(b.x + 0.75f, b.y + 0.75f, b.w - 1.5f, b.h - 1.5f, radius);
    c.stroke(rim, 1.2f, linearGradient({0, b.y}, kGoldLight, {0, b.bottom()}, kGoldDark));
}

}  // namespace artgen::fightnight
