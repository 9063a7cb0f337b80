#pragma once
// Hand-made worlds for the bout tests: one weight category of thirty ranked boxers, two of whom meet
// in fight 0, and helpers that look ahead in the random sequence.
#include <cstdint>

#include "fight/bout_state.h"
#include "platform/headless/headless.h"
#include "world/random.h"
#include "world/records.h"

namespace fight_test {

constexpr int kBoxerA = 10;  // the player's boxer, fighter 1
constexpr int kBoxerB = 20;  // the opponent, fighter 0
constexpr int kCategory = 5;
constexpr int kRanked = 30;

struct FixtureOptions {
    float skillA = 50;
    float skillB = 50;
    int16_t rankA = 11;  // ranks of the thirty boxers are 1..30 by index otherwise
    int16_t rankB = 21;
    int16_t moraleA = 5;
    int16_t moraleB = 5;
    int16_t rounds = 12;
    int16_t purse = 1000;
    int16_t purseShare = 20;
    float punchSkill = -1;  // when set: both boxers' punching skills (0 and 6)
};

// Resets the career, the bout and the headless clock, and sets up fight 0 between kBoxerA and kBoxerB.
inline void makeFixture(const FixtureOptions& o = {}) {
    platform::headless::install(100000);
    world::resetCareer();
    fight::bout = fight::BoutState{};
    world::seedRandom(1);
    for (int i = 0; i < kRanked; ++i) {
        world::Boxer& b = world::boxer(i);
        b.category = kCategory;
        b.rank = static_cast<int16_t>(i + 1);
        b.morale = 5;
        b.fitness = 8;
        b.skill.fill(40);
        b.potential.fill(60);
    }
    // Swap the fixture boxers onto their ranks.
    auto place = [](int index, int16_t rank) {
        for (int i = 0; i < kRanked; ++i)
            if (world::boxer(i).rank == rank) world::boxer(i).rank = world::boxer(index).rank;
        world::boxer(index).rank = rank;
    };
    place(kBoxerA, o.rankA);
    place(kBoxerB, o.rankB);
    world::Boxer& a = world::boxer(kBoxerA);
    a.owner = world::kPlayerStable;
    a.skill.fill(o.skillA);
    a.morale = o.moraleA;
    a.purseShare = o.purseShare;
    world::Boxer& b = world::boxer(kBoxerB);
    b.skill.fill(o.skillB);
    b.morale = o.moraleB;
    if (o.punchSkill >= 0) a.skill[0] = a.skill[6] = b.skill[0] = b.skill[6] = o.punchSkill;
    world::Fight& f = world::career.fights[0];
    f = world::Fight{};
    f.boxerA = kBoxerA;
    f.boxerB = kBoxerB;
    f.rounds = o.rounds;
    f.purse = o.purse;
    world::career.currentFight = 0;
}

// A copy of the game's generator that looks ahead without drawing.
struct Lookahead {
    uint32_t state;
    explicit Lookahead(uint32_t s = world::randomState()) : state(s) {}
    int raw() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 32767u);
    }
    int rnd(int n) {
        int d = raw();
        return n > 0 ? d % n : 0;
    }
};

// Seeds the generator with the first seed from 1 on whose draws satisfy `accept` (given a lookahead).
template <typename Accept>
uint32_t seedWhere(Accept accept) {
    for (uint32_t s = 1; s < 1000000; ++s) {
        Lookahead ahead(s);
        if (accept(ahead)) {
            world::seedRandom(s);
            return s;
        }
    }
    return 0;
}

}  // namespace fight_test
