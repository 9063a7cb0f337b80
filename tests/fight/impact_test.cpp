// Punches at their impact frame, knock-downs, the referee's stoppages and getting up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bout_fixture.h"
#include "fight/fight_sound.h"
#include "fight/simulation.h"

namespace {

using fight::Action;
using fight::bout;
using fight::FightSound;
using fight::fighter;
using namespace fight_test;

constexpr int16_t kImpact[2] = {23, 30};  // the short punch's impact frame of each fighter

std::vector<FightSound> sounds;
void recordSound(FightSound s) { sounds.push_back(s); }

// Fighter `a` punches fighter 1 - a, standing `distance` apart on the x axis.
void setUpPunch(int a, int distance, float punch, float health) {
    makeFixture();
    fight::Fighter& attacker = fighter(a);
    fight::Fighter& defender = fighter(1 - a);
    attacker.x = 100, attacker.y = 100;
    attacker.action = Action::punching;
    attacker.frame = kImpact[a];
    attacker.punch = punch;
    defender.x = static_cast<float>(100 + distance), defender.y = 100;
    defender.action = Action::idle;
    defender.frame = a == 0 ? 49 : 46;
    defender.health = health;
}

// The draws of a landed punch, in order: the hit threshold, the damage, the lucky punch, the
// commentary; for fighter 0 the injury, its growth and the fitness; then the knock-down.
struct LandedDraws {
    int threshold, damageRaw, lucky, comment, knockDown;
    explicit LandedDraws(Lookahead ahead, int a) {
        threshold = ahead.rnd(125);
        damageRaw = ahead.raw();
        lucky = ahead.rnd(60);
        comment = ahead.rnd(3);
        if (a == 0) ahead.raw(), ahead.raw(), ahead.raw();
        knockDown = ahead.rnd(120);
    }
    float damage(float punch) const {
        float p = static_cast<float>(damageRaw) * punch / 2000000.0f;
        return lucky == 27 ? p + 5.0f : p;
    }
};

TEST(Impact, DistanceDecidesHitsAndMisses) {
    struct Case {
        int distance, hits, misses;
    };
    // Within 100 the punch is judged as a hit, and from 90 on also as a miss.
    const Case cases[] = {{60, 1, 0}, {89, 1, 0}, {90, 1, 1}, {99, 1, 1}, {100, 0, 1}, {140, 0, 1}};
    for (int a : {0, 1}) {
        for (const Case& c : cases) {
            setUpPunch(a, c.distance, 500, 1000);  // a punch of 500 always lands
            seedWhere([a](Lookahead l) { return LandedDraws(l, a).knockDown >= 3; });
            const float before = fighter(1 - a).health;
            fight::resolveImpact(a);
            const fight::RoundStats& s = bout.roundStats[a][0];
            EXPECT_EQ(s.hits, c.hits) << "fighter " << a << " from " << c.distance;
            EXPECT_EQ(s.misses, c.misses) << "fighter " << a << " from " << c.distance;
            EXPECT_EQ(fighter(1 - a).health < before, c.hits == 1);
            EXPECT_EQ(fighter(1 - a).action, Action::idle);
        }
    }
}

TEST(Impact, GuardAndMoraleDecideWhetherAPunchLands) {
    struct Case {
        int a;
        int16_t morale;
        int16_t guard;
        float punch;
        bool lands;  // whatever the draw
    };
    // A punch lands when punch + 3 beats rnd(125) - 5 x morale - category (5 here), plus 25 x the
    // player's guard order for the opponent's punches.
    const Case cases[] = {
        {1, 0, 0, 150, true},   // above every threshold
        {1, -30, 0, 1, false},  // every threshold at least 145
        {0, 0, 0, 125, true},
        {0, 0, 2, 40, false},   // the tight guard lifts the thresholds to 45..169
        {1, 0, 2, 125, true},   // and does nothing for the player's own punches
        {0, 30, 0, 1, true},    // high morale lands anything
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
            setUpPunch(c.a, 50, c.punch, 1000);
            world::boxer(c.a == 0 ? kBoxerB : kBoxerA).morale = c.morale;
            bout.guardOrder = c.guard;
            world::seedRandom(seed);
            fight::resolveImpact(c.a);
            EXPECT_EQ(bout.roundStats[c.a][0].hits == 1, c.lands)
                << "fighter " << c.a << ", morale " << c.morale << ", guard " << c.guard;
        }
    }
}

TEST(Impact, HitSoundsFollowTheDamage) {
    struct Case {
        float low, high;
        std::vector<FightSound> played;
    };
    // Between 1 and 2, and between 4 and 5, two sounds play.
    const std::vector<Case> cases = {
        {0.0f, 0.99f, {FightSound::Hit1}},
        {1.01f, 1.99f, {FightSound::Hit1, FightSound::Hit2}},
        {2.01f, 3.99f, {FightSound::Hit2}},
        {4.01f, 4.99f, {FightSound::Hit2, FightSound::Hit3}},
        {5.01f, 20.0f, {FightSound::Hit3}},
    };
    fight::soundHook = recordSound;
    for (const Case& c : cases) {
        setUpPunch(1, 50, 400, 1000);
        seedWhere([&c](Lookahead l) {
            const LandedDraws d(l, 1);
            const float p = d.damage(400);
            return p >= c.low && p <= c.high && d.knockDown >= 3;
        });
        sounds.clear();
        fight::resolveImpact(1);
        EXPECT_EQ(sounds, c.played) << "damage in " << c.low << ".." << c.high;
    }
    fight::soundHook = nullptr;
}

TEST(Impact, BelowThreeHealthGoesDownAndLosesThreeTimesTheDamage) {
    for (int a : {0, 1}) {
        setUpPunch(a, 50, 100, 2.5f);
        seedWhere([a](Lookahead l) { return LandedDraws(l, a).knockDown >= 3; });  // not by chance
        const LandedDraws draws{Lookahead(), a};
        const float damage = draws.damage(100);
        fight::resolveImpact(a);
        const int d = 1 - a;
        EXPECT_EQ(fighter(d).action, Action::down) << "attacker " << a;
        EXPECT_EQ(fighter(d).frame, d == 1 ? 0 : 8);
        EXPECT_EQ(fighter(a).action, Action::toCorner);
        EXPECT_EQ(fighter(a).frame, 0);
        EXPECT_FLOAT_EQ(fighter(d).health, 2.5f - damage - 3.0f * damage);
        EXPECT_EQ(bout.roundStats[d][0].knockdowns, 1);
        EXPECT_EQ(bout.roundStats[a][0].hits, 1);
        EXPECT_EQ(bout.roundStats[a][0].misses, 0);  // a knock-down is never also a miss
        EXPECT_EQ(bout.commentEvent, d == 1 ? 8 : 7);
    }
}

TEST(Impact, OnlyTheOpponentsPunchesInjureAndTire) {
    for (int a : {0, 1}) {
        setUpPunch(a, 50, 100, 1000);
        bout.injuries = {50, 50, 98, 10};
        world::boxer(kBoxerA).fitness = 1;
        fight::resolveImpact(a);
        const auto& inj = bout.injuries;
        const int grown = (inj[0] - 50) + (inj[1] - 50) + (inj[2] - 98) + (inj[3] - 10);
        if (a == 1) {
            EXPECT_EQ(grown, 0);
        } else {
            EXPECT_GT(grown, 0);
            EXPECT_LE(*std::max_element(inj.begin(), inj.end()), 99);
        }
        EXPECT_EQ(world::boxer(kBoxerA).fitness, 1);  // never below 1
    }
}

TEST(Impact, ThirdKnockDownOfARoundStopsTheBoutAtTheNextStep) {
    for (int a : {0, 1}) {
        for (int16_t round : {0, 5}) {
            setUpPunch(a, 50, 100, 2.0f);
            bout.roundIndex = round;
            const int d = 1 - a;
            bout.roundStats[d][round].knockdowns = 2;
            fight::resolveImpact(a);
            ASSERT_EQ(bout.roundStats[d][round].knockdowns, 3);
            EXPECT_EQ(bout.refCount, fight::kFighting);  // the count of this one never starts
            fight::stepFighter(0);
            const world::Fight& f = world::career.fights[0];
            EXPECT_EQ(bout.refCount, fight::kStopped);
            EXPECT_EQ(f.winner, d == 1 ? kBoxerB : kBoxerA);
            EXPECT_EQ(f.tkoRound, round + 1);
            EXPECT_EQ(f.koRound, -1);
            EXPECT_EQ(fighter(0).action, Action::idle);
            EXPECT_EQ(fighter(1).action, Action::idle);
        }
    }
}

TEST(Impact, CutsStopTheBoutWithChanceOfTheSumOver180In35) {
    for (int sum : {180, 181, 190, 198}) {
        int stopped = 0;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            makeFixture();
            bout.injuries = {0, static_cast<int16_t>(sum / 2), static_cast<int16_t>(sum - sum / 2), 0};
            world::seedRandom(seed);
            const int draw = Lookahead().rnd(35);
            const bool ended = fight::stoppageChecks();
            const bool expected = sum > 180 + draw;
            EXPECT_EQ(bout.refCount == fight::kStopped, expected) << "sum " << sum << " seed " << seed;
            EXPECT_EQ(ended, expected || bout.refCount > 98);
            if (expected) {
                EXPECT_EQ(world::career.fights[0].winner, kBoxerB);
                ++stopped;
            }
        }
        if (sum == 180) {
            EXPECT_EQ(stopped, 0);
        }
        if (sum == 198) {
            EXPECT_GT(stopped, 60);  // 18 in 35 of 200
        }
    }
}

TEST(Impact, LateRandomStoppageOnlyFromTheNinthRoundAndOnlyForThePlayer) {
    // Seeds whose second draw (after the cut test's) is the 1-in-7000 stoppage.
    const uint32_t seed = seedWhere([](Lookahead l) {
        l.raw();
        return l.rnd(7000) == 77;
    });
    ASSERT_NE(seed, 0u);
    for (int16_t round : {7, 8, 11}) {
        makeFixture();
        bout.roundIndex = round;
        world::seedRandom(seed);
        fight::stoppageChecks();
        const bool stopped = bout.refCount == fight::kStopped;
        EXPECT_EQ(stopped, round > 7) << "round index " << round;
        if (stopped) {
            EXPECT_EQ(world::career.fights[0].winner, kBoxerA);
        }
    }
}

TEST(Impact, StoppedBoutStaysStopped) {
    makeFixture();
    bout.refCount = 105;
    world::career.fights[0].winner = kBoxerA;
    bout.roundStats[1][0].knockdowns = 3;
    EXPECT_TRUE(fight::stoppageChecks());
    EXPECT_EQ(bout.refCount, 105);
    EXPECT_EQ(world::career.fights[0].winner, kBoxerA);
}

TEST(Impact, NoGettingUpOnceTheCountReachesEight) {
    struct Case {
        int16_t refCount;
        bool getsUp;
    };
    // The count has not begun at -2; from 8 on the downed fighter stays down.
    const Case cases[] = {{-2, false}, {-1, true}, {0, true}, {7, true}, {8, false}, {9, false}};
    for (int i : {0, 1}) {
        for (const Case& c : cases) {
            makeFixture();
            fighter(i).action = Action::down;
            fighter(i).frame = i == 0 ? 15 : 7;
            fighter(i).health = 10000;  // above any draw of the get-up test
            bout.refCount = c.refCount;
            bout.fightSpeed = 6;
            bout.savedSpeed = 2;
            fight::getUpTest(i);
            EXPECT_EQ(fighter(i).action == Action::rising, c.getsUp)
                << "fighter " << i << " at count " << c.refCount;
            if (c.getsUp) {
                EXPECT_EQ(bout.fightSpeed, 2);
                EXPECT_EQ(bout.commentEvent, i == 0 ? 12 : 13);
                EXPECT_EQ(bout.refCount, c.refCount);  // cleared only when the rising ends
            }
        }
    }
}

TEST(Impact, GettingUpWithLittleHealthRefillsIt) {
    makeFixture();
    fighter(1).action = Action::down;
    fighter(1).health = 2.0f;
    bout.refCount = 3;
    // g below 2 gets him up; then the refill divisor.
    seedWhere([](Lookahead l) { return l.rnd(5000 - 100 * kCategory) < 2; });
    Lookahead ahead;
    ahead.raw();
    const int divisor = ahead.rnd(5) + 2;
    fight::getUpTest(1);
    ASSERT_EQ(fighter(1).action, Action::rising);
    EXPECT_FLOAT_EQ(fighter(1).health, 2.0f + 100.0f / static_cast<float>(divisor));
}

}  // namespace
