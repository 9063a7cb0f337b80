// The game's entry point. It reads no arguments but --version, and always returns 0.
#include <cstdio>
#include <cstring>

#include "app/screen_table.h"
#include "platform/paths.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/program.h"

#ifndef VARNEL_VERSION
#define VARNEL_VERSION "unknown"
#endif

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("varnel %s\n", VARNEL_VERSION);
        return 0;
    }
    platform::setAppBase(platform::executableFolder());
    if (!platform::sdl::install()) return 0;
    app::registerGame();
    return shell::runProgram();
}
