#pragma once
// The fight screen (state 9): the bout seen from above or as commentary.
#include <cstdint>

#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kFightScreen;

// The screen's button ids.
namespace ids::fight {
enum Id : int16_t { kSlow = 1, kMedium, kFast, kScrollUp, kScrollDown };
}  // namespace ids::fight

}  // namespace screens
