/*
 * Runs the small window shown before the game. Set-up fills picture slot 0 and the button records,
 * drawing reads those records back, and input acts on the hovered button. The results are
 * state.launcherDone, which ends launcherLoopPass, and prefs.windowed, which runProgram stores and
 * uses to create the game window.
 */
#include "shell/launcher.h"

#include "platform/timer.h"
#include "platform/window.h"
#include "shell/buttons.h"
#include "shell/prefs.h"
#include "shell/resources.h"
#include "shell/state.h"

namespace shell {
namespace {

constexpr int kCheckBox = 1, kStart = 4;

}  // namespace

void launcherSetUp() {
    window().setClearColor(0, 0, 0, 1);
    state.repeatClock = platform::millis();
    loadPicture(0, "gfx\\launcher.png");
    defineButton(kCheckBox, 40, 310, 15, 15, 70, 175, 1, 1, 0);
    defineButton(kStart, 69, 304, 100, 30, 149, 267, 1, 1, 0);
    buttons.buttonCount = 5;
}

void launcherDraw() {
    const ButtonRecord& box = buttons.records[kCheckBox];
    drawSlotFrame(0, 0, 0, 1);
    // The empty box is always drawn; the tick goes over it when fullscreen is chosen.
    drawSlotTransformed(0, box.sheetX, box.sheetY, box.sheetX + box.width, box.sheetY + box.height,
                        box.x, box.y, 0.7f);
    font().textLeft("Start game in fullscreen", 105, 177);
    font().textWrapped(
        "You can toggle between windowed and fullscreen playing mode inside the game pressing the "
        "F11 key. ",
        40, 360, 210, 2, 0, 4);
    font().textCentered("Available game options", 0, 400, 144);
    drawHoveredButton();
    // The 21 by 23 tick is larger than the 15-pixel box, so it starts 2 pixels left of it and 8
    // above.
    if (prefs.windowed == 0) drawSlotBlended(0, 5, 305, 26, 328, box.x - 2, box.y - 8);
}

void launcherInput() {
    if (!buttons.leftWasDown) return;
    if (buttons.hoveredButton == kStart) {
        playSound(Sound::Click);
        waitMouseRelease();
        state.launcherDone = true;
        // runProgram goes on to the game window only when this is false.
        state.quitRequested = false;
    } else if (buttons.hoveredButton == kCheckBox) {
        playSound(Sound::Click);
        // Makes one press one change; without the wait a held button could flip the setting again
        // on the next pass.
        waitMouseRelease();
        prefs.windowed = prefs.windowed == 1 ? 0 : 1;
    }
}

}  // namespace shell
