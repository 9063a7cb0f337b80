// A whole world generation, reading every data file as the game does.
#include <benchmark/benchmark.h>

#include "platform/paths.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace {

void BM_GenerateWorld(benchmark::State& state) {
    platform::setAppBase(VARNEL_SOURCE_DIR);
    uint32_t seed = 1;
    for (auto _ : state) {
        world::seedRandom(seed++);
        if (!world::generateWorld()) {
            state.SkipWithError("the data files give no world");
            break;
        }
        benchmark::DoNotOptimize(world::career.boxers[2499].value);
    }
}
BENCHMARK(BM_GenerateWorld)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
