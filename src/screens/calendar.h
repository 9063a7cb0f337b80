#pragma once
// The calendar screen (state 11): the month's fights and the month advance.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kCalendarScreen;

}  // namespace screens
