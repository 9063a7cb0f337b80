#pragma once
// A fight resolved at once instead of being watched: the skill sums decide the winner, the method and
// the round, with no bout played. The result screen then books it like a watched fight.
namespace fight {

// Resolves fights[f]: clears the booked flag of its boxerA's stable slot, tires boxerA (fitness 1 or
// 2), and writes the winner, the stoppage round or the judges' points. Does not change the screen.
void instantResult(int f);

}  // namespace fight
