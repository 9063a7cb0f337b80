// INI lookups on a file shaped like the largest surname list: 3,589 sections "[N]\r\nN=Name\r\n",
// every section looked up once, as world generation does. The indexed lookup must beat the plain
// search it replaces by at least 20 times in the same run; the program fails otherwise.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/ini.h"

namespace {

constexpr int kSections = 3589;

std::string surnameFile() {
    std::string text;
    for (int n = 1; n <= kSections; ++n) {
        std::string name = "Mc";
        for (int v = n; v > 0; v /= 26) name += static_cast<char>('a' + v % 26);
        text += '[';
        text += std::to_string(n);
        text += "]\r\nN=";
        text += name;
        text += "\r\n";
    }
    return text;
}

const std::string& fileText() {
    static const std::string text = surnameFile();
    return text;
}

void BM_IniPlainLookups(benchmark::State& state) {
    platform::IniFile ini;
    ini.loadFromMemory(fileText());
    for (auto _ : state)
        for (int n = 1; n <= kSections; ++n)
            benchmark::DoNotOptimize(ini.getStringPlain(std::to_string(n), "N", 21));
    state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(BM_IniPlainLookups)->Unit(benchmark::kMillisecond);

void BM_IniIndexedLookups(benchmark::State& state) {
    platform::IniFile ini;
    ini.loadFromMemory(fileText());
    for (auto _ : state)
        for (int n = 1; n <= kSections; ++n) benchmark::DoNotOptimize(ini.getString(n, "N", 21));
    state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(BM_IniIndexedLookups)->Unit(benchmark::kMillisecond);

// The same with the file loaded and indexed afresh every time: what one world generation pays.
void BM_IniIndexedLoadAndLookups(benchmark::State& state) {
    for (auto _ : state) {
        platform::IniFile ini;
        ini.loadFromMemory(fileText());
        for (int n = 1; n <= kSections; ++n) benchmark::DoNotOptimize(ini.getString(n, "N", 21));
    }
    state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(BM_IniIndexedLoadAndLookups)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration so the ratio can be checked after the run.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                perIteration[r.run_name.function_name] = r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> perIteration;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& t = reporter.perIteration;
    auto plain = t.find("BM_IniPlainLookups"), indexed = t.find("BM_IniIndexedLookups"),
         loaded = t.find("BM_IniIndexedLoadAndLookups");
    if (plain == t.end() || indexed == t.end()) return 0;  // filtered out: nothing to compare
    const double ratio = plain->second / indexed->second;
    std::printf("INI %d lookups: plain %.3f ms, indexed %.3f ms: %.0fx faster", kSections,
                plain->second * 1e3, indexed->second * 1e3, ratio);
    if (loaded != t.end())
        std::printf(" (%.0fx counting load and index)", plain->second / loaded->second);
    std::printf("\n");
    if (ratio < 20) {
        std::printf("FAIL: the indexed lookup must be at least 20x faster\n");
        return 1;
    }
    return 0;
}
