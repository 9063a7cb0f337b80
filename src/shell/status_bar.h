#pragma once
// The status bar of the career screens and the help line of every screen: one to three localized
// lines that explain what the mouse is over.
#include <cstdint>

namespace shell {

// Called by the draw functions of the screens with help lines near their end: the status bar on the
// career screens, then the current screen's help table (or the open manager panel's help).
void drawStatusBar();

// Help-line rows: one line at 550, two at 540 and 560, three at 535, 550 and 565.
void drawHelpLine(int textNumber, int y);

}  // namespace shell
