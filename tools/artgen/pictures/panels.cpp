// gfx/PANLEFT01.jpg and gfx/PANRIGHT02.jpg: the panels of the boxers, rankings and market screens,
// painted as one 728 by 400 picture over the content area (36, 100)-(764, 500) and cut in two at
// screen x 546. What the screens lay over them, in screen pixels:
//   left panel (36..429): the portrait frame (44, 109)-(302, 367), the column of views and pages at
//     (303, 110), the profile pages at (44, 375) down to 493; the rankings' challenge panel
//     (47, 105)-(422, 495); the market's filters and candidate;
//   right panel (431..764): the stable rows (434, 110 + 65r), 322 by 55, r = 0..5; the list header
//     and stripes (432, 105)-(759, 465); under the list the page arrows at (470, 469) and (700, 469)
//     with "Showing page" between them, on the footer band (466..497).
// No words: the screens write every text.
#include "art/panels_sheet.h"
#include "pictures/career_style.h"
#include "pictures/pictures.h"

namespace artgen {
namespace {

using namespace career;

constexpr int kOriginX = art::panels::kLeftX;  // screen x of the whole picture's left edge
constexpr int kOriginY = art::panels::kLeftY;
constexpr int kWidth = art::panels::kLeft.w + art::panels::kRight.w;
constexpr int kHeight = art::panels::kLeft.h;
static_assert(art::panels::kRightX - art::panels::kLeftX == art::panels::kLeft.w, "the halves meet");
static_assert(art::panels::kRightX + art::panels::kRight.w == 764, "the right half ends at the frame");

// Screen rectangles, turned into the picture's own coordinates.
Box local(float x1, float y1, float x2, float y2) {
    return {x1 - kOriginX, y1 - kOriginY, x2 - x1, y2 - y1};
}

void quietRing(Canvas& c, Box b) {
    Path ring;
    ring.roundedRect(b.x + 18, b.y + 22, b.w - 36, b.h - 44, 10);
    c.stroke(ring, 1.0f, hex(0x8098e0, 0.08f));
    c.fillRect(static_cast<int>(b.x + 2), static_cast<int>(b.y + 2), static_cast<int>(b.w - 4), 1, hex(0xffffff, 0.09f));
}

// The profile column: a panel with a soft light from the top left, where the portrait hangs.
void leftPanel(Canvas& c) {
    const Box b = local(36, 100, 429, 500);
    drawPanel(c, b, 4);
    c.fillRect(static_cast<int>(b.x + 1), static_cast<int>(b.y + 1), static_cast<int>(b.w - 2), static_cast<int>(b.h - 2),
               radialGradient({b.x + 120, b.y + 40}, 340, {{0, hex(0x6f8cff, 0.10f)}, {1, hex(0, 0)}}));
    quietRing(c, b);
}

// The list column: a panel and the footer band that carries the page arrows.
void rightPanel(Canvas& c) {
    const Box b = local(431, 100, 764, 500);
    drawPanel(c, b, 4);
    quietRing(c, b);
    // Footer band under the list: a recessed strip with a light edge above it.
    const Box footer = local(435, 466, 760, 497);
    Path band;
    band.roundedRect(footer.x, footer.y, footer.w, footer.h, 5);
    c.fill(band, linearGradient({0, footer.y}, hex(0x03050f, 0.5f), {0, footer.bottom()}, hex(0x0b1336, 0.5f)));
    c.fillRect(static_cast<int>(footer.x + 3), static_cast<int>(footer.y), static_cast<int>(footer.w - 6), 1,
               hex(0, 0.7f));
    c.fillRect(static_cast<int>(footer.x + 3), static_cast<int>(footer.bottom() - 1), static_cast<int>(footer.w - 6), 1,
               withAlpha(kRim, 0.4f));
}

Canvas paintPanels() {
    Canvas c(kWidth, kHeight, kInk);
    leftPanel(c);
    rightPanel(c);
    c.addGrain(0.006f, 0x9a7e1501);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) c.at(x, y).a = 1.0f;
    return c;
}

Canvas makeLeft(const Context&) {
    const Canvas all = paintPanels();
    return all.crop(0, 0, art::panels::kLeft.w, art::panels::kLeft.h);
}

Canvas makeRight(const Context&) {
    const Canvas all = paintPanels();
    return all.crop(art::panels::kLeft.w, 0, art::panels::kRight.w, art::panels::kRight.h);
}

}  // namespace

// Both halves at quality 95 (full colour resolution): the rims are one pixel wide.
void addPanels(Catalog& catalog) {
    catalog.push_back({"gfx/PANLEFT01.jpg", makeLeft, 95});
    catalog.push_back({"gfx/PANRIGHT02.jpg", makeRight, 95});
}

}  // namespace artgen
