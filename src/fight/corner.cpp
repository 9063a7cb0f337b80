// The corner between rounds. It also runs before the first round, when the pools are full and
// nothing is refilled, so the corner order's effects apply once before round 1 as well.
#include <algorithm>

#include "fight/simulation.h"
#include "world/random.h"

namespace fight {
namespace {

struct Pools {
    float punch, health, stamina;
};

Pools fullPools(const world::Boxer& b) {
    using world::kPower, world::kSpeed, world::kToughness, world::kDefence, world::kFootwork, world::kStamina;
    return {b.skill[kPower] + b.skill[kSpeed], b.skill[kToughness] + b.skill[kDefence],
            b.skill[kFootwork] + b.skill[kStamina]};
}

// A pool below half its full value gets full / divisor back; the divisor is drawn only then.
template <typename Divisor>
void refill(float& pool, float full, Divisor divisor) {
    if (full / 2.0f > pool) pool += full / static_cast<float>(divisor());
}

void addInjuries(int spread) {
    for (int16_t& injury : bout.injuries)
        injury = static_cast<int16_t>(std::min(injury + world::rnd(spread) + 1, 99));
}

}  // namespace

void cornerWork() {
    if (bout.fightSpeed > 3) bout.fightSpeed = 3;
    Fighter& f0 = bout.fighters[0];
    Fighter& f1 = bout.fighters[1];
    const Pools full0 = fullPools(boxerOf(0));
    const Pools full1 = fullPools(boxerOf(1));
    if (bout.roundIndex == 0) {
        f0.punch = full0.punch, f0.health = full0.health, f0.stamina = full0.stamina;
        f1.punch = full1.punch, f1.health = full1.health, f1.stamina = full1.stamina;
    }

    refill(f0.punch, full0.punch, [] { return world::rnd(5) + 3; });
    refill(f0.health, full0.health, [] { return world::rnd(5) + 3; });
    refill(f0.stamina, full0.stamina, [] { return world::rnd(2) + 3; });

    world::Boxer& a = boxerOf(1);
    switch (bout.cornerOrder) {
        case 0:  // careful: small injuries, a little fitness, a modest refill
            addInjuries(3);
            a.fitness = static_cast<int16_t>(std::min(a.fitness + 1, 9));
            refill(f1.punch, full1.punch, [] { return world::rnd(5) + 4; });
            refill(f1.health, full1.health, [] { return world::rnd(5) + 4; });
            refill(f1.stamina, full1.stamina, [] { return 4; });
            break;
        case 1:  // hard work: more injuries, more fitness, a large refill
            addInjuries(6);
            a.fitness = static_cast<int16_t>(a.fitness + 2);
            refill(f1.punch, full1.punch, [] { return world::rnd(5) + 2; });
            refill(f1.health, full1.health, [] { return world::rnd(5) + 2; });
            refill(f1.stamina, full1.stamina, [] { return world::rnd(3) + 2; });
            break;
        case 2:  // a pep talk: morale, and no refill at all
            a.morale = static_cast<int16_t>(std::min(a.morale + 1, 10));
            break;
        default: break;
    }
    a.fitness = std::min<int16_t>(a.fitness, 10);
}

}  // namespace fight
