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
    static constexpr uint32_t kMul = 214013u, kAdd = 2531011u;
    uint32_t state = world::detail::generatorState;

    // k steps of the generator folded into one multiply and one add: state * kMul^k + the sum of
    // kAdd * kMul^j for j below k (all modulo 2^32).
    template <int k>
    static constexpr uint32_t stepMul() {
        uint32_t m = 1;
        for (int j = 0; j < k; ++j) m *= kMul;
        return m;
    }
    template <int k>
    static constexpr uint32_t stepAdd() {
        uint32_t a = 0;
        for (int j = 0; j < k; ++j) a = a * kMul + kAdd;
        return a;
    }
    // The k-th draw from now (1 is the next one) without making it. Draws that are always made one
    // after the other are worked out side by side this way, instead of one after the other.
    template <int k>
    int rawAhead() const {
        const uint32_t s = state * stepMul<k>() + stepAdd<k>();
        return static_cast<int>((s >> 16) & 32767u);
    }
    template <int k>
    int rndAhead(int n) const {
        const auto draw = static_cast<unsigned>(rawAhead<k>());
        return n > 0 ? static_cast<int>(draw % static_cast<unsigned>(n)) : 0;
    }
    // Makes k draws at once.
    template <int k>
    void skip() {
        state = state * stepMul<k>() + stepAdd<k>();
    }

    // world::rawDraw: state * 214013 + 2531011, bits 16..30.
    int raw() {
        state = state * kMul + kAdd;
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
