#include "screens/game_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "art/loadsave_sheet.h"
#include "art/menu_sheet.h"
#include "platform/format.h"
#include "platform/graphic.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/system.h"
#include "screens/career_frame.h"
#include "shell/resources.h"
#include "shell/screen_kit.h"
#include "shell/state.h"
#include "shell/status_bar.h"
#include "shell/texts.h"
#include "world/save_slot.h"

namespace screens {
namespace {

namespace sheet = art::loadsave;
using shell::slot::kLoadSave, shell::slot::kMenu;

enum Id : int16_t { kLoad = 7, kSave, kMainMenu };

constexpr shell::ButtonDef kButtons[] = {
    {kLoad, sheet::kLoad, sheet::kButtonX, sheet::kLoadY, kLoadSave},
    {kSave, sheet::kSave, sheet::kButtonX, sheet::kSaveY, kLoadSave},
    {kMainMenu, sheet::kMainMenu, sheet::kButtonX, sheet::kMainMenuY, kLoadSave},
};

constexpr float kDim = 0.8f;  // the buttons and the bar, until the buttons are hovered
constexpr int kTextEmptySlot = 558;
constexpr int kTitleWidth = sheet::kSelectionBar.w - 8;

// The titles as the menu was entered: a save shows its new title at the next visit.
std::array<std::string, world::kSlotCount> titles;

// Loading and saving both land on the boxers screen with the career screens' pictures.
void toTheStable() {
    shell::goToScreen(shell::kBoxers);
    shell::loadPicture(kMenu, "gfx\\menu.jpg");
    shell::loadPicture(shell::slot::kPanelLeft, "gfx\\PANLEFT01.jpg");
    shell::loadPicture(shell::slot::kPanelRight2, "gfx\\PANRIGHT02.jpg");
}

void load() {
    if (world::loadSlot(selectedSaveSlot)) toTheStable();
}

bool openedFromMainMenu() { return shell::state.menuOpenedFrom == shell::kMainMenu; }

void save() {
    // Without a career there is nothing to save; opened from the main menu there is none.
    if (!shell::state.gameInProgress || openedFromMainMenu()) return;
    if (world::saveSlot(selectedSaveSlot)) toTheStable();
}

void mainMenu() {
    // The screen changes only once newWorld() has succeeded; otherwise the player stays in this
    // menu.
    if (shell::newWorld()) shell::goToScreen(shell::kMainMenu);
}

constexpr shell::Click kClicks[] = {{kLoad, load}, {kSave, save}, {kMainMenu, mainMenu}};

// An installed game that cannot write beside the program keeps the player's files in his data
// folder; careers saved beside the program earlier are then not in the list. Say once where they are.
void tellAboutSlotsBesideTheProgram() {
    if (slotsBesideProgramTold || platform::userBase() == platform::appBase()) return;
    bool any = false;
    for (int n = 0; n < world::kSlotCount && !any; ++n) {
        std::vector<uint8_t> start;
        any = platform::readRegularFileStart(platform::appPath(platform::formatText("save\\slot%d", {n})), start, 1) ==
              platform::FileStatus::Ok;
    }
    if (!any) return;
    slotsBesideProgramTold = true;
    platform::messageBox("Saved careers",
                         platform::formatText("The game keeps its saved careers in %s. The ones saved in %s are "
                                              "not in this list: copy them to the first folder to load them.",
                                              {platform::userPath("save"), platform::appPath("save")}));
}

void setUp() {
    tellAboutSlotsBesideTheProgram();
    shell::loadPicture(kLoadSave, "gfx\\LOADSAVE.jpg");
    shell::defineButtons(kButtons);
    for (int n = 0; n < world::kSlotCount; ++n) titles[static_cast<size_t>(n)] = world::slotTitle(n);
    // Opened from the main menu to load a career, the menu has no navigation bar.
    if (!openedFromMainMenu()) defineNavigationBar();
}

// A slot with no file says so in the player's language.
std::string_view shownTitle(const std::string& title) {
    const char* empty = shell::text(kTextEmptySlot);
    return title == world::kEmptySlotTitle && *empty ? std::string_view(empty) : std::string_view(title);
}

void draw() {
    shell::drawSlot(kMenu, art::menu::kBackground, 0, 0);
    shell::drawSlot(kLoadSave, sheet::kPanel, sheet::kPanelX, sheet::kPanelY);
    for (const shell::ButtonDef& b : kButtons) shell::drawSlotAlpha(kLoadSave, b.sheet, b.x, b.y, kDim);
    shell::drawSlotAlpha(kLoadSave, sheet::kSelectionBar, sheet::kBarX,
                         sheet::kBarY + sheet::kRowHeight * selectedSaveSlot, kDim);
    // A title wider than the selection bar is shortened to it (a long name; the date stays).
    for (int n = 0; n < world::kSlotCount; ++n)
        shell::font().textCentered(shell::fitNameToWidth(shownTitle(titles[static_cast<size_t>(n)]), kTitleWidth), 0,
                                   800, 153 + sheet::kRowHeight * n);
    // The row under the mouse.
    if (shell::mouseIn(262, 149, 532, 343)) {
        const int r = (shell::buttons.mouseY - 5) / 20 * 20;
        platform::fillRect(264, static_cast<float>(r + 10), 535, static_cast<float>(r + 28), 1, 0, 0, 0.2f);
    }
    shell::drawStatusBar();
    shell::drawHoveredButton();
}

void input() {
    if (shell::dispatchClick(kClicks)) return;
    // Rows are 20 pixels high from y 149: a click at y 210 gives 61 / 20 = slot 3, and the bottom
    // edge at 345 still gives 196 / 20 = 9.
    if (shell::buttons.leftWasDown && shell::mouseIn(260, 149, 530, 345))
        selectedSaveSlot = static_cast<int16_t>((shell::buttons.mouseY - 149) / 20);
}

// The ten slot titles: a click picks the slot.
void focusAreas(shell::FocusAreas& areas) {
    for (int n = 0; n < world::kSlotCount; ++n)
        areas.add({262, static_cast<int16_t>(151 + 20 * n), 530, static_cast<int16_t>(166 + 20 * n)});
}

}  // namespace

const shell::ScreenEntry kGameMenuScreen{setUp, draw, input, {}, focusAreas, shell::Frame::Career};

}  // namespace screens
