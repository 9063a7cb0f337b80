// gfx/SKILLPOINT.tga and gfx/STAR.tga, with alpha, drawn blended.
//   SKILLPOINT, 11 by 14: one point of a skill, fitness or morale, drawn in rows from the row's top
//   at steps of 12 to 20 pixels; the gold pip sits in rows 2..12, level with text drawn 2 rows lower.
//   STAR, 30 by 30: three points of a manager skill on the new-manager screen, drawn 28 pixels apart;
//   the game draws its left 10 or 20 columns for one or two points, so the star spans the full width.
#include <cmath>
#include <numbers>

#include "pictures/career_style.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace artgen {
namespace {

using namespace career;

Canvas makeSkillPoint(const Context&) {
    Canvas c(11, 14);
    Path pip;
    pip.circle(5.5f, 7.0f, 4.6f);
    c.stroke(pip, 1.6f, hex(0x1a0c02));
    c.fill(pip, radialGradient({4.2f, 5.4f}, 6.0f, {{0, kGoldLight}, {0.45f, kGold}, {1, hex(0xb0600a)}}));
    Path glint;
    glint.circle(4.0f, 5.2f, 1.3f);
    c.fill(glint, hex(0xffffff, 0.85f));
    return c;
}

Canvas makeStar(const Context&) {
    Canvas c(30, 30);
    const Path star = starPath(15.0f, 16.2f, 14.0f, 6.2f);
    c.shadow(star, {1, 1.5f}, 1.2f, hex(0x000000, 0.55f));
    c.stroke(star, 2.0f, hex(0x2a1402));
    c.fill(star, linearGradient({0, 2}, {0, 28}, {{0, kGoldLight}, {0.5f, kGold}, {1, hex(0xc06a0c)}}));
    // Facets: each arm lit on one side.
    for (int i = 0; i < 5; ++i) {
        const float a = (-90.0f + 72.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        const float b = a + 36.0f * std::numbers::pi_v<float> / 180.0f;
        Path facet;
        facet.polygon({{15.0f, 16.2f}, {15.0f + 14.0f * std::cos(a), 16.2f + 14.0f * std::sin(a)},
                       {15.0f + 6.2f * std::cos(b), 16.2f + 6.2f * std::sin(b)}});
        c.fill(facet, hex(0xffffff, 0.22f));
    }
    return c;
}

}  // namespace

void addSkillIcons(Catalog& catalog) {
    catalog.push_back({"gfx/SKILLPOINT.tga", makeSkillPoint});
    catalog.push_back({"gfx/STAR.tga", makeStar});
}

}  // namespace artgen
