#pragma once
// The end of a fight: the result booked into the boxers, the rankings and the manager's record, and
// the manager's share of the purse.
namespace fight {

// Books fights[currentFight] (a watched fight or an instant result). A fight is booked once: a
// rebuild of the result screen before the purse is collected books nothing.
void recordResult();

// The boxer's cut of the purse: purse x purseShare / 100, at least one dollar.
int purseCut();

// The manager keeps the purse minus the boxer's cut: money, career earnings and this month's purse
// income. The booking guard is released for the next fight.
void collectPurse();

// The result picture for the booked outcome ("gfx\\DRAW.jpg", "gfx\\VICTORY.jpg" or "gfx\\LOST.jpg"),
// or an empty text while the fight has no result.
const char* resultPicture();

}  // namespace fight
