// Writing and reading a save slot of a generated world: the image alone (beside a plain copy of as
// many bytes), the checked load of an image, and the whole round through the file system (temporary
// file, fsync, rename, read, check).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "world/random.h"
#include "world/records.h"
#include "world/save_slot.h"
#include "world/world_gen.h"

namespace {

bool generated() {
    platform::setAppBase(VARNEL_SOURCE_DIR);
    world::seedRandom(1);
    return world::generateWorld();
}

void BM_EncodeSlot(benchmark::State& state) {
    if (!generated()) return state.SkipWithError("the data files give no world");
    for (auto _ : state) benchmark::DoNotOptimize(world::encodeSlot(world::career));
}
BENCHMARK(BM_EncodeSlot)->Unit(benchmark::kMicrosecond);

// The same image one field at a time, as on a machine whose records do not lie in memory as a slot
// stores them.
void BM_EncodeSlotFieldByField(benchmark::State& state) {
    if (!generated()) return state.SkipWithError("the data files give no world");
    for (auto _ : state) benchmark::DoNotOptimize(world::encodeSlot(world::career, world::RecordCopy::Fields));
}
BENCHMARK(BM_EncodeSlotFieldByField)->Unit(benchmark::kMicrosecond);

// The floor for the two above: a slot's bytes copied into a new buffer (allocation and memcpy), and
// into one that already exists (memcpy alone).
void BM_CopySlotImage(benchmark::State& state) {
    const std::vector<uint8_t> image(world::kSlotSize, 0x5A);
    for (auto _ : state) {
        std::vector<uint8_t> copy(image);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopySlotImage)->Unit(benchmark::kMicrosecond);

void BM_MemcpySlotImage(benchmark::State& state) {
    const std::vector<uint8_t> image(world::kSlotSize, 0x5A);
    std::vector<uint8_t> target(world::kSlotSize);
    for (auto _ : state) {
        std::memcpy(target.data(), image.data(), image.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpySlotImage)->Unit(benchmark::kMicrosecond);

void BM_LoadSlotImage(benchmark::State& state) {
    if (!generated()) return state.SkipWithError("the data files give no world");
    const std::vector<uint8_t> image = world::encodeSlot(world::career);
    for (auto _ : state)
        if (!world::loadSlotImage(image)) return state.SkipWithError("the image was refused");
}
BENCHMARK(BM_LoadSlotImage)->Unit(benchmark::kMicrosecond);

void BM_SaveAndLoadSlotFile(benchmark::State& state) {
    if (!generated()) return state.SkipWithError("the data files give no world");
    char pattern[] = "/tmp/varnel-save-bench-XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    if (!folder) return state.SkipWithError("no temporary folder");
    std::filesystem::create_directory(std::string(folder) + "/save");
    platform::setAppBase(folder);
    for (auto _ : state)
        if (!world::saveSlot(0) || !world::loadSlot(0)) {
            state.SkipWithError("the slot did not round-trip");
            break;
        }
    platform::setAppBase("");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAndLoadSlotFile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
