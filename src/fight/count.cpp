// The referee's count after a knock-down and the announcement of a stoppage. Both advance with time,
// one step per fightSpeed x 120 ms: a count runs at pace 6 (720 ms a step), a stoppage at the
// player's pace.
#include "fight/fight_sound.h"
#include "fight/simulation.h"

namespace fight {
namespace {

constexpr int16_t kStopAnnounced = 100;
constexpr int16_t kTkoAnnounced = 104;
constexpr int16_t kStopLast = 112;
constexpr int16_t kCountOver = 9;
constexpr int16_t kCountLast = 97;

bool anyoneRising() {
    return bout.fighters[0].action == Action::rising || bout.fighters[1].action == Action::rising;
}

bool countDue(uint32_t now) {
    return now - bout.lastCountTick > static_cast<uint32_t>(bout.fightSpeed * 120);
}

void finalBell() {
    play(FightSound::Crowd);
    play(FightSound::Bell);
    bout.boutOver = true;
}

// In the text-only view the bout waits for the player's click before the result.
bool mayLeave() { return !bout.textOnly || bout.continueClicked; }

}  // namespace

bool countStep(uint32_t now, EnterScreen enter) {
    if (bout.refCount > 98 && countDue(now)) {
        bout.lastCountTick = now;
        if (bout.refCount < kStopLast) ++bout.refCount;
        if (bout.refCount == kStopAnnounced) {
            bout.commentEvent = 10;
            finalBell();
        }
        if (bout.refCount == kTkoAnnounced) bout.commentEvent = 11;
        if (bout.refCount > 110 && mayLeave()) {
            goTo(enter, FightScreen::Result);
            return true;
        }
    }
    // The count is held while a fighter gets up: the rising frames end it, and a count that ran on
    // could reach the knock-out with nobody down.
    if (bout.refCount > -2 && bout.refCount < kStopped && !anyoneRising() && countDue(now)) {
        bout.lastCountTick = now;
        if (bout.refCount < kCountLast) ++bout.refCount;
        if (bout.refCount == kCountOver) finalBell();
        if (bout.refCount > 14 && mayLeave()) {
            goTo(enter, FightScreen::Result);
            return true;
        }
    }
    return false;
}

void knockOutDeclaration() {
    world::Fight& f = currentFightRecord();
    bout.commentEvent = 9;
    f.koRound = static_cast<int16_t>(bout.roundIndex + 1);
    if (bout.fighters[1].action == Action::down) f.winner = f.boxerB;
    if (bout.fighters[0].action == Action::down) f.winner = f.boxerA;
}

}  // namespace fight
