// The game's entry point. It reads no arguments and always returns 0.
#include "platform/paths.h"
#include "platform/sdl/sdl_backend.h"

int main() {
    platform::setAppBase(platform::executableFolder());
    if (!platform::sdl::install()) return 0;
    return 0;
}
