// The boxers screen's rules: training points and their held buttons, the motivation talk, the release
// and its fee, contract renewal by the dealing skill's band, and the fight history's rows.
#include "career/stable.h"

#include <gtest/gtest.h>

#include "shell/texts.h"
#include "world/random.h"
#include "world/records.h"

namespace {

using world::career;
namespace stable = career::stable;

// Puts boxers 100 to 102 in slots 0 to 2 with equal contracts and categories, 500 in the bank and
// boxer 100 selected. The career is global, so it is reset before each test.
class StableRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        world::resetCareer();
        career.money = 500;
        for (int slot = 0; slot < 3; ++slot) {
            const int b = 100 + slot;
            career.manager.stable[slot] = static_cast<int16_t>(b);
            career.boxers[b].owner = world::kPlayerStable;
            career.boxers[b].contractMonths = 5;
            career.boxers[b].category = 17;
        }
        career.stableCount = 3;
        career.selectedBoxer = 100;
    }

    // A seed whose draws rnd(first) then rnd(9) give a second draw on the wanted side of 4.
    static uint32_t seedFor(int first, bool rise) {
        // The first draw is discarded because renew spends it on the contract's extra months; the
        // second decides the share, with 0 to 3 a rise. The loop ends only on a match and leaves
        // the generator two draws on, so callers must seed again.
        for (uint32_t seed = 1;; ++seed) {
            world::seedRandom(seed);
            world::rnd(first);
            if ((world::rnd(9) < 4) == rise) return seed;
        }
    }
};

TEST(StableRowsTest, RowBandByCategoryAndCeilingsByInsight) {
    // The entries are the two ends of each band, so a limit moved by one fails: categories 1 to 3,
    // 4 to 8 and 9 to 17 here, insight in four bands below.
    const std::pair<int, int> groups[] = {{1, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {17, 3}};
    for (auto [category, group] : groups) EXPECT_EQ(stable::rowGroup(category), group) << category;
    const std::pair<int, float> factors[] = {{1, 0.3f}, {4, 0.3f}, {5, 0.5f}, {9, 0.5f},
                                             {10, 0.7f}, {14, 0.7f}, {15, 1.0f}, {20, 1.0f}};
    for (auto [insight, q] : factors) EXPECT_FLOAT_EQ(stable::ceilingFactor(insight), q) << insight;
}

// Each slot has its own 25 points. Raising takes one from trainingPointsLeft and lowering returns
// it, so plan and remainder keep adding up to 25.
TEST_F(StableRulesTest, TrainingPointsStopAtNinePerTypeAndTwentyFiveInAll) {
    for (int k = 0; k < 8; ++k) ASSERT_TRUE(stable::raiseTraining(1, 4));
    EXPECT_TRUE(stable::raiseTraining(1, 4));  // 8 to 9
    EXPECT_FALSE(stable::raiseTraining(1, 4)); // not beyond 9
    EXPECT_EQ(career.trainingPlan[1][4], 9);
    EXPECT_EQ(career.trainingPointsLeft[1], 16);
    // 9 + 7 uses up the remaining 16. The refusal for type 2, still at 0, therefore comes from the
    // empty pool and not from the limit per type.
    for (int k = 0; k < 9; ++k) ASSERT_TRUE(stable::raiseTraining(1, 0));
    for (int k = 0; k < 7; ++k) ASSERT_TRUE(stable::raiseTraining(1, 5));
    EXPECT_EQ(career.trainingPointsLeft[1], 0);
    EXPECT_FALSE(stable::raiseTraining(1, 2));  // no point left
    EXPECT_FALSE(stable::lowerTraining(1, 2));  // nothing to take back
    EXPECT_TRUE(stable::lowerTraining(1, 5));
    EXPECT_EQ(career.trainingPointsLeft[1], 1);
    EXPECT_EQ(career.trainingPlan[0][4], 0);  // other slots untouched
    stable::resetTraining(1);
    EXPECT_EQ(career.trainingPointsLeft[1], 25);
    for (int16_t p : career.trainingPlan[1]) EXPECT_EQ(p, 0);
}

// holdTraining keeps its state in the caller's clock and delay, which it changes: the moment the
// waiting is measured from, and the wait before the next step.
TEST_F(StableRulesTest, HeldButtonsStepFasterAndRefuseAloudOnlyAfterAPause) {
    uint32_t clock = 0;
    int16_t delay = 200;
    using Held = stable::Held;
    // Raise type 1 while held: the wait between steps shrinks by 25 ms down to 100.
    uint32_t now = 1000;
    std::vector<uint32_t> steps;
    // Calls come every 14 ms, so a step falls on the first multiple of 14 beyond the wait: 182 ms
    // for 175, later 112 for 100. Hence the 14 ms of slack in the checks.
    for (; now < 3000; now += 14)
        if (stable::holdTraining(0, 1, true, now, clock, delay) == Held::Stepped) steps.push_back(now);
    ASSERT_EQ(steps.size(), 9u);  // stops at 9 points
    EXPECT_EQ(career.trainingPlan[0][1], 9);
    EXPECT_GT(steps[1] - steps[0], 175u);
    EXPECT_LE(steps[1] - steps[0], 175u + 14);
    EXPECT_GT(steps[5] - steps[4], 100u);
    EXPECT_LE(steps[5] - steps[4], 100u + 14);
    EXPECT_EQ(delay, 100);

    // At the limit: refused, aloud only when more than 750 ms passed since the clock.
    clock = 5000;
    // 50 ms is within the delay of 100, so nothing happens. 200 ms is past it but not past 750: a
    // silent refusal, which moves the clock to 5200. From there 5951 is 751 ms on, and it sounds.
    EXPECT_EQ(stable::holdTraining(0, 1, true, 5050, clock, delay), Held::Waiting);
    EXPECT_EQ(stable::holdTraining(0, 1, true, 5200, clock, delay), Held::Refused);
    EXPECT_EQ(clock, 5200u);
    EXPECT_EQ(stable::holdTraining(0, 1, true, 5951, clock, delay), Held::RefusedAloud);
    // A refused lower of types 3..5 (type 3 at 0) sounds too; of types 0..2 it is silent and
    // leaves the clock alone.
    EXPECT_EQ(stable::holdTraining(0, 3, false, 7000, clock, delay), Held::RefusedAloud);
    EXPECT_EQ(stable::holdTraining(0, 0, false, 9000, clock, delay), Held::Refused);
    // Had the silent refusal moved the clock to 9000, the next call at that same moment would have
    // to wait instead of stepping.
    EXPECT_EQ(clock, 7000u);
    // Lowering type 1 gives the point back.
    EXPECT_EQ(stable::holdTraining(0, 1, false, 9000, clock, delay), Held::Stepped);
    EXPECT_EQ(career.trainingPlan[0][1], 8);
    EXPECT_EQ(career.trainingPointsLeft[0], 17);
}

// talk sets motivateUsed but does not refuse when it is already set: the later calls on slot 1
// still run. A caller has to ask talkUsed first.
TEST_F(StableRulesTest, MotivationTalkOnceWithItsThreeOutcomes) {
    world::Boxer& b = career.boxers[101];
    b.morale = 5;
    career.manager.skillPersuasion = 15;  // every draw of 15 succeeds
    EXPECT_FALSE(stable::talkUsed(1));
    EXPECT_EQ(stable::talk(1), msg::kTalkWentWell);
    EXPECT_EQ(b.morale, 6);
    EXPECT_EQ(career.motivateUsed[1], 1);
    EXPECT_TRUE(stable::talkUsed(1));
    EXPECT_FALSE(stable::talkUsed(0));
    EXPECT_FALSE(stable::talkUsed(world::kStableSize));  // no such slot
    b.morale = 11;
    EXPECT_EQ(stable::talk(1), msg::kMoraleAtTop);
    EXPECT_EQ(b.morale, 11);
    career.manager.skillPersuasion = 0;  // none does
    b.morale = 5;
    EXPECT_EQ(stable::talk(1), msg::kTalkFailed);
    EXPECT_EQ(b.morale, 5);
}

// The fee is the months left times a category factor, halved and rounded down. The factor is 1 at
// category 17 and 17 at category 1.
TEST_F(StableRulesTest, ReleaseFeeAndRefusals) {
    EXPECT_EQ(stable::releaseFee(100), 2);  // 5 x 1 / 2
    career.boxers[100].category = 1;
    EXPECT_EQ(stable::releaseFee(100), 42);  // 5 x 17 / 2

    career.fightBooked[1] = 1;
    EXPECT_EQ(stable::release(1), msg::kCannotReleaseBooked);
    EXPECT_EQ(career.stableCount, 3);
    career.fightBooked[1] = 0;

    // The selection disagrees on purpose: slot 2, but boxer 100, who sits in slot 0. Shifting the
    // old number down to 1 would not do; the slot has to be found again from the boxer.
    career.selectedSlot = 2;
    career.trainingPlan[2][0] = 4;
    ASSERT_EQ(stable::release(1), msg::kNone);
    EXPECT_EQ(career.money, 500 - 2);
    EXPECT_EQ(career.boxers[101].owner, world::kFreeAgent);
    EXPECT_EQ(career.boxers[101].contractMonths, 0);
    EXPECT_EQ(career.stableCount, 2);
    EXPECT_EQ(career.manager.stable[1], 102);
    // The plan moves up with boxer 102; otherwise he would train by the released boxer's.
    EXPECT_EQ(career.trainingPlan[1][0], 4);
    EXPECT_EQ(career.selectedBoxer, 100);
    EXPECT_EQ(career.selectedSlot, 0);  // the selection and its slot agree again

    // Slot 1 now holds boxer 102, who costs 2 as well. The refusal after it is free, so 496
    // remains.
    ASSERT_EQ(stable::release(1), msg::kNone);
    EXPECT_EQ(stable::release(0), msg::kCannotReleaseLast);  // the last boxer stays
    EXPECT_EQ(career.stableCount, 1);
    EXPECT_EQ(career.money, 500 - 2 - 2);
}

// Each quotient of t = 9 is rounded down before adding: 9/4 = 2, 9/3 = 3, 9/2 = 4. The poor band
// thus gains 3 + 4 = 7 and loses 3 + 2 = 5.
TEST_F(StableRulesTest, RenewalShareByDealingBand) {
    struct Case {
        int dealing;
        bool rise;
        int change;
    };
    // A boxer ranked 95: t = 9.
    const Case cases[] = {
        {7, true, 2},   {7, false, -4},   // skilled: + t/4, - t/2
        {10, true, 2},  {10, false, -4},
        {5, true, 3},   {5, false, -3},   // middling: + t/3, - t/3
        {3, true, 3},   {3, false, -3},
        {2, true, 7},   {2, false, -5},   // poor: + t/3 + t/2, - t/3 - t/4
        {1, true, 7},   {1, false, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dealing " << c.dealing << (c.rise ? " rise" : " fall"));
        world::Boxer& b = career.boxers[100];
        b.rank = 95;
        b.purseShare = 20;
        b.contractMonths = 8;
        career.manager.skillDealing = static_cast<int16_t>(c.dealing);
        const uint32_t seed = seedFor(c.dealing, c.rise);
        world::seedRandom(seed);
        // Looks ahead at the first draw to learn the extension, then seeds again so that renew
        // meets the same two draws.
        const int extra = world::rnd(c.dealing) + 6;
        world::seedRandom(seed);
        EXPECT_EQ(stable::renew(100), msg::kContractRenewed);
        EXPECT_EQ(b.purseShare, 20 + c.change);
        EXPECT_EQ(b.contractMonths, 8 + extra);
    }
}

// The share is held between 3 and 50: 48 + 7 = 55 becomes 50, and 6 - 5 = 1 becomes 3.
TEST_F(StableRulesTest, RenewalLimitsAndTooEarly) {
    world::Boxer& b = career.boxers[100];
    career.manager.skillDealing = 1;
    b.rank = 99;  // t = 9
    b.purseShare = 48;
    b.contractMonths = 0;
    world::seedRandom(seedFor(1, true));
    stable::renew(100);
    EXPECT_EQ(b.purseShare, 50);
    b.purseShare = 6;
    b.contractMonths = 2;
    world::seedRandom(seedFor(1, false));
    stable::renew(100);
    EXPECT_EQ(b.purseShare, 3);

    // Nine months or more left: refused, nothing drawn or changed.
    b.contractMonths = 9;
    world::seedRandom(77);
    EXPECT_EQ(stable::renew(100), msg::kTooEarlyToRenew);
    EXPECT_EQ(b.contractMonths, 9);
    EXPECT_EQ(b.purseShare, 3);
    // The state still equals the seed, so the months are checked before anything is drawn.
    EXPECT_EQ(world::randomState(), 77u);
}

// Rows follow the fight index from the highest down, not the date, which is the same for each
// record here.
TEST_F(StableRulesTest, HistoryRowsNewestRecordFirstAndOnlyFought) {
    world::setField(world::refs.firstNames[1].name, "Marco");
    world::setField(world::refs.surnames[1].name, "Duarte");
    world::setField(shell::texts.monthAbbrev[2], "Mar");
    const char* words[] = {"VICTORY by",       "DRAW by",           "LOST by",           "K.O. in round %d",
                           "T.K.O. in round %d", "Unanim.Dec. (%d-%d)", "Split Dec. (%d-%d)"};
    // Known wording for texts 563 to 569, so the expected rows do not depend on a loaded language.
    for (int n = 563; n <= 569; ++n) world::setField(shell::texts.text[n], words[n - 563]);
    world::Boxer& them = career.boxers[200];
    them.firstName = 1;
    them.surname = 1;
    them.nation = 3;
    auto fought = [](int i, int winner, int ko, int tko, int unanimous, int a, int b) {
        world::Fight& f = career.fights[i];
        f.boxerA = 100;
        f.boxerB = 200;
        f.fightMonth = 2;
        f.fightYear = 2031;
        f.winner = static_cast<int16_t>(winner);
        f.koRound = static_cast<int16_t>(ko);
        f.tkoRound = static_cast<int16_t>(tko);
        f.unanimous = static_cast<uint8_t>(unanimous);
        f.pointsA = static_cast<int16_t>(a);
        f.pointsB = static_cast<int16_t>(b);
    };
    fought(9000, 100, 3, -1, 0, 0, 0);
    fought(8000, 100, 0, 7, 0, 0, 0);
    // With no knockout round the row shows points, divided by three and rounded down: 290 and 281
    // become 96 and 93.
    fought(7000, 100, 0, 0, 0, 290, 281);
    fought(6000, 200, 0, 0, 1, 270, 296);
    fought(5000, world::kDrawWinner, 0, 0, 0, 285, 285);
    // 288 to 287 is still a draw, because the outcome is taken from winner and not from the
    // points.
    fought(4000, world::kDrawWinner, 0, 0, 1, 288, 287);
    fought(3000, 200, 5, 0, 0, 0, 0);
    fought(8500, -1, 0, 0, 0, 0, 0);  // not fought yet: skipped
    career.fights[7500] = career.fights[9000];
    career.fights[7500].boxerA = 101;  // another boxer's fight

    stable::HistoryRow rows[stable::kHistoryRows];
    ASSERT_EQ(stable::historyRows(100, rows), 7);
    const char* results[] = {
        "VICTORY by K.O. in round 3",     "VICTORY by T.K.O. in round 7", "VICTORY by Split Dec. (96-93)",
        "LOST by Unanim.Dec. (90-98)",    "DRAW by Split Dec. (95-95)",   "DRAW by Unanim.Dec. (96-95)",
        "LOST by K.O. in round 5",
    };
    const stable::Outcome outcomes[] = {stable::Outcome::Win,  stable::Outcome::Win,  stable::Outcome::Win,
                                        stable::Outcome::Loss, stable::Outcome::Draw, stable::Outcome::Draw,
                                        stable::Outcome::Loss};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(rows[r].result, results[r]) << r;
        EXPECT_EQ(rows[r].outcome, outcomes[r]) << r;
        EXPECT_EQ(rows[r].date, "(Mar/2031) vs. M. Duarte") << r;
    }
    // A boxer of nation 9 goes by his first name alone; at most nine rows.
    them.nation = 9;
    // Twelve fought records now compete for nine rows. The new ones have the lowest indices, so
    // only 104 and 103 fit in after the seven old rows.
    for (int i = 0; i < 5; ++i) fought(100 + i, 100, 1, 0, 0, 0, 0);
    ASSERT_EQ(stable::historyRows(100, rows), stable::kHistoryRows);
    EXPECT_EQ(rows[0].date, "(Mar/2031) vs. Marco");
    EXPECT_EQ(rows[6].result, "LOST by K.O. in round 5");  // fight 3000, then the highest of the five
    EXPECT_EQ(rows[7].result, "VICTORY by K.O. in round 1");
}

}  // namespace
