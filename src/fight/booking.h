#pragma once
// The end of a fight: the result booked into the boxers, the rankings and the manager's record. The
// purse is paid by career/purse.h.
namespace fight {

// Books fights[currentFight] (a watched fight or an instant result). A fight is booked once: a
// rebuild of the result screen before the purse is collected books nothing.
void recordResult();

// The result picture for the booked outcome ("gfx\\DRAW.jpg", "gfx\\VICTORY.jpg" or "gfx\\LOST.jpg"),
// or an empty text while the fight has no result.
const char* resultPicture();

}  // namespace fight
