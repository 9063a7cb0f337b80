#include "screens/career_frame.h"

#include "shell/buttons.h"
#include "shell/resources.h"
#include "shell/state.h"
#include "shell/status_bar.h"

namespace screens {

void careerFrameSetUp() {
    shell::loadPicture(6, "gfx\\menu.jpg");
    // The game menu opened from the main menu (to load a career) has no navigation bar.
    const bool navigation =
        shell::state.screenState != shell::kGameMenu || shell::state.previousScreen != shell::kMainMenu;
    if (navigation) shell::defineNavigationBar();
    shell::buttons.buttonCount = navigation ? 7 : 0;
}

void careerFrameDraw() {
    shell::drawSlotOpaque(6, 0, 0, 800, 600, 0, 0);
    shell::drawStatusBar();
    shell::drawHoveredButton();
}

void careerFrameInput() {}

}  // namespace screens
