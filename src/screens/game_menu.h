#pragma once
// The game menu (state 12): the ten save slots, load, save and the main menu.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kGameMenuScreen;

}  // namespace screens
