#include "shell/layout_file.h"
#include "shell/screen_frame.h"

#include "platform/graphic.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "platform/window.h"
#include "shell/buttons.h"
#include "shell/resources.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "shell/tutorial.h"
#include "world/message_codes.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace shell {
namespace {

ScreenTable table{};
OverlayHooks overlays{};
std::span<const NavigationTarget> navigation{};
uint32_t setUps = 0;
platform::GameWindow* current = nullptr;

const ScreenEntry kNone{};

void call(void (*fn)()) {
    if (fn) fn();
}

}  // namespace

void registerScreens(const ScreenTable& screens) { table = screens; }

void registerOverlays(const OverlayHooks& hooks) { overlays = hooks; }

void registerNavigation(std::span<const NavigationTarget> targets) { navigation = targets; }

const ScreenEntry& screenEntry(int screen) {
    return screen >= 1 && screen <= kScreenCount ? table[static_cast<size_t>(screen)] : kNone;
}

bool isCareerScreen(int screen) { return screenEntry(screen).frame != Frame::Own; }

bool managerLineOpensPanel(int screen) { return screenEntry(screen).frame == Frame::CareerWithManagerLine; }

bool setUpScreen() {
    buttons.hoveredButton = 0;
    buttons.previousHovered = -1;
    // Pictures stay cached across the career screens; the main menu and the create-manager screen
    // start from empty slots.
    if (state.screenState == kMainMenu || state.screenState == kCreateManager) freeAllPictures();
    // The set-up starts from an empty table: the screen's define calls show and count its buttons.
    hideAllButtons();
    buttons.buttonCount = 0;
    platform::setNearestFiltering();
    // The game menu entered from another screen (not rebuilt): that screen is where Escape returns.
    if (state.screenState == kGameMenu && state.builtScreen != kGameMenu) state.menuOpenedFrom = state.builtScreen;
    ++setUps;
    call(screenEntry(state.screenState).setUp);
    state.builtScreen = state.screenState;
    return true;
}

void goToScreen(int screen) {
    state.screenState = static_cast<int16_t>(screen);
    setUpScreen();
}

bool newWorld() {
    std::string error;
    if (world::generateWorld(&error)) return true;
    platform::messageBox(world::kWorldErrorTitle, error);
    state.quitRequested = true;
    return false;
}

void drawScreen() {
    call(screenEntry(state.screenState).draw);
    if (settings.debugNumbers) {
        font().numberCentered(platform::mouseX(), 0, 100, 3);
        font().numberCentered(platform::mouseY(), 100, 130, 3);
        font().numberCentered(buttons.hoveredButton, 150, 200, 3);
    }
    // The month's news box hides every other overlay.
    if (world::process.pendingEvent > 0) {
        call(overlays.drawEventBox);
        return;
    }
    if (world::process.pendingMessage > 0) call(overlays.drawMessageBox);
    if (world::career.managerPanelOpen) call(overlays.drawManagerPanel);
    if (state.tutorialOn) call(overlays.drawTutorial);
}

void handleInput() {
    auto& process = world::process;
    // An open overlay takes the click; leftWasDown here is what the draw step read.
    if (buttons.leftWasDown && process.pendingEvent > 0) {
        waitMouseRelease();
        process.pendingEvent = 0;
        return;
    }
    if (buttons.leftWasDown && process.pendingMessage > 0) {
        process.pendingMessage = msg::kNone;
        waitMouseRelease();
        if (process.returnToMainMenu) {
            process.returnToMainMenu = false;
            if (newWorld()) goToScreen(kMainMenu);
        }
        return;
    }
    if (buttons.leftWasDown && world::career.managerPanelOpen) {
        world::career.managerPanelOpen = 0;
        waitMouseRelease();
        return;
    }

    // A step that moves on with the next click (the last one ends so); the click is then handled as usual.
    if (buttons.leftWasDown) tutorialEvent(TutorialEvent::nextClick());
    detectHover();
    if (platform::isKeyDown(platform::key::F12))
        platform::saveScreenshot(platform::userPath("screenshot.tga"));
    if (settings.layoutMode) {
        handleLayoutMode();
        return;
    }
    if (handleNavigationBar(navigation)) return;
    const uint32_t before = setUps;
    call(screenEntry(state.screenState).input);
    if (setUps != before) return;  // the screen changed and the step ends there

    // The manager line opens the manager panel on the career screens that have it.
    if (managerLineOpensPanel(state.screenState) && buttons.leftWasDown &&
        mouseIn(kManagerLineX1, kManagerLineY1, kManagerLineX2, kManagerLineY2)) {
        waitMouseRelease();
        world::career.managerPanelOpen = world::career.managerPanelOpen ? 0 : 1;
    }
}

platform::GameWindow& window() {
    static platform::GameWindow idle;  // before any window exists (tests)
    return current ? *current : idle;
}

void setWindow(platform::GameWindow* w) { current = w; }

}  // namespace shell
