// Placeholder until world generation lands: an empty world.
#include "world/world_gen.h"

#include "world/records.h"

namespace world {
bool generateWorld(std::string*) {
    resetCareer();
    return true;
}
}  // namespace world
