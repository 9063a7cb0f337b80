#pragma once
// The whole program: start-up, the launcher window and its loop, the game window and the main loop,
// and the orderly exit. Both executables (the game and the scripted player) run it on the backend
// they installed. Always returns 0.
namespace platform {
class GameWindow;
}

namespace shell {

int runProgram();

// One pass of each loop (false: leave the loop). Exposed for tests.
bool launcherLoopPass(platform::GameWindow& window);
bool mainLoopPass(platform::GameWindow& window);

}  // namespace shell
