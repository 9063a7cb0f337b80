// varnel-tool bout / bouts: plays bouts headless in the world generated from a seed, through the same
// frame function the fight screen runs, on the headless backend's fake clock.
//   bout  --seed N --a BOXER --b BOXER [--rounds R] [--pace P] [--orders S,G,C] [--instant]
//         (--instant: the calendar's instant result instead of a played bout)
//   bouts --count K (the same options): K bouts in that world, and their outcome statistics.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "app/tool/commands.h"
#include "fight/bout_runner.h"
#include "fight/bout_state.h"
#include "fight/instant_result.h"
#include "platform/format.h"
#include "platform/headless/headless.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace {

using tool::parseNumber;

using platform::formatText;

// Two commands share one route: parse fills an Options, makeWorld builds the world and writes the
// pairing into career.fights[0], and the fight code is then given index 0. Results are not all
// returned; they are read back from that fight record and from the global fight::bout. Both
// globals must therefore be set up before a boxer is described or a bout played, and read before
// the next bout overwrites them. The exit status is 2 for bad arguments, 1 when the world cannot
// be made or a bout does not end, and 0 otherwise.
struct Options {
    // -1 means not given. The parser accepts nothing below 0 for these three, so a missing seed
    // stays distinct from seed 0.
    long long seed = -1;
    long long a = -1;
    long long b = -1;
    long long rounds = 12;
    long long pace = 1;
    long long orders[3] = {0, 0, 0};  // style, guard, corner
    long long count = 1;
    bool instant = false;
};


// Written by length rather than as a format string, so a percent sign in a name prints as it
// stands.
void say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Takes exactly three numbers. "1,2,0" yields 1, then 2, then 0 with no comma left; "1,2" fails at
// k = 1 for want of a comma, and "1,2,0,1" fails at k = 2 because one remains. On failure the
// earlier entries may already be overwritten.
bool parseOrders(std::string_view text, long long (&orders)[3]) {
    for (int k = 0; k < 3; ++k) {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        if (!parseNumber(part, 0, 2, orders[k])) return false;
        if ((comma == std::string_view::npos) != (k == 2)) return false;
        // The check above has ruled out npos for k < 2; otherwise comma + 1 would wrap to 0 and
        // nothing would be removed.
        if (k < 2) text.remove_prefix(comma + 1);
    }
    return true;
}

// Returns the exit status itself, so that a caller can print the help and leave in one statement.
// It goes to stderr, apart from the results on stdout.
int usage(const char* command) {
    std::fprintf(stderr,
                 "usage: varnel-tool %s --seed N --a BOXER --b BOXER [--rounds R] [--pace P] "
                 "[--orders S,G,C]%s\n"
                 "  N: generator seed of the world; BOXER: boxer index 0..2499 (a is the player's "
                 "boxer);\n"
                 "  R: scheduled rounds 1..12 (default 12); P: pace 1 fast .. 3 slow (default 1);\n"
                 "  S,G,C: style, guard and corner orders, each 0..2 (default 0,0,0)%s\n",
                 command, std::strcmp(command, "bouts") == 0 ? " --count K" : " [--instant]",
                 std::strcmp(command, "bouts") == 0
                     ? "; K: number of bouts"
                     : ";\n  --instant: resolve the fight as the calendar's instant result");
    return 2;
}

// Expects argv to begin at the first option, since the loop reads from index 0. An unknown option
// leaves ok false and is refused; a repeated one overwrites the earlier value.
bool parse(int argc, char** argv, bool many, Options& o) {
    for (int i = 0; i < argc; ++i) {
        const std::string_view option = argv[i];
        // For bouts this test is skipped, so --instant falls through to the options that take a
        // value and is refused there.
        if (!many && option == "--instant") {
            o.instant = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string_view value = argv[++i];
        bool ok = false;
        if (option == "--seed") ok = parseNumber(value, 0, 4294967295LL, o.seed);
        else if (option == "--a") ok = parseNumber(value, 0, world::kBoxerCount - 1, o.a);
        else if (option == "--b") ok = parseNumber(value, 0, world::kBoxerCount - 1, o.b);
        else if (option == "--rounds") ok = parseNumber(value, 1, fight::kMaxRounds, o.rounds);
        else if (option == "--pace") ok = parseNumber(value, 1, 3, o.pace);
        else if (option == "--orders") ok = parseOrders(value, o.orders);
        else if (many && option == "--count") ok = parseNumber(value, 1, 10'000'000, o.count);
        if (!ok) return false;
    }
    // Ranges were checked as each value was read; what remains is that all three were given and
    // that a boxer does not meet himself.
    return o.seed >= 0 && o.a >= 0 && o.b >= 0 && o.a != o.b;
}

// The world of the seed, with fight 0 booked between the two boxers for next month.
bool makeWorld(const Options& o, const char* command) {
    platform::headless::install(0);
    platform::setAppBase(platform::executableFolder());
    // Must come before generateWorld, or the world would not follow from --seed.
    world::seedRandom(static_cast<uint32_t>(o.seed));
    std::string error;
    if (!world::generateWorld(&error)) {
        std::fprintf(stderr, "varnel-tool %s: ", command);
        std::fwrite(error.data(), 1, error.size(), stderr);
        std::fputc('\n', stderr);
        return false;
    }
    world::Fight& f = world::career.fights[0];
    f = world::Fight{};
    f.boxerA = static_cast<int16_t>(o.a);
    f.boxerB = static_cast<int16_t>(o.b);
    // Months run 0..11. From month 11 the fight falls in month 0 of the next year; from month 4 it
    // falls in month 5 of the same year.
    f.fightMonth = static_cast<int16_t>((world::career.month + 1) % 12);
    f.fightYear = static_cast<int16_t>(world::career.year + (world::career.month == 11 ? 1 : 0));
    f.rounds = static_cast<int16_t>(o.rounds);
    fight::bout = fight::BoutState{};
    return true;
}

// The casts to int lose nothing, because parse has already held pace to 1..3 and each order to
// 0..2.
fight::BoutOptions boutOptions(const Options& o) {
    fight::BoutOptions b;
    b.pace = static_cast<int>(o.pace);
    b.styleOrder = static_cast<int>(o.orders[0]);
    b.guardOrder = static_cast<int>(o.orders[1]);
    b.cornerOrder = static_cast<int>(o.orders[2]);
    return b;
}

float skillSum(const world::Boxer& b) {
    float sum = 0;
    for (float s : b.skill) sum += s;
    return sum;
}

// Reads the live career, so the rank shown is the one at the moment of the call. Callers print it
// before a bout, or after restoring the career.
std::string describeBoxer(int index) {
    const world::Boxer& b = world::boxer(index);
    return formatText("%s (#%d, category %d, rank %d, skills %.1f, morale %d)",
                      {platform::cp1252ToUtf8(world::displayName(index)), index, b.category, b.rank, skillSum(b),
                       b.morale});
}

// Seconds are padded to two digits: 125 gives "2:05".
std::string clockText(int seconds) {
    return formatText("%d:%02d", {seconds / 60, seconds % 60});
}

// The ranks passed in are those from before the bout; the current ones are read here, so the last
// lines can show both.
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
    // A draw also yields "B" here, but the draw branch does not print it.
    const char* side = f.winner == f.boxerA ? "A" : "B";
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
    // Rounds below this index have judges' cards. With roundIndex 3 and roundsBegun 4, rows 1 to 3
    // show scores and row 4 shows dashes, padded to the same width as a score.
    const int scored = s.roundIndex < fight::kMaxRounds ? s.roundIndex : fight::kMaxRounds;
    for (int r = 0; r < out.roundsBegun && r <= fight::kMaxRounds; ++r) {
        // The A columns come from index 1 and the B columns from index 0, the reverse of the print
        // order.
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
    // The digest is printed as its high and low 32 bits, eight zero-padded hex digits each, giving
    // one 16-digit value by which two runs can be compared.
    say(formatText("%d frames, digest %s",
                   {static_cast<long long>(out.frames),
                    formatText("%08x%08x", {static_cast<unsigned>(fight::boutDigest() >> 32),
                                            static_cast<unsigned>(fight::boutDigest())})}));
}

// The instant result of fight 0: winner, method, round and the stored points.
int printInstant() {
    fight::instantResult(0);
    const world::Fight& f = world::career.fights[0];
    const char* side = f.winner == world::kDrawWinner ? "draw" : f.winner == f.boxerA ? "A" : "B";
    // The order matters: a stoppage is tested first, then a draw, and only what is left counts as
    // a decision.
    const char* method = f.koRound > 0    ? "knock-out"
                         : f.tkoRound > 0 ? "technical knock-out"
                         : f.winner == world::kDrawWinner ? "draw"
                         : f.unanimous                    ? "unanimous decision"
                                                          : "split decision";
    // A stoppage gives its own round, anything else the scheduled length: tkoRound 7 of 12 prints
    // 7, a decision prints 12.
    const int round = f.koRound > 0 ? f.koRound : f.tkoRound > 0 ? f.tkoRound : f.rounds;
    say(formatText("instant result: winner %s, %s, round %d, points %d-%d",
                   {side, method, round, f.pointsA, f.pointsB}));
    return 0;
}

int runBout(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, false, o)) return usage("bout");
    if (!makeWorld(o, "bout")) return 1;
    // Pace and orders have no effect on this path; only the scheduled rounds reach it, through the
    // fight record.
    if (o.instant) {
        say(formatText("A: %s", {describeBoxer(static_cast<int>(o.a))}));
        say(formatText("B: %s", {describeBoxer(static_cast<int>(o.b))}));
        return printInstant();
    }
    // Copied before the bout, because booking the result can change both ranks.
    const int16_t rankA = world::boxer(static_cast<int>(o.a)).rank;
    const int16_t rankB = world::boxer(static_cast<int>(o.b)).rank;
    say(formatText("A: %s", {describeBoxer(static_cast<int>(o.a))}));
    say(formatText("B: %s", {describeBoxer(static_cast<int>(o.b))}));
    const fight::BoutOutcome out = fight::playBout(0, boutOptions(o));
    printBout(o, out, rankA, rankB);
    return out.finished ? 0 : 1;
}

int runBouts(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, true, o)) return usage("bouts");
    if (!makeWorld(o, "bouts")) return 1;
    // Every bout starts from the same world; the generator runs on from bout to bout.
    const auto start = std::make_unique<world::CareerState>(world::career);
    fight::BoutOptions options = boutOptions(o);
    // The tallies need only the fight record, so the result is not booked into the career.
    options.book = false;
    long long winsA = 0, winsB = 0, draws = 0, knockOuts = 0, stoppages = 0, decisions = 0;
    long long rounds = 0, unfinished = 0;
    for (long long k = 0; k < o.count; ++k) {
        // Also wipes the previous winner and stoppage rounds from fight 0, so each tally reads
        // only its own bout.
        world::career = *start;
        const fight::BoutOutcome out = fight::playBout(0, options);
        const world::Fight& f = world::career.fights[0];
        // Bouts without an end enter no tally and are also taken out of the divisor below.
        if (!out.finished) {
            ++unfinished;
            continue;
        }
        rounds += out.roundsBegun;
        if (f.winner == world::kDrawWinner) ++draws;
        else if (f.winner == f.boxerA) ++winsA;
        else ++winsB;
        // Draws are kept out of decisions, since the endings line gives them a share of their own.
        if (f.koRound > 0) ++knockOuts;
        else if (f.tkoRound > 0) ++stoppages;
        else if (f.winner != world::kDrawWinner) ++decisions;
    }
    // Puts back the state from before the bouts, so the descriptions show the boxers as they
    // entered.
    world::career = *start;
    say(formatText("A: %s", {describeBoxer(static_cast<int>(o.a))}));
    say(formatText("B: %s", {describeBoxer(static_cast<int>(o.b))}));
    // Shares are of finished bouts: 48 wins in 100 bouts with 4 unfinished is 48 / 96, or 50.0%.
    // If none finished, the divisor is 1 and every share prints as 0.0%.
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

// Constructed during static initialization; nothing else in these commands refers to the two
// objects, which tie each name to its handler.
const tool::Registration boutRegistration({"bout", "play one bout headless and print it", runBout});
const tool::Registration boutsRegistration({"bouts", "play many bouts and print outcome statistics",
                                            runBouts});

}  // namespace
