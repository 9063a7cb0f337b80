#pragma once
// The launcher's start button sits where the main menu's quit opens: the second press of a double
// click on start must not quit the game. For half a second after the game window opens (by the
// platform clock) a press of the left button is ignored, and a press that began then, or was held
// over from the launcher, is waited out until it is released.
#include <cstdint>

namespace shell {

constexpr uint32_t kPressGuardMs = 500;

// The game window has just opened.
void guardPresses();

// The left button as the screens take it: up while the guard holds.
bool leftPressed();

}  // namespace shell
