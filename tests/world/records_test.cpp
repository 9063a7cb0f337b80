/*
 * Checks the upkeep of the career records: closing a slot of the stable, resetting the career,
 * building display names and deciding who counts as ranked. The stable tests fill parallel
 * per-slot arrays with values that encode the slot number, close one slot, and then read from the
 * values which slot each entry came from. The career, the reference tables and the process record
 * are globals, so tests reset what they use and put back what a reset does not cover.
 */
#include <gtest/gtest.h>

#include "world/records.h"

namespace {

using world::career;

// Fills the stable with boxers 100..100+count-1 and gives every slot array a value that tells its
// slot apart.
void fillStable(int count) {
    // Starts from a reset so that slots from count upward hold their defaults, which
    // expectSlotEmpty relies on.
    world::resetCareer();
    career.stableCount = static_cast<int16_t>(count);
    for (int s = 0; s < count; ++s) {
        const int16_t b = static_cast<int16_t>(100 + s);
        career.manager.stable[s] = b;
        career.boxers[b].owner = world::kPlayerStable;
        career.boxers[b].contractMonths = 12;
        career.sponsorAmount[s] = static_cast<int16_t>(1000 + s);
        career.sponsorKind[s] = static_cast<int16_t>(1 + s);
        career.sponsorMonths[s] = static_cast<int16_t>(20 + s);
        // The three flags are 1 in every filled slot, so they tell a filled slot from an empty one
        // but not which slot it was.
        career.sponsorActive[s] = 1;
        career.fightBooked[s] = 1;
        career.motivateUsed[s] = 1;
        career.trainingPointsLeft[s] = static_cast<int16_t>(s);
        for (int t = 0; t < world::kTrainingTypes; ++t) career.trainingPlan[s][t] = static_cast<int16_t>(10 * s + t);
    }
}

// Compares a slot with the values fillStable gave to slot from. For from = 3 that means boxer 103,
// amount 1003, kind 4, 23 months, 3 points and 35 for training type 5.
void expectSlotHolds(int slot, int from) {
    SCOPED_TRACE(testing::Message() << "slot " << slot << " should hold what slot " << from << " held");
    EXPECT_EQ(career.manager.stable[slot], 100 + from);
    EXPECT_EQ(career.sponsorAmount[slot], 1000 + from);
    EXPECT_EQ(career.sponsorKind[slot], 1 + from);
    EXPECT_EQ(career.sponsorMonths[slot], 20 + from);
    EXPECT_EQ(career.trainingPointsLeft[slot], from);
    EXPECT_EQ(career.trainingPlan[slot][5], 10 * from + 5);
}

void expectSlotEmpty(int slot) {
    SCOPED_TRACE(testing::Message() << "slot " << slot << " should be empty");
    // Empty is -1 here because 0 is a valid boxer index.
    EXPECT_EQ(career.manager.stable[slot], -1);
    EXPECT_EQ(career.sponsorAmount[slot], 0);
    EXPECT_EQ(career.sponsorKind[slot], 0);
    EXPECT_EQ(career.sponsorMonths[slot], 0);
    EXPECT_EQ(career.sponsorActive[slot], 0);
    EXPECT_EQ(career.fightBooked[slot], 0);
    EXPECT_EQ(career.motivateUsed[slot], 0);
    // Unlike the other arrays, the training points of an empty slot default to 25 and not to 0.
    EXPECT_EQ(career.trainingPointsLeft[slot], 25);
    for (int t = 0; t < world::kTrainingTypes; ++t) EXPECT_EQ(career.trainingPlan[slot][t], 0);
}

TEST(CloseStableSlotTest, LaterSlotsMoveUpAndTheLastTakesTheDefaults) {
    struct Case {
        int count;
        int closed;
        int16_t owner;
    };
    // Covers closing the first, a middle and the last filled slot, in full and partly filled
    // stables, with both new owners.
    for (const Case& c : {Case{3, 0, world::kFreeAgent}, Case{6, 2, world::kRetired}, Case{6, 0, world::kFreeAgent},
                          Case{2, 1, world::kRetired}}) {
        SCOPED_TRACE(testing::Message() << c.count << " boxers, closing " << c.closed);
        fillStable(c.count);
        career.selectedSlot = static_cast<int16_t>(c.count - 1);  // the last slot was selected
        world::closeStableSlot(c.closed, c.owner);
        EXPECT_EQ(career.boxers[100 + c.closed].owner, c.owner);
        EXPECT_EQ(career.boxers[100 + c.closed].contractMonths, 0);
        EXPECT_EQ(career.stableCount, c.count - 1);
        for (int s = 0; s < c.closed; ++s) expectSlotHolds(s, s);
        // With 6 boxers and slot 2 closed, slots 0 and 1 stay, slots 2 to 4 hold what 3 to 5 held,
        // and slot 5 is empty.
        for (int s = c.closed; s < c.count - 1; ++s) expectSlotHolds(s, s + 1);
        for (int s = c.count - 1; s < world::kStableSize; ++s) expectSlotEmpty(s);
        // The selection falls back to slot 0 as it stands after the move: when slot 0 itself was
        // closed, that is boxer 101.
        EXPECT_EQ(career.selectedBoxer, career.manager.stable[0]);
        EXPECT_EQ(career.selectedSlot, 0);
    }
}

TEST(CloseStableSlotTest, ClosingTheLastSlotLeavesItEmptyWithDefaults) {
    fillStable(6);
    // No later slot exists to move up, so the closed slot must be cleared directly.
    world::closeStableSlot(5, world::kRetired);
    for (int s = 0; s < 5; ++s) expectSlotHolds(s, s);
    expectSlotEmpty(5);
    EXPECT_EQ(career.boxers[105].owner, world::kRetired);
    EXPECT_EQ(career.stableCount, 5);
    EXPECT_EQ(career.selectedBoxer, 100);
}

TEST(ResetCareerTest, EverythingReturnsToProgramStartButTheMonth) {
    // Each field set here differs from its reset value, so the checks after the reset cannot pass
    // by accident.
    fillStable(4);
    career.month = 9;
    career.year = 2031;
    career.fights[17].boxerA = 3;
    career.fights[17].winner = world::kDrawWinner;
    career.hireCandidate = 12;
    career.challengeTarget = 5;
    career.bookedFight = 17;
    career.marketList[0] = 44;
    career.marketLast = 0;
    career.boxers[2499].wins = 9;
    world::process.redMonths = 2;

    world::resetCareer();

    EXPECT_EQ(career.month, 9);
    EXPECT_EQ(career.fights[17].boxerA, -1);
    EXPECT_EQ(career.fights[17].winner, -1);
    EXPECT_EQ(career.hireCandidate, -1);
    EXPECT_EQ(career.challengeTarget, -1);
    EXPECT_EQ(career.bookedFight, -1);
    EXPECT_EQ(career.selectedBoxer, -1);
    EXPECT_EQ(career.marketLast, -1);
    // The list itself is cleared to 0, a valid boxer index, so only marketLast at -1 says that it
    // has no entries.
    EXPECT_EQ(career.marketList[0], 0);
    EXPECT_EQ(career.boxers[2499].wins, 0);
    EXPECT_EQ(career.stableCount, 0);
    for (int s = 0; s < world::kStableSize; ++s) expectSlotEmpty(s);
    EXPECT_EQ(world::process.redMonths, 2);  // lives for the process
    // The reset leaves this alone, so the test must clear it or later tests would see 2.
    world::process.redMonths = 0;
}

TEST(DisplayNameTest, NationNineShowsTheFirstNameAlone) {
    world::resetCareer();
    world::refs = world::ReferenceTables{};
    world::setField(world::refs.firstNames[3].name, "Wei");
    world::setField(world::refs.firstNames[4].name, "Pieter");
    world::setField(world::refs.surnames[7].name, "Van Dijk");
    world::Boxer& chinese = career.boxers[0];
    chinese.nation = 9;
    chinese.firstName = 3;
    // Entry 0 was blanked with the tables above. The names must come out as "Wei" with no stray
    // space, initial or full stop.
    chinese.surname = 0;
    world::Boxer& dutch = career.boxers[1];
    dutch.nation = 25;
    dutch.firstName = 4;
    dutch.surname = 7;

    EXPECT_EQ(world::displayName(0), "Wei");
    EXPECT_EQ(world::initialAndSurname(0), "Wei");
    EXPECT_EQ(world::surnameAndInitial(0), "Wei");
    EXPECT_EQ(world::displayName(1), "Pieter Van Dijk");
    EXPECT_EQ(world::initialAndSurname(1), "P. Van Dijk");
    EXPECT_EQ(world::surnameAndInitial(1), "Van Dijk P.");
    // Indexes just outside both ends of the boxer array give an empty name.
    EXPECT_EQ(world::displayName(-1), "");
    EXPECT_EQ(world::displayName(world::kBoxerCount), "");
    // resetCareer is not shown to touch these tables by this test, so the names are cleared here
    // for whatever runs next.
    world::refs = world::ReferenceTables{};
}

TEST(IsRankedTest, RanksUpToOneHundredCount) {
    world::Boxer b;
    // 100 and 101 pin the boundary. The first element must spell out std::pair, as the type of the
    // other braces is deduced from it.
    for (auto [rank, ranked] : {std::pair{1, true}, {100, true}, {101, false}, {150, false}}) {
        b.rank = static_cast<int16_t>(rank);
        EXPECT_EQ(world::isRanked(b), ranked) << rank;
    }
}

}  // namespace
