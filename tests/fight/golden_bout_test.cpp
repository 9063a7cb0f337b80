// Whole bouts through the frame function: the same seed, boxers, pace and orders give the same bout,
// pinned by a digest of the per-round statistics, the cards and the result.
#include <gtest/gtest.h>

#include <utility>

#include "bout_fixture.h"
#include "fight/bout_runner.h"

namespace {

using namespace fight_test;

// Plays whole bouts from fixed seeds and checks them both against pinned digests and against rules
// that any bout must keep. Bouts are prepared by makeFixture, then seedRandom, then playBout on
// fight record 0. The results stay in the shared globals fight::bout and world::career, which the
// next fixture and bout reuse, so whatever is needed must be read or copied before playing again.
struct GoldenBout {
    const char* what;
    FixtureOptions fixture;
    fight::BoutOptions options;
    uint32_t seed;
    uint64_t digest;
};

FixtureOptions weakPunchers(int16_t rounds) {
    FixtureOptions o;
    o.rounds = rounds;
    o.punchSkill = 3;
    o.moraleA = o.moraleB = 0;
    return o;
}

// The four orders are plain ints, so swapped arguments still compile and quietly play another
// bout: options(2, 1, 2, 1) is pace 2, style 1, guard 2, corner 1.
fight::BoutOptions options(int pace, int style, int guard, int corner) {
    fight::BoutOptions o;
    o.pace = pace;
    o.styleOrder = style;
    o.guardOrder = guard;
    o.cornerOrder = corner;
    return o;
}

FixtureOptions mismatch() {
    FixtureOptions o;
    o.skillA = 70;
    o.skillB = 30;
    o.rounds = 10;
    return o;
}

// Knock-outs both ways, a stoppage on cuts, a decision; every pace and order.
const GoldenBout kBouts[] = {
    {"even, pace 1: B by knock-out in round 5", {}, options(1, 0, 0, 0), 3, 0x5d977876df900787ull},
    {"even, pace 2: A by knock-out in round 6", {}, options(2, 1, 2, 1), 2, 0x0fa92a05011e72e8ull},
    {"even, pace 3: B on cuts in round 6", {}, options(3, 2, 1, 0), 4, 0x6cd706e16612cecfull},
    {"mismatch: A by knock-out in round 7", mismatch(), options(1, 0, 1, 2), 4,
     0x8eda22af5935a1d3ull},
    {"weak punchers: B on points after 8", weakPunchers(8), options(1, 0, 2, 1), 5,
     0xd6810e59be2a98beull},
};

// Seeding comes after the fixture so that the bout starts from exactly g.seed, whatever the setup
// did with the generator.
fight::BoutOutcome play(const GoldenBout& g) {
    makeFixture(g.fixture);
    world::seedRandom(g.seed);
    return fight::playBout(0, g.options);
}

TEST(GoldenBout, SameInputsGiveTheSameBout) {
    for (const GoldenBout& g : kBouts) {
        const fight::BoutOutcome out = play(g);
        ASSERT_TRUE(out.finished) << g.what;
        const uint64_t digest = fight::boutDigest();
        EXPECT_EQ(digest, g.digest) << g.what << std::hex << ": 0x" << digest;
        // The second run shows up state that the fixture and the seed fail to reset. It is
        // compared with the first run's digest, not the pinned one, so it still tells something
        // when the pinned value no longer matches.
        play(g);
        EXPECT_EQ(fight::boutDigest(), digest) << g.what << ", played again";
    }
}

TEST(GoldenBout, DecisionGoesTheDistanceAndIsBooked) {
    // Picked by position: this must stay the weak punchers' row, the one that ends on points after
    // 8 rounds.
    const GoldenBout& g = kBouts[4];
    const fight::BoutOutcome out = play(g);
    const world::Fight& f = world::career.fights[0];
    EXPECT_EQ(out.roundsBegun, 8);
    // One past the last round's index, 7, because the distance was completed.
    EXPECT_EQ(fight::bout.roundIndex, 8);
    EXPECT_EQ(f.koRound, 0);
    EXPECT_EQ(f.tkoRound, 0);
    // Each total adds 24 entries, three cards for each of 8 rounds, and must equal the points
    // stored in the fight record.
    int a = 0, b = 0;
    for (int r = 0; r < 8; ++r)
        for (int j = 0; j < 3; ++j) a += fight::bout.cardA[r][j], b += fight::bout.cardB[r][j];
    EXPECT_EQ(f.pointsA, a);
    EXPECT_EQ(f.pointsB, b);
    EXPECT_EQ(f.winner, a > b ? kBoxerA : kBoxerB);
    // The result screen's booking ran once.
    EXPECT_EQ(world::boxer(kBoxerA).wins + world::boxer(kBoxerA).losses, 1);
    EXPECT_EQ(world::career.manager.careerWins + world::career.manager.careerLosses, 1);
}

TEST(GoldenBout, EveryBoutEndsWithAResult) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        for (int pace : {1, 3}) {
            FixtureOptions o;
            // Seeds 1, 2 and 3 give 10, 12 and 8 rounds, and the pattern repeats.
            o.rounds = static_cast<int16_t>(8 + 2 * (seed % 3));
            makeFixture(o);
            world::seedRandom(seed);
            const fight::BoutOutcome out = fight::playBout(0, options(pace, 0, seed % 3, seed % 3));
            const world::Fight& f = world::career.fights[0];
            ASSERT_TRUE(out.finished) << "seed " << seed;
            EXPECT_NE(f.winner, -1) << "seed " << seed;
            EXPECT_LE(out.roundsBegun, o.rounds);
            // Tested with > 0 because a stoppage leaves koRound at -1, which must not count as a
            // knock-out.
            const bool inside = f.koRound > 0 || f.tkoRound > 0;
            // A finish in the last round has begun every round, so only roundIndex reveals it:
            // stopped in round 8 of 8, roundsBegun is 8 but roundIndex is still 7.
            EXPECT_EQ(inside, out.roundsBegun < o.rounds || fight::bout.roundIndex < o.rounds)
                << "seed " << seed;
            if (f.koRound > 0) {
                EXPECT_EQ(f.koRound, out.roundsBegun);
            }
            if (f.tkoRound > 0) {
                EXPECT_EQ(f.tkoRound, out.roundsBegun);
                EXPECT_EQ(f.koRound, -1);
            }
            for (int k = 0; k < 4; ++k) EXPECT_LE(fight::bout.injuries[k], 99);
            EXPECT_GE(world::boxer(kBoxerA).fitness, 1);
            EXPECT_LE(world::boxer(kBoxerA).fitness, 10);
        }
    }
}

// A wide net under the simulation's speed work: bouts of four match-ups at every pace and guard, with
// the style and corner orders turning with the seed, folded into one digest. Any change to a draw,
// a position or a pool anywhere in these bouts changes it.
TEST(GoldenBout, ManyBoutsFoldIntoOneDigest) {
    FixtureOptions strongB = mismatch();
    std::swap(strongB.skillA, strongB.skillB);
    const FixtureOptions fixtures[] = {FixtureOptions{}, mismatch(), strongB, weakPunchers(12)};
    uint64_t h = 1469598103934665603ull;
    // Takes the eight bytes from the lowest up and multiplies after each, so the order of the
    // folded values matters as well as the values. The product wraps at 64 bits.
    auto fold = [&h](uint64_t v) {
        for (int b = 0; b < 8; ++b) h = (h ^ ((v >> (8 * b)) & 0xffu)) * 1099511628211ull;
    };
    for (const FixtureOptions& fixture : fixtures)
        for (int pace = 1; pace <= 3; ++pace)
            for (int guard = 0; guard <= 2; ++guard)
                for (uint32_t seed = 1; seed <= 4; ++seed) {
                    makeFixture(fixture);
                    // pace * 3 + guard runs from 3 to 11, less than the step of 7919, so the 36
                    // bouts of a match-up all get different seeds. Seed 2, pace 3, guard 1 gives
                    // 15848. The four match-ups share the same seeds.
                    world::seedRandom(seed * 7919u + static_cast<uint32_t>(pace * 3 + guard));
                    const int order = static_cast<int>(seed % 3);
                    const fight::BoutOutcome out = fight::playBout(0, options(pace, order, guard, 2 - order));
                    ASSERT_TRUE(out.finished);
                    fold(fight::boutDigest());
                    fold(out.frames);
                    // Scaling before the cut to an integer keeps sixteenths of a position, so
                    // 100.3 folds as 1604; stamina below keeps 1/1024.
                    fold(static_cast<uint64_t>(fight::bout.fighters[0].x * 16.0f));
                    fold(static_cast<uint64_t>(fight::bout.fighters[1].stamina * 1024.0f));
                }
    // One value covers all 144 bouts, so a mismatch does not tell which bout changed.
    EXPECT_EQ(h, 0x769072616e49acb2ull) << std::hex << "0x" << h;
}

}  // namespace
