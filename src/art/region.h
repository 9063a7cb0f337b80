#pragma once
// A rectangle cut from a picture sheet, named once in the sheet's header under src/art/ and compiled
// into both the game and tools/artgen, so the art and the code that cuts it cannot disagree.
#include <cstdint>
#include <span>

namespace art {

struct Region {
    int16_t x = 0, y = 0, w = 0, h = 0;
    constexpr int x2() const { return x + w; }  // far edges excluded
    constexpr int y2() const { return y + h; }
};

struct NamedRegion {
    const char* name;
    Region region;
};

// One picture file and every region any code cuts from it.
struct Sheet {
    const char* file;  // below the game's folder, forward slashes: "gfx/menu.jpg"
    int width, height;
    std::span<const NamedRegion> regions;
};

}  // namespace art
