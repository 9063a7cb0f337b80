#pragma once
// The fight screen (state 9): the bout seen from above or as commentary.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kFightScreen;

}  // namespace screens
