#pragma once
// The launcher (screen state 4) in its 400 by 300 window: fullscreen check box, the four languages
// and the start button.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kLauncherScreen;

}  // namespace screens
