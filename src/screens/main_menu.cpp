#include "screens/main_menu.h"

#include "art/mainmenu_sheet.h"
#include "career/career_start.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/resources.h"
#include "shell/screen_kit.h"
#include "shell/state.h"
#include "shell/texts.h"

namespace screens {
namespace {

using shell::Help;
using shell::slot::kBackground, shell::slot::kLogo;

// The layout file decides where these are (data\GUI1, made from the table in screens/layouts.h).
enum Id : int16_t { kNewCareer = 1, kLoad, kQuickStart, kQuit };

constexpr int kTextKeys = 411;  // the keys line at the bottom left
constexpr int kHelpY = 570;

// The click is taken on the release: wait, then the click sound, then act.
void takeClick() {
    shell::waitMouseRelease();
    shell::playSound(shell::Sound::Click);
}

void newCareer() {
    takeClick();
    shell::goToScreen(shell::kCreateManager);
}

void load() {
    takeClick();
    shell::state.previousScreen = shell::kMainMenu;
    shell::goToScreen(shell::kGameMenu);
    // The game menu draws the career background without loading it.
    shell::loadPicture(shell::slot::kMenu, "gfx\\menu.jpg");
}

void quickStart() {
    takeClick();
    career::quickStart();
    shell::loadPicture(shell::slot::kMenu, "gfx\\menu.jpg");
    shell::loadPicture(shell::slot::kPanelLeft, "gfx\\PANLEFT01.jpg");
    shell::loadPicture(shell::slot::kPanelRight2, "gfx\\PANRIGHT02.jpg");
    shell::goToScreen(shell::kBoxers);
}

void quit() {
    takeClick();
    shell::state.quitRequested = true;
}

constexpr shell::Click kClicks[] = {
    {kNewCareer, newCareer, shell::ClickMode::Own},
    {kLoad, load, shell::ClickMode::Own},
    {kQuickStart, quickStart, shell::ClickMode::Own},
    {kQuit, quit, shell::ClickMode::Own},
};

// One line each, low on the screen, under the bottom-left keys line.
constexpr Help kHelp[] = {
    Help::hovered(kNewCareer, kNewCareer, {{406, kHelpY}}),
    Help::hovered(kLoad, kLoad, {{408, kHelpY}}),
    Help::hovered(kQuickStart, kQuickStart, {{409, kHelpY}}),
    Help::hovered(kQuit, kQuit, {{410, kHelpY}}),
};

void setUp() {
    shell::state.gameInProgress = false;
    shell::window().setClearColor(0, 0, 0, 1);
    shell::restartTheme();
    shell::state.repeatClock = platform::millis();
    shell::loadPicture(kBackground, "gfx\\mainmenu.jpg");
    shell::loadPicture(kLogo, "gfx\\PTK.tga");
    shell::defineLayoutButtons(shell::kMainMenu, kQuit);
}

void draw() {
    shell::drawSlotFrame(kBackground, 0, 0, 1);
    shell::drawHelp(kHelp);
    shell::font().textLeft(shell::text(kTextKeys), 5, 545);
    shell::drawSlotFrame(kLogo, art::mainmenu::kLogoSpot.x, art::mainmenu::kLogoSpot.y, 1);
    shell::drawHoveredButton();
}

void input() { shell::dispatchClick(kClicks); }

}  // namespace

const shell::ScreenEntry kMainMenuScreen{setUp, draw, input, kHelp};

}  // namespace screens
