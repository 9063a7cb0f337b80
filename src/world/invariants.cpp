/*
 * Checks a career for contradictions between its fields and reports them without changing it.
 * checkInvariants first has checkCareer test the ranges and stops if that fails; otherwise it runs
 * one check per area (stable, slots, boxers, fights, manager, finances, market), all writing into
 * one shared Rules object. That object counts the conditions tested and collects the fault texts.
 * The phase switches on extra rules that hold only straight after a month advance.
 */
#include "world/invariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "world/record_fields.h"
#include "world/save_slot.h"

namespace world {
namespace {

// Counts every condition and keeps the faults, each named by the career's own field names.
class Rules {
public:
    // Keeps a reference to the career, which must outlive this object and be the same one whose
    // fields are passed to expect.
    Rules(const CareerState& c, size_t limit) : c_(c), limit_(limit) {}

    // One condition about a value of the career; `what` says what was expected of it.
    // The text is made only for a fault.
    template <class T, class What>
    bool expect(bool holds, const T& value, What&& what) {
        ++report_.checks;
        // The field is named from its address, so callers must pass the career's own member and
        // not a copy. That is why the loops below bind `const int16_t&` where they test an
        // element.
        if (!holds) fault(fieldName(c_, &value) + " " + what());
        // The result is handed back so that a caller can skip rules that depend on this one.
        return holds;
    }
    // A condition about the career as a whole.
    template <class What>
    bool expectWhole(bool holds, What&& what) {
        ++report_.checks;
        if (!holds) fault(what());
        return holds;
    }
    // For conditions tested by hand: count records the test and fault, called separately, records
    // the failure.
    void count(uint64_t n) { report_.checks += n; }
    void fault(std::string what) {
        // Faults beyond the limit are dropped while the count of checks goes on, so a full list
        // may not be the whole list.
        if (report_.faults.size() < limit_) report_.faults.push_back(std::move(what));
    }

    // Moves the report out, so it is to be called once, as the last step.
    InvariantReport take() { return std::move(report_); }

private:
    const CareerState& c_;
    size_t limit_;
    InvariantReport report_;
};

std::string num(long long v) { return std::to_string(v); }

bool validBoxer(int b) { return b >= 0 && b < kBoxerCount; }

// A date as months since year 0, for ordering.
int monthNumber(int month, int year) { return year * 12 + month; }

bool datedAfterCurrentMonth(const CareerState& c, const Fight& f) {
    // Month 12 of 2000 gives 24012 and month 1 of 2001 gives 24013, so the order holds across the
    // new year.
    return monthNumber(f.fightMonth, f.fightYear) > monthNumber(c.month, c.year);
}

// Tests the link between stable and boxers from both sides: first each slot against its boxer,
// then each boxer against the slots. Either pass alone would miss a link that is set at one end
// only.
void checkStable(Rules& r, const CareerState& c) {
    const auto& stable = c.manager.stable;
    int occupied = 0;
    bool gap = false;
    for (int i = 0; i < kStableSize; ++i) {
        const int16_t& b = stable[i];
        // Any negative number is treated as an empty slot, but only -1 is accepted as the way to
        // write it.
        if (b < 0) {
            gap = true;
            r.expect(b == -1, b, [&] { return std::string("is " + num(b) + ", not -1 for an empty slot"); });
            continue;
        }
        ++occupied;
        // A stable of 5, -1, 9 fails here at the third slot. The loop goes on past empty slots
        // instead of stopping, since otherwise a boxer behind a gap would never be seen.
        r.expect(!gap, b, [&] { return std::string("follows an empty slot: the stable is not packed at the front"); });
        // Must come before the boxer is looked up, because the number is used as an index on the
        // next line.
        if (!r.expect(validBoxer(b), b, [&] { return std::string("is " + num(b) + ", not a boxer"); })) continue;
        const Boxer& boxer = c.boxers[b];
        r.expect(boxer.owner == kPlayerStable, boxer.owner, [&] {
            return std::string("is " + num(boxer.owner) + " although the boxer is in stable slot " + num(i));
        });
        // Compares with earlier slots only, so a boxer held twice is reported once, at the later
        // slot.
        for (int j = 0; j < i; ++j)
            r.expect(stable[j] != b, b, [&] { return std::string("repeats the boxer of slot " + num(j)); });
        r.expect(boxer.contractMonths >= 1, boxer.contractMonths,
                 [&] { return std::string("is " + num(boxer.contractMonths) + " for a boxer in the stable"); });
        r.expect(boxer.purseShare >= 1 && boxer.purseShare <= 50, boxer.purseShare,
                 [&] { return std::string("is " + num(boxer.purseShare) + ", not 1..50 for a boxer in the stable"); });
    }
    r.expect(c.stableCount == occupied, c.stableCount,
             [&] { return std::string("is " + num(c.stableCount) + " but " + num(occupied) + " slots hold a boxer"); });

    // Every boxer the player owns is listed, and nobody else holds a contract.
    for (int b = 0; b < kBoxerCount; ++b) {
        const Boxer& boxer = c.boxers[b];
        bool listed = false;
        for (int16_t s : stable) listed = listed || s == b;
        // The ownership rule is counted here for each boxer, whether or not it fails, because the
        // fault below bypasses expect.
        r.count(1);
        if (boxer.owner == kPlayerStable && !listed)
            r.fault(fieldName(c, &boxer.owner) + " is 0 but the boxer is in no stable slot");
        if (!listed)
            r.expect(boxer.contractMonths == 0, boxer.contractMonths, [&] {
                return std::string("is " + num(boxer.contractMonths) + " for a boxer outside the stable");
            });
    }
}

// The per-slot arrays run parallel to the stable: index i in each belongs to the boxer in stable
// slot i. Anything that moves a boxer to another slot has to move these entries with him.
void checkSlots(Rules& r, const CareerState& c, CareerPhase phase) {
    for (int i = 0; i < kStableSize; ++i) {
        const bool empty = c.manager.stable[i] < 0;
        int planned = 0;
        for (int t = 0; t < kTrainingTypes; ++t) {
            const int16_t& p = c.trainingPlan[i][t];
            r.expect(p >= 0 && p <= 9, p, [&] { return std::string("is " + num(p) + ", not 0..9 points"); });
            planned += p;
        }
        const int16_t& left = c.trainingPointsLeft[i];
        // Planned and remaining points share a fixed budget of 25: plans of 9, 9 and 4 must leave
        // 3. The lower bound on `left` catches a plan that spends more than the budget even though
        // the sum still comes to 25.
        r.expect(left >= 0 && left + planned == 25, left, [&] {
            return std::string("is " + num(left) + " with " + num(planned) + " points planned: not 25 in all");
        });
        r.expect(c.sponsorMonths[i] >= 0 && c.sponsorMonths[i] <= 12, c.sponsorMonths[i],
                 [&] { return std::string("is " + num(c.sponsorMonths[i]) + ", not 0..12"); });
        r.expect(c.sponsorKind[i] >= 0 && c.sponsorKind[i] <= 7, c.sponsorKind[i],
                 [&] { return std::string("is " + num(c.sponsorKind[i]) + ", not 0..7"); });
        r.expect(c.sponsorAmount[i] >= 0, c.sponsorAmount[i],
                 [&] { return std::string("is " + num(c.sponsorAmount[i]) + ", below 0"); });
        r.expect(c.sponsorActive[i] <= 1, c.sponsorActive[i],
                 [&] { return std::string("is " + num(c.sponsorActive[i]) + ", not a flag"); });
        r.expect(c.fightBooked[i] <= 1, c.fightBooked[i],
                 [&] { return std::string("is " + num(c.fightBooked[i]) + ", not a flag"); });
        r.expect(c.motivateUsed[i] <= 1, c.motivateUsed[i],
                 [&] { return std::string("is " + num(c.motivateUsed[i]) + ", not a flag"); });
        // An empty slot must be back at its resting values: nothing planned, all 25 points left,
        // no sponsor and no flags. Code that empties a slot therefore has to reset all of these.
        if (empty) {
            r.expect(planned == 0 && left == 25, c.trainingPlan[i], [&] {
                return std::string("of an empty slot holds " + num(planned) + " points, " + num(left) + " left");
            });
            r.expect(
                c.sponsorAmount[i] == 0 && c.sponsorKind[i] == 0 && c.sponsorMonths[i] == 0 && c.sponsorActive[i] == 0,
                c.sponsorAmount[i], [&] { return std::string("of an empty slot holds a sponsor"); });
            r.expect(c.fightBooked[i] == 0, c.fightBooked[i], [&] { return std::string("is set for an empty slot"); });
            r.expect(c.motivateUsed[i] == 0, c.motivateUsed[i],
                     [&] { return std::string("is set for an empty slot"); });
            // The remaining rules speak of the slot's boxer, and an empty slot has none.
            continue;
        }
        // Both flags belong to a single month, so the advance must have cleared them in the
        // occupied slots too.
        if (phase == CareerPhase::AfterAdvance) {
            r.expect(c.fightBooked[i] == 0, c.fightBooked[i],
                     [&] { return std::string("is still set after the month advance"); });
            r.expect(c.motivateUsed[i] == 0, c.motivateUsed[i],
                     [&] { return std::string("is still set after the month advance"); });
        }
        // A booked flag stands for a fight still to come.
        if (c.fightBooked[i]) {
            const int16_t b = c.manager.stable[i];
            bool found = false;
            for (const Fight& f : c.fights)
                found = found || (f.boxerA == b && f.winner == -1 && datedAfterCurrentMonth(c, f));
            // The rule runs one way only: a flag needs a fight, but a coming fight without the
            // flag is no fault, as when it was booked in an earlier month and the advance cleared
            // the flag.
            r.expect(found, c.fightBooked[i],
                     [&] { return std::string("is set but boxer " + num(b) + " has no unfought fight to come"); });
            // The record this month's booking made, when known, is one of them.
            const int16_t k = c.bookingRecord[i];
            // -1 means the record is not known and passes. The range test stands before the
            // lookups so that `c.fights[k]` is read only with a valid index.
            r.expect(k == -1 || (k >= 0 && k < kFightCount && c.fights[k].boxerA == b && c.fights[k].winner == -1 &&
                                 datedAfterCurrentMonth(c, c.fights[k])),
                     c.bookingRecord[i],
                     [&] { return std::string("is " + num(k) + ", not an unfought fight to come of boxer " + num(b)); });
        }
        // A boxer fights once a month: no two of his unfought fights share a date.
        {
            const int16_t b = c.manager.stable[i];
            std::vector<int> dates;
            int twice = -1;
            for (int f = 0; f < kFightCount; ++f) {
                const Fight& x = c.fights[f];
                // Only records with the stable's boxer as boxerA count, and fought ones are left
                // out, so a past fight never clashes with a new booking.
                if (x.boxerA != b || x.winner != -1) continue;
                const int date = x.fightYear * 12 + x.fightMonth;
                // `twice` keeps the first record that repeats a date, for the message; later
                // repeats do not replace it, and the slot gives one fault at most.
                if (std::find(dates.begin(), dates.end(), date) != dates.end() && twice < 0) twice = f;
                dates.push_back(date);
            }
            r.expect(twice < 0, c.manager.stable[i], [&] {
                return std::string("holds boxer " + num(b) + ", booked twice in one month (fights[" + num(twice) + "])");
            });
        }
    }
}

void checkStableBoxers(Rules& r, const CareerState& c, CareerPhase phase) {
    // These bounds are required only straight after the advance; in other phases a stable boxer
    // may be outside them without a fault.
    if (phase != CareerPhase::AfterAdvance) return;
    // Skill indices that have a floor as well as a ceiling. Index 5 is not among them, so it is
    // held only to the upper limits tested in the loop over all skills.
    static constexpr int kTrainable[] = {1, 3, 2, 0, 6, 4};
    for (int16_t b : c.manager.stable) {
        // Passes over empty slots, whose -1 must not be used as an index.
        if (!validBoxer(b)) continue;
        const Boxer& boxer = c.boxers[b];
        for (int s = 0; s < kSkillCount; ++s) {
            r.expect(boxer.potential[s] <= 99, boxer.potential[s],
                     [&] { return std::string("is " + num(boxer.potential[s]) + ", above 99"); });
            // The skill is fractional and its ceiling a whole number: with a potential of 80, a
            // skill of 80.0 passes and 80.5 fails.
            r.expect(boxer.skill[s] <= static_cast<float>(boxer.potential[s]), boxer.skill[s], [&] {
                return std::string("is " + std::to_string(boxer.skill[s]) + ", above its ceiling " +
                                   num(boxer.potential[s]));
            });
        }
        for (int s : kTrainable) {
            r.expect(boxer.skill[s] >= 1.0f, boxer.skill[s],
                     [&] { return std::string("is " + std::to_string(boxer.skill[s]) + ", below 1"); });
            // Together with the floor of 1 for the skill, this leaves a boxer at the lowest skill
            // some room to grow.
            r.expect(boxer.potential[s] >= 2, boxer.potential[s],
                     [&] { return std::string("is " + num(boxer.potential[s]) + ", below 2"); });
        }
    }
}

// Covers the whole roster, in the stable or not, with limits that do not depend on the phase.
void checkBoxers(Rules& r, const CareerState& c) {
    for (const Boxer& b : c.boxers) {
        // One condition covers three tallies and is reported under the name of `wins`, hence the
        // wording of the message.
        r.expect(b.wins >= 0 && b.draws >= 0 && b.losses >= 0, b.wins,
                 [&] { return std::string("or another tally of the boxer is below 0"); });
        r.expect(b.koWins >= 0 && b.koWins <= b.wins, b.koWins,
                 [&] { return std::string("is " + num(b.koWins) + ", not within the " + num(b.wins) + " wins"); });
        r.expect(b.age >= 16 && b.age <= 120, b.age, [&] { return std::string("is " + num(b.age) + ", not 16..120"); });
        r.expect(b.height >= 160 && b.height <= 205, b.height,
                 [&] { return std::string("is " + num(b.height) + ", not 160..205"); });
        r.expect(b.weight > 0, b.weight, [&] { return std::string("is " + num(b.weight) + ", not a weight"); });
        r.expect(b.value >= 0, b.value, [&] { return std::string("is " + num(b.value) + ", below 0"); });
        // Wider than the stable's own rule: a share of 60 passes here, but checkStable refuses it
        // for a boxer under contract.
        r.expect(b.purseShare >= 0 && b.purseShare <= 100, b.purseShare,
                 [&] { return std::string("is " + num(b.purseShare) + ", not 0..100"); });
        r.expect(b.retiring <= 1, b.retiring, [&] { return std::string("is " + num(b.retiring) + ", not a flag"); });
    }
}

// Tests each fight record by itself and tallies the results on the way, then compares the
// manager's totals and the list of recent results with those tallies.
void checkFights(Rules& r, const CareerState& c) {
    int wins = 0, losses = 0, draws = 0;
    for (const Fight& f : c.fights) {
        // A negative boxerA marks a free record; its other fields are not looked at.
        if (f.boxerA < 0) {
            r.expect(f.boxerA == -1, f.boxerA,
                     [&] { return std::string("is " + num(f.boxerA) + ", not -1 for a free record"); });
            continue;
        }
        if (!validBoxer(f.boxerA) || !validBoxer(f.boxerB)) continue;  // checkCareer names these
        const Boxer& a = c.boxers[f.boxerA];
        const Boxer& b = c.boxers[f.boxerB];
        r.expect(f.boxerA != f.boxerB, f.boxerB, [&] { return std::string("is the boxer's own opponent"); });
        r.expect(a.category == b.category, f.boxerB, [&] {
            return std::string("is of category " + num(b.category) + ", boxer " + num(f.boxerA) + " of " +
                               num(a.category));
        });
        // So 5, 11, 21 and 31 are valid, while 1, 15 and 20 are not.
        r.expect(f.purse == 5 || (f.purse > 5 && f.purse % 10 == 1), f.purse,
                 [&] { return std::string("is " + num(f.purse) + ": a purse is 5 or tens and one"); });
        r.expect(f.fightYear <= c.year + 1, f.fightYear,
                 [&] { return std::string("is " + num(f.fightYear) + ", more than a year after " + num(c.year)); });
        // An unfought record ends here: its points and rounds mean nothing yet, and it must not
        // enter the tallies.
        if (f.winner == -1) {
            continue;
        }
        const bool known = f.winner == f.boxerA || f.winner == f.boxerB || f.winner == kDrawWinner;
        r.expect(known, f.winner, [&] { return std::string("is " + num(f.winner) + ", neither boxer nor a draw"); });
        r.expect(f.pointsA >= 0 && f.pointsA <= 360 && f.pointsB >= 0 && f.pointsB <= 360, f.pointsA,
                 [&] { return std::string("or pointsB lies outside 0..360"); });
        // Both round fields share one condition, reported under koRound. Besides the rounds of the
        // fight, 0 and -1 are allowed, and the points rule below takes either to mean no stoppage.
        r.expect(f.koRound >= -1 && f.koRound <= f.rounds && f.tkoRound >= -1 && f.tkoRound <= f.rounds, f.koRound,
                 [&] { return std::string("or tkoRound lies outside -1.." + num(f.rounds)); });
        // A fought fight is one of the calendar's: dated no later than next month.
        r.expect(monthNumber(f.fightMonth, f.fightYear) <= monthNumber(c.month, c.year) + 1, f.fightMonth,
                 [&] { return std::string("dates a fought fight after next month"); });
        // A fight that went the distance was decided on points: the winner has more, a draw the same.
        if (known && f.koRound <= 0 && f.tkoRound <= 0) {
            const bool agrees = f.winner == kDrawWinner ? f.pointsA == f.pointsB
                                : f.winner == f.boxerA  ? f.pointsA > f.pointsB
                                                        : f.pointsB > f.pointsA;
            // If boxerB is the winner on points of 100 to 98, this fails; equal points agree only
            // with a draw.
            r.expect(agrees, f.winner, [&] {
                return "is " + num(f.winner) + " on points of " + num(f.pointsA) + " to " + num(f.pointsB);
            });
        }
        // Results are counted from boxerA's side: a win for boxerB is a loss in the manager's
        // books. A winner that matches none of the three adds to no tally.
        wins += f.winner == f.boxerA;
        losses += f.winner == f.boxerB;
        draws += f.winner == kDrawWinner;
    }
    // The manager's books agree with the fought records.
    const Manager& m = c.manager;
    // The totals must equal a count over the records still present, so clearing or reusing a
    // fought record breaks this rule unless the manager's totals change with it.
    r.expect(m.careerWins == wins, m.careerWins,
             [&] { return std::string("is " + num(m.careerWins) + " but " + num(wins) + " fights were won"); });
    r.expect(m.careerLosses == losses, m.careerLosses,
             [&] { return std::string("is " + num(m.careerLosses) + " but " + num(losses) + " fights were lost"); });
    r.expect(m.careerDraws == draws, m.careerDraws,
             [&] { return std::string("is " + num(m.careerDraws) + " but " + num(draws) + " fights were drawn"); });
    // A title fight won is also a fight won, so titles can never outnumber the wins; the same goes
    // for losses below.
    r.expect(m.titlesWon >= 0 && m.titlesWon <= m.careerWins, m.titlesWon,
             [&] { return std::string("is " + num(m.titlesWon) + ", not within the wins"); });
    r.expect(m.titlesLost >= 0 && m.titlesLost <= m.careerLosses, m.titlesLost,
             [&] { return std::string("is " + num(m.titlesLost) + ", not within the losses"); });
    // The last ten results, oldest first, zeros only before the first fight.
    const int fought = wins + losses + draws;
    int nonZero = 0;
    bool seen = false;
    for (const int16_t& result : c.recentResults) {
        if (result != 0) {
            ++nonZero;
            seen = true;
        } else {
            // Once a result has been seen, no zero may follow, so a short history sits at the end
            // of the list with the empty entries in front.
            r.expect(!seen, result, [&] { return std::string("is empty after an earlier result"); });
        }
    }
    // After 3 fights exactly 3 entries are filled, after 12 fights 10. Only the number of results
    // is compared, not whether each one matches its fight.
    const int expected = fought < 10 ? fought : 10;
    r.expectWhole(nonZero == expected, [&] {
        return std::string("recentResults holds " + num(nonZero) + " results after " + num(fought) + " fights");
    });
}

void checkManager(Rules& r, const CareerState& c) {
    const Manager& m = c.manager;
    r.expect(m.age >= 18 && m.age <= 61, m.age, [&] { return std::string("is " + num(m.age) + ", not 18..61"); });
    // The list holds pointers because expect names a field by its address; a list of values would
    // hand it copies.
    for (const int16_t* skill : {&m.skillTraining, &m.skillInsight, &m.skillPersuasion, &m.skillDealing, &m.skillE})
        r.expect(*skill >= 1, *skill, [&] { return std::string("is " + num(*skill) + ", below 1"); });
    r.expect(c.careerEarnings >= 0, c.careerEarnings,
             [&] { return std::string("is " + num(c.careerEarnings) + ", below 0"); });
    // validBoxer stands first so that the owner is looked up only with a valid index.
    r.expect(c.selectedBoxer == -1 || (validBoxer(c.selectedBoxer) && c.boxers[c.selectedBoxer].owner == kPlayerStable),
             c.selectedBoxer,
             [&] { return std::string("is " + num(c.selectedBoxer) + ", not -1 or a boxer of the stable"); });
    // The boxer shown and the slot acted on are one.
    const bool slotInRange = c.selectedSlot >= 0 && c.selectedSlot < kStableSize;
    // With no boxer selected, any slot number passes. Otherwise the slot must be in range, tested
    // before it is used as an index, and must hold the selected boxer.
    r.expect(c.selectedBoxer == -1 || (slotInRange && c.manager.stable[c.selectedSlot] == c.selectedBoxer),
             c.selectedSlot, [&] {
                 return std::string("is " + num(c.selectedSlot) + ", not the slot of the selected boxer " +
                                    num(c.selectedBoxer));
             });
}

void checkFinances(Rules& r, const CareerState& c, CareerPhase phase) {
    // Both price lists come from one stable count k: service i costs (i² + 8i + 2) k, equipment i
    // (2i² + 3 + 0..5i) k, the top level 5 more.
    const int k = c.servicePrices[0] / 2;
    // With k = 3 the three services must cost 6, 33 and 66. k itself is limited to the size of the
    // stable, but it is not compared with the present stable count.
    for (int i = 0; i < 3; ++i)
        r.expect(c.servicePrices[i] == (i * i + 8 * i + 2) * k && k >= 0 && k <= kStableSize, c.servicePrices[i], [&] {
            return std::string("is " + num(c.servicePrices[i]) + ", not " + num(i * i + 8 * i + 2) +
                               " x a stable count");
        });
    for (int i = 0; i < 4; ++i) {
        const int extra = i == 3 ? 5 : 0;
        // Equipment prices have a variable part, so a range is tested. With k = 3 the levels lie
        // in 9..9, 15..30, 33..63 and 68..113, the last including the 5 extra.
        const int lo = (2 * i * i + 3) * k + extra, hi = (2 * i * i + 5 * i + 3) * k + extra;
        r.expect(c.equipmentPrices[i] >= lo && c.equipmentPrices[i] <= hi, c.equipmentPrices[i],
                 [&] { return std::string("is " + num(c.equipmentPrices[i]) + ", not " + num(lo) + ".." + num(hi)); });
    }
    if (phase == CareerPhase::AfterAdvance) {
        // The calendar has already moved on, so this is the new month's row. It must hold the
        // charges for equipment in column 1 and service in column 2, at the current price lists
        // and levels.
        const int m = c.month;
        r.expect(c.monthExpense[m][1] == c.equipmentPrices[c.equipmentLevel], c.monthExpense[m][1], [&] {
            return std::string("is " + num(c.monthExpense[m][1]) + ", not the price of equipment level " +
                               num(c.equipmentLevel));
        });
        r.expect(c.monthExpense[m][2] == c.servicePrices[c.serviceLevel], c.monthExpense[m][2], [&] {
            return std::string("is " + num(c.monthExpense[m][2]) + ", not the price of service level " +
                               num(c.serviceLevel));
        });
        // Income columns 0 and 1 and expense column 0 must start at zero, or amounts left in that
        // row from earlier would count towards the new month.
        r.expect(c.monthIncome[m][0] == 0 && c.monthIncome[m][1] == 0, c.monthIncome[m][0],
                 [&] { return std::string("or column 1 of the new month is not empty"); });
        r.expect(c.monthExpense[m][0] == 0, c.monthExpense[m][0],
                 [&] { return std::string("of the new month is not empty"); });
        r.expect(c.selectedBoxer == -1, c.selectedBoxer,
                 [&] { return std::string("is " + num(c.selectedBoxer) + " after the month advance"); });
    }
}

void checkMarket(Rules& r, const CareerState& c) {
    // marketLast is the index of the last entry, not a count, hence the `<=`; at -1 the list is
    // empty and nothing is tested. The second bound keeps the loop to at most kBoxerCount entries.
    for (int i = 0; i <= c.marketLast && i < kBoxerCount; ++i) {
        const int16_t& b = c.marketList[i];
        if (!validBoxer(b)) continue;  // checkCareer names it
        r.expect(c.boxers[b].owner != kPlayerStable, b,
                 [&] { return std::string("is boxer " + num(b) + ", who is in the stable"); });
    }
    // A candidate that is not a valid boxer number is passed over here; only a real boxer can
    // clash with the stable.
    if (validBoxer(c.hireCandidate))
        r.expect(c.boxers[c.hireCandidate].owner != kPlayerStable, c.hireCandidate,
                 [&] { return std::string("is boxer " + num(c.hireCandidate) + ", who is in the stable"); });
}

}  // namespace

// Within each category the n boxers must hold the ranks 1 to n once each. It is enough to show
// that each rank lies in 1..n and none repeats, since n different numbers in that range must fill
// it. Stops at the first fault and describes it in `why`, which may be null and is left alone on
// success.
bool ranksArePermutations(const CareerState& c, std::string* why) {
    for (int category = 1; category <= kCategoryCount; ++category) {
        // Indexed by the rank itself, which starts at 1, hence the one extra element. It is made
        // anew for each category.
        std::array<uint8_t, kBoxerCount + 1> seen{};
        int n = 0;
        for (const Boxer& b : c.boxers) n += b.category == category;
        for (int i = 0; i < kBoxerCount; ++i) {
            const Boxer& b = c.boxers[i];
            if (b.category != category) continue;
            // The range is tested before `seen` is indexed. The increment gives the old count, so
            // the first boxer of a rank passes and the second fails: ranks 1, 3, 3 among three
            // boxers stop at the second 3.
            if (b.rank < 1 || b.rank > n || seen[b.rank]++) {
                if (why)
                    *why = "boxers[" + num(i) + "].rank is " + num(b.rank) + ": the " + num(n) + " ranks of category " +
                           num(category) + " are not 1.." + num(n) + " once each";
                return false;
            }
        }
    }
    return true;
}

InvariantReport checkInvariants(const CareerState& c, CareerPhase phase, size_t limit) {
    Rules r(c, limit);
    // An empty string means that the ranges hold; any other text becomes the single fault of the
    // report.
    const std::string ranges = checkCareer(c);
    r.expectWhole(ranges.empty(), [&] { return std::string(ranges); });
    if (!ranges.empty()) return r.take();  // the rules below index by these values
    std::string why;
    // The call fills `why` before expectWhole runs the lambda that reads it. All categories
    // together count as one condition and give at most one fault.
    r.expectWhole(ranksArePermutations(c, &why), [&] { return std::string(why); });
    checkStable(r, c);
    checkSlots(r, c, phase);
    checkStableBoxers(r, c, phase);
    checkBoxers(r, c);
    checkFights(r, c);
    checkManager(r, c);
    checkFinances(r, c, phase);
    checkMarket(r, c);
    return r.take();
}

}  // namespace world
