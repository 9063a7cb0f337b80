/*
 * Resets the shared shell state by assigning a freshly default-initialized ShellState.
 */
#include "shell/state.h"

namespace shell {

void resetShellState() { state = ShellState{}; }

}  // namespace shell
