#pragma once
// The calendar's rules, as its screen and the command-line tools press them: the list of the stable's
// fights due next month, playing one in the ring or resolving it at once, and the advance press.
#include <cstdint>

namespace career {

// The calendar's list of due fights as its set-up builds it: up to six, in record order, into
// career.calendarFights (-1 in the rows left); any further ones show once some have been played.
void listDueFights();

// The play button of a due fight: the booking of its boxer is taken (his slots are no longer booked)
// and the bout begins with the pre-fight corner. False for a fight outside the table.
bool playDueFight(int fight);

// The instant result of a due fight: the result is drawn at once and the fight becomes the current
// one, not yet booked into the records (the result screen books it). False for a fight outside the
// table.
bool resolveDueFight(int fight);

// One press of the advance button: refused while a due fight is listed (msg::kFightsLeft); the
// contract warning (msg::kContractEnds, or msg::kOnlyBoxerLeaves for a single boxer) once a month;
// otherwise `beforeTurn` runs (the screen loads its picture), the month's news box type is drawn and
// the month advances. Returns true when the month advanced.
bool pressAdvance(void (*beforeTurn)() = nullptr);

}  // namespace career
