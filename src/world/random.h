#pragma once
#include <cstdint>

namespace world {

// The game's one random generator: a 32-bit linear congruential generator. Every random decision of
// the game draws from it in a fixed order, so a seed and the player's inputs reproduce a career.
void seedRandom(uint32_t seed);
uint32_t randomState();
// One raw draw: state = state * 214013 + 2531011, returns bits 16..30 (0..32767).
int rawDraw();
// One draw reduced modulo n. With n of 0 or less the draw is still made and 0 is returned.
int rnd(int n);

}  // namespace world
