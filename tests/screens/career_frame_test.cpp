// The career's frame as the game's screen entries mark it, on a quick-started career: the career
// screens carry the navigation bar and open the game menu with Escape; on the boxers, finances,
// rankings and market screens a click on the manager line opens the manager panel as well.
#include <filesystem>

#include "app/screen_table.h"
#include "career/career_start.h"
#include "platform/input.h"
#include "screens/game_fixture.h"
#include "shell/screen_frame.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace shell_test {
namespace {

using namespace shell;

class CareerFrameTest : public QuickStartedGameTest {};

TEST_F(CareerFrameTest, TheCareerScreensCarryTheBarEscapeAndOnFourTheManagerLine) {
    struct Case {
        int screen;
        bool career, managerLine;
    };
    const Case cases[] = {
        {kBoxers, true, true},     {kFinances, true, true}, {kRankings, true, true},
        {kMarket, true, true},     {kCalendar, true, false}, {kGameMenu, true, false},
        {kMainMenu, false, false}, {kCreateManager, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(c.screen));
        state.menuToggled = false;
        enter(kBoxers);  // the game menu entered from a career screen shows the bar
        enter(c.screen);
        frame();
        bool bar = true;
        for (int k = kNavFirst; k <= kNavLast; ++k) bar = bar && buttons.records[static_cast<size_t>(k)].visible >= 0;
        EXPECT_EQ(bar, c.career);

        world::career.managerPanelOpen = 0;
        pressAt(600, 72);
        frame();
        hl::setButtons(false, false);
        frame();
        EXPECT_EQ(world::career.managerPanelOpen != 0, c.managerLine);
        world::career.managerPanelOpen = 0;

        enter(c.screen);
        frame();
        hl::setKey(platform::key::Escape, true);
        steps.then([] { hl::setKey(platform::key::Escape, false); });
        frame();
        const bool toMenu = state.screenState == kGameMenu && c.screen != kGameMenu;
        const bool back = c.screen == kGameMenu && state.screenState == kBoxers;
        EXPECT_EQ(toMenu || back, c.career);
    }
}

}  // namespace
}  // namespace shell_test
