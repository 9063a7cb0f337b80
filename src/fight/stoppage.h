#pragma once
// The referee's stoppage checks at the start of every step, inline so that the step runs them on the
// draws it holds (fight/draws.h).
#include "fight/bout_state.h"
#include "fight/draws.h"

namespace fight {

// What the referee's checks found: nothing, a stoppage against the player's boxer or against the
// opponent now, or a bout stopped before.
enum class Stoppage { none, againstPlayer, againstOpponent, stoppedBefore };

// The bout is stopped now: the winner, the technical knock-out round, both fighters in their guard.
void stopBout(int16_t winner);
// Acts on what the checks found: stops the bout now, or nothing.
void stopBoutFor(Stoppage stop);

// The checks after `made` draws already worked out ahead and not yet made (the step's tremble):
// they are made here together with the checks' own two draws. Anything but none ends the step.
template <int made>
inline Stoppage stoppageChecksAfter(Draws& g) {
    const int r = bout.roundIndex < 0 ? 0 : (bout.roundIndex > kMaxRounds ? kMaxRounds : bout.roundIndex);
    const int16_t knockdowns0 = bout.roundStats[0][r].knockdowns;
    const int16_t knockdowns1 = bout.roundStats[1][r].knockdowns;
    const bool stoppable = bout.refCount < kStopped;
    if (knockdowns0 != 3 && knockdowns1 != 3) [[likely]] {
        // Nobody has been down three times this round: both draws are made (unless the first one
        // stops the bout), and they are worked out side by side. A draw's value is worked out only
        // when it can matter: a cut sum of 180 or less never stops the bout, and the late stoppage
        // counts from the ninth round on.
        const int cuts = bout.injuries[1] + bout.injuries[2];
        if (cuts > 180 && cuts > 180 + g.rndAhead<made + 1>(35) && stoppable) [[unlikely]] {
            g.skip<made + 1>();
            return Stoppage::againstPlayer;
        }
        const bool late = bout.roundIndex > 7 && g.rndAhead<made + 2>(7000) == 77;
        g.skip<made + 2>();
        if (late && stoppable) [[unlikely]]
            return Stoppage::againstOpponent;
        return bout.refCount > 98 ? Stoppage::stoppedBefore : Stoppage::none;
    }
    g.skip<made>();
    // Three knock-downs in a round, or the cuts over both eyes.
    const bool playerStopped = knockdowns1 == 3 || bout.injuries[1] + bout.injuries[2] > 180 + g.rnd(35);
    if (playerStopped && stoppable) return Stoppage::againstPlayer;
    // The random stoppage is drawn in every step; it counts from the ninth round on.
    const bool opponentStopped = knockdowns0 == 3 || (g.rnd(7000) == 77 && bout.roundIndex > 7);
    if (opponentStopped && stoppable) return Stoppage::againstOpponent;
    return bout.refCount > 98 ? Stoppage::stoppedBefore : Stoppage::none;
}

}  // namespace fight
