#pragma once
// The pre-fight screen (state 8): the corner between rounds and the orders.
#include <cstdint>

#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kPreFightScreen;

// The screen's button ids.
namespace ids::pre_fight {
enum Id : int16_t { kStyle = 1, kGuard, kCorner, kRingView, kTextView };
}  // namespace ids::pre_fight

}  // namespace screens
