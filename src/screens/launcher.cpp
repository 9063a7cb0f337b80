/*
 * Lets the player choose between fullscreen and windowed play and start the game. The choice lives
 * in shell::prefs.windowed, which a click on the box flips and draw() reads back for the tick,
 * while start() reports through two flags in shell::state.
 */
#include "screens/launcher.h"

#include "art/launcher_sheet.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/prefs.h"
#include "shell/resources.h"
#include "shell/screen_kit.h"
#include "shell/state.h"

namespace screens {
namespace {

namespace sheet = art::launcher;
using shell::slot::kBackground;

// Ids need not be consecutive: 2 and 3 have no button here, and kButtonCount is still the last id
// plus one, 5.
enum Id : int16_t { kCheckBox = 1, kStart = 4, kButtonCount };

constexpr shell::ButtonDef kButtons[] = {
    {kCheckBox, sheet::kCheckBox, sheet::kCheckBoxX, sheet::kCheckBoxY, kBackground},
    {kStart, sheet::kStartLit, sheet::kStartX, sheet::kStartY, kBackground},
};

void start() {
    shell::state.launcherDone = true;
    shell::state.quitRequested = false;
}

// Any value but 1 becomes 1, so after a click the preference is either 0 or 1.
void toggleFullscreen() { shell::prefs.windowed = shell::prefs.windowed == 1 ? 0 : 1; }

constexpr shell::Click kClicks[] = {{kStart, start}, {kCheckBox, toggleFullscreen}};

void setUp() {
    shell::window().setClearColor(0, 0, 0, 1);
    shell::state.repeatClock = platform::millis();
    shell::loadPicture(kBackground, "gfx\\launcher.png");
    shell::defineButtons(kButtons);
    shell::buttons.buttonCount = kButtonCount;
}

void draw() {
    shell::drawSlotFrame(kBackground, 0, 0, 1);
    // The empty box is always drawn; the tick goes over it when fullscreen is chosen.
    shell::drawSlotAlpha(kBackground, sheet::kCheckBox, sheet::kCheckBoxX, sheet::kCheckBoxY, 0.7f);
    const platform::BitmapFont& f = shell::font();
    f.textLeft("Start game in fullscreen", 105, 177);
    f.textWrapped(
        "You can toggle between windowed and fullscreen playing mode inside the game pressing the "
        "F11 key. ",
        40, 360, 210, 2, 0, 4);
    f.textCentered("Available game options", 0, 400, 144);
    shell::drawHoveredButton();
    // The tick comes after the hovered button, whose picture of the box would otherwise be painted
    // over it.
    if (shell::prefs.windowed == 0)
        shell::drawSlotBlended(kBackground, sheet::kTick, sheet::kCheckBoxX - 2, sheet::kCheckBoxY - 8);
}

void input() { shell::dispatchClick(kClicks); }

}  // namespace

const shell::ScreenEntry kLauncherScreen{setUp, draw, input};

}  // namespace screens
