#pragma once
// The balance lab of `varnel-tool bouts`: many bouts in one generated world, each seeded from the
// run's seed and its own number, so that the results are the same however many processes play them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tool::lab {

// One set-up the lab plays --count bouts of.
struct Case {
    int a = -1, b = -1;  // boxer indices; a is the player's boxer
    int rounds = 12;
    int pace = 1;
    int orders[3] = {0, 0, 0};  // style, guard, corner
};

enum class Format { Table, Csv, Json };

struct Plan {
    uint32_t seed = 0;   // the world's generator seed, and the root of every bout's seed
    long long count = 1; // bouts per case
    int jobs = 1;        // processes that play them
    Format format = Format::Table;
    std::vector<Case> cases;
};

// Limits that keep a hostile sweep file or command line from asking for endless work.
constexpr long long kMaxCases = 10'000;
constexpr long long kMaxBouts = 100'000'000;  // cases times count
constexpr int kMaxJobs = 256;
constexpr size_t kMaxSweepBytes = 64 * 1024;

// The generator seed of bout number n (0-based over the whole run) of a run seeded with seed.
uint32_t boutSeed(uint32_t seed, uint64_t n);

// The cases of a sweep file: lines "pairings A:B ...", "rounds R ...", "paces P ...", "orders S,G,C
// ...", each key at most once, '#' to the end of a line is a comment. The sweep is every combination,
// pairings outermost and orders innermost; a key that is missing takes its value from base (its
// pairing too, which must then be given). false with a message naming the line for anything else.
bool parseSweep(std::string_view text, const Case& base, std::vector<Case>& cases, std::string& error);

// The world of the seed on the headless backend, from the data files beside the program; false (and
// the reason on standard error, after "varnel-tool COMMAND: ") when it cannot be made.
bool makeWorld(uint32_t seed, const char* command);
// "Name (#index, category c, rank r, skills s, morale m)" of a boxer of the world.
std::string describeBoxer(int index);
// Books fight 0 of the career between a and b for the month after the calendar's.
void bookFight(int a, int b, int rounds);

// The cores this process may run on.
int availableCores();

// Generates the world of plan.seed and plays every bout of the plan; prints the results on standard
// output in the plan's format. Returns the exit code: 0, or 1 when the world cannot be made, a worker
// fails or a bout does not end.
int run(const Plan& plan);

}  // namespace tool::lab
