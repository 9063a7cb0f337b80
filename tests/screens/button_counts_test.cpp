// Every screen's button count as its definitions make it: ids 1..buttonCount-1 are the screen's
// buttons, hidden ones included, and nothing past the last one it defines is counted.
#include <filesystem>

#include "app/screen_table.h"
#include "career/career_start.h"
#include "fight/bout_state.h"
#include "screens/boxers.h"
#include "screens/game_fixture.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace shell_test {
namespace {

using world::career;

class ButtonCountTest : public QuickStartedGameTest {
protected:
    // Entered and drawn once, then the count.
    int countOn(int screen) {
        enter(screen);
        frame();
        return shell::buttons.buttonCount;
    }
    void clickButton(int id) {
        const shell::ButtonRecord& b = shell::buttons.records[static_cast<size_t>(id)];
        const int x = b.x + b.width / 2, y = b.y + b.height / 2;
        hl::setMouse(x, y);
        frame();
        pressAt(x, y);
        frame();
        frame();
    }
    static int stableRows() {
        int rows = 0;
        for (int16_t b : career.manager.stable) rows += b >= 0;
        return rows;
    }
};

TEST_F(ButtonCountTest, EachScreenCountsUpToItsLastDefinedButton) {
    struct Case {
        int screen;
        int count;
    };
    // The launcher's languages end at 8; the menus' layout files hold 4 and 3 buttons; the career
    // screens' last buttons: the in-force marker (15), the hidden cancel (16), the offer's share (31),
    // the advance (19); the game menu's main-menu button (9).
    for (const Case& c : {Case{shell::kLauncher, 9}, Case{shell::kMainMenu, 5}, Case{shell::kCreateManager, 4},
                          Case{shell::kFinances, 16}, Case{shell::kRankings, 17}, Case{shell::kMarket, 32},
                          Case{shell::kCalendar, 20}, Case{shell::kGameMenu, 10}})
        EXPECT_EQ(countOn(c.screen), c.count) << "screen " << c.screen;

    // Opened from the main menu, the game menu has no navigation bar; its ids 1..6 still count.
    enter(shell::kMainMenu);
    EXPECT_EQ(countOn(shell::kGameMenu), 10);
    EXPECT_LT(shell::buttons.records[1].visible, 0);

    // A layout file that is missing defines no place, yet the buttons are counted.
    std::filesystem::remove(folder.path() / "data" / "GUI1");
    EXPECT_EQ(countOn(shell::kMainMenu), 5);
}

TEST_F(ButtonCountTest, TheBoxersPagesCountTheirOwnButtonsAndTheRowsOtherwise) {
    namespace ids = screens::ids::boxers;
    const int rows = stableRows();
    ASSERT_GT(rows, 0);
    ASSERT_LT(rows, world::kStableSize);  // so that the rows end before the first page button
    EXPECT_EQ(countOn(shell::kBoxers), ids::kFirstRow + rows);
    clickButton(ids::kTabTraining);
    EXPECT_EQ(shell::buttons.buttonCount, ids::kReset + 1);
    clickButton(ids::kTabContract);
    EXPECT_EQ(shell::buttons.buttonCount, ids::kRenew + 1);
    EXPECT_LT(shell::buttons.records[ids::kReset].visible, 0);
    clickButton(ids::kTabPersonal);
    EXPECT_EQ(shell::buttons.buttonCount, ids::kFirstRow + rows);
    EXPECT_LT(shell::buttons.records[ids::kTalk].visible, 0);
    for (int row = 0; row < rows; ++row) EXPECT_GE(shell::buttons.records[ids::kFirstRow + row].visible, 0);
}

TEST_F(ButtonCountTest, FightNightCountsTheScrollButtonsOnlyInTheTextView) {
    world::Fight& f = beginDueFight();
    EXPECT_EQ(countOn(shell::kPreFight), 6);
    fight::bout.textOnly = false;
    EXPECT_EQ(countOn(shell::kFight), 4);
    fight::bout.textOnly = true;
    EXPECT_EQ(countOn(shell::kFight), 6);
    // The result screen has no buttons of its own: none counted from the screen before it.
    f.winner = f.boxerA;
    EXPECT_EQ(countOn(shell::kFightResult), 0);
}

}  // namespace
}  // namespace shell_test
