/*
 * Plays large numbers of simulated bouts across several processes and reports them as statistics
 * or as one row per bout. A sweep text is expanded into a list of cases, and bout n belongs to
 * case n / count and gets its random seed from the plan's seed and n. run() generates the world
 * once, then forks workers for each batch; they and the parent claim chunks through an atomic
 * counter and write rows into shared memory. The parent reads a batch only after its children have
 * ended, and in order of bout number, so the output does not depend on the number of processes.
 */
#include "app/tool/bout_lab.h"

#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>

#include "app/tool/commands.h"
#include "fight/bout_runner.h"
#include "fight/bout_state.h"
#include "platform/format.h"
#include "platform/headless/headless.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace tool::lab {

using platform::formatText;

// The shift binds before the xor, so the seed fills the upper 32 bits and n the lower ones: seed 1
// and bout 2 start from 0x100000002. Any change to this arithmetic changes every lab result for a
// given seed.
uint32_t boutSeed(uint32_t seed, uint64_t n) {
    // A splitmix64 step of (seed, n): neighbouring bouts and neighbouring seeds get unrelated draws.
    uint64_t z = (static_cast<uint64_t>(seed) << 32 ^ n) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // Only the upper half is kept, so two bouts can in principle land on the same 32-bit seed.
    return static_cast<uint32_t>(z >> 32);
}

// Seeding comes directly before the generation, so that the world follows from the seed alone. The
// backend and the application folder are set up first. A failure is reported here on stderr with
// the name of the command.
bool makeWorld(uint32_t seed, const char* command) {
    platform::headless::install(0);
    platform::setAppBase(platform::executableFolder());
    world::seedRandom(seed);
    std::string error;
    if (!world::generateWorld(&error)) {
        std::fprintf(stderr, "varnel-tool %s: ", command);
        std::fwrite(error.data(), 1, error.size(), stderr);
        std::fputc('\n', stderr);
        return false;
    }
    // Empties the global bout, so no state from an earlier fight is carried into the new world.
    fight::bout = fight::BoutState{};
    return true;
}

// Overwrites fight 0 in place. The record is reset as a whole first, so a winner or knock-out
// round from an earlier result cannot survive into the new booking.
void bookFight(int a, int b, int rounds) {
    world::Fight& f = world::career.fights[0];
    f = world::Fight{};
    f.boxerA = static_cast<int16_t>(a);
    f.boxerB = static_cast<int16_t>(b);
    // Months run from 0 to 11. Month 4 books month 5 of the same year; month 11 wraps to 0, and
    // the next line then adds one to the year.
    f.fightMonth = static_cast<int16_t>((world::career.month + 1) % 12);
    f.fightYear = static_cast<int16_t>(world::career.year + (world::career.month == 11 ? 1 : 0));
    f.rounds = static_cast<int16_t>(rounds);
}

// Reads the current career, so callers restore the starting world first if bouts have been played.
// The skills figure is the sum over all skills, not their mean, and the name is converted to UTF-8
// for the terminal.
std::string describeBoxer(int index) {
    const world::Boxer& b = world::boxer(index);
    float skills = 0;
    for (float s : b.skill) skills += s;
    return formatText("%s (#%d, category %d, rank %d, skills %.1f, morale %d)",
                      {platform::cp1252ToUtf8(world::displayName(index)), index, b.category, b.rank, skills,
                       b.morale});
}

int availableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask comes first because it respects a process confined to some of the cores.
    // The call can fail, for instance when the kernel's mask is larger than cpu_set_t, and then
    // the count of online processors is used, or 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

// ---- The sweep file -------------------------------------------------------------------------------

namespace {

// Narrows to int after the range check; out keeps its old value when the text is refused.
bool number(std::string_view text, long long low, long long high, int& out) {
    long long v = 0;
    if (!parseNumber(text, low, high, v)) return false;
    out = static_cast<int>(v);
    return true;
}

// The number of commas is checked before each field is read: the first two fields need one behind
// them and the third must have none.
bool parseOrders(std::string_view text, int (&orders)[3]) {
    for (int k = 0; k < 3; ++k) {
        const size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (k == 2)) return false;
        if (!number(text.substr(0, comma), 0, 2, orders[k])) return false;
        if (k < 2) text.remove_prefix(comma + 1);
    }
    return true;
}

// "12:7" gives a = 12 and b = 7. A missing colon, an index out of range or a boxer paired with
// himself, as in "5:5", is refused.
bool parsePairing(std::string_view text, Case& c) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    return number(text.substr(0, colon), 0, world::kBoxerCount - 1, c.a) &&
           number(text.substr(colon + 1), 0, world::kBoxerCount - 1, c.b) && c.a != c.b;
}

// Bounds each list, so the product of the four sizes is at most 256 to the fourth power,
// 4294967296, which a 64-bit total holds easily.
constexpr size_t kMaxValuesPerKey = 256;

}  // namespace

// Collects up to four lists, one per key, and then builds every combination of them. The keys may
// come in any order in the file, and a key that is absent takes its value from base.
bool parseSweep(std::string_view text, const Case& base, std::vector<Case>& cases, std::string& error) {
    std::vector<Case> pairings, rounds, paces, orders;  // each list fills only its own fields
    bool seen[4] = {false, false, false, false};
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Drops a comment from '#' to the end of the line; without one, find() gives npos and the
        // line stays whole.
        line = line.substr(0, line.find('#'));
        std::vector<std::string_view> words;
        while (!line.empty()) {
            // The carriage return counts as a blank, so files with Windows line ends parse the
            // same.
            const size_t start = line.find_first_not_of(" \t\r");
            if (start == std::string_view::npos) break;
            line.remove_prefix(start);
            const size_t stop = line.find_first_of(" \t\r");
            words.push_back(line.substr(0, stop));
            line.remove_prefix(stop == std::string_view::npos ? line.size() : stop);
        }
        // Blank and comment lines are skipped only after lineNumber was raised, so the numbers in
        // error messages match the file.
        if (words.empty()) continue;
        const auto fail = [&](const std::string& why) {
            error = formatText("line %d: %s", {lineNumber, why});
            return false;
        };
        // The position in this array is the key's number below: it selects the branch that parses
        // the value, the flag in seen and the text in kWants. Keep all of them in the same order.
        static constexpr std::string_view kKeys[4] = {"pairings", "rounds", "paces", "orders"};
        int key = -1;
        for (int k = 0; k < 4; ++k)
            if (words[0] == kKeys[k]) key = k;
        if (key < 0) return fail("unknown key (pairings, rounds, paces or orders)");
        if (seen[key]) return fail(formatText("%s given twice", {std::string(kKeys[key])}));
        seen[key] = true;
        if (words.size() < 2) return fail(formatText("%s without values", {std::string(kKeys[key])}));
        // The first word is the key itself and does not count as a value.
        if (words.size() - 1 > kMaxValuesPerKey)
            return fail(formatText("more than %d values", {static_cast<int>(kMaxValuesPerKey)}));
        for (size_t w = 1; w < words.size(); ++w) {
            Case c;
            bool ok = false;
            // The value is pushed before ok is tested. That does no harm, because a refused value
            // leaves the function at once and the lists go with it.
            if (key == 0) ok = parsePairing(words[w], c), pairings.push_back(c);
            else if (key == 1) ok = number(words[w], 1, fight::kMaxRounds, c.rounds), rounds.push_back(c);
            else if (key == 2) ok = number(words[w], 1, 3, c.pace), paces.push_back(c);
            else ok = parseOrders(words[w], c.orders), orders.push_back(c);
            if (!ok) {
                static constexpr const char* kWants[4] = {
                    "a pairing is A:B, two different boxers 0..2499", "rounds are 1..12", "paces are 1..3",
                    "orders are S,G,C, each 0..2"};
                // The value as given, its first 40 bytes, anything unprintable shown as '?'.
                std::string shown(words[w].substr(0, 40));
                for (char& ch : shown)
                    if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) > 0x7e) ch = '?';
                return fail(formatText("'%s': %s", {shown, kWants[key]}));
            }
        }
    }
    // Without a pairings line the command line must name both boxers; one of them alone is not
    // enough.
    if (pairings.empty()) {
        if (base.a < 0 || base.b < 0) {
            error = "no pairings in the file and no --a and --b";
            return false;
        }
        pairings.push_back(base);
    }
    // A list left empty gets base as its single entry, so the loops below run at least once for
    // it. Only the fields that belong to the list are read from that entry.
    if (rounds.empty()) rounds.push_back(base);
    if (paces.empty()) paces.push_back(base);
    if (orders.empty()) orders.push_back(base);
    const long long total = static_cast<long long>(pairings.size() * rounds.size() * paces.size() * orders.size());
    if (total > kMaxCases) {
        error = formatText("%d combinations, more than %d", {total, kMaxCases});
        return false;
    }
    // The caller's list is touched only here, after the last possible error.
    cases.clear();
    // Pairings vary slowest and orders fastest. With 2 pairings, 3 rounds, 1 pace and 2 orders
    // there are 12 cases, and the second pairing with the third rounds value starts at index (1 *
    // 3 + 2) * 2 = 10. This order fixes the bout numbers and with them the seeds, so reordering
    // the values in a file changes the draws.
    for (const Case& p : pairings)
        for (const Case& r : rounds)
            for (const Case& s : paces)
                for (const Case& o : orders) {
                    Case c;
                    c.a = p.a, c.b = p.b, c.rounds = r.rounds, c.pace = s.pace;
                    for (int k = 0; k < 3; ++k) c.orders[k] = o.orders[k];
                    cases.push_back(c);
                }
    return true;
}

// ---- Playing ---------------------------------------------------------------------------------------

namespace {

// These values index kWinnerNames and, except for kWinnerNone, Tally::wins. The methods likewise
// index kMethodNames and, except for kUnfinished, Tally::methods. New values must keep the arrays
// in step.
enum Winner : int8_t { kWinnerA, kWinnerB, kWinnerDraw, kWinnerNone };
enum Method : int8_t { kKnockOut, kTechnical, kUnanimous, kSplit, kDraw, kUnfinished };

constexpr const char* kWinnerNames[] = {"A", "B", "draw", "none"};
constexpr const char* kMethodNames[] = {"knock-out", "technical knock-out", "unanimous decision",
                                        "split decision", "draw", "unfinished"};

// What the lab keeps of one bout; A is fight 0's boxerA (the bout's fighter 1).
struct BoutRow {
    // The defaults describe a bout that did not end; playOne() replaces them only when there is a
    // result.
    int8_t winner = kWinnerNone;
    int8_t method = kUnfinished;
    int16_t round = 0;  // of the knock-out or the stoppage; the scheduled rounds for a decision
    int16_t roundsBegun = 0;
    int16_t pointsA = 0, pointsB = 0;
    float healthA = 0, healthB = 0;
    int32_t thrownA = 0, landedA = 0, thrownB = 0, landedB = 0;
};

// One bout of a case, from the world's start and the bout's own seed alone: a fresh backend (its clock
// at 0), the career as generated, an empty bout state. Nothing of an earlier bout in this process
// reaches it, so it comes out the same in whichever process plays it.
BoutRow playOne(const world::CareerState& start, const Case& c, uint32_t seed) {
    platform::headless::install(0);
    world::career = start;
    bookFight(c.a, c.b, c.rounds);
    fight::bout = fight::BoutState{};
    world::seedRandom(seed);
    fight::BoutOptions options;
    options.pace = c.pace;
    options.styleOrder = c.orders[0];
    options.guardOrder = c.orders[1];
    options.cornerOrder = c.orders[2];
    options.book = false;
    const fight::BoutOutcome out = fight::playBout(0, options);

    BoutRow row;
    row.roundsBegun = static_cast<int16_t>(out.roundsBegun);
    const fight::BoutState& s = fight::bout;
    // Runs through the slot at kMaxRounds as well. The bout state was emptied before the fight, so
    // rounds that were not reached hold nothing from the bout played before.
    for (int r = 0; r <= fight::kMaxRounds; ++r) {
        const fight::RoundStats& a = s.roundStats[1][r];
        const fight::RoundStats& b = s.roundStats[0][r];
        // Thrown punches are misses plus hits: 30 misses and 12 hits count as 42 thrown and 12
        // landed.
        row.thrownA += a.misses + a.hits, row.landedA += a.hits;
        row.thrownB += b.misses + b.hits, row.landedB += b.hits;
    }
    row.healthA = s.fighters[1].health;
    row.healthB = s.fighters[0].health;
    // An unfinished bout still reports its punches, health and rounds begun, but keeps winner
    // "none" and no points.
    if (!out.finished) return row;
    const world::Fight& f = world::career.fights[0];
    row.pointsA = f.pointsA, row.pointsB = f.pointsB;
    row.winner = f.winner == world::kDrawWinner ? kWinnerDraw : f.winner == f.boxerA ? kWinnerA : kWinnerB;
    if (f.koRound > 0) row.method = kKnockOut, row.round = f.koRound;
    else if (f.tkoRound > 0) row.method = kTechnical, row.round = f.tkoRound;
    else {
        row.method = f.winner == world::kDrawWinner ? kDraw : f.unanimous ? kUnanimous : kSplit;
        row.round = f.rounds;
    }
    return row;
}

// A batch of bouts shared by the processes that play it: each takes the next chunk of bout numbers
// and writes its rows in place. The memory is mapped shared, so the rows written by a child are the
// parent's to read once the child has ended.
struct Shared {
    // The next free position inside the current batch, not a bout number; work() adds the batch's
    // first bout to it.
    std::atomic<long long> next;
    // Bouts completed in this batch by all processes together, used for the progress display
    // alone.
    std::atomic<long long> done;
    // Declared with one element but used as the start of a longer array: run() maps room for
    // kBatch further rows behind it.
    BoutRow rows[1];
};
// At most 262144 rows are held at a time, and the same memory serves every batch, so its size does
// not grow with the number of bouts.
constexpr long long kBatch = 1 << 18;
// Claiming 32 bouts at once keeps the processes from contending for the counter at every bout,
// while a slow one holds up the end of a batch by one chunk at most.
constexpr long long kChunk = 32;

// Real elapsed time, unlike the fake clock the bouts run on, and not disturbed when the system's
// date is changed.
double secondsNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class Progress {
public:
    // Descriptor 2 is stderr: the display appears only when that is a terminal, so redirected
    // error output gets no progress text.
    Progress(long long total) : total_(total), shown_(isatty(2) == 1), start_(secondsNow()) {}
    void update(long long done, bool force = false) {
        if (!shown_) return;
        const double now = secondsNow();
        // Redraws at most five times a second however fast chunks finish; force lets the last
        // update through.
        if (!force && now - last_ < 0.2) return;
        last_ = now;
        const double rate = now > start_ ? static_cast<double>(done) / (now - start_) : 0;
        std::fprintf(stderr, "\rbouts: %lld of %lld (%.0f%%), %.0f a second ", done, total_,
                     100.0 * static_cast<double>(done) / static_cast<double>(total_), rate);
        std::fflush(stderr);
    }
    // Returns to the start of the line and erases it, so that later messages on the terminal do
    // not mix with the counter.
    void finish() {
        if (shown_) std::fputs("\r\033[K", stderr);
    }

private:
    long long total_;
    bool shown_;
    double start_;
    double last_ = 0;
};

struct Tally {
    long long bouts = 0, unfinished = 0;
    long long wins[3] = {0, 0, 0};  // A, B, draw
    long long methods[5] = {0, 0, 0, 0, 0};
    long long rounds = 0, thrownA = 0, landedA = 0, thrownB = 0, landedB = 0;
    double healthA = 0, healthB = 0;

    void add(const BoutRow& r) {
        ++bouts;
        // Returning here also protects the arrays below, since kWinnerNone and kUnfinished lie one
        // past their ends.
        if (r.winner == kWinnerNone) {
            ++unfinished;
            return;
        }
        ++wins[r.winner];
        ++methods[r.method];
        rounds += r.roundsBegun;
        thrownA += r.thrownA, landedA += r.landedA, thrownB += r.thrownB, landedB += r.landedB;
        healthA += r.healthA, healthB += r.healthB;
    }
};

void say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Relies on the starting world having been restored, because the boxers are described from the
// current career.
void printTally(const Plan& plan, size_t index, const Tally& t) {
    const Case& c = plan.cases[index];
    if (plan.cases.size() > 1) say(formatText("case %d of %d:", {static_cast<int>(index + 1), static_cast<int>(plan.cases.size())}));
    say(formatText("A: %s", {describeBoxer(c.a)}));
    say(formatText("B: %s", {describeBoxer(c.b)}));
    say(formatText("%d bouts of %d rounds, pace %d, orders %d,%d,%d", {t.bouts, c.rounds, c.pace, c.orders[0],
                                                                       c.orders[1], c.orders[2]}));
    // The divisor is the number of finished bouts, or 1 if there are none, so that an empty tally
    // prints zeros.
    const double n = static_cast<double>(t.bouts - t.unfinished > 0 ? t.bouts - t.unfinished : 1);
    auto share = [n](long long v) { return 100.0 * static_cast<double>(v) / n; };
    auto mean = [n](double v) { return v / n; };
    say(formatText("wins: A %.1f%%, B %.1f%%, draws %.1f%%", {share(t.wins[0]), share(t.wins[1]), share(t.wins[2])}));
    say(formatText("endings: knock-out %.1f%%, technical knock-out %.1f%%, decision %.1f%% (unanimous %.1f%%), "
                   "draw %.1f%%",
                   {share(t.methods[kKnockOut]), share(t.methods[kTechnical]),
                    share(t.methods[kUnanimous] + t.methods[kSplit]), share(t.methods[kUnanimous]),
                    share(t.methods[kDraw])}));
    say(formatText("mean rounds %.2f", {mean(static_cast<double>(t.rounds))}));
    say(formatText("mean punches thrown/landed: A %.1f/%.1f, B %.1f/%.1f",
                   {mean(static_cast<double>(t.thrownA)), mean(static_cast<double>(t.landedA)),
                    mean(static_cast<double>(t.thrownB)), mean(static_cast<double>(t.landedB))}));
    say(formatText("mean health at the end: A %.1f, B %.1f", {mean(t.healthA), mean(t.healthB)}));
    if (t.unfinished) say(formatText("%d bouts did not end", {t.unfinished}));
}

void printRow(const Plan& plan, long long n, const BoutRow& r, bool first) {
    // Bouts are numbered through all cases: with a count of 1000, bout 2500 belongs to case 2.
    const Case& c = plan.cases[static_cast<size_t>(n / plan.count)];
    if (plan.format == Format::Csv) {
        std::printf("%lld,%d,%d,%d,%d,%d,%d,%d,%s,%s,%d,%d,%d,%.2f,%.2f,%d,%d,%d,%d\n", n, c.a, c.b, c.rounds, c.pace,
                    c.orders[0], c.orders[1], c.orders[2], kWinnerNames[r.winner], kMethodNames[r.method], r.round,
                    r.pointsA, r.pointsB, static_cast<double>(r.healthA), static_cast<double>(r.healthB), r.thrownA,
                    r.landedA, r.thrownB, r.landedB);
        return;
    }
    // The separator is written before each object except the first, which avoids a trailing comma
    // that JSON does not allow.
    std::printf("%s{\"bout\":%lld,\"a\":%d,\"b\":%d,\"rounds\":%d,\"pace\":%d,\"orders\":[%d,%d,%d],"
                "\"winner\":\"%s\",\"method\":\"%s\",\"round\":%d,\"points\":[%d,%d],\"health\":[%.2f,%.2f],"
                "\"thrown\":[%d,%d],\"landed\":[%d,%d]}",
                first ? "" : ",\n", n, c.a, c.b, c.rounds, c.pace, c.orders[0], c.orders[1], c.orders[2],
                kWinnerNames[r.winner], kMethodNames[r.method], r.round, r.pointsA, r.pointsB,
                static_cast<double>(r.healthA), static_cast<double>(r.healthB), r.thrownA, r.thrownB, r.landedA,
                r.landedB);
}

// Plays the bouts [from, to) of the plan into shared->rows, one chunk after another, until none is
// left; the parent also shows the progress between its chunks.
void work(const Plan& plan, const world::CareerState& start, Shared* shared, long long from, long long to,
          Progress* progress, long long before) {
    for (;;) {
        // Each call claims a range no other process gets. In the batch that starts at 262144, a
        // counter at 64 gives bouts 262208 to 262239.
        const long long first = from + shared->next.fetch_add(kChunk);
        // The counter runs past the end once for every process that finds nothing left; that is
        // harmless, because run() resets it for the next batch.
        if (first >= to) return;
        const long long last = first + kChunk < to ? first + kChunk : to;
        for (long long n = first; n < last; ++n)
            shared->rows[n - from] =
                playOne(start, plan.cases[static_cast<size_t>(n / plan.count)], boutSeed(plan.seed, static_cast<uint64_t>(n)));
        // fetch_add() returns the value before the addition, so this chunk is added again to get
        // the current total.
        const long long done = shared->done.fetch_add(last - first) + (last - first);
        if (progress) progress->update(before + done);
    }
}

}  // namespace

// The plan needs at least one case and a positive count: the case of a bout is found by dividing
// by the count.
int run(const Plan& plan) {
    if (!makeWorld(plan.seed, "bouts")) return kFailed;
    // The copy is made before any fight is booked; playOne() starts each bout from it and books
    // its own fight.
    const auto start = std::make_unique<world::CareerState>(world::career);
    const long long total = plan.count * static_cast<long long>(plan.cases.size());
    const size_t bytes = sizeof(Shared) + sizeof(BoutRow) * static_cast<size_t>(kBatch);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("varnel-tool bouts: shared memory");
        return kFailed;
    }
    // Constructs the counters in the mapping before the first fork, so that every process works on
    // the same objects.
    Shared* shared = new (memory) Shared{};
    std::vector<Tally> tallies(plan.cases.size());
    Progress progress(total);
    if (plan.format == Format::Csv)
        std::printf("bout,a,b,rounds,pace,style,guard,corner,winner,method,round,points_a,points_b,health_a,"
                    "health_b,thrown_a,landed_a,thrown_b,landed_b\n");
    if (plan.format == Format::Json) std::printf("[\n");
    int code = 0;
    for (long long from = 0; from < total && code == 0; from += kBatch) {
        const long long to = from + kBatch < total ? from + kBatch : total;
        // Resetting is safe from races here, because the children of the batch before have all
        // been waited for.
        shared->next.store(0);
        shared->done.store(0);
        // The children inherit the world and the output buffer's state: flush it so that nothing
        // written before the fork comes out twice.
        std::fflush(stdout);
        std::vector<pid_t> children;
        const pid_t parent = getpid();
        // Starts at 1 because the parent plays too, and makes no more processes than there are
        // bouts: 8 jobs for 3 bouts fork two children.
        for (int j = 1; j < plan.jobs && j < to - from; ++j) {
            const pid_t pid = fork();
            if (pid == 0) {
                // A worker ends with the run: when the parent dies (its output closed, an interrupt),
                // so do the workers.
                prctl(PR_SET_PDEATHSIG, SIGTERM);
                // The parent may have died before the request above took effect, in which case no
                // signal would come. A changed parent id reveals that.
                if (getppid() != parent) _exit(1);
                work(plan, *start, shared, from, to, nullptr, 0);
                // Leaves without running exit handlers or flushing the stdio buffers inherited
                // from the parent.
                _exit(0);
            }
            if (pid > 0) children.push_back(pid);  // a failed fork only leaves fewer workers
        }
        work(plan, *start, shared, from, to, &progress, from);
        for (pid_t pid : children) {
            int status = 0;
            // A signal can interrupt the wait, which is then simply repeated.
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            // A worker that crashed may have claimed bouts without writing their rows, so the
            // whole batch is given up. The loop still goes on to collect the other children.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                std::fprintf(stderr, "varnel-tool bouts: a worker process failed\n");
                code = kFailed;
            }
        }
        if (code) break;
        // The rows come out by bout number, whichever process played them, so the printed text is
        // the same for any number of jobs.
        for (long long n = from; n < to; ++n) {
            const BoutRow& r = shared->rows[n - from];
            tallies[static_cast<size_t>(n / plan.count)].add(r);
            if (plan.format != Format::Table) printRow(plan, n, r, n == 0);
        }
    }
    progress.update(total, true);
    progress.finish();
    // The parent played bouts itself and changed the global career; printTally() needs the
    // original one.
    world::career = *start;
    // Written after a failed batch as well, so that the array opened above is closed.
    if (plan.format == Format::Json) std::printf("\n]\n");
    long long unfinished = 0;
    for (size_t k = 0; k < tallies.size(); ++k) {
        if (plan.format == Format::Table && code == 0) printTally(plan, k, tallies[k]);
        unfinished += tallies[k].unfinished;
    }
    munmap(memory, bytes);
    // For csv and json this goes to stderr, so that stdout holds only the rows; the table reports
    // it within each case.
    if (code == 0 && unfinished && plan.format != Format::Table)
        std::fprintf(stderr, "varnel-tool bouts: %lld bouts did not end\n", unfinished);
    // Unfinished bouts make the command fail even though their rows or statistics have been
    // printed.
    return code != 0 || unfinished ? kFailed : 0;
}

}  // namespace tool::lab
