#pragma once
// The shared generator's state held in a local for the length of a simulation tick. A tick makes
// some fourteen draws; through world::rnd each of them loads and stores the state in memory, and any
// byte-sized store in between (a frame direction, a flag) forces the next draw to load it again.
// Held here, the state stays in a register and a draw costs the generator's multiply and add.
//
// These are the shared generator's own draws, in the same order: put() hands the state back before
// anything that may draw through world::rnd itself (the impact, the get-up test, the sound hooks),
// take() picks it up again afterwards.
#include <cstdint>

#include "world/random.h"

namespace fight {

struct Draws {
    uint32_t state = world::detail::generatorState;

    // world::rawDraw: state * 214013 + 2531011, bits 16..30.
    int raw() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 32767u);
    }
    // world::rnd: a raw draw modulo n; with n of 0 or less the draw is still made and 0 returned.
    int rnd(int n) {
        const auto draw = static_cast<unsigned>(raw());
        return n > 0 ? static_cast<int>(draw % static_cast<unsigned>(n)) : 0;
    }
    void put() const { world::detail::generatorState = state; }
    void take() { state = world::detail::generatorState; }
};

}  // namespace fight
