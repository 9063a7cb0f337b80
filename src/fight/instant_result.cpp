#include "fight/instant_result.h"

#include <cstdlib>

#include "world/random.h"
#include "world/records.h"

namespace fight {
namespace {

using world::rnd;

int skillSum(const world::Boxer& b) {
    float sum = 0;
    for (float s : b.skill) sum += s;
    return static_cast<int>(sum);
}

void clearBookedFlag(int boxerIndex) {
    for (int i = 0; i < world::kStableSize; ++i)
        if (world::career.manager.stable[i] == boxerIndex) {
            world::career.fightBooked[i] = 0;
            world::career.bookingRecord[i] = -1;
        }
}

bool validBoxer(int b) { return b >= 0 && b < world::kBoxerCount; }

}  // namespace

void instantResult(int f) {
    if (f < 0 || f >= world::kFightCount) return;
    world::Fight& fight = world::career.fights[static_cast<size_t>(f)];
    if (!validBoxer(fight.boxerA) || !validBoxer(fight.boxerB)) return;
    const int16_t a = fight.boxerA, b = fight.boxerB;
    const int rounds = fight.rounds;
    clearBookedFlag(a);
    // The record may have been used before: only this result shows on the result screen.
    fight.koRound = fight.tkoRound = 0;
    fight.unanimous = 0;
    fight.pointsA = fight.pointsB = 0;

    const int c = skillSum(world::boxer(a));
    const int d = skillSum(world::boxer(b));
    world::boxer(a).fitness = static_cast<int16_t>(rnd(2) + 1);

    // Close fights are a coin toss with a rare draw; a wider gap favours the stronger boxer by
    // gap / 80.
    const int gap = std::abs(c - d);
    if (gap < 20) {
        fight.winner = rnd(50) < 25 ? a : b;
        if (rnd(30) == 17) fight.winner = world::kDrawWinner;
    }
    if (c > d && gap > 19) fight.winner = rnd(80) < gap ? a : b;
    if (d > c && gap > 19) fight.winner = rnd(80) < gap ? b : a;

    const bool draw = fight.winner == world::kDrawWinner;
    if (gap > 40 || rnd(70) < 3) {
        const int s = rnd(9);
        const int t = rnd(rounds - 1) + 1;
        // A draw cannot end inside the distance: it stays a draw on the cards (the two draws above
        // are still made, so what follows draws the same numbers).
        if (draw)
            fight.pointsA = fight.pointsB = static_cast<int16_t>(30 * rounds);
        else if (s > 6)
            fight.koRound = static_cast<int16_t>(t);
        else
            fight.tkoRound = static_cast<int16_t>(t);
        return;
    }

    fight.unanimous = rnd(9) > 6 ? 1 : 0;
    int pointsA = 10 * rounds, pointsB = 10 * rounds;
    if (fight.winner == a) {
        rnd(1);
        pointsA = 9 * rounds;
        rnd(1);
        pointsB = 8 * rounds;
    } else if (fight.winner == b) {
        rnd(1);
        pointsB = 9 * rounds;
        rnd(1);
        pointsA = 8 * rounds;
    }
    // Three judges.
    fight.pointsA = static_cast<int16_t>(3 * pointsA);
    fight.pointsB = static_cast<int16_t>(3 * pointsB);
}

}  // namespace fight
