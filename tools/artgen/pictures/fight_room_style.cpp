#include "pictures/fight_room_style.h"

#include <algorithm>
#include <cmath>

namespace artgen::fightnight {

using namespace career;

void drawCornerGlove(Canvas& c, const Affine& place, const CornerColours& k, bool shadow) {
    Path body;
    body.ellipse(1.5f, -5.0f, 15.0f, 17.5f);
    Path thumb;
    thumb.ellipse(0, 0, 6.2f, 9.5f);
    thumb = thumb.transformed(Affine::rotate(-28).then(Affine::translate(-12.0f, 3.0f)));
    Path glove = Path(body).append(thumb);
    Path cuff;
    cuff.roundedRect(-11.5f, 9.0f, 24.0f, 15.0f, 4.0f);
    Path stripe;
    stripe.rect(-11.5f, 15.0f, 24.0f, 3.2f);

    const Path gloveP = glove.transformed(place);
    const Path cuffP = cuff.transformed(place);
    const Vec2 light = place.apply({-6.0f, -14.0f});
    const Vec2 lowCuff = place.apply({0, 24});
    const Vec2 topCuff = place.apply({0, 9});
    const float scale = std::max(0.2f, std::abs(place.a * place.d - place.b * place.c));

    if (shadow) c.shadow(Path(gloveP).append(cuffP), {3, 4}, 3.0f, hex(0x000000, 0.55f));
    c.stroke(gloveP, 2.4f, k.ink);
    c.stroke(cuffP, 2.4f, k.ink);
    c.fill(cuffP, linearGradient(topCuff, hex(0xf6f6f8), lowCuff, hex(0xa8aab8)));
    c.fill(stripe.transformed(place), k.mid);
    c.fill(gloveP, radialGradient(light, 30 * std::sqrt(scale), {{0, k.light}, {0.35f, k.mid}, {1, k.dark}}));
    Path seam;
    seam.moveTo(-8.0f, 8.0f).quadTo(-6.0f, -1.0f, -9.5f, -8.0f);
    c.stroke(seam.transformed(place), 1.3f, withAlpha(k.dark, 0.85f));
    Path shine;
    shine.moveTo(-5.0f, -17.0f).quadTo(2.0f, -21.5f, 9.0f, -16.5f);
    c.stroke(shine.transformed(place), 2.2f, hex(0xffffff, 0.45f));
}

void drawBell(Canvas& c, float cx, float cy, float size) {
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
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.at(x, y).a = 1.0f;
}

void drawPlate(Canvas& c, Box b, float radius) {
    Path outer;
    outer.roundedRect(b.x, b.y, b.w, b.h, radius);
    c.shadow(outer, {0, 2}, 2.5f, hex(0, 0.6f));
    c.fill(outer, kGoldDark);
    Path inner;
    inner.roundedRect(b.x + 1.5f, b.y + 1.5f, b.w - 3, b.h - 3, std::max(0.0f, radius - 1.5f));
    c.fill(inner, linearGradient({0, b.y}, {0, b.bottom()}, {{0, kNavyTop}, {0.5f, kNavyMid}, {1, kInk}}));
    Path rim;
    rim.roundedRect(b.x + 0.75f, b.y + 0.75f, b.w - 1.5f, b.h - 1.5f, radius);
    c.stroke(rim, 1.2f, linearGradient({0, b.y}, kGoldLight, {0, b.bottom()}, kGoldDark));
}

}  // namespace artgen::fightnight
