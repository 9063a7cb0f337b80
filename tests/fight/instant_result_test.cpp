// The instant result: the skill sums decide, every draw in its fixed order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "bout_fixture.h"
#include "fight/instant_result.h"

namespace {

using namespace fight_test;

// Seven skills that add up to `sum`.
void setSkillSum(int boxer, int sum) {
    world::Boxer& b = world::boxer(boxer);
    // The remainder goes one point each to the first skills: 300 gives six skills of 43 and one of
    // 42. The sum is exact only while kSkillCount is 7.
    for (int i = 0; i < world::kSkillCount; ++i) b.skill[static_cast<size_t>(i)] = static_cast<float>(sum / 7 + (i < sum % 7));
}

// Fitness 9 lies outside the 1 or 2 that the instant result writes, and slot 2 holds both the
// boxer and his booking, so the tests can see both being changed.
void fixture(int sumA, int sumB, int16_t rounds = 12) {
    FixtureOptions o;
    o.rounds = rounds;
    makeFixture(o);
    setSkillSum(kBoxerA, sumA);
    setSkillSum(kBoxerB, sumB);
    world::boxer(kBoxerA).fitness = 9;
    world::career.manager.stable[2] = kBoxerA;
    world::career.fightBooked[2] = 1;
}

const world::Fight& fight0() { return world::career.fights[0]; }

bool insideTheDistance(const world::Fight& f) { return f.koRound > 0 || f.tkoRound > 0; }

TEST(InstantResult, AGapAboveFortyAlwaysEndsInsideTheDistance) {
    // A gap of 45 in each direction, so the rule is checked with either boxer as the stronger.
    for (const auto& sums : {std::pair{300, 345}, std::pair{345, 300}}) {
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            fixture(sums.first, sums.second);
            world::seedRandom(seed);
            fight::instantResult(0);
            const world::Fight& f = fight0();
            ASSERT_TRUE(insideTheDistance(f)) << sums.first << "-" << sums.second << " seed " << seed;
            // The weaker boxer may win as well; only a draw is ruled out, since that needs a gap
            // below 20.
            EXPECT_TRUE(f.winner == kBoxerA || f.winner == kBoxerB);
            const int round = f.koRound > 0 ? f.koRound : f.tkoRound;
            EXPECT_TRUE(round >= 1 && round <= 11) << round;
            EXPECT_EQ(f.pointsA, 0);
            EXPECT_EQ(f.pointsB, 0);
        }
    }
}

// The stored points of a decision: 9 and 8 a round for the winner and the loser, 10 each for a draw,
// three judges.
TEST(InstantResult, DecisionPoints) {
    struct Case {
        int sumA, sumB;
        int16_t rounds;
        int16_t winner;  // kBoxerA, kBoxerB or a draw
        int16_t pointsA, pointsB;
    };
    // Over 12 rounds the winner gets 9 x 12 x 3 = 324 and the loser 8 x 12 x 3 = 288, while a draw
    // gives both 10 x 12 x 3 = 360. The draws use gaps of 5 and 10, as a gap of 20 or more cannot
    // produce one.
    const Case cases[] = {
        {330, 300, 12, kBoxerA, 324, 288}, {300, 330, 12, kBoxerB, 288, 324},
        {300, 305, 12, world::kDrawWinner, 360, 360}, {330, 300, 8, kBoxerA, 216, 192},
        {300, 310, 10, world::kDrawWinner, 300, 300},
    };
    for (const Case& c : cases) {
        bool seen = false;
        // The outcome depends on the seed, so seeds are tried until one gives the wanted winner on
        // points. The fixture is rebuilt for each try because a run overwrites the record.
        for (uint32_t seed = 1; seed < 20000 && !seen; ++seed) {
            fixture(c.sumA, c.sumB, c.rounds);
            world::seedRandom(seed);
            fight::instantResult(0);
            const world::Fight& f = fight0();
            if (f.winner != c.winner || insideTheDistance(f)) continue;
            seen = true;
            EXPECT_EQ(f.pointsA, c.pointsA) << c.sumA << "-" << c.sumB;
            EXPECT_EQ(f.pointsB, c.pointsB) << c.sumA << "-" << c.sumB;
        }
        // Without this a case that never came up would pass with its points unchecked.
        EXPECT_TRUE(seen) << "no decision " << c.sumA << "-" << c.sumB << " won by " << c.winner;
    }
}

// The draws of each path, in order, worked out from a copy of the generator.
TEST(InstantResult, DrawsInTheirOrder) {
    // The gaps 5, 30, 30 and 45 reach each path: the near-even fight, the weighted one with either
    // side stronger, and the certain early finish.
    for (const auto& sums : {std::pair{300, 305}, std::pair{330, 300}, std::pair{300, 330}, std::pair{300, 345}}) {
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            fixture(sums.first, sums.second, 10);
            world::seedRandom(seed);
            // Must be taken after seeding and before instantResult, so that both start from the
            // same state.
            Lookahead ahead;
            const int gap = std::abs(sums.first - sums.second);
            const int16_t fitness = static_cast<int16_t>(ahead.rnd(2) + 1);
            int winner = -1;
            if (gap < 20) {
                winner = ahead.rnd(50) < 25 ? kBoxerA : kBoxerB;
                // This draw is made whoever won the one before, and a 17 replaces that winner with
                // a draw.
                if (ahead.rnd(30) == 17) winner = world::kDrawWinner;
            } else {
                // With a gap of 30, draws 0 to 29 go to the stronger boxer and 30 to 79 to the
                // weaker.
                const bool stronger = ahead.rnd(80) < gap;
                const int strong = sums.first > sums.second ? kBoxerA : kBoxerB;
                winner = stronger ? strong : (strong == kBoxerA ? kBoxerB : kBoxerA);
            }
            int ko = 0, tko = 0, unanimous = 0;
            // Above 40 the short circuit skips rnd(70) altogether, so that path uses one draw
            // fewer. Otherwise 3 draws in 70 end the fight early.
            if (gap > 40 || ahead.rnd(70) < 3) {
                const int s = ahead.rnd(9);
                const int t = ahead.rnd(9) + 1;
                // Both numbers are drawn even when the fight is a draw, but then no round is
                // stored. An s of 7 or 8 means a knock-out, anything lower a stoppage, in round 1
                // to 9.
                if (winner != world::kDrawWinner) (s > 6 ? ko : tko) = t;
            } else {
                unanimous = ahead.rnd(9) > 6;
                // A decision with a winner uses two more draws, whose values are not checked here;
                // a drawn fight does not make them.
                if (winner != world::kDrawWinner) ahead.raw(), ahead.raw();
            }

            fight::instantResult(0);
            const world::Fight& f = fight0();
            ASSERT_EQ(f.winner, winner) << "seed " << seed;
            EXPECT_EQ(world::boxer(kBoxerA).fitness, fitness);
            EXPECT_EQ(f.koRound, ko);
            EXPECT_EQ(f.tkoRound, tko);
            EXPECT_EQ(f.unanimous, unanimous);
            // Equal end states catch an added or missing draw even when it changes no stored
            // field.
            EXPECT_EQ(world::randomState(), ahead.state) << "seed " << seed;
        }
    }
}

TEST(InstantResult, ReleasesTheBoxersBookingAndClearsAnOldResult) {
    world::Fight& f = world::career.fights[0];
    bool decided = false;
    for (uint32_t seed = 1; seed < 2000 && !decided; ++seed) {
        fixture(330, 300);
        // Set after the fixture, which would otherwise be free to overwrite them. Both rounds
        // start above 0, so a run that cleared only one could leave a fight with two endings.
        f.koRound = 4, f.tkoRound = 7, f.pointsA = 99, f.pointsB = 98;
        world::seedRandom(seed);
        fight::instantResult(0);
        EXPECT_EQ(world::career.fightBooked[2], 0);
        const int16_t fitness = world::boxer(kBoxerA).fitness;
        EXPECT_TRUE(fitness == 1 || fitness == 2);
        // Only a decision must clear both rounds, so the loop goes on until one has been seen.
        if (f.koRound == 0 && f.tkoRound == 0) decided = true;
        EXPECT_FALSE(f.koRound > 0 && f.tkoRound > 0);
    }
    EXPECT_TRUE(decided);
}

// A drawn fight that the draws would stop inside the distance stays a draw on the cards.
TEST(InstantResult, ADrawIsNeverAStoppage) {
    int draws = 0;
    for (uint32_t seed = 1; seed < 200000 && draws < 3; ++seed) {
        fixture(300, 300);
        world::seedRandom(seed);
        Lookahead ahead;
        // Skips the fitness draw and the choice of winner, which come before the draw test at a
        // gap of 0.
        ahead.raw();
        ahead.raw();
        // About 1 seed in 700 passes both tests (1 in 30 times 3 in 70), hence the high seed limit
        // for just three fights.
        if (ahead.rnd(30) != 17 || ahead.rnd(70) >= 3) continue;
        ++draws;
        fight::instantResult(0);
        const world::Fight& f = fight0();
        EXPECT_EQ(f.winner, world::kDrawWinner);
        EXPECT_EQ(f.koRound, 0);
        EXPECT_EQ(f.tkoRound, 0);
        EXPECT_EQ(f.pointsA, 360);
        EXPECT_EQ(f.pointsB, 360);
    }
    EXPECT_EQ(draws, 3);
}

TEST(InstantResult, IgnoresARecordWithoutTwoBoxers) {
    fixture(300, 300);
    world::career.fights[0].boxerB = -1;
    const uint32_t before = world::randomState();
    fight::instantResult(0);
    // The indexes just below and just past the valid range must return without a draw, as must the
    // record lacking boxerB.
    fight::instantResult(-1);
    fight::instantResult(world::kFightCount);
    EXPECT_EQ(world::randomState(), before);
    EXPECT_EQ(world::career.fights[0].winner, -1);
}

}  // namespace
