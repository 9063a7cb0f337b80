#pragma once
// gfx/PANLEFT01.jpg and gfx/PANRIGHT02.jpg, picture slots 8 and 9: the two halves of the panels the
// boxers, rankings and market screens lay over the content area (36, 100)-(764, 500), each drawn whole
// and opaque. The left half holds the profile column and the first columns of the list panel; the
// right half the rest of the list panel.
#include "art/region.h"

namespace art::panels {

inline constexpr Region kLeft{0, 0, 510, 400};
inline constexpr int kLeftX = 36, kLeftY = 100;
inline constexpr Region kRight{0, 0, 218, 400};
inline constexpr int kRightX = 546, kRightY = 100;

// Parts of the halves for the screens that cover the rest with opaque pictures of their own. Each part
// is drawn where it lies in its half: a left one at (kLeftX + x, kLeftY + y), a right one at
// (kRightX + x, kRightY + y).
//
// Around the list of the rankings and market screens, (432, 105)-(758, 465) on the screen.
inline constexpr Region kLeftAboveList{396, 0, 114, 5};
inline constexpr Region kLeftBelowList{396, 365, 114, 35};
inline constexpr Region kRightAroundList[] = {{0, 0, 218, 5}, {212, 5, 6, 395}, {0, 365, 212, 35}};
// Below the profile page at (44, 375)-(419, 493) of the boxers and market screens.
inline constexpr Region kLeftBelowPage{8, 393, 375, 7};
// The rankings screen: around its challenge panel, (47, 105)-(422, 495), and the list.
inline constexpr Region kLeftAroundChallenge[] = {
    {0, 0, 510, 5}, {0, 5, 11, 395}, {11, 395, 375, 5}, {386, 5, 10, 395}, kLeftBelowList,
};
// The market: around its skills page and the list; the candidate's part above the page shows.
inline constexpr Region kLeftAroundMarket[] = {
    {0, 0, 396, 275}, {0, 275, 8, 125}, {383, 275, 13, 125}, kLeftBelowPage, kLeftAboveList, kLeftBelowList,
};
// The boxers screen: around the portrait's frame (44, 109)-(302, 367), the tab column
// (303, 110)-(420, 368) and the profile page; the stable list's rows lie over the parts on the right.
inline constexpr Region kLeftAroundProfile[] = {
    {0, 0, 510, 10}, {0, 10, 8, 390}, {266, 10, 1, 357}, {8, 267, 375, 8}, {383, 10, 127, 390}, kLeftBelowPage,
};
inline constexpr Region kLeftUnderPage{8, 275, 375, 118};  // where no profile page is shown
// The finances screen: the edges left around its black column (37, 101)-(249, 499), with the right
// panel from x 250 on.
inline constexpr Region kLeftAroundColumn[] = {{0, 0, 214, 1}, {0, 399, 214, 1}, {0, 1, 1, 398}, {213, 1, 1, 398}};

inline constexpr NamedRegion kLeftRegions[] = {
    {"left panel", kLeft},
    {"above the list", kLeftAboveList},
    {"below the list", kLeftBelowList},
    {"below the page", kLeftBelowPage},
    {"under the page", kLeftUnderPage},
    {"above the challenge panel", kLeftAroundChallenge[0]},
    {"left of the challenge panel", kLeftAroundChallenge[1]},
    {"below the challenge panel", kLeftAroundChallenge[2]},
    {"right of the challenge panel", kLeftAroundChallenge[3]},
    {"the market's candidate side", kLeftAroundMarket[0]},
    {"left of the market's page", kLeftAroundMarket[1]},
    {"right of the market's page", kLeftAroundMarket[2]},
    {"above the profile", kLeftAroundProfile[0]},
    {"left of the profile", kLeftAroundProfile[1]},
    {"between the portrait and the tabs", kLeftAroundProfile[2]},
    {"between the portrait and the page", kLeftAroundProfile[3]},
    {"right of the profile", kLeftAroundProfile[4]},
    {"above the black column", kLeftAroundColumn[0]},
    {"below the black column", kLeftAroundColumn[1]},
    {"left of the black column", kLeftAroundColumn[2]},
    {"right of the black column", kLeftAroundColumn[3]},
};
inline constexpr NamedRegion kRightRegions[] = {
    {"right panel", kRight},
    {"above the list", kRightAroundList[0]},
    {"beside the list", kRightAroundList[1]},
    {"below the list", kRightAroundList[2]},
};

inline constexpr Sheet kLeftSheet{"gfx/PANLEFT01.jpg", 510, 400, kLeftRegions};
inline constexpr Sheet kRightSheet{"gfx/PANRIGHT02.jpg", 218, 400, kRightRegions};

}  // namespace art::panels
