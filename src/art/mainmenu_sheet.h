#pragma once
// gfx/mainmenu.jpg, picture slot 0 of the main menu: the 800 by 600 background showing the four
// buttons unlit, and below it, outside the window, their lit looks. The game draws the whole picture
// at (0, 0); rows 600 and below fall outside the 800 by 600 window.
//
// What the game writes or draws over the background, and where:
//   the help line of the hovered button, centred in 0..800 with the glyph tops at y 570;
//   the key line (text 411) from (5, 545);
//   the engine logo gfx/PTK.tga (kLogoSpot) at (735, 530), opaque.
#include "art/region.h"

namespace art::mainmenu {

inline constexpr Region kBackground{0, 0, 800, 600};

// The buttons' hot spots on the screen (the background shows them there) and their lit looks on the
// sheet, in button order: 1 new career, 2 load, 3 quick start, 4 quit.
inline constexpr int kButtonWidth = 240, kButtonHeight = 46;
inline constexpr Region kNewCareerSpot{280, 232, kButtonWidth, kButtonHeight};
inline constexpr Region kLoadSpot{280, 290, kButtonWidth, kButtonHeight};
inline constexpr Region kQuickStartSpot{280, 348, kButtonWidth, kButtonHeight};
inline constexpr Region kQuitSpot{280, 406, kButtonWidth, kButtonHeight};
inline constexpr Region kNewCareerLit{0, 604, kButtonWidth, kButtonHeight};
inline constexpr Region kLoadLit{244, 604, kButtonWidth, kButtonHeight};
inline constexpr Region kQuickStartLit{488, 604, kButtonWidth, kButtonHeight};
inline constexpr Region kQuitLit{0, 654, kButtonWidth, kButtonHeight};

// Where gfx/PTK.tga sits (the logo is its own picture; the main menu draws it whole).
inline constexpr Region kLogoSpot{735, 530, 60, 60};

inline constexpr NamedRegion kRegions[] = {
    {"background", kBackground},         {"new career lit", kNewCareerLit}, {"load lit", kLoadLit},
    {"quick start lit", kQuickStartLit}, {"quit lit", kQuitLit},
};

inline constexpr Sheet kSheet{"gfx/mainmenu.jpg", 800, 704, kRegions};

}  // namespace art::mainmenu
