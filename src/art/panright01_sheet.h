#pragma once
// gfx/PANRIGHT01.jpg (picture slot 11), 512 by 512: the finances screen's right part, with the cuts
// below it. Regions are (x, y, width, height); far edges excluded.
#include "art/region.h"

namespace art::panright01 {

inline constexpr int kSheetWidth = 512;
inline constexpr int kSheetHeight = 512;

// The panel, opaque at (250, 100): the income table's title plate at its top, the chart's well and
// the table's rows under it, and the tray of the three table buttons.
inline constexpr Region kPanel{0, 0, 512, 400};
inline constexpr int kPanelX = 250, kPanelY = 100;

// The table buttons, alpha 0.7 on the tray and opaque while hovered.
inline constexpr Region kIncomeButton{43, 408, 132, 20};
inline constexpr Region kExpenseButton{188, 408, 132, 20};
inline constexpr Region kBalanceButton{333, 408, 132, 20};
inline constexpr int kIncomeButtonX = 290, kExpenseButtonX = 437, kBalanceButtonX = 585, kButtonY = 444;

// The title plates of the other two tables, opaque over the panel's own at (355, 106).
inline constexpr Region kBalancePlate{205, 436, 299, 29};
inline constexpr Region kExpensePlate{205, 476, 299, 29};
inline constexpr int kPlateX = 355, kPlateY = 106;

// A row strip, uniform along x: its left 160, 110 or 36 columns back the table's names, its values
// and the chart's month names, alpha 0.6.
inline constexpr Region kNameStrip{0, 436, 160, 19};
inline constexpr Region kValueStrip{0, 436, 110, 19};
inline constexpr Region kMonthStrip{0, 436, 36, 19};

inline constexpr NamedRegion kRegions[] = {
    {"panel", kPanel},
    {"income button", kIncomeButton},
    {"expense button", kExpenseButton},
    {"balance button", kBalanceButton},
    {"balance plate", kBalancePlate},
    {"expense plate", kExpensePlate},
    {"name strip", kNameStrip},
    {"value strip", kValueStrip},
    {"month strip", kMonthStrip},
};

inline constexpr Sheet kSheet{"gfx/PANRIGHT01.jpg", kSheetWidth, kSheetHeight, kRegions};

}  // namespace art::panright01
