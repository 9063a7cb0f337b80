#include "shell/program.h"

#include <memory>

#include "platform/input.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/buttons.h"
#include "shell/focus.h"
#include "shell/prefs.h"
#include "shell/press_guard.h"
#include "shell/recorder.h"
#include "shell/resources.h"
#include "shell/screen_frame.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "shell/text_entry.h"
#include "shell/texts.h"
#include "shell/tutorial.h"
#include "world/random.h"
#include "world/message_codes.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace shell {
namespace {

constexpr const char* kCaption = "Varnel Boxing Manager";
constexpr int kLauncherWidth = 400, kLauncherHeight = 300;
constexpr int kGameWidth = 800, kGameHeight = 600;

// The system pointer shows only outside the client area and on its first row and column.
void placeSystemCursor(int width, int height) {
    const int x = platform::mouseX(), y = platform::mouseY();
    if (x > 0 && x < width && y > 0 && y < height)
        platform::hideSystemCursor();
    else
        platform::showSystemCursor();
}

void drawMouseCursor() {
    drawCursor(platform::mouseX(), platform::mouseY(), buttons.hoveredButton > 0);
}

void present(platform::GameWindow& w) {
    w.presentFrame(true);
    recorder::sample();
}

// The keys that work on every screen of the game window.
void handleGlobalKeys(platform::GameWindow& w) {
    using namespace platform::key;
    if (platform::isKeyDown(F4)) {  // rebuild the screen; cached pictures stay
        setUpScreen();
        waitKeyRelease(F4);
    }
    if (platform::isKeyDown(F1)) {
        waitKeyRelease(F1);
        switchTutorial();
    }
    // One switch per press: a held F11 switches when it goes down and then waits for its release,
    // while the frames go on. The change is not stored.
    const bool windowKey = platform::isKeyDown(F11);
    if (windowKey && !state.windowKeyHeld) {
        prefs.windowed = prefs.windowed ? 0 : 1;
        w.setFullscreen(prefs.windowed == 0);
    }
    state.windowKeyHeld = windowKey;
    if (platform::isKeyDown(Escape) && isCareerScreen(state.screenState)) {
        waitKeyRelease(Escape);
        // Escape closes the popups first, in the same press that opens or closes the menu.
        world::process.pendingMessage = msg::kClosedByEscape;
        world::process.pendingEvent = 0;
        world::career.managerPanelOpen = 0;
        if (state.screenState == kGameMenu) {
            // The game menu always goes back to the screen it was opened from (the main menu, when
            // it was opened there to load a career), however many clicks were made in it.
            state.menuToggled = false;
            state.screenState = state.menuOpenedFrom;
        } else if (!state.menuToggled) {
            state.previousScreen = state.screenState;
            state.screenState = kGameMenu;
            state.menuToggled = true;
        } else {
            state.menuToggled = false;
            state.screenState = state.previousScreen;
        }
        setUpScreen();
    }
}

void resetProgramState() {
    resetShellState();
    buttons = ButtonTable{};
    textEntry = TextEntry{};
    prefs = Preferences{};
    resetFocus();
}

void releaseWindowResources() {
    releaseCursors();
    releaseFont();
}

// Frees everything the program holds and closes the window; the program then returns 0.
int finish(platform::GameWindow* w, bool closedByPlayer) {
    if (w) w->setEventCallback(nullptr);
    releaseResources();  // font, cursors, sounds, theme, pictures (slot 0 as well)
    recorder::finish(closedByPlayer);
    setWindow(nullptr);
    if (w) w->close();
    return 0;
}

}  // namespace

bool launcherLoopPass(platform::GameWindow& w) {
    w.clearScreen(false);
    focusFrame();  // the controller and the keys place the pointer and tap keys first
    placeSystemCursor(kLauncherWidth, kLauncherHeight);
    if (platform::isKeyDown(platform::key::Escape)) {
        waitKeyRelease(platform::key::Escape);
        return false;
    }
    if (state.launcherDone) return false;
    w.clearScreen(true);
    drawScreen();
    handleInput();
    drawFocus();
    drawMouseCursor();
    present(w);
    return true;
}

bool mainLoopPass(platform::GameWindow& w) {
    w.clearScreen(false);
    placeSystemCursor(kGameWidth, kGameHeight);
    focusFrame();  // the controller and the keys place the pointer and tap keys first
    handleGlobalKeys(w);
    if (state.quitRequested) return false;
    w.clearScreen(true);
    drawScreen();
    handleInput();
    placeSystemCursor(kGameWidth, kGameHeight);
    drawFocus();
    drawMouseCursor();
    present(w);
    return true;
}

int runProgram() {
    resetProgramState();
    readDeveloperSettings();
    state.repeatClock = platform::millis();
    // An installed game keeps the player's files in the user's data folder.
    platform::chooseUserBase(platform::appBase(), platform::userDataFolder());
    readPrefs();
    readPlayerSettings();  // settings.ini beside the prefs: the pointer speed, the controller
    platform::hideSystemCursor();
    loadSoundTable();
    const uint32_t seed = platform::millis();
    world::seedRandom(seed);
    if (!settings.recordPath.empty()) recorder::begin(settings.recordPath, seed, encodePrefs(prefs));
    if (!newWorld()) return finish(nullptr, false);

    bool closedByPlayer = false;
    // The launcher window.
    {
        auto launcher = std::make_unique<platform::GameWindow>();
        if (!launcher->create(kLauncherWidth, kLauncherHeight, -1, true, kCaption))
            return finish(nullptr, false);
        setWindow(launcher.get());
        state.screenState = kLauncher;
        setUpScreen();
        loadFont();
        launcher->setEventCallback(onWindowEvent);
        loadCursors();
        // The sounds are decoded once the launcher's first frame is on the screen.
        bool firstFrame = true;
        while (!launcher->windowClosed() && launcherLoopPass(*launcher)) {
            if (firstFrame) decodeSoundTable();
            firstFrame = false;
        }
        decodeSoundTable();  // the launcher may have been left in its first frame
        closedByPlayer = launcher->windowClosed();
        // The preferences are written once, whichever way the launcher was left.
        if (prefs.firstRunDone == 0) {
            prefs.firstRunDone = 1;
            state.tutorialOn = true;
        }
        writePrefs();
        releaseWindowResources();
        setWindow(nullptr);
        launcher->setEventCallback(nullptr);
        launcher->close();
        platform::sleepMs(100);
    }
    if (state.quitRequested) return finish(nullptr, closedByPlayer);
    state.quitRequested = false;

    // The game window.
    auto game = std::make_unique<platform::GameWindow>();
    if (!game->create(kGameWidth, kGameHeight, 16, prefs.windowed != 0, kCaption))
        return finish(nullptr, false);
    setWindow(game.get());
    state.screenState = kMainMenu;
    setUpScreen();
    loadTextsTelling(prefs.language);
    tellRefusedLanguage();
    loadCursors();
    platform::hideSystemCursor();
    loadFont();
    game->setEventCallback(onWindowEvent);
    // The half second of ignored presses counts from the first frame of the game window, after its
    // pictures and texts are loaded.
    guardPresses();
    while (!game->windowClosed() && mainLoopPass(*game)) {
    }
    return finish(game.get(), game->windowClosed());
}

}  // namespace shell
