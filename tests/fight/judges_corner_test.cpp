// The judges' cards, the points decision and the corner between rounds.
#include <gtest/gtest.h>

#include "bout_fixture.h"
#include "fight/simulation.h"

namespace {

using fight::bout;
using fight::fighter;
using namespace fight_test;

struct Activity {
    int16_t hits, misses, knockdowns;
};

TEST(Judges, CardsFollowTheActivityScores) {
    struct Case {
        const char* what;
        Activity b, a;  // fighter 0 (boxerB) and fighter 1 (boxerA)
        int cardA, cardB;  // 0, 0: each judge draws
    };
    // Activity: trunc(3.2 x hits + 1.5 x misses), plus 75 for every knock-down of the other.
    const Case cases[] = {
        {"nothing happened", {0, 0, 0}, {0, 0, 0}, 10, 10},
        {"gap 9", {0, 0, 0}, {0, 6, 0}, 10, 10},
        {"gap 10: each judge's call", {0, 0, 0}, {0, 7, 0}, 0, 0},
        {"15 and 0: each judge's call", {0, 10, 0}, {0, 0, 0}, 0, 0},
        {"gap 19", {0, 0, 0}, {5, 2, 0}, 0, 0},
        {"gap 20", {0, 0, 0}, {5, 3, 0}, 10, 9},
        {"gap 34", {5, 12, 0}, {0, 0, 0}, 9, 10},
        {"gap 35", {10, 2, 0}, {0, 0, 0}, 8, 10},
        {"A busier by 35", {0, 0, 0}, {10, 2, 0}, 10, 8},
        {"a knock-down of B is worth 75", {5, 5, 1}, {5, 5, 0}, 10, 8},
        {"a knock-down of A is worth 75", {5, 5, 0}, {5, 5, 1}, 8, 10},
        {"a knock-down against 20 hits: 75 to 64", {20, 0, 1}, {0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        makeFixture();
        bout.roundIndex = 4;
        bout.roundStats[0][4] = {c.b.misses, c.b.hits, c.b.knockdowns};
        bout.roundStats[1][4] = {c.a.misses, c.a.hits, c.a.knockdowns};
        Lookahead ahead;
        Lookahead judgesDraws = ahead;
        const int drawsPerJudge = c.cardA == 0 || (c.cardA == 10 && c.cardB == 10) ? 1 : 0;
        for (int k = 0; k < 3 * drawsPerJudge; ++k) judgesDraws.raw();
        fight::scoreRound();
        // Every judge draws when the scores are less than 20 apart, and only then.
        EXPECT_EQ(world::randomState(), judgesDraws.state) << c.what;
        for (int j = 0; j < 3; ++j) {
            if (c.cardA == 0) {
                // The player's boxer takes such a round 7 times in 11.
                const bool bWins = ahead.rnd(11) <= 3;
                EXPECT_EQ(bout.cardA[4][j], bWins ? 9 : 10) << c.what << ", judge " << j;
                EXPECT_EQ(bout.cardB[4][j], bWins ? 10 : 9) << c.what << ", judge " << j;
            } else {
                EXPECT_EQ(bout.cardA[4][j], c.cardA) << c.what << ", judge " << j;
                EXPECT_EQ(bout.cardB[4][j], c.cardB) << c.what << ", judge " << j;
            }
        }
    }
}

TEST(Judges, CloseRoundsCanSplitTheJudges) {
    // Over many seeds the three judges of a round with scores 15 and 0 disagree at times.
    int splits = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        makeFixture();
        world::seedRandom(seed);
        bout.roundStats[0][0] = {10, 0, 0};
        fight::scoreRound();
        const int aRounds = (bout.cardA[0][0] == 10) + (bout.cardA[0][1] == 10) + (bout.cardA[0][2] == 10);
        splits += aRounds == 1 || aRounds == 2;
    }
    EXPECT_GT(splits, 20);
}

TEST(Judges, PointsDecision) {
    struct Case {
        int16_t rounds;
        int gap;  // pointsA - pointsB
        int16_t winner;
        uint8_t unanimous;
    };
    // Below 8 a draw, stored as ten points from every judge in every round; 8..10 split; 11 on
    // unanimous.
    const Case cases[] = {
        {12, 0, world::kDrawWinner, 0}, {12, 7, world::kDrawWinner, 0}, {12, -7, world::kDrawWinner, 0},
        {12, 8, kBoxerA, 0},            {12, 10, kBoxerA, 0},           {12, 11, kBoxerA, 1},
        {12, -8, kBoxerB, 0},           {12, -11, kBoxerB, 1},          {8, 3, world::kDrawWinner, 0},
        {8, 20, kBoxerA, 1},
    };
    for (const Case& c : cases) {
        FixtureOptions o;
        o.rounds = c.rounds;
        makeFixture(o);
        world::career.fights[0].unanimous = 7;  // whatever an earlier fight left
        bout.roundIndex = c.rounds;
        for (int r = 0; r < c.rounds; ++r)
            for (int j = 0; j < 3; ++j) bout.cardA[r][j] = bout.cardB[r][j] = 10;
        // Take one point per judge and round from the side that loses the gap.
        int16_t(*loser)[3] = c.gap > 0 ? bout.cardB : bout.cardA;
        for (int k = 0; k < (c.gap > 0 ? c.gap : -c.gap); ++k) loser[k / 3][k % 3] = 9;
        fight::pointsDecision();
        const world::Fight& f = world::career.fights[0];
        EXPECT_EQ(f.winner, c.winner) << "gap " << c.gap;
        if (c.winner == world::kDrawWinner) {
            EXPECT_EQ(f.pointsA, 30 * c.rounds);
            EXPECT_EQ(f.pointsB, 30 * c.rounds);
        } else {
            EXPECT_EQ(f.pointsA - f.pointsB, c.gap);
            EXPECT_EQ(f.unanimous, c.unanimous) << "gap " << c.gap;
        }
    }
}

// Pools of a fixture boxer with every skill 50: 100 full, 50 half.
constexpr float kFull = 100;

void tiredFighters() {
    makeFixture();
    bout.roundIndex = 3;
    for (int i : {0, 1}) fighter(i).punch = fighter(i).health = fighter(i).stamina = 10;
    bout.injuries = {10, 20, 30, 97};
    world::boxer(kBoxerA).fitness = 8;
    world::boxer(kBoxerA).morale = 5;
}

bool between(float v, float low, float high) { return v >= low && v <= high; }

TEST(Corner, TheThreeOrders) {
    struct Case {
        int16_t order;
        int injuryLow, injuryHigh;  // added to each injury
        int16_t fitness, morale;
        float punchLow, punchHigh, staminaLow, staminaHigh;  // fighter 1 after the refill
    };
    const Case cases[] = {
        {0, 1, 3, 9, 5, 10 + kFull / 8, 10 + kFull / 4, 10 + kFull / 4, 10 + kFull / 4},
        {1, 1, 6, 10, 5, 10 + kFull / 6, 10 + kFull / 2, 10 + kFull / 4, 10 + kFull / 2},
        {2, 0, 0, 8, 6, 10, 10, 10, 10},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            tiredFighters();
            world::seedRandom(seed);
            bout.cornerOrder = c.order;
            bout.fightSpeed = 6;
            fight::cornerWork();
            EXPECT_EQ(bout.fightSpeed, 3);
            const int16_t before[4] = {10, 20, 30, 97};
            for (int k = 0; k < 4; ++k) {
                const int grown = bout.injuries[k] - before[k];
                if (before[k] + c.injuryLow >= 99) {
                    EXPECT_EQ(bout.injuries[k], 99) << "order " << c.order;  // capped
                } else {
                    EXPECT_GE(grown, c.injuryLow) << "order " << c.order;
                    EXPECT_LE(grown, c.injuryHigh) << "order " << c.order;
                }
            }
            EXPECT_EQ(world::boxer(kBoxerA).fitness, c.fitness) << "order " << c.order;
            EXPECT_EQ(world::boxer(kBoxerA).morale, c.morale) << "order " << c.order;
            EXPECT_TRUE(between(fighter(1).punch, c.punchLow, c.punchHigh)) << fighter(1).punch;
            EXPECT_TRUE(between(fighter(1).health, c.punchLow, c.punchHigh)) << fighter(1).health;
            EXPECT_TRUE(between(fighter(1).stamina, c.staminaLow, c.staminaHigh));
            // The opponent's corner refills whatever the order.
            EXPECT_TRUE(between(fighter(0).punch, 10 + kFull / 7, 10 + kFull / 3));
            EXPECT_TRUE(between(fighter(0).stamina, 10 + kFull / 4, 10 + kFull / 3));
        }
    }
}

TEST(Corner, CapsOnFitnessAndMorale) {
    struct Case {
        int16_t order, fitness, morale, fitnessAfter, moraleAfter;
    };
    // The careful corner gives fitness up to 9, the hard one up to 10; the talk morale up to 10.
    const Case cases[] = {{0, 10, 5, 9, 5}, {1, 9, 5, 10, 5}, {1, 10, 5, 10, 5}, {2, 8, 10, 8, 10},
                          {2, 8, 11, 8, 10}};
    for (const Case& c : cases) {
        tiredFighters();
        bout.cornerOrder = c.order;
        world::boxer(kBoxerA).fitness = c.fitness;
        world::boxer(kBoxerA).morale = c.morale;
        fight::cornerWork();
        EXPECT_EQ(world::boxer(kBoxerA).fitness, c.fitnessAfter) << "order " << c.order;
        EXPECT_EQ(world::boxer(kBoxerA).morale, c.moraleAfter) << "order " << c.order;
    }
}

TEST(Corner, BeforeTheFirstRoundThePoolsAreFullAndNothingIsRefilled) {
    makeFixture();
    bout.roundIndex = 0;
    bout.cornerOrder = 2;  // draws nothing of its own
    const uint32_t state = world::randomState();
    fight::cornerWork();
    for (int i : {0, 1}) {
        EXPECT_EQ(fighter(i).punch, kFull);
        EXPECT_EQ(fighter(i).health, kFull);
        EXPECT_EQ(fighter(i).stamina, kFull);
    }
    EXPECT_EQ(world::randomState(), state);  // a refill draws only when it happens
    EXPECT_EQ(world::boxer(kBoxerA).morale, 6);  // but the order acts before round 1 too
}

}  // namespace
