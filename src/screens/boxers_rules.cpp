/*
 * Carries out the stable's actions on the shared career record: spending training points, talking
 * to a boxer, releasing him, renewing his contract and listing his past fights. Nothing is drawn
 * here; the functions change the career and hand back a result or a message number. Training and
 * talks are addressed by stable slot, contracts and history by boxer number, and a release goes
 * from the slot to its boxer.
 */
#include "screens/boxers_rules.h"

#include <algorithm>

#include "platform/format.h"
#include "shell/texts.h"
#include "world/money.h"
#include "world/random.h"
#include "world/records.h"

namespace screens::stable {
namespace {

using world::career;

// The fight history's words: the verdict, then how the fight ended.
constexpr int kTextVictoryBy = 563, kTextDrawBy = 564, kTextLostBy = 565;
constexpr int kTextKnockOutIn = 566, kTextStoppageIn = 567, kTextUnanimous = 568, kTextSplit = 569;

bool validSlot(int slot) { return slot >= 0 && slot < world::kStableSize; }
bool validBoxer(int b) { return b >= 0 && b < world::kBoxerCount; }

}  // namespace

int rowGroup(int category) { return category <= 3 ? 1 : (category <= 8 ? 2 : 3); }

// Tested from the top down, so the first threshold reached decides: insight 12 fails the test for
// 15, passes the one for 10 and gives 0.7.
float ceilingFactor(int insight) {
    if (insight >= 15) return 1.0f;
    if (insight >= 10) return 0.7f;
    if (insight >= 5) return 0.5f;
    return 0.3f;
}

// Moves one point from the slot's unspent pool into the plan. Both are changed together, so their
// sum stays the same; a full type or an empty pool changes nothing and returns false.
bool raiseTraining(int slot, int type) {
    if (!validSlot(slot) || type < 0 || type >= world::kTrainingTypes) return false;
    int16_t& points = career.trainingPlan[slot][type];
    int16_t& left = career.trainingPointsLeft[slot];
    if (points >= kMostPointsPerType || left <= 0) return false;
    ++points;
    --left;
    return true;
}

bool lowerTraining(int slot, int type) {
    if (!validSlot(slot) || type < 0 || type >= world::kTrainingTypes) return false;
    int16_t& points = career.trainingPlan[slot][type];
    if (points <= 0) return false;
    --points;
    ++career.trainingPointsLeft[slot];
    return true;
}

// The pool is set outright, not topped up by what the plan held, so plan and pool add up to
// kTrainingPoints again whatever they were before.
void resetTraining(int slot) {
    if (!validSlot(slot)) return;
    for (int16_t& points : career.trainingPlan[slot]) points = 0;
    career.trainingPointsLeft[slot] = kTrainingPoints;
}

// One poll of a held plus or minus button. The caller keeps clock and delay between polls. The
// condition page reuses ids from 19 up, so this may be called for the training page alone.
Held holdTraining(int slot, int button, uint32_t now, uint32_t& clock, int16_t& delay) {
    if (button < 19 || button > 30) return Held::Waiting;
    if (now - clock <= static_cast<uint32_t>(delay)) return Held::Waiting;
    // Ids run in blocks of three. Button 29 gives 10, so k is 1 and group 3: it raises type 4.
    const int k = (button - 19) % 3;
    const int group = (button - 19) / 3;  // 0 lower 0..2, 1 raise 0..2, 2 lower 3..5, 3 raise 3..5
    const int type = group >= 2 ? k + 3 : k;
    const bool raise = group == 1 || group == 3;
    if (raise ? raiseTraining(slot, type) : lowerTraining(slot, type)) {
        clock = now;
        // Each step taken shortens the wait before the next by 25 ms, down to 100: from 200 it
        // goes to 175, then 150.
        delay = static_cast<int16_t>(std::max(100, delay - 25));
        return Held::Stepped;
    }
    // A refused minus on types 0..2 leaves the clock alone, so the next poll tries again at once.
    if (!raise && type < 3) return Held::Refused;
    // Must be read before the clock restarts on the next line, or the gap would be 0 and no
    // refusal would be aloud.
    const bool aloud = now - clock > 750;
    clock = now;
    return aloud ? Held::RefusedAloud : Held::Refused;
}

// Returns the message to show: 8 when morale rose, 10 when he was persuaded but morale already
// stood at 11 or more, 9 when the talk failed, 0 for an empty slot.
int motivationTalk(int slot) {
    if (!validSlot(slot) || !validBoxer(career.manager.stable[slot])) return 0;
    world::Boxer& b = career.boxers[career.manager.stable[slot]];
    int message = 9;
    if (world::rnd(15) < career.manager.skillPersuasion) {
        if (b.morale < 11) {
            ++b.morale;
            message = 8;
        } else {
            message = 10;
        }
    }
    // Marked even when the talk failed. The flag is not tested here, so the caller has to check it
    // first.
    career.motivateUsed[slot] = 1;
    return message;
}

int16_t releaseFee(int boxer) {
    if (!validBoxer(boxer)) return 0;
    const world::Boxer& b = career.boxers[boxer];
    // Multiplied before halving, so one rounding at the end: 7 months in category 5 give 7 * 13 /
    // 2 = 45.
    return static_cast<int16_t>(b.contractMonths * (18 - b.category) / 2);
}

// Returns 35 if the boxer has a fight booked, 11 if he is the last of the stable, and 0 both when
// he is released and when the slot holds nobody.
int releaseBoxer(int slot) {
    if (!validSlot(slot)) return 0;
    if (career.fightBooked[slot]) return 35;
    if (career.stableCount == 1) return 11;
    const int leaving = career.manager.stable[slot];
    if (!validBoxer(leaving)) return 0;
    // The fee is worked out here from the boxer who leaves, whatever the help line showed last.
    const int16_t fee = releaseFee(leaving);
    // The fee has to be known by now: it depends on contractMonths, which the next line clears.
    world::process.pendingFee = fee;
    career.boxers[leaving].contractMonths = 0;
    career.boxers[leaving].owner = world::kFreeAgent;
    world::addMoney(-fee);
    world::bookFee(fee);
    world::closeStableSlot(slot, world::kFreeAgent);
    // The selection follows the first boxer, slot and all (the slot may no longer hold anybody).
    career.selectedSlot = 0;
    return 0;
}

int renewContract(int boxer) {
    if (!validBoxer(boxer)) return 0;
    world::Boxer& b = career.boxers[boxer];
    if (b.contractMonths >= 9) return 25;
    const int dealing = career.manager.skillDealing;
    b.contractMonths = static_cast<int16_t>(b.contractMonths + world::rnd(dealing) + 6);
    const int r = world::rnd(9);
    const int t = b.rank / 10;
    int share = b.purseShare;
    // The draw decides whether the boxer's share rises or falls. The dealing tests overlap, so
    // below 3 two steps add up: with rank 60, t is 6 and a rise is 1 at dealing 8, 2 at dealing 5
    // and 2 + 3 = 5 at dealing 2.
    if (r < 4) {
        if (dealing > 6) share += t / 4;
        if (dealing < 7) share += t / 3;
        if (dealing < 3) share += t / 2;
        share = std::min(share, 50);
    } else {
        if (dealing > 6) share -= t / 2;
        if (dealing < 7) share -= t / 3;
        if (dealing < 3) share -= t / 4;
        share = std::max(share, 3);
    }
    b.purseShare = static_cast<int16_t>(share);
    return 24;
}

// Walks the fight list from its end, so later entries come first, and takes decided fights where
// the boxer stands as boxerA. Only the first count rows are filled; the others are left as they
// were.
int historyRows(int boxer, HistoryRow (&rows)[kHistoryRows]) {
    int count = 0;
    for (int i = world::kFightCount - 1; i >= 0 && count < kHistoryRows; --i) {
        const world::Fight& f = career.fights[i];
        if (f.boxerA != boxer || f.winner < 0) continue;
        HistoryRow& row = rows[count++];
        const char* month = f.fightMonth >= 0 && f.fightMonth < 12 ? shell::texts.monthAbbrev[f.fightMonth] : "";
        row.date = platform::formatText("(%s/%d) vs. %s",
                                        {month, static_cast<int>(f.fightYear), world::initialAndSurname(f.boxerB)});
        // The verdict ("VICTORY by"), a space, then how the fight ended.
        int verdict = kTextVictoryBy;
        row.outcome = Outcome::Win;
        if (f.winner == world::kDrawWinner) {
            verdict = kTextDrawBy;
            row.outcome = Outcome::Draw;
        } else if (f.winner != boxer) {
            verdict = kTextLostBy;
            row.outcome = Outcome::Loss;
        }
        std::string how;
        // A draw goes to the points wording whatever the round fields hold. Otherwise a knock-out
        // round is looked at before a stoppage round.
        if (row.outcome != Outcome::Draw && f.koRound > 0) {
            how = platform::formatText(shell::text(kTextKnockOutIn), {static_cast<int>(f.koRound)});
        } else if (row.outcome != Outcome::Draw && f.tkoRound > 0) {
            how = platform::formatText(shell::text(kTextStoppageIn), {static_cast<int>(f.tkoRound)});
        } else {
            how = platform::formatText(shell::text(f.unanimous ? kTextUnanimous : kTextSplit),
                                       {f.pointsA / 3, f.pointsB / 3});
        }
        row.result = std::string(shell::text(verdict)) + " " + how;
    }
    return count;
}

}  // namespace screens::stable
