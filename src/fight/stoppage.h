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

// The referee's rule, written once: the player's boxer is stopped after three knock-downs in the
// round, or when the cuts over both eyes pass 180 + rnd(35); the opponent after three knock-downs, or
// on rnd(7000) == 77 from the ninth round on. A check's draw is made only when the knock-downs have
// not decided it already, and nobody is stopped once the referee's count has ended the bout.
//
// The draws are worked out ahead of the generator (`made` of them already worked out and not yet
// made: the step's tremble), so that they do not wait for each other; a draw's value is worked out
// only when it can matter (a cut sum of 180 or less never stops the bout). Anything but none ends
// the step.
namespace detail {

inline Stoppage afterTheChecks() { return bout.refCount > 98 ? Stoppage::stoppedBefore : Stoppage::none; }

// The opponent's check, after `made` draws worked out and not yet made.
template <int made>
inline Stoppage opponentCheck(Draws& g, bool threeDown, bool stoppable) {
    if (threeDown) [[unlikely]] {
        g.skip<made>();
        return stoppable ? Stoppage::againstOpponent : afterTheChecks();
    }
    const bool late = bout.roundIndex > 7 && g.rndAhead<made + 1>(7000) == 77;
    g.skip<made + 1>();
    if (late && stoppable) [[unlikely]]
        return Stoppage::againstOpponent;
    return afterTheChecks();
}

}  // namespace detail

template <int made>
inline Stoppage stoppageChecksAfter(Draws& g) {
    const int r = bout.roundIndex < 0 ? 0 : (bout.roundIndex > kMaxRounds ? kMaxRounds : bout.roundIndex);
    const bool opponentThreeDown = bout.roundStats[0][r].knockdowns == 3;
    const bool playerThreeDown = bout.roundStats[1][r].knockdowns == 3;
    const bool stoppable = bout.refCount < kStopped;
    if (playerThreeDown) [[unlikely]] {
        g.skip<made>();
        if (stoppable) return Stoppage::againstPlayer;
        return detail::opponentCheck<0>(g, opponentThreeDown, stoppable);
    }
    const int cuts = bout.injuries[1] + bout.injuries[2];
    if (cuts > 180 && cuts > 180 + g.rndAhead<made + 1>(35) && stoppable) [[unlikely]] {
        g.skip<made + 1>();
        return Stoppage::againstPlayer;
    }
    return detail::opponentCheck<made + 1>(g, opponentThreeDown, stoppable);
}

}  // namespace fight
