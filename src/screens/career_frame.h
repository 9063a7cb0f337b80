#pragma once
// The frame every career screen shares: the common sheet's background, the navigation bar, the status
// bar and help line. A career screen's draw is drawCareerBackground(), its own contents, then
// finishCareerDraw().
#include <cstdint>
#include <initializer_list>
#include <span>

#include "art/region.h"
#include "shell/screen_frame.h"

namespace screens {

// Slot 6 holds the common sheet; the navigation bar is defined unless the game menu was opened from
// the main menu (it counts buttons 1..6; the screen's own buttons raise the count).
void careerFrameSetUp();
void drawCareerBackground();
// The background around the content area only, for the screens that cover the area with the opaque
// panels of these slots; all of it while one of them holds no picture.
void drawCareerBackgroundAround(std::initializer_list<int> panelSlots);
// Parts of the two halves of the content area's panels (art/panels_sheet.h), each where it lies.
void drawPanelParts(std::span<const art::Region> left, std::span<const art::Region> right);
// The status bar with the screen's help lines, then the hovered button's highlight.
void finishCareerDraw();

// The navigation bar's six buttons, and where each leads.
enum NavButton : int16_t {
    kToCalendar = shell::kNavCalendar,
    kToBoxers,
    kToFinances,
    kToRankings,
    kToMarket,
    kToGameMenu,
};
static_assert(kToCalendar == shell::kNavFirst && kToGameMenu == shell::kNavLast);
void defineNavigationBar();
std::span<const shell::NavigationTarget> navigationTargets();

// A career screen whose own contents are not built: just the frame.
void careerFrameDraw();
inline void careerFrameInput() {}

}  // namespace screens
