#pragma once
// The main menu (state 1): new career, load, quick start and quit, with the theme playing. Its four
// buttons come from the layout file data\GUI1.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kMainMenuScreen;

}  // namespace screens
