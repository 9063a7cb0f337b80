// The screen kit's hold-to-repeat: the delay between the steps of a held button, and the refusal.
#include "shell/screen_kit.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The market's two steppers: 10 ms sooner each step, then 50 ms (the filters) or 100 ms (the offer).
constexpr shell::RepeatRule kFilters{10, 100, 50};
constexpr shell::RepeatRule kOffer{10, 100, 100};

TEST(Repeat, StepsShortenTheDelayToTheirFloor) {
    for (const auto& [rule, lowest] : {std::pair{kFilters, 50}, std::pair{kOffer, 100}}) {
        uint32_t clock = 1000;
        int16_t delay = 200;
        EXPECT_FALSE(shell::repeatStep(1200, clock, delay, rule));  // exactly the delay: not yet
        EXPECT_EQ(clock, 1000u);
        std::vector<int> delays;
        uint32_t now = 1000;
        for (int i = 0; i < 14; ++i) {
            now += static_cast<uint32_t>(delay) + 1;
            ASSERT_TRUE(shell::repeatStep(now, clock, delay, rule));
            EXPECT_EQ(clock, now);
            delays.push_back(delay);
        }
        const std::vector<int> expected = {190, 180, 170, 160, 150, 140, 130, 120, 110, 100,
                                           lowest, lowest, lowest, lowest};
        EXPECT_EQ(delays, expected) << "floor " << lowest;
    }
}

TEST(Repeat, ARefusalSoundsOnlyAfterAPauseAndSetsTheClock) {
    uint32_t clock = 5000;
    EXPECT_FALSE(shell::refusalAloud(5750, clock, 750));  // exactly the gap: not yet
    EXPECT_EQ(clock, 5750u);
    EXPECT_TRUE(shell::refusalAloud(6501, clock, 750));
    EXPECT_EQ(clock, 6501u);
    // A step is due only after more than the delay; a negative delay counts as none.
    EXPECT_FALSE(shell::repeatDue(6601, clock, 100));
    EXPECT_TRUE(shell::repeatDue(6602, clock, 100));
    EXPECT_TRUE(shell::repeatDue(6502, clock, -5));
}

// The new-manager screen's plus and minus spots: 200 ms to the first step, each next 25 ms sooner,
// never sooner than 100 ms; at its limit a held spot refuses at most once per 751 ms, and only a
// refusal that sounds sets the clock.
TEST(Repeat, AHeldSpotStepsFasterDownToAHundredAndRefusesOncePer751) {
    constexpr shell::RepeatRule kSpots{25, 100, 100};
    constexpr uint32_t kGap = 750;
    uint32_t clock = 0;
    int16_t delay = 200;
    std::vector<uint32_t> steps;
    for (uint32_t now = 0; now <= 1200; ++now)
        if (shell::repeatStep(now, clock, delay, kSpots)) steps.push_back(now);
    const std::vector<uint32_t> expected{201, 377, 528, 654, 755, 856, 957, 1058, 1159};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(delay, 100);

    clock = 1159;
    std::vector<uint32_t> refusals;
    for (uint32_t now = 1160; now <= 4000; ++now) {
        const uint32_t was = clock;
        if (shell::refusalDue(now, clock, kGap)) refusals.push_back(now);
        else ASSERT_EQ(clock, was) << now;
    }
    EXPECT_EQ(refusals, (std::vector<uint32_t>{1910, 2661, 3412}));
    EXPECT_EQ(clock, 3412u);

    // The clock runs on 32 bits: a wrap between two looks is just elapsed time.
    clock = 0xFFFFFFF0u;
    delay = 200;
    EXPECT_FALSE(shell::repeatStep(100, clock, delay, kSpots));
    EXPECT_TRUE(shell::repeatStep(200, clock, delay, kSpots));
}

// The define calls count what they define, hidden buttons included; a page dropped takes the count
// back below it.
TEST(ButtonCount, DefinitionsRaiseTheCountToTheirLastIdAndADropLowersIt) {
    shell::buttons = shell::ButtonTable{};
    constexpr art::Region kCell{0, 0, 10, 10};
    constexpr shell::ButtonDef kTable[] = {{7, kCell, 0, 0, 0}, {9, kCell, 20, 0, 0, -1}, {8, kCell, 40, 0, 0}};
    shell::defineButtons(kTable);
    EXPECT_EQ(shell::buttons.buttonCount, 10);  // the hidden 9 is the last
    shell::defineButton({3, kCell, 60, 0, 0});
    EXPECT_EQ(shell::buttons.buttonCount, 10);  // a lower id leaves it
    shell::defineButton({12, kCell, 80, 0, 0});
    EXPECT_EQ(shell::buttons.buttonCount, 13);
    shell::dropButtonsFrom(8);
    EXPECT_EQ(shell::buttons.buttonCount, 8);
    for (int id : {8, 9, 12}) EXPECT_LT(shell::buttons.records[static_cast<size_t>(id)].visible, 0) << id;
    EXPECT_GE(shell::buttons.records[7].visible, 0);
    shell::dropButtonsFrom(20);  // nothing counted there: the count stays
    EXPECT_EQ(shell::buttons.buttonCount, 8);
    shell::buttons = shell::ButtonTable{};
}

}  // namespace
