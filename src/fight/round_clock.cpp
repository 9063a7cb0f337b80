// The round clock, the bell, the three judges and the points decision.
#include <cstdlib>

#include "fight/fight_sound.h"
#include "fight/simulation.h"
#include "world/random.h"

namespace fight {
namespace {

constexpr int16_t kDraw = world::kDrawWinner;

// The bell of a round: judged, then the corner, or the decision after the last round.
bool endRound(EnterScreen enter) {
    play(FightSound::Bell);
    bout.fightSpeed = bout.savedSpeed;  // a count still running is cut off: the bell saves
    scoreRound();
    ++bout.roundIndex;
    const world::Fight& f = currentFightRecord();
    if (bout.roundIndex > f.rounds - 1 || bout.roundIndex >= kMaxRounds) {
        pointsDecision();
        if (!bout.textOnly) {
            goTo(enter, FightScreen::Result);
            return true;
        }
    } else if (!bout.textOnly) {
        goTo(enter, FightScreen::Corner);
    }
    // In the text-only view the fight waits after the bell; textContinueStep moves on.
    return false;
}

}  // namespace

bool clockStep(uint32_t now, EnterScreen enter) {
    if (!(now - bout.lastClockTick > static_cast<uint32_t>(bout.fightSpeed * 120) &&
          bout.refCount < 9))
        return false;
    bout.lastClockTick = now;
    if (bout.roundClock > 0) --bout.roundClock;
    // The bell rings at one second, not at zero: a fighter down at that moment is saved by it.
    if (bout.roundClock == 1 && bout.refCount < 9 && endRound(enter)) return true;
    if (textContinueStep(enter)) return true;
    if (world::rnd(20) < 3) bout.crowdPhoto = static_cast<int16_t>(world::rnd(4));
    return false;
}

bool textContinueStep(EnterScreen enter) {
    if (!(bout.roundClock == 0 && bout.refCount < 9 && bout.continueClicked)) return false;
    const world::Fight& f = currentFightRecord();
    goTo(enter, bout.roundIndex > f.rounds - 1 ? FightScreen::Result : FightScreen::Corner);
    return true;
}

void scoreRound() {
    const int r = bout.roundIndex;
    if (r < 0 || r >= kMaxRounds) return;
    const RoundStats& s0 = bout.roundStats[0][r];  // fighter 0: boxerB
    const RoundStats& s1 = bout.roundStats[1][r];  // fighter 1: boxerA
    // Activity: landed punches count most, but misses count too; a knock-down is worth 75.
    int sB = static_cast<int>(3.2 * s0.hits + 1.5 * s0.misses);
    int sA = static_cast<int>(3.2 * s1.hits + 1.5 * s1.misses);
    sA += 75 * s0.knockdowns;
    sB += 75 * s1.knockdowns;
    const int gap = std::abs(sA - sB);
    for (int j = 0; j < 3; ++j) {
        int a = 10, b = 10;
        // Each rule overwrites what an earlier one set.
        if (sB - sA > 34) b = 10, a = 8;
        if (sA - sB > 34) a = 10, b = 8;
        if (sB > sA && sB - sA < 35) b = 10, a = 9;
        if (sA > sB && sA - sB < 35) a = 10, b = 9;
        // A close round is each judge's own call, and the player's boxer gets it 7 times in 11.
        if (gap < 20) {
            if (world::rnd(11) <= 3)
                b = 10, a = 9;
            else
                a = 10, b = 9;
        }
        if (gap < 10) a = b = 10;
        bout.cardA[r][j] = static_cast<int16_t>(a);
        bout.cardB[r][j] = static_cast<int16_t>(b);
    }
}

void pointsDecision() {
    world::Fight& f = currentFightRecord();
    int pointsA = 0, pointsB = 0;
    for (int r = 0; r < bout.roundIndex && r < kMaxRounds; ++r)
        for (int j = 0; j < 3; ++j) pointsA += bout.cardA[r][j], pointsB += bout.cardB[r][j];
    const int gap = std::abs(pointsA - pointsB);
    if (gap < 8) {
        // A draw is stored as every judge giving ten points in every round.
        f.winner = kDraw;
        f.pointsA = f.pointsB = static_cast<int16_t>(30 * f.rounds);
        return;
    }
    f.pointsA = static_cast<int16_t>(pointsA);
    f.pointsB = static_cast<int16_t>(pointsB);
    f.winner = pointsA > pointsB ? f.boxerA : f.boxerB;
    f.unanimous = gap < 11 ? 0 : 1;
}

}  // namespace fight
