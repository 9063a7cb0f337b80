// varnel-tool bout / bouts: plays bouts headless in the world generated from a seed, through the same
// frame function the fight screen runs, on the headless backend's fake clock.
//   bout  --seed N --a BOXER --b BOXER [--rounds R] [--pace P] [--orders S,G,C] [--instant]
//         (--instant: the calendar's instant result instead of a played bout)
//   bouts --count K (the same options): K bouts in that world, and their outcome statistics, the
//         generator running on from bout to bout.
//   bouts with --jobs, --format or --sweep: the balance lab (app/tool/bout_lab.h), every bout seeded
//         on its own and played by as many processes as asked.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "app/tool/bout_lab.h"
#include "app/tool/commands.h"
#include "fight/bout_runner.h"
#include "fight/bout_state.h"
#include "fight/instant_result.h"
#include "platform/format.h"
#include "platform/headless/headless.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/text_encoding.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace {

using tool::parseNumber;

using platform::formatText;

// Numbers stay in long long because parseNumber writes that type; parse() bounds each one before
// the later casts to int or uint32_t. The -1 in seed, a and b marks an option that was not given,
// which works because their accepted ranges start at 0.
struct Options {
    long long seed = -1;
    long long a = -1;
    long long b = -1;
    long long rounds = 12;
    long long pace = 1;
    long long orders[3] = {0, 0, 0};  // style, guard, corner
    long long count = 1;
    bool instant = false;
    // The lab's options; any of them given selects the lab.
    bool lab = false;
    long long jobs = 0;  // 0: the cores this process may run on
    tool::lab::Format format = tool::lab::Format::Table;
    // Empty means no sweep was asked for. parse() refuses an empty file name, so the later empty()
    // tests cannot mistake a given option for an absent one.
    std::string sweep;
};


// Writes by length instead of through a format, so a percent sign in a boxer's name or in a
// statistic is printed as it stands.
void say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Takes exactly three fields. For "1,0,2" the rounds of the loop cut "1", "0" and then "2", where
// no comma may follow. "1,2" fails at k = 1 because the comma is missing, and "1,2,0,1" fails at k
// = 2 because one is left over. A failure can leave earlier elements already written, so the
// caller must drop the result.
bool parseOrders(std::string_view text, long long (&orders)[3]) {
    for (int k = 0; k < 3; ++k) {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        if (!parseNumber(part, 0, 2, orders[k])) return false;
        if ((comma == std::string_view::npos) != (k == 2)) return false;
        // Reached only with a comma found, since the check above has returned otherwise; comma + 1
        // therefore never wraps round from npos.
        if (k < 2) text.remove_prefix(comma + 1);
    }
    return true;
}

// The options of the fight that both commands take.
#define VARNEL_FIGHT_OPTIONS \
    "  --seed N        generator seed of the world, 0..4294967295\n" \
    "  --a BOXER       the player's boxer, a boxer index 0..2499\n" \
    "  --b BOXER       the opponent, another boxer index\n" \
    "  --rounds R      scheduled rounds, 1..12 (default 12)\n" \
    "  --pace P        pace, 1 fast .. 3 slow (default 1)\n" \
    "  --orders S,G,C  style, guard and corner orders, each 0..2 (default 0,0,0)\n"

// The shared option lines are spliced in by joining adjacent string literals. The ranges in these
// texts are typed out by hand, while parse() takes several from constants such as
// fight::kMaxRounds, so a changed limit has to be changed here too.
constexpr const char* kBoutUsage =
    "usage: varnel-tool bout --seed N --a BOXER --b BOXER [--rounds R] [--pace P] [--orders S,G,C] [--instant]\n"
    VARNEL_FIGHT_OPTIONS
    "  --instant       resolve the fight as the calendar's instant result\n";

constexpr const char* kBoutsUsage =
    "usage: varnel-tool bouts --seed N --a BOXER --b BOXER [--rounds R] [--pace P] [--orders S,G,C] --count K\n"
    "                         [--jobs J] [--format table|csv|json] [--sweep FILE]\n"
    VARNEL_FIGHT_OPTIONS
    "  --count K       bouts to play (of each case of a sweep), 1..10000000 (default 1)\n"
    "Without the options below the bouts run on one generator, one after another.\n"
    "With any of them, each bout is seeded from N and its number, the same for any J:\n"
    "  --jobs J        processes that play the bouts, 1..256 (default: the cores)\n"
    "  --format F      table: statistics (default); csv, json: one row per bout\n"
    "  --sweep FILE    a case for every combination of the file's lines\n"
    "                  'pairings A:B ...', 'rounds R ...', 'paces P ...', 'orders S,G,C ...'\n";
#undef VARNEL_FIGHT_OPTIONS

// The options; false after the usage error has been reported.
bool parse(int argc, char** argv, bool many, Options& o) {
    // The same parser serves both commands; many decides which options exist and which command
    // name the error messages carry.
    const char* command = many ? "bouts" : "bout";
    for (int i = 0; i < argc; ++i) {
        const std::string_view option = argv[i];
        // The one option without a value, so it is handled before the code that takes the next
        // argument. For bouts it falls through and is reported as unknown.
        if (!many && option == "--instant") {
            o.instant = true;
            continue;
        }
        // Checked before the value is fetched, so a misspelt option at the end of the line is
        // reported as unknown and not as lacking a value.
        const bool known = option == "--seed" || option == "--a" || option == "--b" || option == "--rounds" ||
                           option == "--pace" || option == "--orders" ||
                           (many && (option == "--count" || option == "--jobs" || option == "--format" ||
                                     option == "--sweep"));
        if (!known) {
            tool::usageError(command, formatText("unknown option '%s'", {std::string(option.substr(0, 60))}));
            return false;
        }
        if (i + 1 >= argc) {
            tool::usageError(command, formatText("%s needs a value", {std::string(option)}));
            return false;
        }
        // The argument after an option is consumed whatever it looks like: in "--a --b 7" the text
        // "--b" becomes the value of --a and fails as a number. An option given twice keeps its
        // last value.
        const std::string_view value = argv[++i];
        bool ok = false;
        if (option == "--seed") ok = parseNumber(value, 0, 4294967295LL, o.seed);
        else if (option == "--a") ok = parseNumber(value, 0, world::kBoxerCount - 1, o.a);
        else if (option == "--b") ok = parseNumber(value, 0, world::kBoxerCount - 1, o.b);
        else if (option == "--rounds") ok = parseNumber(value, 1, fight::kMaxRounds, o.rounds);
        else if (option == "--pace") ok = parseNumber(value, 1, 3, o.pace);
        else if (option == "--orders") ok = parseOrders(value, o.orders);
        else if (option == "--count") ok = parseNumber(value, 1, 10'000'000, o.count);
        else if (option == "--jobs") ok = parseNumber(value, 1, tool::lab::kMaxJobs, o.jobs);
        else if (option == "--sweep") ok = !value.empty(), o.sweep = value;
        else if (option == "--format") {
            ok = true;
            if (value == "table") o.format = tool::lab::Format::Table;
            else if (value == "csv") o.format = tool::lab::Format::Csv;
            else if (value == "json") o.format = tool::lab::Format::Json;
            else ok = false;
        }
        // Choosing the lab depends on the option being present, not on its value: "--format table"
        // names the default format and still switches to bouts that are seeded one by one.
        if (option == "--jobs" || option == "--format" || option == "--sweep") o.lab = true;
        if (!ok) {
            tool::usageError(command, formatText("bad value '%s' for %s",
                                                 {std::string(value.substr(0, 60)), std::string(option)}));
            return false;
        }
    }
    // Only the first missing option is reported, in the order seed, a, b. With a sweep file the
    // boxers may be left out here, since the file can bring its own pairings; parseSweep() checks
    // that case again.
    const char* missing = o.seed < 0 ? "--seed" : nullptr;
    if (!missing && o.sweep.empty() && o.a < 0) missing = "--a";
    if (!missing && o.sweep.empty() && o.b < 0) missing = "--b";
    if (missing) {
        tool::usageError(command, formatText("%s is required", {std::string(missing)}));
        return false;
    }
    // The test for a >= 0 keeps a sweep without either boxer from failing, because both would then
    // be -1 and compare equal.
    if (o.a >= 0 && o.a == o.b) {
        tool::usageError(command, "--a and --b must be two different boxers");
        return false;
    }
    return true;
}

// The world of the seed, with fight 0 booked between the two boxers for next month.
bool makeWorld(const Options& o, const char* command) {
    // The world has to exist before the booking, which writes into its career and derives the
    // fight's date from its month and year. On failure the message has already been printed, so
    // callers only return an exit code.
    if (!tool::lab::makeWorld(static_cast<uint32_t>(o.seed), command)) return false;
    tool::lab::bookFight(static_cast<int>(o.a), static_cast<int>(o.b), static_cast<int>(o.rounds));
    return true;
}

// Carries over pace and orders and leaves the remaining fields at their defaults. runBouts() then
// switches book off for its repeated bouts, while the single bout keeps the default.
fight::BoutOptions boutOptions(const Options& o) {
    fight::BoutOptions b;
    b.pace = static_cast<int>(o.pace);
    b.styleOrder = static_cast<int>(o.orders[0]);
    b.guardOrder = static_cast<int>(o.orders[1]);
    b.cornerOrder = static_cast<int>(o.orders[2]);
    return b;
}

using tool::lab::describeBoxer;

// Seconds are padded to two digits: 125 gives 2:05.
std::string clockText(int seconds) {
    return formatText("%d:%02d", {seconds / 60, seconds % 60});
}

// Reads the result from the shared state that playBout() leaves behind, fight 0 of the career and
// fight::bout, so it must run before another bout or a restored world overwrites them. The two
// ranks are passed in because they were taken before the bout.
void printBout(const Options& o, const fight::BoutOutcome& out, int16_t rankA, int16_t rankB) {
    const world::Fight& f = world::career.fights[0];
    const fight::BoutState& s = fight::bout;
    say(formatText("%d rounds, pace %d, orders %d,%d,%d", {f.rounds, static_cast<int>(o.pace),
                                                          s.styleOrder, s.guardOrder,
                                                          s.cornerOrder}));
    if (!out.finished) {
        say("the bout did not end");
        return;
    }
    // Meaningful only in the branches that name a winner; a draw also yields "B" here, but its
    // branch does not print side.
    const char* side = f.winner == f.boxerA ? "A" : "B";
    // A knock-out round above 0 decides first, then a technical one, then the draw marker. What
    // remains is a decision on points.
    if (f.koRound > 0) {
        say(formatText("winner %s by knock-out in round %d, %s on the clock",
                       {side, f.koRound, clockText(out.endClock)}));
    } else if (f.tkoRound > 0) {
        say(formatText("winner %s by technical knock-out in round %d, %s on the clock",
                       {side, f.tkoRound, clockText(out.endClock)}));
    } else if (f.winner == world::kDrawWinner) {
        say(formatText("draw after %d rounds, stored as %d-%d", {f.rounds, f.pointsA, f.pointsB}));
    } else {
        say(formatText("winner %s on points after %d rounds, %s, %d-%d",
                       {side, f.rounds, f.unanimous ? "unanimous" : "split", f.pointsA, f.pointsB}));
    }
    say("round  judge 1  judge 2  judge 3   A misses hits down   B misses hits down");
    // The number of rounds with judges' cards to show, capped at the scheduled maximum. If five
    // rounds were begun and roundIndex is 4, rounds 1 to 4 print their scores and round 5 prints
    // dashes, though its punches are still listed.
    const int scored = s.roundIndex < fight::kMaxRounds ? s.roundIndex : fight::kMaxRounds;
    for (int r = 0; r < out.roundsBegun && r <= fight::kMaxRounds; ++r) {
        // Boxer A is fighter 1 and boxer B fighter 0 in the bout's statistics, the reverse of the
        // order in which they are printed.
        const fight::RoundStats& a = s.roundStats[1][r];
        const fight::RoundStats& b = s.roundStats[0][r];
        std::string cards;
        for (int j = 0; j < 3; ++j)
            cards += r < scored ? formatText("  %3d-%-3d", {s.cardA[r][j], s.cardB[r][j]})
                                : std::string("        -");
        say(formatText("%5d%s   %8d %4d %4d   %8d %4d %4d",
                       {r + 1, cards, a.misses, a.hits, a.knockdowns, b.misses, b.hits,
                        b.knockdowns}));
    }
    say(formatText("injuries %d %d %d %d; ranks after booking: A %d -> %d, B %d -> %d",
                   {s.injuries[0], s.injuries[1], s.injuries[2], s.injuries[3], rankA,
                    world::boxer(f.boxerA).rank, rankB, world::boxer(f.boxerB).rank}));
    // The 64-bit digest is printed as two 32-bit halves of eight hex digits each, high half first,
    // so leading zeros are kept. Two runs can be compared by this line.
    say(formatText("%d frames, digest %s",
                   {static_cast<long long>(out.frames),
                    formatText("%08x%08x", {static_cast<unsigned>(fight::boutDigest() >> 32),
                                            static_cast<unsigned>(fight::boutDigest())})}));
}

// The instant result of fight 0: winner, method, round and the stored points.
int printInstant() {
    // The result is written into fight 0 itself, so the booking must be in place before and
    // everything below is read back from that record.
    fight::instantResult(0);
    const world::Fight& f = world::career.fights[0];
    const char* side = f.winner == world::kDrawWinner ? "draw" : f.winner == f.boxerA ? "A" : "B";
    const char* method = f.koRound > 0    ? "knock-out"
                         : f.tkoRound > 0 ? "technical knock-out"
                         : f.winner == world::kDrawWinner ? "draw"
                         : f.unanimous                    ? "unanimous decision"
                                                          : "split decision";
    // The round of the ending, or the scheduled length when the fight went the distance: koRound 0
    // and tkoRound 7 give 7, and both 0 in a fight of 12 give 12.
    const int round = f.koRound > 0 ? f.koRound : f.tkoRound > 0 ? f.tkoRound : f.rounds;
    say(formatText("instant result: winner %s, %s, round %d, points %d-%d",
                   {side, method, round, f.pointsA, f.pointsB}));
    return 0;
}

// The exit code tells the cases apart: a usage error, a world that could not be made, and 1 for a
// bout that did not finish.
int runBout(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, false, o)) return tool::kUsageError;
    if (!makeWorld(o, "bout")) return tool::kFailed;
    // This path resolves the fight without playing it, so it has no rounds or digest to print;
    // pace and orders are accepted but have no effect on it.
    if (o.instant) {
        say(formatText("A: %s", {describeBoxer(static_cast<int>(o.a))}));
        say(formatText("B: %s", {describeBoxer(static_cast<int>(o.b))}));
        return printInstant();
    }
    // Copied by value before the bout, because printBout() shows them beside the ranks it reads
    // from the world afterwards.
    const int16_t rankA = world::boxer(static_cast<int>(o.a)).rank;
    const int16_t rankB = world::boxer(static_cast<int>(o.b)).rank;
    say(formatText("A: %s", {describeBoxer(static_cast<int>(o.a))}));
    say(formatText("B: %s", {describeBoxer(static_cast<int>(o.b))}));
    const fight::BoutOutcome out = fight::playBout(0, boutOptions(o));
    printBout(o, out, rankA, rankB);
    return out.finished ? 0 : 1;
}

// The balance lab: the cases of the sweep file (or the one of the command line), --count bouts each.
int runLab(const Options& o) {
    tool::lab::Plan plan;
    plan.seed = static_cast<uint32_t>(o.seed);
    plan.count = o.count;
    // parse() refuses --jobs 0, so 0 can only mean that the option was absent, and the number of
    // cores takes its place.
    plan.jobs = o.jobs > 0 ? static_cast<int>(o.jobs) : tool::lab::availableCores();
    // A core count does not pass through the range check of parse(), so a machine with more cores
    // than the limit is cut down here.
    if (plan.jobs > tool::lab::kMaxJobs) plan.jobs = tool::lab::kMaxJobs;
    plan.format = o.format;
    // The command line as one case. With a sweep it supplies whatever the file leaves out, and its
    // a and b may still be -1.
    tool::lab::Case base;
    base.a = static_cast<int>(o.a), base.b = static_cast<int>(o.b);
    base.rounds = static_cast<int>(o.rounds), base.pace = static_cast<int>(o.pace);
    for (int k = 0; k < 3; ++k) base.orders[k] = static_cast<int>(o.orders[k]);
    if (o.sweep.empty()) {
        plan.cases.push_back(base);
    } else {
        std::vector<uint8_t> bytes;
        if (platform::readRegularFile(o.sweep, bytes, tool::lab::kMaxSweepBytes) != platform::FileStatus::Ok) {
            std::fprintf(stderr, "varnel-tool bouts: %s: cannot be read (%s; at most %d bytes)\n", o.sweep.c_str(),
                         platform::lastFileError().c_str(), static_cast<int>(tool::lab::kMaxSweepBytes));
            return tool::kFailed;
        }
        std::string error;
        // A view into bytes, not a copy. The buffer has to stay alive until parseSweep() returns;
        // the cases it produces hold numbers only.
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!tool::lab::parseSweep(text, base, plan.cases, error)) {
            std::fprintf(stderr, "varnel-tool bouts: %s: %s\n", o.sweep.c_str(), error.c_str());
            return tool::kUsageError;
        }
    }
    // Counts all bouts of all cases, computed in 64 bits: 100 cases of 10000 bouts are 1000000. It
    // can be checked only now, because the file decides how many cases there are.
    if (plan.count * static_cast<long long>(plan.cases.size()) > tool::lab::kMaxBouts) {
        std::fprintf(stderr, "varnel-tool bouts: %lld cases of %lld bouts are more than %lld bouts\n",
                     static_cast<long long>(plan.cases.size()), plan.count, tool::lab::kMaxBouts);
        return tool::kUsageError;
    }
    return tool::lab::run(plan);
}

int runBouts(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, true, o)) return tool::kUsageError;
    // Branches off before a world is made, since the lab generates its own from the plan's seed.
    if (o.lab) return runLab(o);
    if (!makeWorld(o, "bouts")) return tool::kFailed;
    // Every bout starts from the same world; the generator runs on from bout to bout.
    const auto start = std::make_unique<world::CareerState>(world::career);
    fight::BoutOptions options = boutOptions(o);
    // The single bout leaves book at its default; this command plays the same fight again and
    // again and wants only its outcome.
    options.book = false;
    long long winsA = 0, winsB = 0, draws = 0, knockOuts = 0, stoppages = 0, decisions = 0;
    long long rounds = 0, unfinished = 0;
    for (long long k = 0; k < o.count; ++k) {
        // Undoes what the last bout changed in the career. The copy was taken after the booking,
        // so fight 0 is ready again without another bookFight(). The random generator is
        // deliberately not reset, otherwise every bout would draw the same numbers.
        world::career = *start;
        const fight::BoutOutcome out = fight::playBout(0, options);
        const world::Fight& f = world::career.fights[0];
        // Such a bout is left out of every total and counted apart, so it does not weigh on the
        // shares or the mean.
        if (!out.finished) {
            ++unfinished;
            continue;
        }
        rounds += out.roundsBegun;
        if (f.winner == world::kDrawWinner) ++draws;
        else if (f.winner == f.boxerA) ++winsA;
        else ++winsB;
        if (f.koRound > 0) ++knockOuts;
        else if (f.tkoRound > 0) ++stoppages;
        else if (f.winner != world::kDrawWinner) ++decisions;
    }
    // Restored once more so that the descriptions below show the boxers as they were before the
    // bouts, not as the last one left them.
    world::career = *start;
    say(formatText("A: %s", {describeBoxer(static_cast<int>(o.a))}));
    say(formatText("B: %s", {describeBoxer(static_cast<int>(o.b))}));
    // Percentages are of finished bouts: 200 played with 10 unfinished divide by 190. With none
    // finished the divisor is 1, which prints zeros in place of a division by zero.
    const double n = static_cast<double>(o.count - unfinished > 0 ? o.count - unfinished : 1);
    auto share = [n](long long v) { return 100.0 * static_cast<double>(v) / n; };
    say(formatText("%d bouts of %d rounds, pace %d, orders %d,%d,%d",
                   {o.count, o.rounds, o.pace, o.orders[0], o.orders[1], o.orders[2]}));
    say(formatText("wins: A %.1f%%, B %.1f%%, draws %.1f%%", {share(winsA), share(winsB), share(draws)}));
    say(formatText("endings: knock-out %.1f%%, technical knock-out %.1f%%, decision %.1f%%, draw %.1f%%",
                   {share(knockOuts), share(stoppages), share(decisions), share(draws)}));
    say(formatText("mean rounds %.2f", {static_cast<double>(rounds) / n}));
    if (unfinished) say(formatText("%d bouts did not end", {unfinished}));
    return unfinished ? 1 : 0;
}

// The names registered here are repeated as literals in parse() and in the calls to makeWorld(),
// where they head the error messages; rename them together.
const tool::Registration boutRegistration({"bout", "play one bout headless and print it", runBout, kBoutUsage});
const tool::Registration boutsRegistration({"bouts", "play many bouts: outcome statistics, or one row per bout",
                                            runBouts, kBoutsUsage});

}  // namespace
