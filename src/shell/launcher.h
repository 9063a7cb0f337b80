#pragma once
// The launcher (screen state 4) in its 400 by 300 window: fullscreen check box and start button.
#include "shell/screen_frame.h"

namespace shell {

void launcherSetUp();
void launcherDraw();
void launcherInput();

constexpr ScreenEntry kLauncherScreen{launcherSetUp, launcherDraw, launcherInput};

}  // namespace shell
