#pragma once
// Developer settings, all off by default, switched by environment variables:
//   VARNEL_LAYOUT_MODE=1    drag buttons with the mouse, right button writes the layout file
//   VARNEL_DEBUG_NUMBERS=1  mouse position and hovered button at the top of the screen
//   VARNEL_RECORD=path      record the player's input as a play script
#include <string>

namespace shell {

struct DeveloperSettings {
    bool layoutMode = false;
    bool debugNumbers = false;
    std::string recordPath;
};

inline DeveloperSettings settings;

void readDeveloperSettings();

}  // namespace shell
