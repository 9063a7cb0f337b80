// libFuzzer target for the save-slot loader. Whatever the input, the loader must not crash or touch
// undefined behaviour; a refused slot must leave the live career exactly as it was; an accepted one
// must bring in every value the file holds; and the in-memory check must agree with the loader.
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "fuzz_inputs.h"
#include "world/market.h"
#include "world/save_slot.h"

namespace {

void require(bool holds) {
    if (!holds) __builtin_trap();
}

// The career in memory before every load.
struct Live {
    std::unique_ptr<world::CareerState> career = std::make_unique<world::CareerState>();
    Live() { fixture::fillCareer(*career, 99); }
};

Live& live() {
    static Live l;
    return l;
}

bool sameFrom(const std::vector<uint8_t>& a, size_t at, std::span<const uint8_t> b, size_t bAt, size_t n) {
    return std::memcmp(a.data() + at, b.data() + bAt, n) == 0;
}

void offer(std::span<const uint8_t> image) {
    const bool loaded = world::loadSlotImage(image);
    require(loaded == world::checkSlotImage(image).empty());
    if (!loaded) {
        // Byte for byte, padding included: a refused load must not even have written to the career.
        require(std::memcmp(&world::career, live().career.get(), sizeof world::career) == 0);
        return;
    }
    const std::vector<uint8_t> now = world::encodeSlot(world::career);
    require(world::checkCareer(world::career).empty());
    // Written again, the career gives the file's bytes: all but the title, which is made from the
    // career, and the earlier copies of the two values held twice, where the later copies count.
    const size_t title = world::kTitleSize;
    require(sameFrom(now, title, image, title, 399 - title));
    require(sameFrom(now, 399, image, 5873, 4));
    require(sameFrom(now, 403, image, 403, 5635 - 403));
    require(sameFrom(now, 5635, image, 5655, 4));
    require(sameFrom(now, 5639, image, 5639, world::kSlotSize - 5639));
    // The market works on what was loaded: the sort on the loaded list (short lists only, the sort
    // is quadratic), then a new search.
    if (world::career.marketLast < 300) world::sortMarket(1 + static_cast<int>(image[300] % 8));
    world::searchMarket();
    std::memcpy(&world::career, live().career.get(), sizeof world::career);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::memcpy(&world::career, live().career.get(), sizeof world::career);
    fuzzing::baseImages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    offer(input);
    if (size != world::kSlotSize) offer(fuzzing::applyEdits(input));
    return 0;
}
