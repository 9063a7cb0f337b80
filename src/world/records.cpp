/*
 * Restores the global career to its starting values, hands out boxer records by index, turns a
 * boxer's name indices into text and removes a boxer from the player's stable. The name functions
 * go from the boxer in career to an entry in refs, so both globals must be filled first; a bad
 * index gives empty text.
 */
#include "world/records.h"

#include <cassert>

#include "platform/format.h"

namespace world {

void resetCareer() {
    // Static keeps this copy off the stack: the boxers and fights alone take about 470,000 bytes.
    static const CareerState fresh{};
    // Read before the assignment below, which overwrites the whole record, month included.
    const int32_t month = career.month;
    career = fresh;
    career.month = month;
}

Boxer& boxer(int index) {
    // Unlike the name functions there is no fallback result here, so the caller must pass 0..2499.
    assert(index >= 0 && index < kBoxerCount);
    return career.boxers[static_cast<size_t>(index)];
}

namespace {
// Checks against the table's capacity, not its count of loaded names; an index past the last name
// finds a blank entry. The pointer leads into refs, so its text changes when the tables are
// reloaded.
const char* nameIn(const NameEntry* table, int capacity, int index) {
    if (index < 0 || index >= capacity) return "";
    const NameEntry& e = table[index];
    // Names are stored terminated within their field.
    return e.name[sizeof e.name - 1] == '\0' ? e.name : "";
}
bool firstNameOnly(const Boxer& b) { return b.nation == 9; }
}  // namespace

const char* firstNameOf(int boxerIndex) {
    if (boxerIndex < 0 || boxerIndex >= kBoxerCount) return "";
    return nameIn(refs.firstNames.data(), kFirstNameCapacity, career.boxers[boxerIndex].firstName);
}

const char* surnameOf(int boxerIndex) {
    if (boxerIndex < 0 || boxerIndex >= kBoxerCount) return "";
    return nameIn(refs.surnames.data(), kSurnameCapacity, career.boxers[boxerIndex].surname);
}

std::string displayName(int boxerIndex) {
    if (boxerIndex < 0 || boxerIndex >= kBoxerCount) return "";
    if (firstNameOnly(career.boxers[boxerIndex])) return firstNameOf(boxerIndex);
    return platform::formatText("%s %s", {firstNameOf(boxerIndex), surnameOf(boxerIndex)});
}

std::string initialAndSurname(int boxerIndex) {
    if (boxerIndex < 0 || boxerIndex >= kBoxerCount) return "";
    if (firstNameOnly(career.boxers[boxerIndex])) return firstNameOf(boxerIndex);
    return platform::formatText("%.1s. %s", {firstNameOf(boxerIndex), surnameOf(boxerIndex)});
}

std::string surnameAndInitial(int boxerIndex) {
    if (boxerIndex < 0 || boxerIndex >= kBoxerCount) return "";
    if (firstNameOnly(career.boxers[boxerIndex])) return firstNameOf(boxerIndex);
    return platform::formatText("%s %.1s.", {surnameOf(boxerIndex), firstNameOf(boxerIndex)});
}

void closeStableSlot(int slot, int16_t newOwner) {
    if (slot < 0 || slot >= kStableSize) return;
    CareerState& c = career;
    // Taken before the shift below overwrites the slot; -1 means that no boxer record has to
    // change.
    const int16_t leaving = c.manager.stable[slot];
    if (leaving >= 0 && leaving < kBoxerCount) {
        c.boxers[leaving].owner = newOwner;
        c.boxers[leaving].contractMonths = 0;
    }
    --c.stableCount;
    // Closing slot 2 copies 3 to 2, 4 to 3 and 5 to 4; closing slot 5 copies nothing. The arrays
    // share one slot index, so each must move in the same pass or a boxer would inherit another's
    // sponsor or training plan.
    for (int j = slot; j < kStableSize - 1; ++j) {
        c.manager.stable[j] = c.manager.stable[j + 1];
        c.sponsorAmount[j] = c.sponsorAmount[j + 1];
        c.sponsorKind[j] = c.sponsorKind[j + 1];
        c.sponsorMonths[j] = c.sponsorMonths[j + 1];
        c.sponsorActive[j] = c.sponsorActive[j + 1];
        c.fightBooked[j] = c.fightBooked[j + 1];
        c.bookingRecord[j] = c.bookingRecord[j + 1];
        c.motivateUsed[j] = c.motivateUsed[j + 1];
        c.trainingPointsLeft[j] = c.trainingPointsLeft[j + 1];
        for (int t = 0; t < kTrainingTypes; ++t) c.trainingPlan[j][t] = c.trainingPlan[j + 1][t];
    }
    // The vacated slot (the last one, or the closed one when it was the last) takes the defaults.
    const int last = kStableSize - 1;
    c.manager.stable[last] = -1;
    c.sponsorAmount[last] = 0;
    c.sponsorKind[last] = 0;
    c.sponsorMonths[last] = 0;
    c.sponsorActive[last] = 0;
    c.fightBooked[last] = 0;
    c.bookingRecord[last] = -1;
    c.motivateUsed[last] = 0;
    c.trainingPointsLeft[last] = 25;
    for (int t = 0; t < kTrainingTypes; ++t) c.trainingPlan[last][t] = 0;
    // The selection goes back to the first slot, boxer and slot together.
    c.selectedBoxer = c.manager.stable[0];
    // Slot 0 stays selected even if the stable is now empty; selectedBoxer is then -1.
    c.selectedSlot = 0;
}

}  // namespace world
