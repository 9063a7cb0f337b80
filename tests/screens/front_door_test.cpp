// The front door's screens on the headless backend: the new-manager screen's stars and its
// hold-to-repeat delay, the game menu's slot titles, and the layout table the build writes.
#include <filesystem>

#include "app/screen_table.h"
#include "career/career_start.h"
#include "platform/paths.h"
#include "screens/create_manager.h"
#include "screens/game_menu.h"
#include "screens/layouts.h"
#include "shell/layout_file.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"
#include "world/random.h"
#include "world/world_gen.h"

namespace shell_test {
namespace {

using world::career;

class FrontDoorTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The game's pictures, as the build painted them.
        std::filesystem::create_directory_symlink(std::string(VARNEL_RUNTIME_DIR) + "/gfx", folder.path() / "gfx");
        shell::loadTexts(shell::kEnglish);
        app::registerGame();
        world::seedRandom(3);
        ASSERT_TRUE(world::generateWorld());
    }
    // The pictures of the last frame whose file name ends with `file`.
    static std::vector<hl::DrawOp> pictures(const std::string& file) {
        std::vector<hl::DrawOp> out;
        for (const hl::DrawOp& op : hl::lastFrame())
            if (op.kind == hl::DrawOp::Kind::Picture && endsWith(op.name, file)) out.push_back(op);
        return out;
    }
};

TEST(Stars, ThreePointsToAStarAndThirdsOfOne) {
    struct Case {
        int skill, full, partial;
    };
    for (const Case& c : {Case{1, 0, 10}, Case{2, 0, 20}, Case{3, 1, 0}, Case{5, 1, 20}, Case{20, 6, 20},
                          Case{21, 7, 0}}) {
        const screens::create::StarRow row = screens::create::starsFor(c.skill);
        EXPECT_EQ(row.full, c.full) << c.skill;
        EXPECT_EQ(row.partialWidth, c.partial) << c.skill;
    }
}

TEST_F(FrontDoorTest, SkillRowsDrawWholeStarsThenTheLeftPartOfOne) {
    enter(shell::kCreateManager);
    career.manager.skillTraining = 5;  // a star and two thirds
    career.manager.skillE = 21;        // seven stars
    frame();
    const auto stars = pictures("STAR.tga");
    std::vector<std::tuple<int, int, int>> training, media;  // x, y, source width
    for (const hl::DrawOp& op : stars) {
        const auto entry = std::make_tuple(static_cast<int>(op.x), static_cast<int>(op.y), static_cast<int>(op.sx2 - op.sx1));
        if (op.y == 270) training.push_back(entry);
        if (op.y == 398) media.push_back(entry);
        EXPECT_TRUE(op.blended);
    }
    EXPECT_EQ(training, (std::vector<std::tuple<int, int, int>>{{473, 270, 30}, {501, 270, 20}}));
    ASSERT_EQ(media.size(), 7u);
    EXPECT_EQ(media.back(), std::make_tuple(641, 398, 30));
}

// Frame by frame: held, a plus spot steps after 200 ms, then ever sooner down to 100 ms, until the
// points run out; held further, and on the age's minus at 18, it refuses once per 751 ms.
TEST_F(FrontDoorTest, AHeldSpotStepsThenRefusesOncePerGap) {
    enter(shell::kCreateManager);
    career::setManagerAge(18);
    career::resetManagerSkills();
    for (int k = 0; k < 17; ++k) career::raiseManagerSkill(career::kMediaSkill);
    frame();
    sounds();
    struct Event {
        uint32_t at;
        std::string what;
        bool operator==(const Event&) const = default;
    };
    const auto hold = [&](int x, int y, int frames) {
        std::vector<Event> events;
        hl::setMouse(x, y);
        hl::setButtons(true, false);
        const uint32_t start = hl::clock();
        for (int i = 0; i < frames; ++i) {
            frame();
            for (const std::string& s : sounds())
                if (s != "over.ogg") events.push_back({hl::clock() - start, s});
        }
        hl::setButtons(false, false);
        frame();
        return events;
    };
    // Training's plus with three points left: the steps at 200+, 175+ and 150+ ms, then a refusal
    // once more than 750 ms have passed since the last step or refusal (the frames are 16 to 17 ms).
    const std::vector<Event> plus = hold(719, 287, 150);
    EXPECT_EQ(plus, (std::vector<Event>{{210, "click.ogg"}, {392, "click.ogg"}, {546, "click.ogg"},
                                        {1302, "canc.ogg"}, {2058, "canc.ogg"}}));
    EXPECT_EQ(career.manager.skillTraining, 4);
    EXPECT_EQ(career.skillPointsLeft, 0);
    // The age's minus at 18: nothing steps; the clock of the last refusal goes on.
    const std::vector<Event> minus = hold(502, 170, 150);
    EXPECT_EQ(minus, (std::vector<Event>{{700, "canc.ogg"}, {1456, "canc.ogg"}}));
    EXPECT_EQ(career.manager.age, 18);
    EXPECT_EQ(career.money, 30);
}

TEST_F(FrontDoorTest, ReleasingTheButtonRestoresTheFirstDelay) {
    enter(shell::kCreateManager);
    const int before = career.manager.skillTraining;
    // Hold training's plus: the steps come faster and the delay shrinks.
    hl::setMouse(719, 287);
    hl::setButtons(true, false);
    for (int i = 0; i < 80; ++i) frame();
    EXPECT_GT(career.manager.skillTraining, before + 2);
    EXPECT_LT(screens::createManagerView.repeatDelay, 200);
    hl::setButtons(false, false);
    frame();
    EXPECT_EQ(screens::createManagerView.repeatDelay, 200);
}

TEST_F(FrontDoorTest, AShortSlotFileShowsItsBytesThenTheRestOfTheEmptyTitle) {
    folder.write("save/slot2", std::string("Bob"));
    shell::state.previousScreen = shell::kMainMenu;
    enter(shell::kGameMenu);
    frame();
    EXPECT_TRUE(hl::lastFrameHasText("Bobty Savegame Slot"));
    EXPECT_TRUE(hl::lastFrameHasText("Empty Savegame Slot"));
}

// The player's files kept in his data folder (an installed game): a career saved beside the program
// is not in the list, and the first visit of the menu says where the list's careers are kept.
TEST_F(FrontDoorTest, SlotsBesideTheProgramAreToldOnceWhenTheDataFolderHoldsTheList) {
    screens::slotsBesideProgramTold = false;
    folder.write("save/slot4", std::string("Beside the program"));
    const std::filesystem::path data = folder.path() / "user";
    std::filesystem::create_directories(data / "save");
    platform::setUserBase(data.string());
    hl::takeMessages();
    shell::state.previousScreen = shell::kMainMenu;
    enter(shell::kGameMenu);
    frame();
    EXPECT_FALSE(hl::lastFrameHasText("Beside the program"));
    int told = 0;
    for (const std::string& m : hl::takeMessages())
        if (m.find((data / "save").string()) != std::string::npos && m.find("not in this list") != std::string::npos) ++told;
    EXPECT_EQ(told, 1);
    enter(shell::kMainMenu);
    enter(shell::kGameMenu);
    EXPECT_TRUE(hl::takeMessages().empty());
    // The same folder for both: nothing to say.
    screens::slotsBesideProgramTold = false;
    platform::setUserBase(platform::appBase());
    enter(shell::kGameMenu);
    EXPECT_TRUE(hl::takeMessages().empty());
}

TEST_F(FrontDoorTest, TheSelectedSlotStaysBetweenVisits) {
    screens::selectedSaveSlot = 0;
    shell::state.previousScreen = shell::kMainMenu;
    enter(shell::kGameMenu);
    frame();
    pressAt(400, 149 + 20 * 6 + 5);
    frame();
    frame();
    EXPECT_EQ(screens::selectedSaveSlot, 6);
    enter(shell::kMainMenu);
    enter(shell::kGameMenu);
    EXPECT_EQ(screens::selectedSaveSlot, 6);
    frame();
    // The bar sits on the selected row.
    bool barOnRow6 = false;
    for (const hl::DrawOp& op : pictures("LOADSAVE.jpg"))
        barOnRow6 = barOnRow6 || (op.sy1 == 405 && op.x == 264 && op.y == 149 + 20 * 6);
    EXPECT_TRUE(barOnRow6);
}

TEST(Layouts, TheTableHoldsNoByteThatEndsAFile) {
    for (const screens::layouts::LayoutFile& f : screens::layouts::kFiles)
        EXPECT_EQ(screens::layouts::endOfFileField(f.records), "") << f.screen;
    // A button 26 pixels from the top, or at x 282 (0x011A), would cut the file.
    auto moved = screens::layouts::kMainMenu;
    moved[2].y = 26;
    EXPECT_EQ(screens::layouts::endOfFileField(moved), "record 2 y is 26");
    moved[2].y = 290;
    moved[4].x = 282;
    EXPECT_EQ(screens::layouts::endOfFileField(moved), "record 4 x is 282");
}

// The files the build wrote read back as the table, through the game's own reader.
TEST(Layouts, TheBuiltFilesHoldTheTable) {
    platform::setAppBase(VARNEL_RUNTIME_DIR);
    for (const screens::layouts::LayoutFile& f : screens::layouts::kFiles) {
        shell::buttons = shell::ButtonTable{};
        const int count = static_cast<int>(f.records.size());
        ASSERT_EQ(shell::loadLayout(f.screen, count), count) << f.screen;
        for (int i = 0; i < count; ++i) {
            const shell::ButtonRecord& got = shell::buttons.records[static_cast<size_t>(i)];
            const shell::ButtonRecord& want = f.records[static_cast<size_t>(i)];
            EXPECT_EQ(std::make_tuple(got.sheetX, got.sheetY, got.width, got.height, got.x, got.y, got.visible,
                                      got.highlight, got.slot),
                      std::make_tuple(want.sheetX, want.sheetY, want.width, want.height, want.x, want.y, want.visible,
                                      want.highlight, want.slot))
                << "screen " << f.screen << " record " << i;
        }
    }
    shell::buttons = shell::ButtonTable{};
}

}  // namespace
}  // namespace shell_test
