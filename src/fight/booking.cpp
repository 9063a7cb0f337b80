/*
 * Turns a finished fight into lasting changes to both boxers, the rankings and the manager's
 * totals. recordResult checks the fight, sets the guard against a second booking, makes room in
 * the recent results and passes on to one of three handlers by winner. The handlers hold
 * references to the live boxers, so a rank read after a swap is the new one, and the order of
 * their steps matters.
 */
#include "fight/booking.h"

#include <algorithm>

#include "fight/bout_state.h"
#include "world/rankings.h"
#include "world/random.h"

namespace fight {
namespace {

using world::Boxer;

// A ranked winner climbs one to three places, but never onto position 1 this way.
void climb(int boxerIndex) {
    const Boxer& b = world::boxer(boxerIndex);
    if (b.rank > 1) {
        const int k = world::rnd(3) + 1;
        // From rank 4 a draw of 2 leads to position 2, while a draw of 3 would reach 1 and so
        // moves nobody. Rank 2 cannot climb here at all.
        if (b.rank - k > 1) world::swapRank(boxerIndex, b.rank - k);
    }
}

void bookDraw(const world::Fight& f) {
    ++world::boxer(f.boxerA).draws;
    ++world::boxer(f.boxerB).draws;
    ++world::career.manager.careerDraws;
    world::career.recentResults[9] = 3;
}

void bookWin(const world::Fight& f) {
    Boxer& a = world::boxer(f.boxerA);
    Boxer& b = world::boxer(f.boxerB);
    for (int16_t& p : a.potential) p = static_cast<int16_t>(p + world::rnd(2));
    // The cap follows in its own pass, so each potential takes one draw even when it already
    // stands at 99.
    for (int16_t& p : a.potential) p = std::min<int16_t>(p, 99);
    ++a.wins;
    ++b.losses;
    ++world::career.manager.careerWins;
    world::career.recentResults[9] = 1;
    if (f.koRound > 0) ++a.koWins;
    climb(f.boxerA);
    // The climb cannot take position 1, so a beaten champion still holds it here and the title
    // passes by this swap alone.
    if (b.rank == 1) {
        world::swapRank(f.boxerA, 1);
        ++world::career.manager.titlesWon;
    }
}

void bookLoss(const world::Fight& f) {
    Boxer& a = world::boxer(f.boxerA);
    Boxer& b = world::boxer(f.boxerB);
    ++b.wins;
    ++a.losses;
    ++world::career.manager.careerLosses;
    world::career.recentResults[9] = 2;
    if (f.koRound > 0) ++b.koWins;
    climb(f.boxerB);
    if (a.rank == 1) {
        world::swapRank(f.boxerB, 1);
        ++world::career.manager.titlesLost;
    }
    // The loser falls, unless he lost to the champion or was the champion himself.
    if (b.rank > 1) {
        // b.rank is read after the climb and any title swap. A fall past position 100 is dropped,
        // not shortened: from rank 98 a draw of 2 leads to 100, a draw of 3 leaves him at 98.
        const int k = world::rnd(3) + 1;
        if (a.rank + k < 101) world::swapRank(f.boxerA, a.rank + k);
    }
}


}  // namespace

void recordResult() {
    const int current = world::career.currentFight;
    if (current < 0 || current >= world::kFightCount || bout.bookedFight == current) return;
    const world::Fight& f = world::career.fights[static_cast<size_t>(current)];
    if (!world::validBoxer(f.boxerA) || !world::validBoxer(f.boxerB)) return;
    bout.bookedFight = static_cast<int16_t>(current);

    world::career.selectedBoxer = -1;
    auto& recent = world::career.recentResults;
    // The oldest result drops out at the front, and the handler then writes its code at index 9: 1
    // for a win, 2 for a loss, 3 for a draw.
    std::copy(recent.begin() + 1, recent.end(), recent.begin());
    if (f.winner == world::kDrawWinner)
        bookDraw(f);
    else if (f.winner == f.boxerA)
        bookWin(f);
    else if (f.winner == f.boxerB)
        bookLoss(f);
}

const char* resultPicture() {
    const world::Fight& f = currentFightRecord();
    if (f.winner == world::kDrawWinner) return "gfx\\DRAW.jpg";
    // The sign test keeps an unset winner of -1 from matching a boxer index that is also -1.
    if (f.winner >= 0 && f.winner == f.boxerA) return "gfx\\VICTORY.jpg";
    if (f.winner >= 0 && f.winner == f.boxerB) return "gfx\\LOST.jpg";
    return "";
}

}  // namespace fight
