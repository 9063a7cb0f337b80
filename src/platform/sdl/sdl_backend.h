#pragma once
#include "platform/pad.h"

namespace platform::sdl {
// Makes the SDL2 + OpenGL backend the active one. False when SDL cannot start (no display).
bool install();
// A virtual game controller attached through SDL (for tests of the real controller path); false
// when SDL cannot make one. setVirtualPad moves its stick and buttons.
bool attachVirtualPad();
void setVirtualPad(const PadState& pad);
void detachVirtualPad();
}  // namespace platform::sdl
