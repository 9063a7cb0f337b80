/*
 * Applies the manager's decisions about the boxers under contract and turns past fights into rows
 * of text. Slot-based calls check the slot and then work directly on the shared career record, so
 * a change is visible to the next caller at once. Training moves points between a slot's plan and
 * its free pool. Talks, releases and renewals answer with a message code that tells the caller
 * what to show, and talks and renewals also draw from the shared random generator, so their order
 * affects later draws.
 */
#include "career/stable.h"

#include <algorithm>

#include "platform/format.h"
#include "shell/screen_kit.h"
#include "shell/texts.h"
#include "world/message_codes.h"
#include "world/money.h"
#include "world/random.h"
#include "world/records.h"

namespace career::stable {
namespace {

using world::career;

// The fight history's words: the verdict, then how the fight ended.
constexpr int kTextVictoryBy = 563, kTextDrawBy = 564, kTextLostBy = 565;
constexpr int kTextKnockOutIn = 566, kTextStoppageIn = 567, kTextUnanimous = 568, kTextSplit = 569;

bool validSlot(int slot) { return slot >= 0 && slot < world::kStableSize; }

constexpr shell::RepeatRule kTrainingRepeat{25, 100, 100};
constexpr uint32_t kRefusalGap = 750;  // ms

}  // namespace

int rowGroup(int category) { return category <= 3 ? 1 : (category <= 8 ? 2 : 3); }

float ceilingFactor(int insight) {
    if (insight >= 15) return 1.0f;
    if (insight >= 10) return 0.7f;
    if (insight >= 5) return 0.5f;
    return 0.3f;
}

// The plan's points and the free points change together, so their sum stays the same through any
// run of raises and lowers. A refusal changes neither.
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

void resetTraining(int slot) {
    if (!validSlot(slot)) return;
    for (int16_t& points : career.trainingPlan[slot]) points = 0;
    // The pool is set to the full amount, not topped up by what was taken back, so this also gives
    // a valid start to a slot whose old counts no longer matter.
    career.trainingPointsLeft[slot] = kTrainingPoints;
}

// The caller owns the clock and the delay and must pass the same two variables on each call while
// the arrow is held. A call moves one point at most, and Waiting means the step was not even
// tried.
Held holdTraining(int slot, int type, bool raise, uint32_t now, uint32_t& clock, int16_t& delay) {
    if (!shell::repeatDue(now, clock, delay)) return Held::Waiting;
    if (raise ? raiseTraining(slot, type) : lowerTraining(slot, type)) {
        shell::repeatTaken(now, clock, delay, kTrainingRepeat);
        return Held::Stepped;
    }
    if (!raise && type < 3) return Held::Refused;
    return shell::refusalAloud(now, clock, kRefusalGap) ? Held::RefusedAloud : Held::Refused;
}

bool talkUsed(int slot) { return validSlot(slot) && career.motivateUsed[slot] != 0; }

msg::Code talk(int slot) {
    if (!validSlot(slot) || !world::validBoxer(career.manager.stable[slot])) return msg::kNone;
    world::Boxer& b = career.boxers[career.manager.stable[slot]];
    msg::Code message = msg::kTalkFailed;
    // The draw runs from 0 to 14, so a persuasion of 6 succeeds 6 times in 15 and one of 15 or
    // more cannot fail. Morale stops at 11, where a successful draw changes only the message.
    if (world::rnd(15) < career.manager.skillPersuasion) {
        if (b.morale < 11) {
            ++b.morale;
            message = msg::kTalkWentWell;
        } else {
            message = msg::kMoraleAtTop;
        }
    }
    // The talk is spent whatever its outcome, including a failed draw or morale already at the
    // top.
    career.motivateUsed[slot] = 1;
    return message;
}

int16_t releaseFee(int boxer) {
    if (!world::validBoxer(boxer)) return 0;
    const world::Boxer& b = career.boxers[boxer];
    // Multiplying before halving keeps odd products accurate to the dollar: 7 months at category 9
    // cost 7 x 9 / 2 = 31.
    return static_cast<int16_t>(b.contractMonths * (18 - b.category) / 2);
}

msg::Code release(int slot) {
    if (!validSlot(slot)) return msg::kNone;
    // Both refusals come before the first change, so a refused release leaves the career as it
    // was.
    if (career.fightBooked[slot]) return msg::kCannotReleaseBooked;
    if (career.stableCount == 1) return msg::kCannotReleaseLast;
    const int leaving = career.manager.stable[slot];
    if (!world::validBoxer(leaving)) return msg::kNone;
    // The fee is worked out here from the boxer who leaves, whatever the help line showed last.
    const int16_t fee = releaseFee(leaving);
    world::process.pendingFee = fee;
    // The fee depends on these months, so clearing them any earlier would make the release free.
    career.boxers[leaving].contractMonths = 0;
    career.boxers[leaving].owner = world::kFreeAgent;
    world::addMoney(-fee);
    world::bookFee(fee);
    world::closeStableSlot(slot, world::kFreeAgent);
    // The selection follows the first boxer, slot and all (the slot may no longer hold anybody).
    career.selectedSlot = 0;
    return msg::kNone;
}

msg::Code renew(int boxer) {
    if (!world::validBoxer(boxer)) return msg::kNone;
    world::Boxer& b = career.boxers[boxer];
    if (b.contractMonths >= 9) return msg::kTooEarlyToRenew;
    const int dealing = career.manager.skillDealing;
    b.contractMonths = static_cast<int16_t>(b.contractMonths + world::rnd(dealing) + 6);
    const int r = world::rnd(9);
    // A boxer ranked better than 20 has t at 0 or 1, and each division below then gives 0, so his
    // share moves only if a limit pulls it in.
    const int t = b.rank / 10;
    int share = b.purseShare;
    if (r < 4) {
        if (dealing > 6) share += t / 4;
        // The bands overlap: a dealing skill under 3 passes this test and the next, so both parts
        // are added. With rank 65, t is 6: skill 8 adds 1, skill 5 adds 2 and skill 2 adds 2 + 3 =
        // 5. On the falling side the same skills take off 3, 2 and 2 + 1 = 3.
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
    return msg::kContractRenewed;
}

int historyRows(int boxer, HistoryRow (&rows)[kHistoryRows]) {
    int count = 0;
    for (int i = world::kFightCount - 1; i >= 0 && count < kHistoryRows; --i) {
        const world::Fight& f = career.fights[i];
        // Only fights with this boxer on side A are listed, and a negative winner marks a fight
        // without a result. Skipped fights use up no row, and rows past the returned count are
        // left untouched.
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
        // A knock-out round takes precedence over a stoppage round; with neither, or after a draw,
        // the row shows the points.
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

}  // namespace career::stable
