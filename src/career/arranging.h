#pragma once
// Arranging fights, as the rankings screen and the soak tool do it: the list of a category, its pages,
// the date of the next fight, choosing an opponent, the checks of a challenge, booking and cancelling.
// The purse a booking is worth is worked out in career/purse.h.
#include <array>
#include <cstdint>

#include "world/message_codes.h"

namespace career::arranging {

inline constexpr int kPageRows = 20;
inline constexpr int kLastPage = 80;  // the first position of the fifth page
inline constexpr int kBestRankGap = 5;  // an opponent may be at most this many places better

// A month of the calendar: month 0..11 and year.
struct Date {
    int16_t month = 0;
    int16_t year = 0;
    bool operator==(const Date&) const = default;
};

// The month after the current one (January of the next year in December).
Date firstDate();
// How many months after the current month d lies, as the date arrows count it: the month difference,
// plus 12 when the year differs from the current one.
int monthsAhead(Date d);
// The date arrows: one month earlier only while d is two or more months ahead, one month later only
// while d is less than 12 months ahead. True when d moved.
bool stepEarlier(Date& d);
bool stepLater(Date& d);

// rankingsList[p] = the first boxer (index order) of rankingsCategory with rank p + 1; a position
// nobody holds keeps its entry.
void rebuildRankingsList();
// The page that shows rank r (0, 20, 40, 60 or 80); beyond 100 the page stays as it is.
int16_t pageForRank(int rank, int16_t page);
// Categories wrap: after 17 comes 1, before 1 comes 17.
int16_t nextCategory(int16_t category);
int16_t previousCategory(int16_t category);
// Pages: false (and the page back at its limit) when there is no page in that direction.
bool pageBack(int16_t& page);
bool pageOn(int16_t& page);

// The rankings opened: the stable counted again, its first slot's boxer selected, no opponent chosen.
void openRankings();
// The own-boxer arrows may move the selection to stable slot `slot`: it lies within the stable.
bool ownSlotSelectable(int slot);
// Stable slot `slot` selected: its boxer (when it holds one), and the opponent he is booked against
// this month chosen, or none.
void selectOwnSlot(int slot);

// A stable slot with a booked fight holds this boxer.
bool bookedThisMonth(int boxer);
// The message that refuses a click on the list before an opponent is taken (kNone: none):
// kAlreadyBookedThisMonth for the selected boxer, kNotFitToFight for the boxer in the selected slot,
// kAlreadyFoughtThisMonth when he has already fought the fight that was due next month.
msg::Code listClickRefusal(int selectedSlot, int selectedBoxer);
// The message that refuses the OK button (kNone: none), in this order: kNoOpponentChosen,
// kCategoriesDiffer, kOpponentTooStrong (more than 5 places better), kOpponentBookedThen (he already
// fights on that date), kOwnFightThatMonth (the own boxer already has an unfought fight on that date:
// a boxer fights once a month).
msg::Code okRefusal(int selectedBoxer, int target, Date date);
// The boxer's unfought fight on `date`, -1 none.
int ownFightOnDate(int boxer, Date date);
// The fight (index) that refuses a booking on `date` with kOpponentBookedThen: one against `target` on that
// date; -1 when there is none. Free records do not count.
int fightOnDate(int target, Date date);

// A click on the list's position p (0..99) picks the opponent there (-1 for a position nobody holds)
// into career.challengeTarget; a boxer of the player's own stable is refused: the target stays -1
// and the answer is kOpponentInOwnStable (kNone otherwise). Check listClickRefusal first.
msg::Code chooseOpponent(int position);

// Books the fight into the first free record: boxers, date, rounds (one draw: 12, 10 or 8), the
// purse, and marks every stable slot holding the boxer as booked. Returns the record, or -1 when every
// record is in use (nothing is drawn or changed then).
int book(int boxerA, int boxerB, Date date);
// The first record of the boxer dated after the current month; -1 none.
int findBookedFight(int boxer);
// Whether the record is an unfought fight of the boxer dated after the current month.
bool isFightAhead(int fight, int boxer);
// The fight the boxer's booking of this month made (the one his booked flag stands for): the record
// kept when it was arranged; for a booking whose record is not known (a loaded career) the fight the
// panel last showed while it is still his and ahead, else his first fight ahead; -1 none.
int bookedFightOf(int boxer);
// Cancels the booked fight: the record becomes free, its fee (career::cancelFee, half the purse) is
// paid, the boxer's slots are no longer booked. A fight index outside the table changes nothing and
// returns false.
bool cancel(int fight, int boxer);

// Which of the opponent's six values the manager's insight shows: the generator is seeded with the
// opponent's index and draws once per value (career::insightShows), then it is seeded
// again with `reseed`. The values are, in order, skills 0, 2, 1, 3, 4, 6.
std::array<bool, 6> insightPattern(int opponent, int insight, uint32_t reseed);

}  // namespace career::arranging
