/*
 * Decides which fights may be made, on what date and for what purse, and books or cancels them,
 * all on the shared career data. A booking lives in two places: the fight record, and the stable
 * slot's flag and record index. arrangeFight writes both and cancelFight clears both. The refusal
 * functions return a message number, or 0 when there is no objection; arrangeFight repeats none of
 * their checks, so they have to run first. Months count from 0 to 11, and a boxerA of -1 marks a
 * fight record as free.
 */
#include "screens/rankings_rules.h"

#include "world/money.h"
#include "world/random.h"
#include "world/records.h"

namespace screens::booking {
namespace {

using world::career;

bool validBoxer(int b) { return b >= 0 && b < world::kBoxerCount; }

bool datedOn(const world::Fight& f, Date d) { return f.fightMonth == d.month && f.fightYear == d.year; }

// Dated after the current month.
bool inTheFuture(const world::Fight& f) {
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

// Only tells this year from another one, so a date must lie no further than next year. With the
// calendar at month 10, month 1 of next year gives 1 - 10 + 12 = 3.
int monthsAhead(Date d) {
    const int months = d.month - career.month;
    return d.year == static_cast<int16_t>(career.year) ? months : months + 12;
}

// A step back needs a date at least two months ahead, so it can end no sooner than next month, the
// date firstDate gives.
bool stepEarlier(Date& d) {
    if (monthsAhead(d) < 2) return false;
    if (--d.month < 0) {
        d.month = 11;
        --d.year;
    }
    return true;
}

bool stepLater(Date& d) {
    // Twelve months ahead is the same month of next year, the last date that can be chosen.
    if (monthsAhead(d) >= 12) return false;
    if (++d.month > 11) {
        d.month = 0;
        ++d.year;
    }
    return true;
}

// Position p gets the boxer ranked p + 1 in the shown category. A rank nobody holds leaves the
// entry of the previous build in place.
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

// A page is the list index of its first row, so rank - 1 is rounded down to a multiple of
// kPageRows. A rank beyond the list keeps the current page.
int16_t pageForRank(int rank, int16_t page) {
    if (rank > world::kRankedLimit) return page;
    if (rank <= 20) return 0;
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

// A step past the end of the list is undone, so false means the page has not moved.
bool pageOn(int16_t& page) {
    page = static_cast<int16_t>(page + kPageRows);
    if (page < world::kRankedLimit) return true;
    page = static_cast<int16_t>(page - kPageRows);
    return false;
}

// Reads only the slot flag; no date is compared.
bool bookedThisMonth(int boxer) {
    for (int i = 0; i < world::kStableSize; ++i)
        if (career.fightBooked[i] == 1 && career.manager.stable[i] == boxer) return true;
    return false;
}

int listClickRefusal(int selectedSlot, int selectedBoxer) {
    if (bookedThisMonth(selectedBoxer)) return 4;
    if (selectedSlot >= 0 && selectedSlot < world::kStableSize) {
        const int inSlot = career.manager.stable[selectedSlot];
        if (validBoxer(inSlot) && career.boxers[inSlot].fitness < 3) return 34;
    }
    for (const world::Fight& f : career.fights)
        if (f.winner >= 0 && f.boxerA == selectedBoxer && nextMonth(f)) return 30;
    return 0;
}

// Finds the target only as boxerB, and skips free records.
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

int okRefusal(int selectedBoxer, int target, Date date) {
    // Has to come first, since both numbers index career.boxers below.
    if (!validBoxer(target) || !validBoxer(selectedBoxer)) return 6;
    const world::Boxer& own = career.boxers[selectedBoxer];
    const world::Boxer& them = career.boxers[target];
    if (own.category != them.category) return 3;
    // A smaller rank is better, so the limit applies to challenging upwards: rank 30 against rank
    // 12 is a gap of 18, while a lower-placed opponent gives a negative one.
    if (own.rank - them.rank > kBestRankGap) return 2;
    if (fightOnDate(target, date) >= 0) return 5;
    if (ownFightOnDate(selectedBoxer, date) >= 0) return kMsgOwnFightThatMonth;
    return 0;
}

// Better ranks, more charisma and a lower category number raise the purse. Ranks 10 and 4 give 30
// + 32, two charismas of 50 add 20, and category 3 doubles the 82 to 164. Adding 5 makes 169,
// which is cut to tens plus 1: 161.
int16_t purseFor(int rankA, int rankB, float charismaA, float charismaB, int categoryA) {
    const float shares = static_cast<float>((101 - rankA) / 3 + (101 - rankB) / 3) + charismaA / 5.0f + charismaB / 5.0f;
    const float scale = static_cast<float>(18 - categoryA) / 15.0f + 1.0f;
    int purse = static_cast<int>(shares * scale + 5.0f);
    purse = purse / 10 * 10 + 1;
    if (purse < 5) purse = 5;
    return static_cast<int16_t>(purse);
}

int16_t purseFor(int boxerA, int boxerB) {
    if (!validBoxer(boxerA) || !validBoxer(boxerB)) return 5;
    const world::Boxer& a = career.boxers[boxerA];
    const world::Boxer& b = career.boxers[boxerB];
    return purseFor(a.rank, b.rank, a.skill[5], b.skill[5], a.category);
}

// Takes the first free record and returns its index, or -1 with nothing changed when all are in
// use. The winner is not written here, so the record must already hold the -1 that isFightAhead
// asks for; cancelFight leaves it that way.
int arrangeFight(int boxerA, int boxerB, Date date) {
    int free = -1;
    for (int i = 0; i < world::kFightCount && free < 0; ++i)
        if (career.fights[i].boxerA == -1) free = i;
    if (free < 0) return -1;
    world::Fight& f = career.fights[free];
    f.boxerA = static_cast<int16_t>(boxerA);
    f.boxerB = static_cast<int16_t>(boxerB);
    f.fightMonth = date.month;
    f.fightYear = date.year;
    const int r = world::rnd(10);
    f.rounds = r < 3 ? 12 : (r <= 6 ? 10 : 8);
    for (int i = 0; i < world::kStableSize; ++i) {
        if (career.manager.stable[i] != boxerA) continue;
        career.fightBooked[i] = 1;
        career.bookingRecord[i] = static_cast<int16_t>(free);
    }
    f.purse = purseFor(boxerA, boxerB);
    return free;
}

// Returns the match with the lowest record index, which need not be the earliest date.
int findBookedFight(int boxer) {
    for (int i = 0; i < world::kFightCount; ++i) {
        const world::Fight& f = career.fights[i];
        if (f.boxerA == boxer && inTheFuture(f)) return i;
    }
    return -1;
}

// The range check lets callers pass a bookingRecord of -1. A fight dated in the current month no
// longer counts as ahead.
bool isFightAhead(int fight, int boxer) {
    if (fight < 0 || fight >= world::kFightCount) return false;
    const world::Fight& f = career.fights[fight];
    return f.boxerA == boxer && f.winner == -1 && inTheFuture(f);
}

// The slot's own record is trusted only while isFightAhead confirms it; otherwise the search falls
// through to the two fallbacks below.
int bookedFightOf(int boxer) {
    if (!validBoxer(boxer)) return -1;
    for (int i = 0; i < world::kStableSize; ++i)
        if (career.fightBooked[i] == 1 && career.manager.stable[i] == boxer && isFightAhead(career.bookingRecord[i], boxer))
            return career.bookingRecord[i];
    // A booking whose record is not known (a career loaded from a slot): the fight the panel showed
    // when the slot was saved, while it is still his and ahead, else his first fight ahead.
    if (isFightAhead(career.bookedFight, boxer)) return career.bookedFight;
    return findBookedFight(boxer);
}

// An index out of range returns before any money moves. The boxer only selects which stable slots
// are released; he is not compared with the record.
bool cancelFight(int fight, int16_t fee, int boxer) {
    if (fight < 0 || fight >= world::kFightCount) return false;
    world::Fight& f = career.fights[fight];
    f.boxerA = -1;
    f.boxerB = -1;
    f.fightMonth = 0;
    f.fightYear = 0;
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
    // Seeding with the opponent's number makes the same opponent and insight show the same skills
    // each time. The reseed afterwards keeps later draws from following that fixed sequence.
    world::seedRandom(static_cast<uint32_t>(opponent));
    for (bool& s : shown) s = world::rnd(insight + 1) + 3 >= 6;
    world::seedRandom(reseed);
    return shown;
}

}  // namespace screens::booking
