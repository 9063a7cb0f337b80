/*
 * Seeding with a value read from randomState repeats the draws that followed it.
 */
#include "world/random.h"

namespace world {

void seedRandom(uint32_t seed) { detail::generatorState = seed; }
uint32_t randomState() { return detail::generatorState; }

}  // namespace world
