#pragma once
// The boxer market screen (state 7): searching free boxers and hiring.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kMarketScreen;

}  // namespace screens
