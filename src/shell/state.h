#pragma once
// The shell's program-wide state: which screen is up, where the game menu returns to, and the
// switches of the frame loop. The career's own flags (pendingMessage, pendingEvent,
// returnToMainMenu, managerPanelOpen) live in world::process and world::career.
#include <cstdint>

#include "shell/tutorial.h"

namespace shell {

// Screen states.
enum Screen : int16_t {
    kMainMenu = 1,
    kCreateManager = 2,
    kBoxers = 3,
    kLauncher = 4,
    kFinances = 5,
    kRankings = 6,
    kMarket = 7,
    kPreFight = 8,
    kFight = 9,
    kFightResult = 10,
    kCalendar = 11,
    kGameMenu = 12,
    kLastScreen = kGameMenu,  // a new screen takes the next number and becomes the last
};
constexpr int kScreenCount = kLastScreen;

struct ShellState {
    int16_t screenState = kLauncher;
    int16_t previousScreen = kLauncher;  // where the game menu goes back to
    bool menuToggled = false;  // the game menu was opened by Escape or navigation button 6
    bool quitRequested = true;  // cleared by the launcher's start button and the game window
    bool launcherDone = false;
    bool gameInProgress = true;  // a career is running (saving needs it)
    bool tutorialOn = false;
    int16_t tutorialStep = kTutorialStart;  // a step of the tutorial's table
    uint32_t repeatClock = 0;  // time stamp of the screens' click auto-repeat
    bool windowKeyHeld = false;  // F11 was down at the last frame: it switches once per press
    bool pressesGuarded = false;  // the game window opened less than half a second ago, or a press
                                  // that began then is still held
    uint32_t windowOpenedAt = 0;
    int16_t builtScreen = kLauncher;     // the screen the last set-up built
    int16_t menuOpenedFrom = kBoxers;    // the screen the game menu was entered from
};

inline ShellState state;

// Restores the program-start values (the runs of a test process start from them too).
void resetShellState();

}  // namespace shell
