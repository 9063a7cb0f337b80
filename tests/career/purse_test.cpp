// The purse: the manager's share paid on the result screen, the boxer's cut, the cancellation fee.
#include <gtest/gtest.h>

#include "career/purse.h"
#include "fight/bout_fixture.h"

namespace {

using namespace fight_test;

// The cut is purse times share over 100, rounded down but at least 1: 999 at 10 gives 99, 50 at 1
// gives 1. Even a purse of 0 costs a dollar, taking 10 to 9.
TEST(Purse, TheBoxersCutIsAtLeastOneDollar) {
    struct Case {
        int16_t purse, share;
        int cut;
        int16_t moneyBefore, moneyAfter;
    };
    const Case cases[] = {
        {1, 30, 1, 100, 100},      {1000, 25, 250, 100, 850}, {50, 1, 1, 0, 49},
        {999, 10, 99, -500, 400},  {0, 20, 1, 10, 9},         {2000, 0, 1, 32000, 32767},
    };
    for (const Case& c : cases) {
        FixtureOptions o;
        o.purse = c.purse;
        o.purseShare = c.share;
        makeFixture(o);
        world::career.month = 3;
        world::career.money = c.moneyBefore;
        world::career.careerEarnings = 40;
        world::career.monthIncome[3][0] = 7;
        EXPECT_EQ(career::purseCut(), c.cut) << "purse " << c.purse << ", share " << c.share;
        career::collectPurse();
        const int net = c.purse - c.cut;
        // Money stops at 32767, where 32000 + 1999 would be 33999; the two totals below still take
        // the full 1999.
        EXPECT_EQ(world::career.money, c.moneyAfter) << "purse " << c.purse;
        EXPECT_EQ(world::career.careerEarnings, 40 + net);
        EXPECT_EQ(world::career.monthIncome[3][0], 7 + net);
        EXPECT_EQ(world::career.monthIncome[4][0], 0);
    }
}

// Half is rounded down, 31 to 15. Indices just outside the fight table cost nothing.
TEST(Purse, CancellingCostsHalfThePurse) {
    makeFixture();
    world::career.fights[3].purse = 31;
    EXPECT_EQ(career::cancelFee(3), 15);
    EXPECT_EQ(career::cancelFee(-1), 0);
    EXPECT_EQ(career::cancelFee(world::kFightCount), 0);
}

}  // namespace
