#pragma once
// The boxers screen (state 3): the stable, its profiles and training.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kBoxersScreen;

}  // namespace screens
