#pragma once

namespace world {

// Sorts the boxers of category c (1..17) by value, then wins, and writes their ranks 1..N. Runs only
// during world generation; afterwards ranks move only through swapRank.
void rankCategory(int category);

// Gives boxer b the rank r within its own category by exchanging ranks with the boxer that holds r
// (the lowest index if several do). Nothing happens when nobody holds r.
void swapRank(int boxerIndex, int rank);

}  // namespace world
