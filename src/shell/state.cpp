/*
 * Restores the shell state to its defaults and tests a screen number for career membership.
 */
#include "shell/state.h"

namespace shell {

void resetShellState() { state = ShellState{}; }

bool isCareerScreen(int screen) {
    return screen == kBoxers || screen == kFinances || screen == kRankings || screen == kMarket ||
           screen == kCalendar || screen == kGameMenu;
}

}  // namespace shell
