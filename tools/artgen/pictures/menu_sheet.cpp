// gfx/menu.jpg: the common sheet of the career screens, 1024 by 1024, loaded into picture slot 6.
// Every region the game cuts from it, as (x1, y1)-(x2, y2) with the far edges excluded, who draws
// it and where on the screen:
//
//   (0, 0)-(800, 600)         background of the boxers, finances, rankings, market and game-menu
//                             screens, opaque at (0, 0)
//   (75(k-1), 600) 76x75      navigation button k = 1..6 lit, opaque at (75(k-1) + 25, 19) while
//                             hovered (neighbours share a column); the background shows them unlit
//   (800, 33(k-1))-(999, 33k) label of navigation button k, opaque at (522, 25) while hovered
//   (1000, 0)-(1005, 110)     manager card's right shadow, alpha 0.6 at (599, 210)
//   (0, 1015)-(375, 1024)     manager card's bottom shadow, alpha 0.6 at (229, 318)
//   message box frame         the same two shadows, alpha 0.6, before the box's filled rectangles:
//                             (1000, 0)-(1005, 90) at (600, 255); the bottom one at (205, 345) and
//                             its first 25 columns, (0, 1015)-(25, 1024), at (580, 345)
//   (453, 841)-(828, 959)     manager card at (224, 205); also the boxers screen's condition page
//   (328, 712)-(339, 724)     manager card's close mark at (584, 208)
//   (459, 815)-(565, 831)     manager card's skill rows, alpha 0.7 at (230, 229 + 18i), i = 0..4
//   (459, 815)-(595, 831)     condition page's rows, alpha 0.7 at (52, 399), (52, 417), (52, 453)
//                             (both lie on the personal page: its last row strip)
//   (800, 209)-(917, 467)     boxers screen's column of views and pages, opaque at (303, 110)
//   (920, 233) 97x22          "portrait" button at (313, 145), alpha 0.6, opaque while hovered
//   (920, 254) 97x22          "fight history" button at (313, 175); its first row is the one above's last
//   (920, 338 + 30k) 101x26   page tab k = 0..3 lit, at (310, 239 + 30k): the current page and the
//                             hovered one; the column shows all four unlit
//   (0, 621 + 55g) 322x55     stable row of a boxer of categories 1..3 (g = 1), 4..8 (2), 9..17 (3),
//                             alpha 0.8 at (434, 110 + 65r), opaque while hovered
//   (0, 841)-(375, 959)       skills page at (44, 375); the market's filter panel at (44, 375)
//   (0, 841)-(375, 859)       its title band: the market's candidate strip at (44, 131)
//   (157, 865)-(185, 884)     the skills page's first value box: the market's filter value boxes at
//                             (180, 399 + 23k) and (365, 399 + 23k)
//   (453, 601)-(828, 719)     training page at (44, 375)
//   (453, 721)-(828, 839)     personal-data page at (44, 375)
//   (700, 1005)-(956, 1022)   strip under the portrait, alpha 0.6 at (45, 349); its first five rows
//                             are the last rows of the third finance picture
//   (922, 209) 18x20          minus button: training (163 / 347, 399 + 23k), market filters and offer
//   (941, 209) 18x20          plus button: training (212 / 396, 399 + 23k), market filters and offer
//   (922, 305) 88x20          reset: training plan at (327, 468), market filters at (326, 468)
//   (922, 284) 88x20          search, market at (233, 468)
//   (344, 712) 85x18          action button "OK": motivation talk (326, 434), release (142, 470),
//                             renewal (326, 470), finances' buy / accept (100, 440)
//   (344, 732) 85x18          finances: the choice already in force, at (100, 440)
//   (344, 734) 85x18          the motivation talk already used, at (326, 434): the same grey tick
//                             button as the one above, so the two cuts differ by two blank rows
//   (344, 752) 85x18          "OK": arrange the fight at (190, 460), make the offer at (325, 305)
//   (344, 772) 85x18          cancel the booked fight, at (190, 460)
//   (344, 792) 85x32          calendar's advance button at (339, 462)
//   (378, 926) 32x32          calendar row: play the fight (eye) at (434, 124 + 64k)
//   (416, 926) 32x32          calendar row: instant result (monitor) at (724, 124 + 64k)
//   (328, 680) 21x21, (350, 680) 21x21   market's page arrows, opaque at (470, 469), (700, 469)
//   (378, 680) 21x21, (400, 680) 21x21   previous / next lit: rankings and market pages at (470, 469)
//                             and (700, 469); finances' page and choice arrows at (40 / 225, 110 / 320)
//   (331, 959)-(658, 1012)    rankings list header (column heads and two rows) at (432, 105)
//   (331, 977)-(658, 1013)    rankings list stripes (two rows) at (432, 157 + 34k), k = 0..8
//   (1, 959)-(327, 1012)      market list header at (432, 105)
//   (1, 977)-(327, 1013)      market list stripes at (432, 157 + 34k)
//   (840, 470 + 180p) 180x180 finances page picture p = 0 equipment, 1 sponsors, 2 medical team, at
//                             (55, 135)
//
// The calendar screen's own background is not cut from here: it clears to black and draws its panels.
#include <cstdio>

#include "pictures/menu_sheet.h"
#include "pictures/pictures.h"

namespace artgen::menu {
namespace {

bool regionsFit() {
    bool ok = true;
    for (const NamedRegion& n : kRegions) {
        const Region& r = n.region;
        if (r.x < 0 || r.y < 0 || r.x + r.w > kSheetWidth || r.y + r.h > kSheetHeight) {
            std::fprintf(stderr, "artgen: menu.jpg region %s leaves the sheet\n", n.name);
            ok = false;
        }
    }
    return ok;
}

Canvas makeMenuSheet(const Context& ctx) {
    if (!regionsFit()) return {};
    Canvas sheet(kSheetWidth, kSheetHeight, career::kNavyDeep);
    const Canvas base = paintBackground(ctx);
    Canvas unlit = base;
    paintNavTiles(unlit, ctx, false);
    Canvas lit = base;
    paintNavTiles(lit, ctx, true);
    sheet.copy(unlit, 0, 0, kBackground.w, kBackground.h, 0, 0);
    const Region first = navCell(1);
    sheet.copy(lit, first.x, first.y, navCell(6).x + navCell(6).w - first.x, first.h, navLit(1).x, navLit(1).y);

    paintNavLabels(sheet, ctx);
    paintProfilePanels(sheet, ctx);
    paintListHeaders(sheet, ctx);
    paintStableRows(sheet, ctx);
    paintTabColumn(sheet, ctx);
    paintFinancePictures(sheet, ctx);
    paintSmallParts(sheet, ctx);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) sheet.at(x, y).a = 1.0f;  // a JPEG: every pixel opaque
    return sheet;
}

}  // namespace

}  // namespace artgen::menu

namespace artgen {

// Quality 95 keeps the colour at full resolution (no 4:2:0 subsampling): the sheet is small text and
// thin rims in red on blue, which subsampling smears across the neighbouring regions.
void addMenuSheet(Catalog& catalog) {
    catalog.push_back({"gfx/menu.jpg", menu::makeMenuSheet, 95, Painted::PerLanguage});
}

}  // namespace artgen
