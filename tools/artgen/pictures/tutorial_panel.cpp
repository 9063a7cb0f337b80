// gfx/tutorial.jpg: the tutorial panel, 260 by 270, drawn opaque at (470, 235) or (70, 235), so it
// ends above the status bar. The game writes on it in black: the step's title with glyph tops 22 rows
// down from 55 pixels in, and the body from row 55, wrapped and centred between 15 and 235 pixels in
// (up to 228 pixels wide), at most 14 lines down to about row 250. A light paper panel keeps the black
// text readable; a glove marks the title.
#include "pictures/career_style.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace artgen {
namespace {

using namespace career;

constexpr int kWidth = 260;
constexpr int kHeight = 270;

Canvas makeTutorialPanel(const Context&) {
    Canvas c(kWidth, kHeight, kNavyDeep);
    // A navy frame with a red line, then the paper.
    c.fillRect(0, 0, kWidth, kHeight, kInk);
    c.fillRect(1, 1, kWidth - 2, kHeight - 2, linearGradient({0, 0}, kNavyTop, {0, kHeight}, kNavyDeep));
    Path redLine;
    redLine.rect(3.5f, 3.5f, kWidth - 7, kHeight - 7);
    c.stroke(redLine, 1.0f, kRed);
    const Box paper{6, 6, kWidth - 12, kHeight - 12};
    c.fillRect(6, 6, kWidth - 12, kHeight - 12,
               linearGradient({0, paper.y}, {0, paper.bottom()}, {{0, hex(0xfffcf2)}, {1, hex(0xeee6d2)}}));
    c.fillRect(6, 6, kWidth - 12, 1, hex(0, 0.25f));
    // The title's band: a pale gold wash under the title, a red rule below it.
    c.fillRect(6, 12, kWidth - 12, 26,
               linearGradient({6, 0}, {static_cast<float>(kWidth - 6), 0},
                              {{0, hex(0xf6d880, 0.9f)}, {0.6f, hex(0xf8e8b8, 0.6f)}, {1, hex(0xfff6dc, 0)}}));
    c.fillRect(14, 42, kWidth - 28, 2,
               linearGradient({14, 0}, {static_cast<float>(kWidth - 14), 0},
                              {{0, kRed}, {0.7f, withAlpha(kRed, 0.8f)}, {1, withAlpha(kRed, 0)}}));
    drawGlove(c, Affine::scale(0.62f, 0.62f).then(Affine::rotate(18)).then(Affine::translate(30, 26)));
    c.addGrain(0.005f, 0x7a70a1);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) c.at(x, y).a = 1.0f;
    return c;
}

}  // namespace

void addTutorialPanel(Catalog& catalog) { catalog.push_back({"gfx/tutorial.jpg", makeTutorialPanel, 92}); }

}  // namespace artgen
