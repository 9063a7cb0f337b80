// Booking the result into the boxers, the rankings and the manager.
#include <gtest/gtest.h>

#include "bout_fixture.h"
#include "fight/booking.h"

namespace {

using namespace fight_test;

struct Ranks {
    int16_t a, b;
};

// Only the outcome of fight 0 is written here; nothing reaches the boxers until recordResult runs.
// With both rounds left at 0 the fight counts as won on points.
void fought(int16_t winner, int16_t koRound = 0, int16_t tkoRound = 0) {
    world::Fight& f = world::career.fights[0];
    f.winner = winner;
    f.koRound = koRound;
    f.tkoRound = tkoRound;
}

int16_t rankOf(int b) { return world::boxer(b).rank; }

// The ranks of the category stay a permutation of 1..30.
void expectPermutation() {
    // Index 0 stays unused, so a rank serves directly as its own index.
    bool seen[kRanked + 1] = {};
    for (int i = 0; i < kRanked; ++i) {
        const int r = rankOf(i);
        // The range is asserted before r indexes seen, since a rank outside 1..30 would read past
        // the array. ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(r >= 1 && r <= kRanked) << "boxer " << i;
        EXPECT_FALSE(seen[r]) << "rank " << r << " twice";
        seen[r] = true;
    }
}

TEST(Booking, RankingMovesOfAWin) {
    struct Case {
        Ranks before;
        bool title;
    };
    // From 5 against the champion, a climb of 2 gives 3, then the title exchange leaves A on 1 and
    // B on 3. From 2 each climb would reach 1 or beyond, so A stays. A reigning champion draws no
    // climb at all. The last two cases can land exactly on the opponent's rank.
    const Case cases[] = {{{11, 21}, false}, {{3, 21}, false}, {{2, 21}, false}, {{5, 1}, true},
                          {{1, 4}, false},   {{30, 12}, false}, {{11, 9}, false}, {{12, 11}, false}};
    for (const Case& c : cases) {
        FixtureOptions o;
        o.rankA = c.before.a;
        o.rankB = c.before.b;
        makeFixture(o);
        fought(kBoxerA);
        Lookahead ahead;
        // These draws come before the climb, so they must be skipped for the lookahead to predict
        // the right number.
        for (int k = 0; k < 7; ++k) ahead.raw();  // the winner's seven potentials
        int16_t a = c.before.a, b = c.before.b;
        // A ranked winner climbs one to three places, never onto 1.
        const int climb = a > 1 ? ahead.rnd(3) + 1 : 0;
        // A climb that is refused has still used its draw. From 3, a climb of 1 gives 2, while 2
        // or 3 leaves the boxer on 3.
        if (a - climb > 1) {
            const int16_t target = static_cast<int16_t>(a - climb);
            // The opponent takes A's old rank, so this has to happen before a is overwritten.
            if (b == target) b = a;
            a = target;
        }
        if (b == 1) {  // the champion beaten: the title, and the champion takes the winner's place
            b = a;
            a = 1;
        }
        fight::recordResult();
        EXPECT_EQ(rankOf(kBoxerA), a) << "from " << c.before.a << " against " << c.before.b;
        EXPECT_EQ(rankOf(kBoxerB), b) << "from " << c.before.a << " against " << c.before.b;
        EXPECT_EQ(world::career.manager.titlesWon, c.title ? 1 : 0);
        // Equal states show that booking used exactly the predicted draws, which matching ranks
        // alone would not prove.
        EXPECT_EQ(world::randomState(), ahead.state);
        expectPermutation();
    }
}

// Here B wins, and no potentials are skipped first: the opponent's win takes no growth draws, so
// the climb is the first number.
TEST(Booking, RankingMovesOfALoss) {
    struct Case {
        Ranks before;
        bool titleLost;
    };
    // From 28 against 29, a climb of 1 exchanges the two; A on 29 then falls to 30 with a fall of
    // 1 and stays on 29 with 2 or 3. Against the champion (11, 1) neither climb nor fall is drawn
    // and both ranks stay.
    const Case cases[] = {{{11, 21}, false}, {{11, 3}, false}, {{11, 1}, false},
                          {{1, 4}, true},    {{28, 29}, false}, {{12, 13}, false},
                          {{29, 30}, false}};
    for (const Case& c : cases) {
        FixtureOptions o;
        o.rankA = c.before.a;
        o.rankB = c.before.b;
        makeFixture(o);
        fought(kBoxerB);
        Lookahead ahead;
        int16_t a = c.before.a, b = c.before.b;
        const int climb = b > 1 ? ahead.rnd(3) + 1 : 0;
        if (b - climb > 1) {
            const int16_t target = static_cast<int16_t>(b - climb);
            if (a == target) a = b;  // the two exchange places
            b = target;
        }
        // A climb never ends on 1, so a is 1 here only if A came in as champion. From 1 against 4
        // with a climb of 2, B reaches 2, then A gets 2 and B gets 1.
        if (a == 1) {  // the title passes; the old champion takes the winner's place
            a = b;
            b = 1;
        }
        // The loser falls one to three places, unless the winner is now the champion.
        if (b > 1) {
            const int fall = ahead.rnd(3) + 1;
            // The fall is drawn before this limit is tested, so one past 30 costs a number but
            // moves nobody: 29 + 3 = 32 leaves A on 29.
            if (a + fall <= kRanked) a = static_cast<int16_t>(a + fall);
        }
        fight::recordResult();
        EXPECT_EQ(rankOf(kBoxerA), a) << "from " << c.before.a << " against " << c.before.b;
        EXPECT_EQ(rankOf(kBoxerB), b) << "from " << c.before.a << " against " << c.before.b;
        EXPECT_EQ(world::career.manager.titlesLost, c.titleLost ? 1 : 0);
        EXPECT_EQ(world::randomState(), ahead.state);
        expectPermutation();
    }
}

TEST(Booking, RecordsAndTheManagersForm) {
    struct Case {
        int16_t winner, koRound, tkoRound;
        int winsA, lossesA, drawsA, winsB, lossesB, drawsB, koA, koB;
        // The value expected at the end of recentResults, seen from boxer A: 1 for a win, 2 for a
        // loss, 3 for a draw.
        int16_t recent;
    };
    // A stoppage writes koRound -1: only a knock-out by the count adds to koWins.
    const Case cases[] = {
        {kBoxerA, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1},
        {kBoxerA, 3, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1},
        {kBoxerA, -1, 4, 1, 0, 0, 0, 1, 0, 0, 0, 1},
        {kBoxerB, 5, 0, 0, 1, 0, 1, 0, 0, 0, 1, 2},
        {world::kDrawWinner, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 3},
    };
    for (const Case& c : cases) {
        makeFixture();
        // All ten places are filled so that the shift shows: the oldest result drops off the front
        // and the new one goes in last.
        world::career.recentResults = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1};
        world::career.selectedBoxer = kBoxerA;
        fought(c.winner, c.koRound, c.tkoRound);
        fight::recordResult();
        const world::Boxer& a = world::boxer(kBoxerA);
        const world::Boxer& b = world::boxer(kBoxerB);
        EXPECT_EQ(a.wins, c.winsA);
        EXPECT_EQ(a.losses, c.lossesA);
        EXPECT_EQ(a.draws, c.drawsA);
        EXPECT_EQ(b.wins, c.winsB);
        EXPECT_EQ(b.losses, c.lossesB);
        EXPECT_EQ(b.draws, c.drawsB);
        EXPECT_EQ(a.koWins, c.koA);
        EXPECT_EQ(b.koWins, c.koB);
        const world::Manager& m = world::career.manager;
        // The manager's counts equal those of boxer A, who belongs to the player's stable.
        EXPECT_EQ(m.careerWins, c.winsA);
        EXPECT_EQ(m.careerLosses, c.lossesA);
        EXPECT_EQ(m.careerDraws, c.drawsA);
        EXPECT_EQ(world::career.recentResults,
                  (std::array<int16_t, 10>{2, 3, 1, 2, 3, 1, 2, 3, 1, c.recent}));
        EXPECT_EQ(world::career.selectedBoxer, -1);
    }
}

TEST(Booking, WinnerPotentialsGrowAndStayBelow100) {
    makeFixture();
    // 99 must not move, while 98 may still reach 99, so both sides of the limit are covered.
    world::boxer(kBoxerA).potential = {99, 60, 60, 60, 60, 60, 98};
    fought(kBoxerA);
    Lookahead ahead;
    int grow[7];
    // One draw per potential, including the first, which is already full; leaving that one out
    // would shift the growth of the other six.
    for (int& g : grow) g = ahead.rnd(2);
    fight::recordResult();
    const auto& p = world::boxer(kBoxerA).potential;
    EXPECT_EQ(p[0], 99);
    for (int k = 1; k < 6; ++k) EXPECT_EQ(p[k], 60 + grow[k]);
    EXPECT_EQ(p[6], 98 + grow[6]);
    EXPECT_EQ(world::boxer(kBoxerB).potential[0], 60);  // the loser's do not
}

TEST(Booking, BooksAFightOnceEvenWhenTheResultScreenIsBuiltAgain) {
    makeFixture();
    fought(kBoxerA, 2);
    fight::recordResult();
    const world::CareerState once = world::career;
    const uint32_t state = world::randomState();
    // Neither the records, A's rank nor the random state may change on this second call.
    fight::recordResult();  // the rebuild key on the result screen
    EXPECT_EQ(world::boxer(kBoxerA).wins, 1);
    EXPECT_EQ(world::career.manager.careerWins, 1);
    EXPECT_EQ(world::boxer(kBoxerA).rank, once.boxers[kBoxerA].rank);
    EXPECT_EQ(world::randomState(), state);
    // Clearing the mark is what lets fight 0 be booked again below; with it still set, the second
    // result would be passed over.
    fight::bout.bookedFight = -1;  // the purse collected
    // The next fight is booked again, even in the same record (a new world reuses records).
    fought(kBoxerB);
    fight::recordResult();
    EXPECT_EQ(world::boxer(kBoxerA).losses, 1);
}

TEST(Booking, ResultPictureFollowsTheOutcome) {
    makeFixture();
    // Before an outcome is set the name is an empty string, not a null pointer.
    EXPECT_STREQ(fight::resultPicture(), "");
    fought(world::kDrawWinner);
    EXPECT_STREQ(fight::resultPicture(), "gfx\\DRAW.jpg");
    fought(kBoxerA);
    EXPECT_STREQ(fight::resultPicture(), "gfx\\VICTORY.jpg");
    fought(kBoxerB);
    // The picture takes the side of the player's boxer, so a win for B shows the defeat.
    EXPECT_STREQ(fight::resultPicture(), "gfx\\LOST.jpg");
}

}  // namespace
