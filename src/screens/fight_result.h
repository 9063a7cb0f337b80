#pragma once
// The fight's result (state 10): the result picture and lines; a click collects the purse.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kFightResultScreen;

}  // namespace screens
