#pragma once
// The rankings screen (state 6): the seventeen categories and fight arrangement.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kRankingsScreen;

}  // namespace screens
