/*
 * Works on the shared `career` state, where a booking lives in two places: a record in
 * `career.fights`, and the `fightBooked` and `bookingRecord` entries of the boxer's stable slots.
 * Opening the screen counts the stable and clears the opponent; a click on the list then goes
 * through `listClickRefusal` and `chooseOpponent`, and the OK button through `okRefusal` before
 * `book`. `book` and `cancel` repeat none of those checks, so callers make them first. A record is
 * free when its `boxerA` is -1, and undecided while its `winner` is -1.
 */
#include "career/arranging.h"

#include "career/insight.h"
#include "career/purse.h"
#include "world/money.h"
#include "world/random.h"
#include "world/records.h"

namespace career::arranging {
namespace {

using world::career;


bool datedOn(const world::Fight& f, Date d) { return f.fightMonth == d.month && f.fightYear == d.year; }

// Dated after the current month.
bool inTheFuture(const world::Fight& f) {
    // The current month itself does not count. In December no month of the same year passes, but
    // every month of a later year does.
    return (f.fightYear == career.year && f.fightMonth > career.month) || f.fightYear > career.year;
}

// Dated the month after the current one (a later year's January when the calendar shows December).
bool nextMonth(const world::Fight& f) {
    if (f.fightMonth == career.month + 1 && f.fightYear == career.year) return true;
    return f.fightMonth == 0 && career.month == 11 && f.fightYear > career.year;
}

}  // namespace

Date firstDate() {
    if (career.month >= 11) return {0, static_cast<int16_t>(career.year + 1)};
    return {static_cast<int16_t>(career.month + 1), static_cast<int16_t>(career.year)};
}

// From November (10) to February (1) of the next year: 1 - 10 = -9, plus 12 gives 3. The 12 is
// added once however far apart the years are, so the result holds only for dates within the range
// the arrows keep.
int monthsAhead(Date d) {
    const int months = d.month - career.month;
    return d.year == static_cast<int16_t>(career.year) ? months : months + 12;
}

bool stepEarlier(Date& d) {
    // Stops at one month ahead, so the date never moves back past `firstDate`.
    if (monthsAhead(d) < 2) return false;
    if (--d.month < 0) {
        d.month = 11;
        --d.year;
    }
    return true;
}

bool stepLater(Date& d) {
    // The last date reached is the same month of the next year, which counts as 0 + 12 = 12.
    if (monthsAhead(d) >= 12) return false;
    if (++d.month > 11) {
        d.month = 0;
        ++d.year;
    }
    return true;
}

// Run this again when the category or the ranks change, as `chooseOpponent` takes its boxer from
// this list.
void rebuildRankingsList() {
    for (int p = 0; p < world::kRankedLimit; ++p) {
        for (int b = 0; b < world::kBoxerCount; ++b) {
            const world::Boxer& boxer = career.boxers[b];
            if (boxer.rank == p + 1 && boxer.category == career.rankingsCategory) {
                career.rankingsList[p] = static_cast<int16_t>(b);
                break;
            }
        }
    }
}

int16_t pageForRank(int rank, int16_t page) {
    if (rank > world::kRankedLimit) return page;
    if (rank <= 20) return 0;
    // Ranks count from 1, hence the - 1: rank 40 gives 39 / 20 * 20 = 20, rank 41 gives 40.
    return static_cast<int16_t>((rank - 1) / kPageRows * kPageRows);
}

int16_t nextCategory(int16_t category) {
    return category >= world::kCategoryCount ? 1 : static_cast<int16_t>(category + 1);
}

int16_t previousCategory(int16_t category) {
    return category <= 1 ? world::kCategoryCount : static_cast<int16_t>(category - 1);
}

bool pageBack(int16_t& page) {
    page = static_cast<int16_t>(page - kPageRows);
    if (page >= 0) return true;
    page = 0;
    return false;
}

bool pageOn(int16_t& page) {
    page = static_cast<int16_t>(page + kPageRows);
    if (page < world::kRankedLimit) return true;
    page = static_cast<int16_t>(page - kPageRows);
    return false;
}

bool bookedThisMonth(int boxer) {
    for (int i = 0; i < world::kStableSize; ++i)
        if (career.fightBooked[i] == 1 && career.manager.stable[i] == boxer) return true;
    return false;
}

void openRankings() {
    int count = 0;
    for (int16_t b : career.manager.stable) count += b >= 0;
    career.stableCount = static_cast<int16_t>(count);
    career.selectedBoxer = career.manager.stable[0];
    career.selectedSlot = 0;
    career.challengeTarget = -1;
}

// Relies on the count taken by `openRankings`; with an empty stable no slot passes. Comparing an
// index with a count assumes that the filled slots stand together from slot 0.
bool ownSlotSelectable(int slot) { return slot >= 0 && slot <= career.stableCount - 1 && slot < world::kStableSize; }

void selectOwnSlot(int slot) {
    if (slot < 0 || slot >= world::kStableSize) return;
    career.selectedSlot = static_cast<int16_t>(slot);
    const int16_t b = career.manager.stable[slot];
    // Cleared first, so that a slot without a booking, or one whose fight is not found, leaves no
    // opponent from the previous selection.
    career.challengeTarget = -1;
    if (career.fightBooked[slot]) {
        const int f = bookedFightOf(b);
        if (f >= 0) career.challengeTarget = career.fights[static_cast<size_t>(f)].boxerB;
    }
    if (b >= 0) career.selectedBoxer = b;
}

// The fitness test reads the boxer in the slot, while the other two tests go by `selectedBoxer`.
msg::Code listClickRefusal(int selectedSlot, int selectedBoxer) {
    if (bookedThisMonth(selectedBoxer)) return msg::kAlreadyBookedThisMonth;
    if (selectedSlot >= 0 && selectedSlot < world::kStableSize) {
        const int inSlot = career.manager.stable[selectedSlot];
        if (world::validBoxer(inSlot) && career.boxers[inSlot].fitness < 3) return msg::kNotFitToFight;
    }
    for (const world::Fight& f : career.fights)
        if (f.winner >= 0 && f.boxerA == selectedBoxer && nextMonth(f)) return msg::kAlreadyFoughtThisMonth;
    return msg::kNone;
}

int fightOnDate(int target, Date date) {
    for (int i = 0; i < world::kFightCount; ++i) {
        const world::Fight& f = career.fights[i];
        if (f.boxerA >= 0 && f.boxerB == target && datedOn(f, date)) return i;
    }
    return -1;
}

int ownFightOnDate(int boxer, Date date) {
    for (int i = 0; i < world::kFightCount; ++i) {
        const world::Fight& f = career.fights[i];
        if (f.boxerA == boxer && f.winner == -1 && datedOn(f, date)) return i;
    }
    return -1;
}

msg::Code okRefusal(int selectedBoxer, int target, Date date) {
    // Must come first: both indices are used on `career.boxers` right below.
    if (!world::validBoxer(target) || !world::validBoxer(selectedBoxer)) return msg::kNoOpponentChosen;
    const world::Boxer& own = career.boxers[selectedBoxer];
    const world::Boxer& them = career.boxers[target];
    if (own.category != them.category) return msg::kCategoriesDiffer;
    // A lower rank is better: own rank 12 against rank 7 is a gap of 5 and passes, against rank 6
    // it is refused.
    if (own.rank - them.rank > kBestRankGap) return msg::kOpponentTooStrong;
    if (fightOnDate(target, date) >= 0) return msg::kOpponentBookedThen;
    if (ownFightOnDate(selectedBoxer, date) >= 0) return msg::kOwnFightThatMonth;
    return msg::kNone;
}

msg::Code chooseOpponent(int position) {
    career.challengeTarget = position >= 0 && position < world::kRankedLimit ? career.rankingsList[position] : int16_t{-1};
    if (!world::validBoxer(career.challengeTarget) || career.boxers[career.challengeTarget].owner != world::kPlayerStable)
        return msg::kNone;
    career.challengeTarget = -1;
    return msg::kOpponentInOwnStable;
}

int book(int boxerA, int boxerB, Date date) {
    int free = -1;
    for (int i = 0; i < world::kFightCount && free < 0; ++i)
        if (career.fights[i].boxerA == -1) free = i;
    // Leaves before the draw for the rounds, so a full table does not disturb the random sequence.
    if (free < 0) return -1;
    world::Fight& f = career.fights[free];
    f.boxerA = static_cast<int16_t>(boxerA);
    f.boxerB = static_cast<int16_t>(boxerB);
    f.fightMonth = date.month;
    f.fightYear = date.year;
    const int r = world::rnd(10);
    // A draw below 3 gives 12 rounds, 3 to 6 gives 10, anything higher 8.
    f.rounds = r < 3 ? 12 : (r <= 6 ? 10 : 8);
    for (int i = 0; i < world::kStableSize; ++i) {
        if (career.manager.stable[i] != boxerA) continue;
        career.fightBooked[i] = 1;
        career.bookingRecord[i] = static_cast<int16_t>(free);
    }
    f.purse = career::purseFor(boxerA, boxerB);
    return free;
}

int findBookedFight(int boxer) {
    for (int i = 0; i < world::kFightCount; ++i) {
        const world::Fight& f = career.fights[i];
        if (f.boxerA == boxer && inTheFuture(f)) return i;
    }
    return -1;
}

bool isFightAhead(int fight, int boxer) {
    if (fight < 0 || fight >= world::kFightCount) return false;
    const world::Fight& f = career.fights[fight];
    return f.boxerA == boxer && f.winner == -1 && inTheFuture(f);
}

int bookedFightOf(int boxer) {
    if (!world::validBoxer(boxer)) return -1;
    // The kept index is checked again because records are reused: after a cancellation the same
    // record may hold another boxer's fight.
    for (int i = 0; i < world::kStableSize; ++i)
        if (career.fightBooked[i] == 1 && career.manager.stable[i] == boxer && isFightAhead(career.bookingRecord[i], boxer))
            return career.bookingRecord[i];
    // A booking whose record is not known (a career loaded from a slot): the fight the panel showed
    // when the slot was saved, while it is still his and ahead, else his first fight ahead.
    if (isFightAhead(career.bookedFight, boxer)) return career.bookedFight;
    return findBookedFight(boxer);
}

bool cancel(int fight, int boxer) {
    if (fight < 0 || fight >= world::kFightCount) return false;
    // Worked out while the record still describes the booking, before the lines below clear it.
    const int16_t fee = career::cancelFee(fight);
    world::Fight& f = career.fights[fight];
    f.boxerA = -1;
    f.boxerB = -1;
    f.fightMonth = 0;
    f.fightYear = 0;
    // `book` does not write this field, and `isFightAhead` and `ownFightOnDate` accept only -1, so
    // a freed record has to carry it for its next booking.
    f.winner = -1;
    world::addMoney(-fee);
    world::bookFee(fee);
    for (int i = 0; i < world::kStableSize; ++i) {
        if (career.manager.stable[i] != boxer) continue;
        career.fightBooked[i] = 0;
        career.bookingRecord[i] = -1;
    }
    return true;
}

std::array<bool, 6> insightPattern(int opponent, int insight, uint32_t reseed) {
    std::array<bool, 6> shown{};
    // Seeding with the opponent's index repeats the same draws each time, so looking at him again
    // cannot reveal other values.
    world::seedRandom(static_cast<uint32_t>(opponent));
    for (bool& s : shown) s = career::insightShows(insight);
    // Without this, later draws in the game would continue from a sequence fixed by the opponent's
    // index.
    world::seedRandom(reseed);
    return shown;
}

}  // namespace career::arranging
