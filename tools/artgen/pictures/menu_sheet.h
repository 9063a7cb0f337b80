#pragma once
#include "art/menu_sheet.h"
#include "catalog.h"
#include "pictures/career_style.h"

// The painters of gfx/menu.jpg, the common sheet of the career screens. Its regions are named once in
// art/menu_sheet.h, which the game compiles too; the table of who cuts what is at the top of
// menu_sheet.cpp.
namespace artgen::menu {

using namespace art::menu;
using art::NamedRegion;
using art::Region;

inline career::Box box(Region r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// The frames of the finance pictures share this colour with the name strip, whose first rows are the
// last rows of the third picture.
inline constexpr Rgba kStripColour = hex(0x060a1c);


// Painters. Each paints its part at the part's place on the sheet (or on the background).
Canvas paintBackground(const Context& ctx);               // 800 by 600, without the navigation buttons
void paintNavTiles(Canvas& screen, const Context& ctx, bool lit);  // the six buttons at their places
void paintNavLabels(Canvas& sheet, const Context& ctx);
void drawNavIcon(Canvas& c, const Context& ctx, int k, float cx, float cy);  // k = 1..6, about 40 by 40
void paintLabelBox(Canvas& c, Region r);                   // the label's frame, without text

void paintProfilePanels(Canvas& sheet, const Context& ctx);
void paintListHeaders(Canvas& sheet, const Context& ctx);
void paintStableRows(Canvas& sheet, const Context& ctx);
void paintTabColumn(Canvas& sheet, const Context& ctx);
void paintSmallParts(Canvas& sheet, const Context& ctx);  // buttons, arrows, marks, shadows, strip
void paintFinancePictures(Canvas& sheet, const Context& ctx);

}  // namespace artgen::menu
