#pragma once

namespace platform::sdl {
// Makes the SDL2 + OpenGL backend the active one. False when SDL cannot start (no display).
bool install();
}  // namespace platform::sdl
