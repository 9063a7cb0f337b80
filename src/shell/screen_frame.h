#pragma once
// The screen contract: every screen is a set-up run once when it is entered, and a draw and an input
// step run every frame. The app fills one table indexed by screenState; overlays drawn by other
// subsystems plug in through OverlayHooks. Nothing here knows the screens themselves.
#include <array>
#include <cstdint>
#include <span>

#include "shell/focus.h"
#include "shell/screen_kit.h"
#include "shell/state.h"

namespace platform {
class GameWindow;
}

namespace shell {

// The shell's frame around a screen. A career screen carries the navigation bar and the status bar,
// and Escape opens and closes the game menu from it; on those with the manager line, a click on the
// manager's line of the status bar opens and closes the manager panel too.
enum class Frame : uint8_t { Own, Career, CareerWithManagerLine };

struct ScreenEntry {
    void (*setUp)() = nullptr;
    void (*draw)() = nullptr;
    void (*input)() = nullptr;
    std::span<const Help> help{};                  // drawn by the status bar
    // The click areas that are not buttons, for the controller's and the keyboard's focus.
    void (*focusAreas)(FocusAreas&) = nullptr;
    Frame frame = Frame::Own;
};

// Indexed by the screen states 1..kScreenCount; entry 0 is never used.
using ScreenTable = std::array<ScreenEntry, kScreenCount + 1>;

// Drawn over the screen by drawScreen: the event news box alone, or the message popup, the manager
// panel and the tutorial panel in that order. A missing hook draws nothing.
struct OverlayHooks {
    void (*drawEventBox)() = nullptr;
    void (*drawMessageBox)() = nullptr;
    void (*drawManagerPanel)() = nullptr;
    void (*drawTutorial)() = nullptr;
};

void registerScreens(const ScreenTable& table);
void registerOverlays(const OverlayHooks& hooks);
const ScreenEntry& screenEntry(int screen);
// The screen's frame, as its entry says (a state without an entry is no career screen).
bool isCareerScreen(int screen);
bool managerLineOpensPanel(int screen);
// The navigation bar's targets, run by handleInput on the career screens.
void registerNavigation(std::span<const NavigationTarget> targets);

// Builds the screen named by screenState (again, when it is the same one).
bool setUpScreen();
// screenState = screen, then setUpScreen.
void goToScreen(int screen);

// Generates a new world. When the data files cannot give one, the player is told why and the
// program ends (quitRequested is set); false then.
bool newWorld();

// The per-frame dispatch.
void drawScreen();
void handleInput();

// The window the frame runs in (the launcher's, then the game's).
platform::GameWindow& window();
void setWindow(platform::GameWindow* window);

// The rectangle of the manager line on the status bar: a click there opens or closes the panel.
constexpr int kManagerLineX1 = 490, kManagerLineY1 = 64, kManagerLineX2 = 760, kManagerLineY2 = 85;

}  // namespace shell
