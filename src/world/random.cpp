#include "world/random.h"

namespace world {
namespace {
uint32_t state = 1;
}

void seedRandom(uint32_t seed) { state = seed; }
uint32_t randomState() { return state; }

int rawDraw() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 32767u);
}

int rnd(int n) {
    int draw = rawDraw();
    return n > 0 ? draw % n : 0;
}

}  // namespace world
