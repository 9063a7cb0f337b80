#include "shell/press_guard.h"

#include "platform/input.h"
#include "platform/timer.h"
#include "shell/state.h"

namespace shell {

void guardPresses() {
    state.pressesGuarded = true;
    state.windowOpenedAt = platform::millis();
}

bool leftPressed() {
    const bool down = platform::leftButtonDown();
    if (!state.pressesGuarded) return down;
    // The guard ends at the first look that finds the button up once the half second is over.
    if (!down && platform::millis() - state.windowOpenedAt >= kPressGuardMs) state.pressesGuarded = false;
    return false;
}

}  // namespace shell
