/*
 * Runs career::advanceMonth on a small hand-built career and checks its effect on contracts,
 * training, ageing, retirement, sponsors and debt. makeStable resets the shared globals career and
 * process and seeds the random generator; a test then changes a few fields, advances and reads the
 * same globals back. A random event can take the one pending message, so some tests accept another
 * code, try many seeds or look at returnToMainMenu instead. Changes to the career belong after
 * makeStable, which starts it afresh.
 */
#include "career/month_advance.h"

#include <gtest/gtest.h>

#include "world/message_codes.h"
#include "world/random.h"
#include "world/records.h"

namespace {

using world::career;
using world::process;

// A small career: n boxers in the stable, everything else at program-start values.
void makeStable(int n, int16_t contractMonths = 12) {
    world::resetCareer();
    process = world::ProcessState{};
    career.month = 4;
    career.year = 2026;
    career.money = 1000;
    career.manager.age = 30;
    career.manager.skillTraining = 5;
    career.manager.skillPersuasion = 5;
    career.manager.stable.fill(-1);
    for (int i = 0; i < n; ++i) {
        const int index = 100 + i;
        world::Boxer& b = career.boxers[index];
        b.owner = world::kPlayerStable;
        b.category = 5;
        b.age = 25;
        b.rank = 200;
        b.fitness = 5;
        b.morale = 5;
        b.nation = 1;
        b.contractMonths = contractMonths;
        b.purseShare = 30;
        for (int s = 0; s < world::kSkillCount; ++s) {
            b.skill[s] = 40.0f + static_cast<float>(i);
            b.potential[s] = 60;
        }
        career.manager.stable[i] = static_cast<int16_t>(index);
    }
    career.stableCount = static_cast<int16_t>(n);
    // Seeding comes last, so a test that wants other draws seeds again after this call.
    world::seedRandom(12345);
}

// Goes through the slot table at each call, so once a slot has closed the same number can give
// another boxer. An empty slot holds -1 and must not be asked for.
world::Boxer& inSlot(int slot) { return career.boxers[career.manager.stable[slot]]; }

TEST(MonthAdvance, OnlyBoxerContractEndingEndsTheCareerWithoutTurningTheCalendar) {
    makeStable(1, 1);
    career.month = 7;
    career::advanceMonth();
    EXPECT_EQ(process.pendingMessage, msg::kLastContractExpired);
    EXPECT_TRUE(process.returnToMainMenu);
    EXPECT_EQ(career.month, 7);
    EXPECT_EQ(career.manager.stable[0], 100);  // nobody was moved out: the advance stopped
}

// redMonths counts the advances made in debt: 7 - 1 = 6 after the first, 7 - 5 = 2 after the
// fifth. The sixth ends the career and puts the count back to 0.
TEST(MonthAdvance, FiveRedAdvancesWarnAndTheSixthIsBankruptcy) {
    makeStable(2);
    const int expectedRemaining[5] = {6, 5, 4, 3, 2};
    for (int k = 0; k < 5; ++k) {
        career.money = -500;
        process.pendingMessage = 0;
        career::advanceMonth();
        if (process.pendingMessage != msg::kInTheRed) {
            // A random event or another step may replace the warning; the count still moves.
            EXPECT_GT(process.pendingMessage, msg::kNone);
        }
        EXPECT_EQ(7 - process.redMonths, expectedRemaining[k]);
        EXPECT_FALSE(process.returnToMainMenu);
    }
    career.money = -500;
    process.pendingMessage = 0;
    career::advanceMonth();
    EXPECT_TRUE(process.returnToMainMenu);
    EXPECT_EQ(process.redMonths, 0);
}

// With redMonths at 5 this is the sixth advance in debt. There is room for one pending message, so
// the expired contract hides the bankruptcy; returnToMainMenu has to survive that, or the career
// would go on.
TEST(MonthAdvance, BankruptcyStillEndsTheCareerWhenALaterMessageReplacesIt) {
    makeStable(2);
    process.redMonths = 5;
    career.money = -500;
    inSlot(1).contractMonths = 1;  // the second boxer's contract ends in the same advance
    career::advanceMonth();
    EXPECT_EQ(process.pendingMessage, msg::kContractExpired);
    EXPECT_TRUE(process.returnToMainMenu);
}

// Boxer 101 and his training plan must move to slot 0 together and before training runs, or his 25
// points would be lost. Equipment spending of 30 rules out the idle loss, so a higher skill can be
// put down to the training.
TEST(MonthAdvance, ContractEndingInSlotZeroMovesTheOtherBoxerUpAndTrainsHim) {
    makeStable(2);
    career.boxers[100].contractMonths = 1;
    career.boxers[101].contractMonths = 7;
    career.trainingPlan[1][0] = 25;  // the second boxer's plan: everything on training type 0
    career.monthExpense[career.month][1] = 30;
    const float before = career.boxers[101].skill[1];
    career::advanceMonth();
    EXPECT_EQ(career.boxers[100].owner, world::kFreeAgent);
    EXPECT_EQ(career.manager.stable[0], 101);
    EXPECT_EQ(career.manager.stable[1], -1);
    EXPECT_EQ(career.boxers[101].contractMonths, 7);  // not counted down this month
    EXPECT_GT(career.boxers[101].skill[1], before);   // trained with his own plan, now in slot 0
    EXPECT_EQ(career.trainingPlan[0][0], 25);
    EXPECT_EQ(career.stableCount, 1);
    EXPECT_EQ(career.messageBoxer, 100);
}

// No training is planned here, so equipment spending alone decides the direction of skill 3: down
// at 10, still at 30, up at 50. makeStable gives each case the same seed.
TEST(MonthAdvance, EquipmentOfExactlyThirtyMakesNoIdleLoss) {
    struct Case {
        int16_t equipment;
        int sign;  // -1 loss, 0 none, +1 gain
    };
    for (Case c : {Case{30, 0}, Case{10, -1}, Case{50, 1}}) {
        makeStable(1);
        career.monthExpense[career.month][1] = c.equipment;
        const float before = career.boxers[100].skill[3];
        career::advanceMonth();
        const float after = career.boxers[100].skill[3];
        const int moved = after > before ? 1 : (after < before ? -1 : 0);
        EXPECT_EQ(moved, c.sign) << c.equipment;
    }
}

// The amount is a monthly rate times the months, so it divides without remainder: 12 over 6 months
// would be 2 a month. The offer is recorded but not yet active.
TEST(MonthAdvance, CategorySeventeenSponsorOffersOneOrTwoDollarsAMonth) {
    for (uint32_t seed = 1; seed < 40; ++seed) {
        makeStable(1);
        career.boxers[100].category = 17;
        career.boxers[100].skill[5] = 50.0f;  // always above the draw of 0..4
        world::seedRandom(seed);
        career::advanceMonth();
        ASSERT_GT(career.sponsorMonths[0], 0);
        const int perMonth = career.sponsorAmount[0] / career.sponsorMonths[0];
        EXPECT_EQ(career.sponsorAmount[0] % career.sponsorMonths[0], 0);
        EXPECT_TRUE(perMonth == 1 || perMonth == 2) << perMonth;
        EXPECT_EQ(career.sponsorActive[0], 0);
    }
}

// The age after the birthday counts: 34 becomes 35 and loses ceiling, 32 becomes 33 and keeps it.
TEST(MonthAdvance, YearEndAgesBoxersAboveThirtyThree) {
    makeStable(2);
    career.month = 11;
    career.monthExpense[11][1] = 30;  // no idle loss, so only ageing moves skills
    inSlot(0).age = 34;
    inSlot(1).age = 32;  // turns 33: not yet ageing
    // Copies, not references, because the advance changes the records in place.
    const world::Boxer old = inSlot(0);
    const world::Boxer young = inSlot(1);
    career::advanceMonth();
    EXPECT_EQ(career.month, 0);
    EXPECT_EQ(career.year, 2027);
    const world::Boxer& b = inSlot(0);
    EXPECT_EQ(b.age, 35);
    EXPECT_EQ(b.skill[0], old.skill[0]);  // punch power does not age
    EXPECT_EQ(b.skill[5], old.skill[5]);  // nor charisma
    for (int s : {1, 2, 3, 4, 6}) EXPECT_LT(b.potential[s], old.potential[s]) << s;
    EXPECT_LE(b.potential[1], old.potential[1] - 2);  // reduced twice
    EXPECT_EQ(inSlot(1).age, 33);
    for (int s = 0; s < world::kSkillCount; ++s) EXPECT_EQ(inSlot(1).potential[s], young.potential[s]);
    EXPECT_EQ(career.manager.age, 31);
}

// msg::kRetired is the message and world::kRetired the owner value. The slot closes as for an
// ended contract, so boxer 101 moves up.
TEST(MonthAdvance, AnnouncedRetirementLeavesAtTheNextYearEnd) {
    makeStable(2);
    career.month = 11;
    inSlot(0).retiring = 1;
    career::advanceMonth();
    EXPECT_EQ(process.pendingMessage, msg::kRetired);
    EXPECT_EQ(career.boxers[100].owner, world::kRetired);
    EXPECT_EQ(career.manager.stable[0], 101);
    EXPECT_EQ(career.stableCount, 1);
}

// Handled like a last contract running out: the same message, and he stays counted in the stable.
TEST(MonthAdvance, TheOnlyBoxerRetiringEndsTheCareer) {
    makeStable(1);
    career.month = 11;
    inSlot(0).retiring = 1;
    career::advanceMonth();
    EXPECT_EQ(process.pendingMessage, msg::kLastContractExpired);
    EXPECT_TRUE(process.returnToMainMenu);
    EXPECT_EQ(career.stableCount, 1);
}

TEST(MonthAdvance, ManagerTurningSixtyWarnsOnceAndSixtyOneRetires) {
    makeStable(2);
    career.month = 11;
    career.manager.age = 59;
    career::advanceMonth();
    // msg::kManagerSixty unless a random event got there first.
    if (process.pendingMessage == msg::kManagerSixty) {
        EXPECT_EQ(career.ageWarningShown, 1);
    }
    EXPECT_EQ(career.manager.age, 60);
    EXPECT_FALSE(process.returnToMainMenu);

    process.pendingMessage = 0;
    // Set by hand, so the second half starts alike whichever message the first advance left.
    career.ageWarningShown = 1;
    career.month = 11;
    career::advanceMonth();
    EXPECT_EQ(career.manager.age, 61);
    EXPECT_EQ(process.pendingMessage, msg::kManagerRetires);
    EXPECT_TRUE(process.returnToMainMenu);
}

// A random event may take the message's place, so at least 16 of the 20 seeds must show it, and a
// seed that leaves no message at all is a failure.
TEST(MonthAdvance, ManagerTurningSixtyShowsMessageFortyWhenNothingElseIsPending) {
    int shown = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        makeStable(2);
        world::seedRandom(seed);
        career.month = 11;
        career.manager.age = 59;
        career::advanceMonth();
        if (process.pendingMessage == msg::kManagerSixty) ++shown;
        if (process.pendingMessage == msg::kNone) ADD_FAILURE() << "nothing pending at seed " << seed;
    }
    EXPECT_GT(shown, 15);
}

// Plays 120 advances under contracts of 120 months. The boxers start at 30 to 35, so some may
// retire and leave empty slots on the way; the manager gets no older than 40, well short of his
// own retirement.
TEST(MonthAdvance, InvariantsHoldAfterEveryAdvance) {
    makeStable(6, 120);
    career.manager.skillTraining = 20;
    for (int slot = 0; slot < 6; ++slot) {
        inSlot(slot).age = static_cast<int16_t>(30 + slot);
        for (int k = 0; k < 6; ++k) career.trainingPlan[slot][k] = static_cast<int16_t>((slot + k) % 5 + 1);
    }
    for (int month = 0; month < 120; ++month) {
        process.pendingMessage = 0;
        process.returnToMainMenu = false;
        // Fresh money each month keeps debt from ending the career. Equipment spending runs from 0
        // to 59, on both sides of the neutral 30.
        career.money = 5000;
        career.monthExpense[career.month][1] = static_cast<int16_t>(month % 60);
        career::advanceMonth();
        int count = 0;
        for (int slot = 0; slot < 6; ++slot) {
            // Must come before inSlot, which would index the boxers with -1.
            if (career.manager.stable[slot] < 0) continue;
            ++count;
            const world::Boxer& b = inSlot(slot);
            for (int s = 0; s < world::kSkillCount; ++s) {
                EXPECT_LE(b.skill[s], static_cast<float>(b.potential[s])) << month << " " << s;
                EXPECT_LE(b.potential[s], 99);
                if (s != 5) {
                    EXPECT_GE(b.potential[s], 2);
                    EXPECT_GE(b.skill[s], 1.0f);
                }
            }
            EXPECT_LE(b.fitness, 10);
            EXPECT_LE(b.morale, 11);
        }
        EXPECT_EQ(count, career.stableCount);
        EXPECT_GE(career.manager.reputation, 0);
        EXPECT_LE(career.manager.reputation, 9);
        EXPECT_EQ(career.selectedBoxer, -1);
    }
}

TEST(MonthAdvance, CharismaIncomeGoesIntoTheBankAndTheRow) {
    makeStable(3);
    for (int slot = 0; slot < 3; ++slot) inSlot(slot).skill[5] = 90.0f;
    career.monthExpense[career.month][1] = 0;
    career.monthExpense[career.month][2] = 0;
    int income = 0;
    for (uint32_t seed = 1; seed < 30 && income == 0; ++seed) {
        makeStable(3);
        for (int slot = 0; slot < 3; ++slot) inSlot(slot).skill[5] = 90.0f;
        world::seedRandom(seed);
        const int16_t before = career.money;
        career::advanceMonth();
        // The calendar has turned by now, so this reads the row of the month just begun: 5, after
        // a start at 4.
        income = career.monthIncome[career.month][2];
        if (process.pendingMessage == msg::kEventMoney) continue;  // the money event adds its own amount
        EXPECT_EQ(career.money, before + income);
    }
    // Without this check the test would pass even if no seed brought any income.
    EXPECT_GT(income, 0);
}

}  // namespace
