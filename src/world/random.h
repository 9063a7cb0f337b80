#pragma once
#include <cstdint>

namespace world {

namespace detail {
// The generator's state. Only the functions below touch it; it lives in the header so that the
// draws inline into the fight simulation, which draws a dozen times per frame.
inline uint32_t generatorState = 1;
}  // namespace detail

// The game's one random generator: a 32-bit linear congruential generator. Every random decision of
// the game draws from it in a fixed order, so a seed and the player's inputs reproduce a career.
void seedRandom(uint32_t seed);
uint32_t randomState();
// One raw draw: state = state * 214013 + 2531011, returns bits 16..30 (0..32767).
inline int rawDraw() {
    detail::generatorState = detail::generatorState * 214013u + 2531011u;
    return static_cast<int>((detail::generatorState >> 16) & 32767u);
}
// One draw reduced modulo n. With n of 0 or less the draw is still made and 0 is returned.
inline int rnd(int n) {
    const auto draw = static_cast<unsigned>(rawDraw());  // never negative
    return n > 0 ? static_cast<int>(draw % static_cast<unsigned>(n)) : 0;
}

}  // namespace world
