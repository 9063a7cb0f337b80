// gfx/PTK.tga: the small logo of the game's own 2D kit, 60 by 60, drawn opaque at (735, 530) on the
// main menu. It is painted on the main menu's own ground at that place, so no edge shows: a gold cog
// around a red disc carrying a glove.
#include <cmath>
#include <numbers>

#include "art/mainmenu_sheet.h"
#include "pictures/career_style.h"
#include "pictures/mainmenu_art.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace artgen {
namespace {

using namespace career;

Path cog(float cx, float cy, float outer, float inner, int teeth) {
    Path p;
    std::vector<Vec2> points;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(teeth);
    for (int i = 0; i < teeth; ++i) {
        const float a = step * static_cast<float>(i);
        // Each tooth: a flat top between two flanks, then the root.
        for (float t : {0.0f, 0.18f, 0.5f, 0.68f}) {
            const float r = (t == 0.18f || t == 0.5f) ? outer : inner;
            const float ang = a + step * t;
            points.push_back({cx + r * std::cos(ang), cy + r * std::sin(ang)});
        }
    }
    p.polygon(points);
    return p;
}

Canvas makeLogo(const Context& ctx) {
    const art::Region spot = art::mainmenu::kLogoSpot;
    const Canvas ground = mainmenu::paintBase(ctx);
    Canvas c = ground.crop(spot.x, spot.y, spot.w, spot.h);
    const float cx = 30, cy = 30;
    const Path wheel = cog(cx, cy, 27, 22.5f, 12);
    c.shadow(wheel, {1, 2}, 2.0f, hex(0, 0.6f));
    c.stroke(wheel, 2.0f, hex(0x2a1402));
    c.fill(wheel, linearGradient({0, 3}, {0, 57}, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}));
    Path disc;
    disc.circle(cx, cy, 18);
    c.stroke(disc, 2.0f, hex(0x2a0608));
    c.fill(disc, radialGradient({cx - 5, cy - 6}, 24, {{0, hex(0xf06068)}, {0.5f, kRed}, {1, kRedDark}}));
    drawGlove(c, Affine::scale(0.6f, 0.6f).then(Affine::rotate(18)).then(Affine::translate(cx + 1, cy + 1)));
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.at(x, y).a = 1.0f;  // drawn opaque
    return c;
}

}  // namespace

void addLogo(Catalog& catalog) { catalog.push_back({"gfx/PTK.tga", makeLogo}); }

}  // namespace artgen
