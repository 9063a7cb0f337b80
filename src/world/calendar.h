#pragma once
#include "world/records.h"

namespace world {

// A fight is due when it is unfought, its boxerA is in the player's stable, and it is dated the month
// after the calendar month (January of a later year when the calendar shows December).
bool isDue(const Fight& fight);

// The first due fight in index order, or -1.
int firstDueFight();

}  // namespace world
