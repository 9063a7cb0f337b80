#pragma once
// The boxer market: the search that fills `marketList`, its sort, and a boxer's interest in the
// player's offer.
#include <cstdint>

namespace world {

// Lists every boxer outside the stable whose skills reach the seven minima and who passes the flags
// (unranked only, interested only, or either when both are set), in index order. Sets `marketLast` to
// the last position, resets the market page to 0 and returns `marketLast`.
int16_t searchMarket();

// Sorts the list by key 1 (surname, byte order ascending) or 2..8 (a skill, highest first). The
// exchange sort runs over positions 0..marketLast - 1, so the last entry stays where it is.
void sortMarket(int key);

// Whether boxer b would listen to an offer: the same answer for the same boxer, manager nation,
// persuasion and reputation, however often it is asked. Draws from the shared generator seeded with
// the boxer's index, then reseeds it from the millisecond clock.
bool isInterested(int boxerIndex);

}  // namespace world
