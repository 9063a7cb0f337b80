#pragma once
// The referee's stoppage checks at the start of every step, inline so that the step runs them on the
// draws it holds (fight/draws.h).
#include "fight/bout_state.h"
#include "fight/draws.h"

namespace fight {

// The bout is stopped now: the winner, the technical knock-out round, both fighters in their guard.
void stopBout(int16_t winner);

// True when the step must end: the bout was stopped now or had been stopped before.
inline bool stoppageChecks(Draws& g) {
    // Three knock-downs in a round, or the cuts over both eyes.
    const bool playerStopped = roundStatsOf(1).knockdowns == 3 ||
                               bout.injuries[1] + bout.injuries[2] > 180 + g.rnd(35);
    if (playerStopped && bout.refCount < kStopped) {
        stopBout(currentFightRecord().boxerB);
        return true;
    }
    // The random stoppage is drawn in every step; it counts from the ninth round on.
    const bool opponentStopped =
        roundStatsOf(0).knockdowns == 3 || (g.rnd(7000) == 77 && bout.roundIndex > 7);
    if (opponentStopped && bout.refCount < kStopped) {
        stopBout(currentFightRecord().boxerA);
        return true;
    }
    return bout.refCount > 98;
}

}  // namespace fight
