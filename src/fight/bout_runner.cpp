#include "fight/bout_runner.h"

#include "fight/booking.h"
#include "fight/bout_frame.h"
#include "fight/simulation.h"
#include "platform/timer.h"
#include "world/random.h"

namespace fight {
namespace {

// A bout ends long before this: twelve rounds at the slowest pace are about 60,000 frames.
constexpr uint64_t kFrameLimit = 5'000'000;

enum class Screen { Corner, Fight, Result };
Screen screen = Screen::Corner;
bool bookResult = true;

// The set-ups of the screens a bout moves on to, as the shell's setUpScreen runs them.
void enter(FightScreen next) {
    if (next == FightScreen::Corner) {
        screen = Screen::Corner;
        cornerWork();
    } else {
        screen = Screen::Result;
        if (bookResult) recordResult();
    }
}

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void add(int64_t v) {
        for (int b = 0; b < 8; ++b) {
            h ^= static_cast<uint64_t>(v >> (8 * b)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
};

}  // namespace

BoutOutcome playBout(int fightIndex, const BoutOptions& options) {
    beginFight(fightIndex);
    bout.styleOrder = static_cast<int16_t>(options.styleOrder);
    bout.guardOrder = static_cast<int16_t>(options.guardOrder);
    bout.cornerOrder = static_cast<int16_t>(options.cornerOrder);
    bout.fightSpeed = bout.savedSpeed = static_cast<int16_t>(options.pace);
    bookResult = options.book;

    FrameHooks hooks;
    hooks.enter = enter;
    BoutOutcome out;
    enter(FightScreen::Corner);  // the pre-fight screen before round 1
    // The bout keeps its own time, frame by frame as the platform's clock would run, and hands it to
    // that clock when it ends: nothing the frames call reads the clock, and two calls through the
    // backend a frame cost as much as a tenth of the bout.
    const uint32_t start = platform::millis();
    uint32_t now = start;
    while (out.frames < kFrameLimit) {
        if (screen == Screen::Corner) {
            now += options.cornerMs;
            bout.textOnly = false;  // the graphics view
            startRound();
            screen = Screen::Fight;
            ++out.roundsBegun;
        }
        boutFrameAt(now, hooks);
        ++out.frames;
        if (screen == Screen::Result) {
            out.finished = true;
            break;
        }
        now += options.frameMs;
    }
    platform::sleepMs(now - start);
    out.endClock = bout.roundClock;
    return out;
}

uint64_t boutDigest() {
    Fnv d;
    for (const auto& side : bout.roundStats)
        for (const RoundStats& s : side) d.add(s.misses), d.add(s.hits), d.add(s.knockdowns);
    for (int r = 0; r < kMaxRounds; ++r)
        for (int j = 0; j < 3; ++j) d.add(bout.cardA[r][j]), d.add(bout.cardB[r][j]);
    for (int16_t injury : bout.injuries) d.add(injury);
    const world::Fight& f = currentFightRecord();
    d.add(f.winner), d.add(f.koRound), d.add(f.tkoRound), d.add(f.unanimous);
    d.add(f.pointsA), d.add(f.pointsB);
    d.add(bout.roundIndex), d.add(bout.roundClock), d.add(bout.refCount);
    d.add(world::randomState());
    return d.h;
}

}  // namespace fight
