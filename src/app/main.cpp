// The game's entry point. It reads no arguments and always returns 0.
#include "app/screen_table.h"
#include "platform/paths.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/program.h"

int main() {
    platform::setAppBase(platform::executableFolder());
    if (!platform::sdl::install()) return 0;
    app::registerGame();
    return shell::runProgram();
}
