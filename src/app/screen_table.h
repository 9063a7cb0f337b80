#pragma once

namespace app {

// Registers every screen and overlay of the game with the shell. Both executables call it before
// shell::runProgram.
void registerGame();

}  // namespace app
