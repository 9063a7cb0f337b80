#pragma once
// The game menu (state 12): the ten save slots, load, save and the main menu. Opened from the main
// menu to load (without the navigation bar), or from a career screen.
#include <cstdint>

#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kGameMenuScreen;

// The slot chosen in the list, 0..9: 0 at program start, kept between visits of the menu.
inline int16_t selectedSaveSlot = 0;

// The player was told (once a run) that careers saved beside the program are not in the list.
inline bool slotsBesideProgramTold = false;

}  // namespace screens
