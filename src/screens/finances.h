#pragma once
// The finances screen (state 5): equipment, sponsors, service and the books.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kFinancesScreen;

}  // namespace screens
