#pragma once
// gfx/VICTORY.jpg, gfx/DRAW.jpg, gfx/LOST.jpg: the result pictures, 800 by 600, picture slot 20,
// drawn in full; the result lines are written over their lowest hundred rows.
#include "art/region.h"

namespace art::result {

inline constexpr Region kPicture{0, 0, 800, 600};

inline constexpr NamedRegion kRegions[] = {{"picture", kPicture}};

inline constexpr Sheet kVictory{"gfx/VICTORY.jpg", 800, 600, kRegions};
inline constexpr Sheet kDraw{"gfx/DRAW.jpg", 800, 600, kRegions};
inline constexpr Sheet kLost{"gfx/LOST.jpg", 800, 600, kRegions};

}  // namespace art::result
