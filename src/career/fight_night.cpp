/*
 * Handles the calendar's fights and its advance button through a shared list,
 * career.calendarFights. listDueFights fills it from the fight records, and pressAdvance refuses
 * while it holds an entry. playDueFight and resolveDueFight do not clear the row themselves, so
 * the list has to be built again before an advance can pass.
 */
#include "career/fight_night.h"

#include "career/month_advance.h"
#include "fight/bout_state.h"
#include "fight/instant_result.h"
#include "world/calendar.h"
#include "world/message_codes.h"
#include "world/random.h"
#include "world/records.h"

namespace career {
namespace {

using world::career;

bool validFight(int f) { return f >= 0 && f < world::kFightCount; }

}  // namespace

void listDueFights() {
    career.calendarFights.fill(-1);
    int row = 0;
    for (int f = 0; f < world::kFightCount && row < world::kStableSize; ++f)
        if (world::isDue(career.fights[f])) career.calendarFights[row++] = static_cast<int16_t>(f);
}

bool playDueFight(int fight) {
    if (!validFight(fight)) return false;
    const int16_t boxer = career.fights[fight].boxerA;
    for (int i = 0; i < world::kStableSize; ++i) {
        if (career.manager.stable[i] != boxer) continue;
        // Both booking fields are cleared together, and before the bout begins.
        career.fightBooked[i] = 0;
        career.bookingRecord[i] = -1;
    }
    fight::beginFight(fight);
    return true;
}

bool resolveDueFight(int fight) {
    if (!validFight(fight)) return false;
    fight::instantResult(fight);
    career.currentFight = static_cast<int16_t>(fight);
    fight::bout.bookedFight = -1;
    return true;
}

bool pressAdvance(void (*beforeTurn)()) {
    auto& process = world::process;
    for (int16_t f : career.calendarFights) {
        if (f != -1) {
            process.pendingMessage = msg::kFightsLeft;
            return false;
        }
    }
    // A contract that ends with this advance is pointed out once a month; the next press advances.
    for (int16_t b : career.manager.stable) {
        // advanceMonth counts down before it tests, so a contract at 1 drops to 0 and ends in this
        // very advance. It also resets contractWarned for the next month.
        if (!world::validBoxer(b) || career.boxers[b].contractMonths >= 2 || career.contractWarned) continue;
        career.contractWarned = 1;
        process.pendingMessage = career.stableCount > 1 ? msg::kContractEnds : msg::kOnlyBoxerLeaves;
        return false;
    }
    if (beforeTurn) beforeTurn();
    // Draws a type from 1 to 9.
    process.pendingEvent = static_cast<int16_t>(world::rnd(9) + 1);
    advanceMonth();
    return true;
}

}  // namespace career
