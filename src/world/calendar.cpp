/*
 * Picks the player's unfought fights for the coming month, with months counted from 0.
 */
#include "world/calendar.h"

namespace world {

bool isDue(const Fight& f) {
    // The range test on boxerA must come first, because the next line indexes the boxers with it.
    if (f.winner != -1 || f.boxerA < 0 || f.boxerA >= kBoxerCount) return false;
    if (career.boxers[f.boxerA].owner != kPlayerStable) return false;
    if (career.month == 11) return f.fightMonth == 0 && f.fightYear > career.year;
    return f.fightYear == career.year && f.fightMonth == career.month + 1;
}

int firstDueFight() {
    for (int i = 0; i < kFightCount; ++i)
        if (isDue(career.fights[i])) return i;
    return -1;
}

}  // namespace world
