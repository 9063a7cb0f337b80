// gfx/icon.png: the desktop icon of an installed game, 64 by 64: the career screens' glove on a
// navy tile with the red rim of their panels.
#include "pictures/career_style.h"
#include "pictures/menu_sheet.h"
#include "pictures/pictures.h"

namespace artgen {
namespace {

Canvas makeIcon(const Context& ctx) {
    using namespace career;
    Canvas c(64, 64);
    Path tile;
    tile.roundedRect(2, 2, 60, 60, 10);
    c.shadow(tile, {0, 1}, 2, hex(0x000000, 0.5f));
    c.fill(tile, linearGradient({0, 2}, kNavyTop, {0, 62}, kNavyDeep));
    c.stroke(tile, 2.5f, kRed);
    Path inner;
    inner.roundedRect(5.5f, 5.5f, 53, 53, 7);
    c.stroke(inner, 1, withAlpha(kRim, 0.6f));
    menu::drawNavIcon(c, ctx, 2, 32, 31);
    return c;
}

}  // namespace

void addIcon(Catalog& catalog) { catalog.push_back({"gfx/icon.png", makeIcon}); }

}  // namespace artgen
