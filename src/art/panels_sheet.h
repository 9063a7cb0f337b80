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

inline constexpr NamedRegion kLeftRegions[] = {{"left panel", kLeft}};
inline constexpr NamedRegion kRightRegions[] = {{"right panel", kRight}};

inline constexpr Sheet kLeftSheet{"gfx/PANLEFT01.jpg", 510, 400, kLeftRegions};
inline constexpr Sheet kRightSheet{"gfx/PANRIGHT02.jpg", 218, 400, kRightRegions};

}  // namespace art::panels
