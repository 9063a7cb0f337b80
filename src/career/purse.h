#pragma once
// The purse of a fight, worked out and paid in one place: what a booking is worth, the boxer's cut,
// the manager's share paid on the result screen, and the penalty of cancelling a booked fight.
#include <cstdint>

namespace career {

// The purse of a fight of boxer a (the player's) against b: the ranks' and the charismas' share,
// scaled up for the lighter categories, plus 5; then rounded down to tens plus one, at least 5.
int16_t purseFor(int rankA, int rankB, float charismaA, float charismaB, int categoryA);
int16_t purseFor(int boxerA, int boxerB);

// The boxer's cut of the current fight's purse: purse x purseShare / 100, at least one dollar.
int purseCut();

// The manager keeps the current fight's purse minus the boxer's cut: money, career earnings and this
// month's purse income. The booking guard is released for the next fight.
void collectPurse();

// What cancelling a booked fight costs: half its purse (0 for a fight outside the table).
int16_t cancelFee(int fight);

}  // namespace career
