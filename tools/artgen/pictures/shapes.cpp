/*
 * Builds shared vector shapes in small local coordinates: a glove painted straight onto a canvas
 * through a placement, and a star returned as a closed path for the caller to paint. The glove's
 * parts are laid out around the origin, moved by the placement, then painted back to front, so the
 * order of the paint calls decides what shows.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pictures/shapes.h"

namespace artgen {

void drawGlove(Canvas& c, const Affine& place, const GloveColours& k, bool shadow, bool lightFollowsScale) {
    Path body;
    body.ellipse(1.5f, -5.0f, 15.0f, 17.5f);
    Path thumb;
    thumb.ellipse(0, 0, 6.2f, 9.5f);
    // Turning comes first, while the thumb is still centred on the origin; after the shift it
    // would swing around the glove's origin instead.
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
    // The determinant measures area, so its square root gives the length scale: doubling both axes
    // gives 4 and a light radius of 60. The floor of 0.2 keeps the radius above 13 even for a
    // collapsed placement.
    const float scale = std::max(0.2f, std::abs(place.a * place.d - place.b * place.c));
    const float lightRadius = lightFollowsScale ? 30 * std::sqrt(scale) : 30;

    if (shadow) c.shadow(Path(gloveP).append(cuffP), {3, 4}, 3.0f, hex(0x000000, 0.55f));
    // Both outlines precede the fills, which cover their inner halves; the glove's fill comes
    // after the cuff's to hide the overlap. Widths stay in canvas pixels whatever the placement's
    // scale.
    c.stroke(gloveP, 2.4f, k.ink);
    c.stroke(cuffP, 2.4f, k.ink);
    c.fill(cuffP, linearGradient(topCuff, hex(0xf6f6f8), lowCuff, hex(0xa8aab8)));
    c.fill(stripe.transformed(place), k.stripe);
    c.fill(gloveP, radialGradient(light, lightRadius, {{0, k.light}, {0.35f, k.mid}, {1, k.dark}}));
    // The seam between thumb and fist, and a highlight on the knuckles.
    Path seam;
    seam.moveTo(-8.0f, 8.0f).quadTo(-6.0f, -1.0f, -9.5f, -8.0f);
    c.stroke(seam.transformed(place), 1.3f, k.seam);
    Path shine;
    shine.moveTo(-5.0f, -17.0f).quadTo(2.0f, -21.5f, 9.0f, -16.5f);
    c.stroke(shine.transformed(place), 2.2f, hex(0xffffff, 0.45f));
}

void drawGlove(Canvas& c, const Affine& place) { drawGlove(c, place, kRedGlove, true, false); }

Path starPath(float cx, float cy, float outer, float inner) {
    Path p;
    for (int i = 0; i < 10; ++i) {
        // With y pointing down, -90 degrees is straight up: point 0 lands at cy - outer, and point
        // 1, at -54 degrees, uses the inner radius.
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        const float r = i % 2 == 0 ? outer : inner;
        if (i == 0)
            p.moveTo(cx + r * std::cos(a), cy + r * std::sin(a));
        else
            p.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return p.close();
}

}  // namespace artgen
