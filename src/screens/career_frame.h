#pragma once
// The frame every career screen shares: the common sheet's background, the navigation bar, the status
// bar and help line. A career screen's draw is drawCareerBackground(), its own contents, then
// finishCareerDraw().
#include <span>

#include "shell/screen_frame.h"

namespace screens {

// Slot 6 holds the common sheet; the navigation bar is defined unless the game menu was opened from
// the main menu; buttonCount becomes 7 (the screen raises it for its own buttons).
void careerFrameSetUp();
void drawCareerBackground();
// The status bar with the screen's help lines, then the hovered button's highlight.
void finishCareerDraw();

// The navigation bar's six buttons, and where each leads.
void defineNavigationBar();
std::span<const shell::NavigationTarget> navigationTargets();

// A career screen whose own contents are not built: just the frame.
void careerFrameDraw();
inline void careerFrameInput() {}

}  // namespace screens
