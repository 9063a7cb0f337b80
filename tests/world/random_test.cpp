/*
 * Pins the random generator to fixed numbers: the raw draws after a seed, its state after long
 * runs, and how rnd reduces a draw. The generator is global, so each check seeds it first.
 */
#include <gtest/gtest.h>

#include "world/random.h"

namespace {

TEST(RandomTest, SeedOneGivesTheKnownSequence) {
    world::seedRandom(1);
    // These are the first values of the Microsoft C runtime's rand() after srand(1).
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected) EXPECT_EQ(world::rawDraw(), value);
}

TEST(RandomTest, LongRunsStayOnTheSequence) {
    struct Case {
        uint32_t seed;
        int draws;  // the value and state after this many draws
        int value;
        uint32_t state;
    };
    const Case cases[] = {
        {1, 10000, 18796, 3379307729u},
        {0xDEADBEEFu, 100000, 855, 56072719u},
    };
    for (const Case& c : cases) {
        world::seedRandom(c.seed);
        int last = -1;
        for (int i = 0; i < c.draws; ++i) last = world::rawDraw();
        EXPECT_EQ(last, c.value) << "seed " << c.seed;
        EXPECT_EQ(world::randomState(), c.state) << "seed " << c.seed;
    }
}

TEST(RandomTest, RndReducesOneDrawModuloN) {
    world::seedRandom(1);
    EXPECT_EQ(world::rnd(100), 41);
    // The second draw is 18467, and 18467 % 1000 = 467.
    EXPECT_EQ(world::rnd(1000), 467);
    EXPECT_EQ(world::rnd(1), 0);  // a draw is still made
    EXPECT_EQ(world::rnd(26501), 26500);
}

TEST(RandomTest, NonPositiveModulusDrawsAndGivesZero) {
    for (int n : {0, -1, -32768}) {
        world::seedRandom(1);
        EXPECT_EQ(world::rnd(n), 0) << n;
        // 18467 is the second draw for seed 1, so rnd must have used up the first, 41.
        EXPECT_EQ(world::rawDraw(), 18467) << "rnd(" << n << ") consumed one draw";
    }
}

}  // namespace
