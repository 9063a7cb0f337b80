/*
 * Tests how a career begins: the terms an age gives, the steps on the new-manager screen, the draw
 * of the first boxers, the quick start and the press that moves to the next month. The tests share
 * the global world::career and a single random generator, so those that need a world call
 * generate() first to rebuild both from a fixed seed. Where the order of draws matters, a test
 * saves the generator's state, lets the career code run, then seeds with the saved state and
 * repeats the draws itself to compare.
 */
#include "career/career_start.h"
#include "career/fight_night.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "world/message_codes.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace {

using world::career;

// A world generated from the repository's data files.
void generate(uint32_t seed) {
    platform::setAppBase(VARNEL_SOURCE_DIR);
    // Clears messages and events left by an earlier test, since process is global and outlives
    // each of them.
    world::process = world::ProcessState{};
    // Later checks count from this month: the costs are read from monthExpense[4], and a month
    // advance must end at 5.
    career.month = 4;
    world::seedRandom(seed);
    // A failed ASSERT leaves only this helper, so the calling test still runs on and reports its
    // own failures as well.
    ASSERT_TRUE(world::generateWorld());
}

int stableSize() {
    int n = 0;
    // An empty slot holds -1, while 0 is a valid boxer index, hence >= 0.
    for (int16_t b : career.manager.stable) n += b >= 0;
    return n;
}

TEST(CareerStart, AgeGivesCashAndStableSize) {
    struct Case {
        int age, money, boxers;
    };
    // The ages sit on both sides of the steps in stable size: 29 still gives 2 boxers and 30 gives
    // 3, 39 still gives 3 and 40 gives 4.
    for (const Case& c : {Case{18, 30, 1}, Case{19, 45, 1}, Case{25, 225, 2}, Case{29, 325, 2}, Case{30, 420, 3},
                          Case{39, 805, 3}, Case{40, 960, 4}}) {
        const career::AgeTerms t = career::termsForAge(c.age);
        EXPECT_EQ(t.money, c.money) << "age " << c.age;
        EXPECT_EQ(t.stableCount, c.boxers) << "age " << c.age;
    }
}

// The new-manager screen's plus and minus: the age one year at a time within 18..40 with the terms it
// gives; the skills between 1 and what the 20 points allow.
TEST(CareerStart, TheAgeStepsWithinItsLimitsAndTheSkillsSpendThePoints) {
    generate(5);
    // One year above the lower limit: the first step down succeeds and brings the terms of 18, the
    // second returns false and leaves the age alone. Starting from 39 does the same at the upper
    // limit.
    career::setManagerAge(19);
    EXPECT_TRUE(career::lowerManagerAge());
    EXPECT_EQ(career.manager.age, 18);
    EXPECT_EQ(career.money, 30);
    EXPECT_EQ(career.stableCount, 1);
    EXPECT_FALSE(career::lowerManagerAge());
    EXPECT_EQ(career.manager.age, 18);
    career::setManagerAge(39);
    EXPECT_TRUE(career::raiseManagerAge());
    EXPECT_EQ(career.money, 960);
    EXPECT_EQ(career.stableCount, 4);
    EXPECT_FALSE(career::raiseManagerAge());
    EXPECT_EQ(career.manager.age, 40);

    career::resetManagerSkills();
    EXPECT_EQ(career.skillPointsLeft, 20);
    EXPECT_FALSE(career::lowerManagerSkill(career::kInsightSkill));  // a skill never goes below 1
    EXPECT_EQ(career.manager.skillInsight, 1);
    EXPECT_EQ(career.skillPointsLeft, 20);
    // Each raise costs one point, so twenty raises use up all 20 and take the skill from 1 to 21.
    // Lowering it once afterwards returns a single point, which the dealing skill can then take.
    for (int k = 0; k < 20; ++k) ASSERT_TRUE(career::raiseManagerSkill(career::kMediaSkill));
    EXPECT_FALSE(career::raiseManagerSkill(career::kTrainingSkill));  // no point left
    EXPECT_EQ(career.manager.skillE, 21);
    EXPECT_EQ(career.manager.skillTraining, 1);
    EXPECT_TRUE(career::lowerManagerSkill(career::kMediaSkill));
    EXPECT_EQ(career.skillPointsLeft, 1);
    EXPECT_TRUE(career::raiseManagerSkill(career::kDealingSkill));
    EXPECT_EQ(career.manager.skillDealing, 2);
}

TEST(CareerStart, StableHoldsCandidatesWithTheirTerms) {
    for (int wanted : {1, 2, 4}) {
        generate(777u + static_cast<uint32_t>(wanted));
        career.stableCount = static_cast<int16_t>(wanted);
        EXPECT_EQ(career::chooseStartingStable(), wanted);
        ASSERT_EQ(stableSize(), wanted);
        for (int s = 0; s < wanted; ++s) {
            const world::Boxer& b = career.boxers[career.manager.stable[s]];
            EXPECT_LT(career.manager.stable[s], 2450);
            EXPECT_GE(b.category, 15);
            EXPECT_GE(b.rank, 91);
            EXPECT_LE(b.rank, 100);
            EXPECT_EQ(b.owner, world::kPlayerStable);
            // The range follows from rnd(12) + 12, and the share below from rnd(8) + 2; the next
            // test repeats these draws exactly.
            EXPECT_GE(b.contractMonths, 12);
            EXPECT_LE(b.contractMonths, 23);
            EXPECT_GE(b.purseShare, 2);
            EXPECT_LE(b.purseShare, 9);
            EXPECT_GE(b.portrait, 1);
            EXPECT_LE(b.portrait, 38);
        }
    }
}

// The draws for one accepted boxer: contract, share, then (stable of two or more) the portrait. A
// stable of one keeps the generated portrait.
TEST(CareerStart, DrawsInOrderAndASingleBoxerKeepsItsPortrait) {
    for (int wanted : {1, 2}) {
        generate(4242);
        // A copy from before the draw is needed because signing changes owner, contract and
        // portrait. With the changed records, the replay would no longer recognise the chosen
        // boxers as free.
        const auto before = career.boxers;
        const uint32_t start = world::randomState();
        career.stableCount = static_cast<int16_t>(wanted);
        career::chooseStartingStable();
        const uint32_t end = world::randomState();

        world::seedRandom(start);
        for (int s = 0; s < wanted; ++s) {
            int b = -1;
            // Indices are drawn until one fits, and every rejected index uses up a draw, so the
            // replay must reject exactly the same ones. The copy still shows the first boxer as
            // unowned, hence the separate check that the second differs from him.
            do b = world::rnd(2450);
            while (!(before[b].category > 14 && before[b].owner == -1 && before[b].rank >= 91 &&
                     before[b].rank <= 100) ||
                   (s == 1 && b == career.manager.stable[0]));
            ASSERT_EQ(b, career.manager.stable[s]);
            const world::Boxer& got = career.boxers[b];
            EXPECT_EQ(got.contractMonths, world::rnd(12) + 12);
            EXPECT_EQ(got.purseShare, world::rnd(8) + 2);
            // The draw must be skipped for a stable of one; making it anyway would shift the
            // generator and fail the state comparison after the loop.
            const int portrait = wanted > 1 ? world::rnd(37) + 1 : before[b].portrait;
            EXPECT_EQ(got.portrait, portrait);
        }
        // Equal states show that the career code made no draws beyond those repeated here.
        EXPECT_EQ(world::randomState(), end);
    }
}

// A world with fewer candidates than the stable wants: the draw takes all there are and ends.
TEST(CareerStart, TooFewCandidatesTakesAllThereAre) {
    generate(99);
    int kept = 0;
    int keptIndex[2] = {-1, -1};
    // Leaves exactly two candidates: the first two found are remembered, and the others get rank
    // 50, outside the 91 to 100 that the draw accepts.
    for (int q = 0; q < 2450; ++q) {
        if (!career::isStartingCandidate(q)) continue;
        if (kept < 2) {
            keptIndex[kept++] = q;
            continue;
        }
        career.boxers[q].rank = 50;  // no longer among the weakest ranked
    }
    ASSERT_EQ(kept, 2);
    career.stableCount = 4;
    EXPECT_EQ(career::chooseStartingStable(), 2);
    // The wanted size of 4 is lowered to the number really found, so stableCount agrees with the
    // filled slots.
    EXPECT_EQ(career.stableCount, 2);
    EXPECT_EQ(stableSize(), 2);
    for (int s = 0; s < 2; ++s) {
        const int16_t b = career.manager.stable[s];
        EXPECT_TRUE(b == keptIndex[0] || b == keptIndex[1]) << b;
    }

    // None at all: an empty stable, at once.
    for (int k : keptIndex) career.boxers[k].owner = world::kRetired;
    // The slots still hold the two boxers of the first run; without emptying them stableSize()
    // would count those.
    for (int s = 0; s < 6; ++s) career.manager.stable[s] = -1;
    career.stableCount = 3;
    EXPECT_EQ(career::chooseStartingStable(), 0);
    EXPECT_EQ(career.stableCount, 0);
    EXPECT_EQ(stableSize(), 0);
}

TEST(CareerStart, QuickStartGivesTwentySixSkillPointsAndTwoBoxers) {
    for (uint32_t seed : {1u, 2u, 31337u}) {
        generate(seed);
        // Plants an old fight so that the checks below can tell a cleared table from one that was
        // never touched.
        career.fights[5].boxerA = 17;
        career.fights[5].winner = 3;
        career.fights[5].fightYear = 2030;
        career::quickStart();
        const world::Manager& m = career.manager;
        EXPECT_EQ(m.skillTraining + m.skillInsight + m.skillPersuasion + m.skillDealing + m.skillE, 26);
        EXPECT_EQ(stableSize(), 2);
        EXPECT_EQ(career.stableCount, 2);
        EXPECT_EQ(career.fights[5].boxerA, -1);
        EXPECT_EQ(career.fights[5].winner, -1);
        EXPECT_EQ(career.fights[5].fightYear, 0);
        EXPECT_GE(m.reputation, 0);
        EXPECT_LE(m.reputation, 1);  // age 25
        EXPECT_STRNE(career.managerName, "New Manager");
        EXPECT_EQ(career.month, 4);  // no month advance
        // The market lists nobody of the stable.
        for (int i = 0; i <= career.marketLast; ++i)
            EXPECT_NE(career.boxers[career.marketList[i]].owner, world::kPlayerStable);
    }
}

// The name index is drawn first and indexes both tables; a first name past the loaded ones is empty.
TEST(CareerStart, QuickStartNameComesFromTheFirstDraw) {
    generate(2024);
    uint32_t state = world::randomState();
    world::seedRandom(state);
    // Looks ahead at the first draw; restoring the state afterwards makes quickStart() draw the
    // same number. Adding 1 skips entry 0 of the name tables.
    const int r = world::rnd(770) + 1;
    world::seedRandom(state);
    const std::string last = std::string(world::fieldText(world::refs.surnames[r].name));
    world::setField(world::refs.firstNames[r].name, "");
    career::quickStart();
    // The expected name is cut to 31 characters, so a long surname is compared in its shortened
    // form.
    EXPECT_EQ(std::string(career.managerName), (" " + last).substr(0, 31));
}

TEST(CareerStart, NewCareerAdvancesOneMonthAndDrawsReputation) {
    generate(555);
    career.manager.age = 18;
    const career::AgeTerms t = career::termsForAge(18);
    career.money = t.money;
    career.stableCount = t.stableCount;
    // Read before startCareer(), while the month is still 4: these are the costs of the month
    // being left, not of the one it arrives in.
    const int16_t expense = static_cast<int16_t>(career.monthExpense[4][1] + career.monthExpense[4][2]);
    career::startCareer();
    EXPECT_EQ(career.month, 5);
    EXPECT_EQ(stableSize(), 1);
    EXPECT_EQ(career.manager.reputation >= 0 && career.manager.reputation <= 1, true);
    // The advance charged the month's costs (a random event may add 100..500 on top).
    const int charged = t.money - expense;
    // Only the remainder by 100 is checked, because the event is random. With costs of 10, for
    // example, 30 - 10 leaves 20, so 20 or 320 would pass and 325 would not.
    EXPECT_TRUE(career.money == charged || (career.money - charged) % 100 == 0) << career.money;
}

TEST(CareerStart, AdvanceRefusesWithADueFightAndWarnsOnceAboutAContract) {
    generate(8);
    career::quickStart();
    const int16_t a = career.manager.stable[0];
    // A due fight: next month, unfought.
    career.fights[0].boxerA = a;
    career.fights[0].boxerB = 2000;
    // A winner of -1 marks the fight as not yet fought; entering a winner further down is enough
    // to take it off the due list.
    career.fights[0].winner = -1;
    career.fights[0].fightYear = static_cast<int16_t>(career.year);
    career.fights[0].fightMonth = static_cast<int16_t>(career.month + 1);
    // Rebuilds calendarFights from the fights table, so it is called again after each change to
    // the fight. An entry is an index into fights, here 0, and -1 means none.
    career::listDueFights();
    EXPECT_EQ(career.calendarFights[0], 0);
    EXPECT_FALSE(career::pressAdvance());
    EXPECT_EQ(world::process.pendingMessage, msg::kFightsLeft);
    EXPECT_EQ(career.month, 4);

    career.fights[0].winner = 2000;
    career::listDueFights();
    EXPECT_EQ(career.calendarFights[0], -1);
    career.boxers[a].contractMonths = 1;
    // Cleared so that the next check cannot pass on a message left by the refused press.
    world::process.pendingMessage = 0;
    // The first press only warns and keeps the month. The second, with nothing changed in between,
    // goes through, so the warning does not block the player for good.
    EXPECT_FALSE(career::pressAdvance());
    EXPECT_EQ(world::process.pendingMessage, msg::kContractEnds);
    EXPECT_TRUE(career::pressAdvance());
    EXPECT_EQ(career.month, 5);
    EXPECT_GE(world::process.pendingEvent, 1);
    EXPECT_LE(world::process.pendingEvent, 9);
}

}  // namespace
