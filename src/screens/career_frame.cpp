/*
 * Gives the career screens their common surroundings. A screen's set-up loads the shared sheet and
 * defines the navigation buttons; its draw then paints the background, adds its own contents and
 * ends with the status bar and highlight. The sheet has to be loaded before drawing, since the
 * background and the lit buttons are both taken from its slot.
 */
#include "screens/career_frame.h"

#include "art/menu_sheet.h"
#include "art/panels_sheet.h"
#include "shell/buttons.h"
#include "shell/resources.h"
#include "shell/slots.h"
#include "shell/state.h"
#include "shell/status_bar.h"

namespace screens {
namespace {

using shell::kBoxers, shell::kCalendar, shell::kFinances, shell::kGameMenu, shell::kMarket, shell::kRankings;

// Pairs each navigation button with the screen it opens; navigationTargets hands out this table as
// a view, without copying it.
constexpr shell::NavigationTarget kNavigation[] = {
    {kToCalendar, kCalendar}, {kToBoxers, kBoxers},  {kToFinances, kFinances},
    {kToRankings, kRankings}, {kToMarket, kMarket}, {kToGameMenu, kGameMenu},
};

}  // namespace

void defineNavigationBar() {
    for (int k = shell::kNavFirst; k <= shell::kNavLast; ++k) {
        // The cell gives the button's place on the screen, while navLit gives the part of the
        // sheet used as its picture.
        const art::Region cell = art::menu::navCell(k);
        shell::defineButton({static_cast<int16_t>(k), art::menu::navLit(k), cell.x, cell.y, shell::slot::kMenu});
    }
}

std::span<const shell::NavigationTarget> navigationTargets() { return kNavigation; }

void careerFrameSetUp() {
    shell::loadPicture(shell::slot::kMenu, "gfx\\menu.jpg");
    // The game menu opened from the main menu (to load a career) has no navigation bar.
    const bool navigation =
        shell::state.screenState != kGameMenu || shell::state.menuOpenedFrom != shell::kMainMenu;
    if (navigation) defineNavigationBar();
}

void drawCareerBackground() { shell::drawSlot(shell::slot::kMenu, art::menu::kBackground, 0, 0); }

void drawCareerBackgroundAround(std::initializer_list<int> panelSlots) {
    for (int s : panelSlots) {
        // One panel without a picture is enough to draw the whole background and stop, since the
        // area behind it would otherwise stay unpainted.
        if (!shell::slots[static_cast<size_t>(s)].picture) {
            drawCareerBackground();
            return;
        }
    }
    // A region's position on the sheet is also its position on the screen, because the full
    // background is drawn at 0, 0.
    for (const art::Region& r : art::menu::kBackgroundAround) shell::drawSlot(shell::slot::kMenu, r, r.x, r.y);
}

void drawPanelParts(std::span<const art::Region> left, std::span<const art::Region> right) {
    namespace panels = art::panels;
    for (const art::Region& r : left) shell::drawSlot(shell::slot::kPanelLeft, r, panels::kLeftX + r.x, panels::kLeftY + r.y);
    for (const art::Region& r : right)
        shell::drawSlot(shell::slot::kPanelRight2, r, panels::kRightX + r.x, panels::kRightY + r.y);
}

// To be called after the screen's own contents, so that the highlight lies over the buttons they
// draw.
void finishCareerDraw() {
    shell::drawStatusBar();
    shell::drawHoveredButton();
}

void careerFrameDraw() {
    drawCareerBackground();
    finishCareerDraw();
}

}  // namespace screens
