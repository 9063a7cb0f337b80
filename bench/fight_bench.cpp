// A whole twelve-round bout at pace 1 on the fake clock, frame by frame through the fight screen's
// frame function, the corner between rounds and the booking at the end.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "fight/bout_runner.h"
#include "fight/bout_state.h"
#include "platform/headless/headless.h"
#include "world/random.h"
#include "world/records.h"

namespace {

constexpr int kA = 1, kB = 2;

void setUpBoxers() {
    world::resetCareer();
    for (int i = 0; i < 40; ++i) {
        world::Boxer& b = world::boxer(i);
        b.category = 1;
        b.rank = static_cast<int16_t>(i + 1);
        b.morale = 0;
        b.fitness = 8;
        b.skill.fill(60);
        // Weak punchers: most punches miss, so nobody is cut or counted out and the bout can go the
        // distance (the referee's late random stoppage still ends most bouts in rounds 9 to 12).
        b.skill[0] = b.skill[6] = 5;
        b.potential.fill(70);
    }
    world::boxer(kA).owner = world::kPlayerStable;
    world::boxer(kA).purseShare = 25;
    world::Fight& f = world::career.fights[0];
    f = world::Fight{};
    f.boxerA = kA;
    f.boxerB = kB;
    f.rounds = 12;
    f.purse = 2000;
}

// The first seed whose bout goes the full twelve rounds with these boxers and orders.
uint32_t fullDistanceSeed(const fight::BoutOptions& options) {
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        setUpBoxers();
        fight::bout = fight::BoutState{};
        world::seedRandom(seed);
        const fight::BoutOutcome out = fight::playBout(0, options);
        const world::Fight& f = world::career.fights[0];
        if (out.finished && out.roundsBegun == 12 && f.koRound == 0 && f.tkoRound == 0) return seed;
    }
    return 0;
}

fight::BoutOptions twelveRoundOptions() {
    fight::BoutOptions options;
    options.pace = 1;
    options.guardOrder = 2;  // a tight guard: few cuts, so a bout can go the distance
    options.cornerOrder = 1;
    return options;
}

// The generator's steps from one state to another: how many draws were made in between.
uint64_t drawsBetween(uint32_t from, uint32_t to) {
    uint64_t n = 0;
    for (uint32_t s = from; s != to && n < (1ull << 32); ++n) s = s * 214013u + 2531011u;
    return n;
}

// The headless backend and the seed of a bout that goes the distance; 0 (and the benchmark skipped)
// when no seed does.
uint32_t twelveRoundSeed(benchmark::State& state, const fight::BoutOptions& options) {
    platform::headless::install(0);
    const uint32_t seed = fullDistanceSeed(options);
    if (seed == 0) state.SkipWithError("no seed gives a twelve-round bout");
    return seed;
}

void BM_TwelveRoundBout(benchmark::State& state) {
    const fight::BoutOptions options = twelveRoundOptions();
    const uint32_t seed = twelveRoundSeed(state, options);
    if (seed == 0) return;
    uint64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setUpBoxers();
        fight::bout = fight::BoutState{};
        world::seedRandom(seed);
        state.ResumeTiming();
        const fight::BoutOutcome out = fight::playBout(0, options);
        frames += out.frames;
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["frames/bout"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TwelveRoundBout)->Unit(benchmark::kMicrosecond);

// The floor under BM_TwelveRoundBout: as many draws of the generator as that bout makes, and nothing
// else. The draws take the bout's usual divisors, which the compiler knows, so each costs the
// generator's own multiply and add and a cheap reduction.
void BM_TwelveRoundBoutDraws(benchmark::State& state) {
    const fight::BoutOptions options = twelveRoundOptions();
    const uint32_t seed = twelveRoundSeed(state, options);
    if (seed == 0) return;
    setUpBoxers();
    fight::bout = fight::BoutState{};
    world::seedRandom(seed);
    fight::playBout(0, options);
    const uint64_t draws = drawsBetween(seed, world::randomState());
    for (auto _ : state) {
        world::seedRandom(seed);
        int sum = 0;
        uint64_t k = 0;
        for (; k + 16 <= draws; k += 16) {
            sum += world::rnd(2) + world::rnd(35) + world::rnd(12) + world::rnd(80);
            sum += world::rnd(500) + world::rnd(35) + world::rnd(7000) + world::rnd(2);
            sum += world::rnd(15) + world::rnd(25) + world::rnd(8) + world::rnd(130);
            sum += world::rnd(5) + world::rnd(4) + world::rnd(30) + world::rnd(199);
        }
        for (; k < draws; ++k) sum += world::rnd(4);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["draws/bout"] = benchmark::Counter(static_cast<double>(draws));
}
BENCHMARK(BM_TwelveRoundBoutDraws)->Unit(benchmark::kMicrosecond);

// Bouts as they come between two even boxers scheduled for twelve rounds: most end inside the
// distance. A new seed every bout.
void BM_EvenBout(benchmark::State& state) {
    platform::headless::install(0);
    fight::BoutOptions options;
    options.pace = 1;
    uint32_t seed = 0;
    uint64_t rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setUpBoxers();
        for (int i = 0; i < 40; ++i) {
            world::boxer(i).skill.fill(50);
            world::boxer(i).morale = 5;
        }
        fight::bout = fight::BoutState{};
        world::seedRandom(++seed);
        state.ResumeTiming();
        const fight::BoutOutcome out = fight::playBout(0, options);
        rounds += static_cast<uint64_t>(out.roundsBegun);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["rounds/bout"] =
        benchmark::Counter(static_cast<double>(rounds) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EvenBout)->Unit(benchmark::kMicrosecond);

}  // namespace
