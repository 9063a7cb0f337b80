// The boxers and rankings screens in the real frame: a booking whose record is gone shows an empty
// panel and cannot be cancelled through a missing record; the release charges the fee of the boxer
// who leaves, whatever the help line worked out last.
#include <gtest/gtest.h>

#include "screens/boxers.h"
#include "screens/rankings.h"
#include "platform/image.h"
#include "shell/resources.h"
#include "shell/shell_fixture.h"
#include "shell/slots.h"
#include "shell/state.h"
#include "world/records.h"

namespace shell_test {
namespace {

using world::career;

class ScreensFrameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell::ScreenTable table{};
        table[shell::kBoxers] = screens::kBoxersScreen;
        table[shell::kRankings] = screens::kRankingsScreen;
        shell::registerScreens(table);
        world::resetCareer();
        career.month = 4;
        career.year = 2030;
        career.money = 300;
        for (int slot = 0; slot < 2; ++slot) {
            const int b = 50 + slot;
            world::Boxer& x = career.boxers[b];
            x.owner = world::kPlayerStable;
            x.category = 9;
            x.rank = 60 + slot;
            x.fitness = 8;
            x.contractMonths = 10;
            career.manager.stable[slot] = static_cast<int16_t>(b);
        }
        career.stableCount = 2;
    }

    void click(int x, int y) {
        hl::setMouse(x, y);
        frame();  // hover first, as a player's pointer would be
        pressAt(x, y);
        frame();
        frame();
    }
};

constexpr int kCancelX = 232, kCancelY = 469;  // the cancel button, in OK's place

TEST_F(ScreensFrameTest, ABookingWithoutItsRecordShowsAnEmptyPanelAndCancelsNothing) {
    career.fightBooked[0] = 1;
    // The boxer's only record lies in the past: not the booked fight.
    world::Fight& old = career.fights[0];
    old = {50, 70, 2, 2030, -1};
    old.purse = 41;
    const world::Fight before = old;
    enter(shell::kRankings);
    frame();
    EXPECT_EQ(career.bookedFight, -1);
    EXPECT_EQ(shell::buttons.records[screens::ids::rankings::kCancelFight].visible, 1);  // cancel shown
    EXPECT_EQ(shell::buttons.records[screens::ids::rankings::kOk].visible, -1); // OK hidden
    world::process.pendingFee = 20;  // what another screen left there
    click(kCancelX, kCancelY);
    EXPECT_EQ(career.money, 300);
    EXPECT_EQ(career.fightBooked[0], 1);
    EXPECT_EQ(career.fights[0].boxerA, before.boxerA);
    EXPECT_EQ(career.fights[0].fightMonth, before.fightMonth);
}

TEST_F(ScreensFrameTest, TheBookedFightIsFoundAndCancelledAtHalfItsPurse) {
    career.fightBooked[0] = 1;
    world::Fight& f = career.fights[3];
    f = {50, 70, 7, 2030, -1};
    f.purse = 31;
    enter(shell::kRankings);
    frame();
    EXPECT_EQ(career.bookedFight, 3);
    EXPECT_EQ(career.challengeTarget, 70);
    EXPECT_EQ(world::process.pendingFee, 15);
    click(kCancelX, kCancelY);
    EXPECT_EQ(career.money, 285);
    EXPECT_EQ(career.fightBooked[0], 0);
    EXPECT_EQ(career.fights[3].boxerA, -1);
    frame();
    EXPECT_EQ(career.bookedFight, -1);
    EXPECT_EQ(shell::buttons.records[screens::ids::rankings::kOk].visible, 1);  // OK is back
}

TEST_F(ScreensFrameTest, ReleaseChargesTheLeavingBoxersFee) {
    career.selectedBoxer = 51;
    career.selectedSlot = 1;
    enter(shell::kBoxers);
    click(360, 342);  // the condition page
    ASSERT_EQ(career.profileTab, 4);
    world::process.pendingFee = 999;  // stale: worked out for somebody else
    pressAt(184, 479);                 // straight onto the release button, no hover frame before
    frame();
    frame();
    EXPECT_EQ(career.money, 300 - 10 * (18 - 9) / 2);
    EXPECT_EQ(career.stableCount, 1);
    EXPECT_EQ(career.manager.stable[0], 50);
    EXPECT_EQ(career.selectedBoxer, 50);
    EXPECT_EQ(career.selectedSlot, 0);
    EXPECT_EQ(career.boxers[51].owner, world::kFreeAgent);
}

// The portrait slot is emptied on entering the screen: a boxer selected elsewhere (the rankings
// screen's arrows) shows his own portrait, not the last one loaded.
TEST_F(ScreensFrameTest, EnteringTheScreenShowsTheSelectedBoxersOwnPortrait) {
    auto picture = [](int size) {
        platform::Image image;
        image.width = image.height = size;
        image.rgba.assign(static_cast<size_t>(size * size * 4), 200);
        return platform::encodeTga(image);
    };
    folder.write("gfx/boxer05.jpg", picture(2));
    folder.write("gfx/boxer07.jpg", picture(3));
    career.boxers[50].portrait = 5;
    career.boxers[51].portrait = 7;
    career.selectedBoxer = 50;
    enter(shell::kBoxers);
    EXPECT_EQ(shell::slots[shell::slot::kPortrait].width, 2);
    career.selectedBoxer = 51;
    career.selectedSlot = 1;
    enter(shell::kBoxers);
    EXPECT_EQ(shell::slots[shell::slot::kPortrait].width, 3);
    // A row click loads the row's boxer.
    click(600, 137);
    EXPECT_EQ(career.selectedBoxer, 50);
    EXPECT_EQ(shell::slots[shell::slot::kPortrait].width, 2);
}

}  // namespace
}  // namespace shell_test
