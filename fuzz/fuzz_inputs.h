#pragma once
// What a fuzz input means, shared by the fuzz target and the seed writer.
//
// An input of exactly one slot's size is a slot file. Any other input is first a (wrongly sized) slot
// file and then also a list of edits to one of a few valid slots, so the fuzzer reaches every check
// without having to rediscover 480 KB of structure: byte 0 picks the base slot, then each group of
// four bytes overwrites one byte of it (a 24-bit little-endian offset, taken modulo the slot size,
// and the new value).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "world/career_fixture.h"
#include "world/save_slot.h"

namespace fuzzing {

// Valid slots: two careers in progress and a new world before any screen was visited.
inline const std::vector<std::vector<uint8_t>>& baseImages() {
    static const std::vector<std::vector<uint8_t>> images = [] {
        std::vector<std::vector<uint8_t>> out;
        auto c = std::make_unique<world::CareerState>();
        fixture::fillCareer(*c, 1);
        out.push_back(world::encodeSlot(*c));
        fixture::fillCareer(*c, 2);
        c->marketLast = -1;
        c->selectedBoxer = -1;
        out.push_back(world::encodeSlot(*c));
        fixture::newWorld(*c, 3);
        out.push_back(world::encodeSlot(*c));
        return out;
    }();
    return images;
}

inline std::vector<uint8_t> applyEdits(std::span<const uint8_t> input) {
    const auto& bases = baseImages();
    std::vector<uint8_t> image = bases[input.empty() ? 0 : input[0] % bases.size()];
    for (size_t i = 1; i + 4 <= input.size(); i += 4) {
        const uint32_t offset = input[i] | (input[i + 1] << 8) | (input[i + 2] << 16);
        image[offset % world::kSlotSize] = input[i + 3];
    }
    return image;
}

// One edit: the bytes of a 16-bit value at an offset, as two groups.
inline void edit16(std::vector<uint8_t>& input, size_t offset, int16_t value) {
    const auto v = static_cast<uint16_t>(value);
    for (size_t k = 0; k < 2; ++k) {
        const size_t at = offset + k;
        input.push_back(static_cast<uint8_t>(at));
        input.push_back(static_cast<uint8_t>(at >> 8));
        input.push_back(static_cast<uint8_t>(at >> 16));
        input.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
}

}  // namespace fuzzing
