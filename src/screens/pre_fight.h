#pragma once
// The pre-fight screen (state 8): the corner between rounds and the orders.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kPreFightScreen;

}  // namespace screens
