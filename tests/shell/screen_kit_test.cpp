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

}  // namespace
