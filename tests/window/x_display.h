#pragma once
// What the X display shows, read straight from the X server (the game's own screenshot is its
// picture, not what reaches the screen), and whether a window manager runs there.
#include <string>

#include "platform/image.h"

namespace xdisplay {

// The whole root window as RGBA; empty when the display cannot be read.
platform::Image rootPicture();

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};
// Where the client area of the window with this id is on the root window.
Place windowPlace(const std::string& id);

// A window manager has said it is there (its check window is alive).
bool windowManagerRunning();

}  // namespace xdisplay
