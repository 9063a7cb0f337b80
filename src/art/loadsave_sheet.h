#pragma once
// gfx/LOADSAVE.jpg, picture slot 16 of the game menu: the save panel, drawn opaque at (250, 100) over
// the career background, its three buttons (drawn at alpha 0.8, opaque while hovered) and the
// selection bar (alpha 0.8 at (264, 149 + 20 × the selected slot)).
//
// What the game writes or draws over the panel: the ten slot titles centred in 0..800 with glyph tops
// at y 153 + 20n, a red band of alpha 0.2 over (264, r + 10)-(535, r + 28) for the row under the
// mouse, and the buttons and the bar cut from this sheet.
#include "art/region.h"

namespace art::loadsave {

inline constexpr Region kPanel{0, 0, 300, 400};
inline constexpr int kPanelX = 250, kPanelY = 100;
// The list of titles on the screen: ten rows of 20 from y 149 (the game's click test).
inline constexpr Region kListSpot{262, 149, 271, 200};

inline constexpr Region kLoad{318, 0, 158, 33};
inline constexpr Region kSave{318, 33, 158, 33};
inline constexpr Region kMainMenu{318, 66, 158, 33};
inline constexpr int kButtonX = 375, kLoadY = 360, kSaveY = 393, kMainMenuY = 426;

inline constexpr Region kSelectionBar{0, 405, 271, 20};
inline constexpr int kBarX = 264, kBarY = 149, kRowHeight = 20;

inline constexpr NamedRegion kRegions[] = {
    {"panel", kPanel}, {"load", kLoad}, {"save", kSave}, {"main menu", kMainMenu}, {"selection bar", kSelectionBar},
};

inline constexpr Sheet kSheet{"gfx/LOADSAVE.jpg", 480, 432, kRegions};

}  // namespace art::loadsave
