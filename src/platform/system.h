#pragma once
#include <string>
#include <string_view>

namespace platform {
// A modal notice from the system (stderr and the window system's box when a window backend runs).
void messageBox(std::string_view title, std::string_view text);
// The current calendar year from the system clock.
int currentYear();
// The user's data folder where an installed game keeps the player's files (the window backend asks
// SDL, which follows XDG; headless runs follow XDG themselves).
std::string userDataFolder();
}  // namespace platform
