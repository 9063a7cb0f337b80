// Placeholder until the SDL backend lands: no display support yet.
#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {
bool install() { return false; }
}  // namespace platform::sdl
