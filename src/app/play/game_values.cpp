/*
 * Reads and writes the game's live state by name on behalf of play scripts. Two tables pair a name
 * with a small function, kValues for writing and kReadable for reading, and both act directly on
 * the shared career, process and shell state, not on a copy. A lookup walks its table in order and
 * compares strings. The fight-* names work on the record last chosen with "fight", so a script
 * sets that name first unless it wants record 0. Cells of the books are not in a table: their
 * month and column are parsed out of the name.
 */
#include "app/play/game_values.h"

#include <cstdint>
#include <cstdio>

#include "screens/create_manager.h"
#include "screens/game_menu.h"
#include "shell/state.h"
#include "world/records.h"

namespace play {
namespace {

using world::career;
using world::process;

// Cuts to the int16_t range instead of wrapping: 40000 becomes 32767, where a plain cast would
// give -25536.
int16_t to16(int v) { return static_cast<int16_t>(v < INT16_MIN ? INT16_MIN : (v > INT16_MAX ? INT16_MAX : v)); }

// A boxer goes into a stable slot with the player as owner; the stable count follows.
void putInStable(int slot, int boxer) {
    // -1 is let through because it empties the slot. Any other number outside the boxer table
    // leaves the career untouched.
    if (boxer < -1 || boxer >= world::kBoxerCount) return;
    const int16_t old = career.manager.stable[slot];
    // The old boxer is released before the new one is claimed. When both are the same boxer, the
    // reverse order would leave him in the slot but marked as a free agent.
    if (old >= 0) career.boxers[old].owner = world::kFreeAgent;
    career.manager.stable[slot] = static_cast<int16_t>(boxer);
    if (boxer >= 0) {
        career.boxers[boxer].owner = world::kPlayerStable;
        // A running contract keeps its months; only a boxer with none left gets 12, so that he
        // does not enter the stable with an expired contract.
        if (career.boxers[boxer].contractMonths < 1) career.boxers[boxer].contractMonths = 12;
    }
    // Counted afresh from the slots, because the change may fill an empty slot, replace a boxer or
    // empty the slot, and each moves the count differently.
    int count = 0;
    for (int16_t b : career.manager.stable) count += b >= 0;
    career.stableCount = static_cast<int16_t>(count);
}

// The fight record the fight-* values fill (`set fight N` chooses it).
int fightRecord = 0;
// Returns a reference into the career, so the setters and the readers of the fight-* values see
// the same record. The index stays valid because "fight" turns a number outside 0..kFightCount-1
// into 0.
world::Fight& filledFight() { return career.fights[static_cast<size_t>(fightRecord)]; }

// The contract months of the boxer in a stable slot.
void setContract(int slot, int months) {
    // An empty slot has no boxer to change, so the call does nothing. A script therefore sets
    // "stable0" before "contract0"; the other way round, the months would go to the slot's
    // previous boxer or nowhere.
    const int16_t b = career.manager.stable[static_cast<size_t>(slot)];
    if (b >= 0 && b < world::kBoxerCount) career.boxers[b].contractMonths = to16(months);
}

// Fills one list entry and leaves it as it was for a number that is no boxer. The list's last
// position is not moved along; a script sets "market-last" itself.
void setMarketEntry(int position, int boxer) {
    if (boxer >= 0 && boxer < world::kBoxerCount) career.marketList[static_cast<size_t>(position)] = static_cast<int16_t>(boxer);
}

// One settable name. The setter is a plain function pointer, so the table's lambdas may not
// capture anything and reach the game through its global state.
struct Value {
    const char* name;
    void (*set)(int);
};

// Each setter guards its own field: most cut to 16 bits, flags take any nonzero number as on, and
// an index is checked before use. A month outside 0..11 becomes 0, so "month" 12 gives 0, not 11.
const Value kValues[] = {
    {"message", [](int v) { process.pendingMessage = to16(v); }},
    {"event", [](int v) { process.pendingEvent = to16(v); }},
    {"return-to-main-menu", [](int v) { process.returnToMainMenu = v != 0; }},
    {"red-months", [](int v) { process.redMonths = to16(v); }},
    {"message-boxer", [](int v) { career.messageBoxer = to16(v); }},
    {"event-value", [](int v) { career.eventValue = to16(v); }},
    {"panel", [](int v) { career.managerPanelOpen = v != 0; }},
    {"profile-tab", [](int v) { career.profileTab = to16(v); }},
    {"money", [](int v) { career.money = to16(v); }},
    {"month", [](int v) { career.month = v < 0 || v > 11 ? 0 : v; }},
    {"year", [](int v) { career.year = v; }},
    {"tutorial", [](int v) { shell::state.tutorialOn = v != 0; }},
    {"tutorial-step", [](int v) { shell::state.tutorialStep = to16(v); }},
    {"game-in-progress", [](int v) { shell::state.gameInProgress = v != 0; }},
    {"stable0", [](int v) { putInStable(0, v); }},
    {"stable1", [](int v) { putInStable(1, v); }},
    {"stable2", [](int v) { putInStable(2, v); }},
    {"stable3", [](int v) { putInStable(3, v); }},
    {"stable4", [](int v) { putInStable(4, v); }},
    {"stable5", [](int v) { putInStable(5, v); }},
    {"fight", [](int v) { fightRecord = v < 0 || v >= world::kFightCount ? 0 : v; }},
    {"fight-a", [](int v) { filledFight().boxerA = to16(v); }},
    {"fight-b", [](int v) { filledFight().boxerB = to16(v); }},
    {"fight-month", [](int v) { filledFight().fightMonth = to16(v); }},
    {"fight-year", [](int v) { filledFight().fightYear = to16(v); }},
    {"fight-rounds", [](int v) { filledFight().rounds = to16(v); }},
    {"fight-purse", [](int v) { filledFight().purse = to16(v); }},
    {"fight-winner", [](int v) { filledFight().winner = to16(v); }},
    {"current-fight", [](int v) { career.currentFight = to16(v); }},
    {"contract0", [](int v) { setContract(0, v); }},
    {"contract1", [](int v) { setContract(1, v); }},
    // The market's result list: its last position and its first entries.
    {"market-last", [](int v) { career.marketLast = to16(v < -1 ? -1 : (v >= world::kBoxerCount ? world::kBoxerCount - 1 : v)); }},
    {"market0", [](int v) { setMarketEntry(0, v); }},
    {"market1", [](int v) { setMarketEntry(1, v); }},
    {"market2", [](int v) { setMarketEntry(2, v); }},
};

}  // namespace

// Tells whether a name is known without touching the game, so it can be asked before any career is
// loaded.
bool isSettableValue(const std::string& name) {
    for (const Value& v : kValues)
        if (name == v.name) return true;
    return false;
}

// True means the name was found, not that the number was stored as given: the setter may have cut
// it or ignored it.
bool setGameValue(const std::string& name, int value) {
    for (const Value& v : kValues) {
        if (name == v.name) {
            v.set(value);
            return true;
        }
    }
    return false;
}

// Joins the names in table order, with a space before each but the first, so the text neither
// starts nor ends with one.
std::string settableValueNames() {
    std::string names;
    for (const Value& v : kValues) names += std::string(names.empty() ? "" : " ") + v.name;
    return names;
}

namespace {

// The boxer in a stable slot, or nullptr.
const world::Boxer* inSlot(int slot) {
    // The upper bound matters as much as the -1 of an empty slot: the number is used as an index
    // into the boxers.
    const int16_t b = career.manager.stable[slot];
    return b >= 0 && b < world::kBoxerCount ? &career.boxers[b] : nullptr;
}

// The slot is a template argument because Readable holds a function without parameters, so each
// slot needs a function of its own. This one gives the raw entry, which is -1 after a script has
// emptied the slot.
template <int Slot>
int slotBoxer() { return career.manager.stable[Slot]; }
// An empty slot reads as 0 here and in slotRank, so a script that must tell it from a real 0
// checks the slot's boxer too.
template <int Slot>
int slotCategory() { return inSlot(Slot) ? inSlot(Slot)->category : 0; }
template <int Slot>
int slotRank() { return inSlot(Slot) ? inSlot(Slot)->rank : 0; }
// Indexed by slot, not by boxer, so it needs no check for an empty slot.
template <int Slot>
int slotTrainingPoints() { return career.trainingPointsLeft[Slot]; }
template <int Slot>
int slotFightBooked() { return career.fightBooked[Slot]; }
template <int Slot>
int slotTrainingType0() { return career.trainingPlan[Slot][0]; }
template <int Position>
int marketEntry() { return career.marketList[Position]; }
// This month's row of the books.
int thisMonth() { return career.month >= 0 && career.month < 12 ? career.month : 0; }

// One readable name. Every value comes back as an int, flags as 0 or 1, so a script can compare
// them all in the same way.
struct Readable {
    const char* name;
    int (*read)();
};

// A name in both tables need not behave alike in both directions: "money" is cut to 16 bits when
// written, but read as it stands. The month-* entries follow the career's current month through
// thisMonth(), while the cells parsed by bookCell() name their month.
const Readable kReadable[] = {
    {"money", [] { return static_cast<int>(career.money); }},
    {"month", [] { return static_cast<int>(career.month); }},
    {"year", [] { return static_cast<int>(career.year); }},
    {"manager-age", [] { return static_cast<int>(career.manager.age); }},
    {"manager-nation", [] { return static_cast<int>(career.manager.nation); }},
    {"reputation", [] { return static_cast<int>(career.manager.reputation); }},
    {"skill-training", [] { return static_cast<int>(career.manager.skillTraining); }},
    {"skill-insight", [] { return static_cast<int>(career.manager.skillInsight); }},
    {"skill-persuasion", [] { return static_cast<int>(career.manager.skillPersuasion); }},
    {"skill-dealing", [] { return static_cast<int>(career.manager.skillDealing); }},
    {"skill-e", [] { return static_cast<int>(career.manager.skillE); }},
    {"skill-total",
     [] {
         const world::Manager& m = career.manager;
         return m.skillTraining + m.skillInsight + m.skillPersuasion + m.skillDealing + m.skillE;
     }},
    {"skill-points-left", [] { return static_cast<int>(career.skillPointsLeft); }},
    {"stable-count", [] { return static_cast<int>(career.stableCount); }},
    {"stable-size",
     [] {
         // Counted from the slots, whereas "stable-count" reads the stored number. Comparing the
         // two shows whether the game kept its count in step with the slots.
         int n = 0;
         for (int16_t b : career.manager.stable) n += b >= 0;
         return n;
     }},
    {"stable0", slotBoxer<0>}, {"stable1", slotBoxer<1>}, {"stable2", slotBoxer<2>},
    {"stable3", slotBoxer<3>}, {"stable4", slotBoxer<4>}, {"stable5", slotBoxer<5>},
    {"stable0-category", slotCategory<0>}, {"stable1-category", slotCategory<1>},
    {"stable2-category", slotCategory<2>}, {"stable3-category", slotCategory<3>},
    {"stable0-rank", slotRank<0>}, {"stable1-rank", slotRank<1>},
    {"stable2-rank", slotRank<2>}, {"stable3-rank", slotRank<3>},
    {"message", [] { return static_cast<int>(process.pendingMessage); }},
    {"game-in-progress", [] { return shell::state.gameInProgress ? 1 : 0; }},
    {"nation-list-open", [] { return screens::createManagerView.nationListOpen ? 1 : 0; }},
    {"nation-list-first", [] { return static_cast<int>(screens::createManagerView.nationListFirst); }},
    {"save-slot", [] { return static_cast<int>(screens::selectedSaveSlot); }},
    // The finances and the market.
    {"training-points0", slotTrainingPoints<0>}, {"training-points1", slotTrainingPoints<1>},
    {"training-points2", slotTrainingPoints<2>}, {"training-points3", slotTrainingPoints<3>},
    {"training-points4", slotTrainingPoints<4>}, {"training-points5", slotTrainingPoints<5>},
    {"month-income1", [] { return static_cast<int>(career.monthIncome[thisMonth()][1]); }},
    {"month-expense1", [] { return static_cast<int>(career.monthExpense[thisMonth()][1]); }},
    {"month-expense2", [] { return static_cast<int>(career.monthExpense[thisMonth()][2]); }},
    {"equipment-level", [] { return static_cast<int>(career.equipmentLevel); }},
    {"service-level", [] { return static_cast<int>(career.serviceLevel); }},
    {"hire-candidate", [] { return static_cast<int>(career.hireCandidate); }},
    // The selection the boxers and rankings screens share, the booked fights, the market's list.
    {"selected-slot", [] { return static_cast<int>(career.selectedSlot); }},
    {"selected-boxer", [] { return static_cast<int>(career.selectedBoxer); }},
    {"booked-fight", [] { return static_cast<int>(career.bookedFight); }},
    {"fight-booked0", slotFightBooked<0>}, {"fight-booked1", slotFightBooked<1>},
    {"fight-booked2", slotFightBooked<2>},
    {"training-type0-0", slotTrainingType0<0>}, {"training-type0-1", slotTrainingType0<1>},
    {"training-type0-2", slotTrainingType0<2>},
    // The fight record `set fight N` chose.
    {"fight-a", [] { return static_cast<int>(filledFight().boxerA); }},
    {"fight-b", [] { return static_cast<int>(filledFight().boxerB); }},
    {"fight-month", [] { return static_cast<int>(filledFight().fightMonth); }},
    {"fight-purse", [] { return static_cast<int>(filledFight().purse); }},
    {"market-last", [] { return static_cast<int>(career.marketLast); }},
    {"market0", marketEntry<0>}, {"market1", marketEntry<1>}, {"market2", marketEntry<2>},
};

// A cell of the books: "income-M-K" or "expense-M-K", month M 0..11 and column K 0..3.
bool bookCell(const std::string& name, int& value) {
    // rfind with position 0 can only match at the start of the name, which makes it a prefix test.
    const bool income = name.rfind("income-", 0) == 0;
    const bool expense = name.rfind("expense-", 0) == 0;
    if (!income && !expense) return false;
    // 7 and 8 are the lengths of "income-" and "expense-", so "expense-11-2" leaves "11-2".
    const std::string rest = name.substr(income ? 7 : 8);
    int m = -1, k = -1;
    char end = 0;
    // The extra %c catches trailing text: "3-1" converts two items and passes, while "3-1x"
    // converts three and is refused. Both indexes are checked before the arrays are touched.
    if (std::sscanf(rest.c_str(), "%d-%d%c", &m, &k, &end) != 2 || m < 0 || m > 11 || k < 0 || k > 3) return false;
    value = income ? career.monthIncome[static_cast<size_t>(m)][static_cast<size_t>(k)]
                   : career.monthExpense[static_cast<size_t>(m)][static_cast<size_t>(k)];
    return true;
}

}  // namespace

// Accepts the table's names and the book cells, the same two sources in the same order as
// readGameValue(), so a name accepted here can also be read.
bool isReadableValue(const std::string& name) {
    for (const Readable& r : kReadable)
        if (name == r.name) return true;
    // Only the yes or no of bookCell() counts here; the number it reads is dropped.
    int cell = 0;
    return bookCell(name, cell);
}

// Looks the value up at the moment of the call, so the same name can give another number after the
// game has run a step. A 0 alone does not show that the name exists; isReadableValue() does.
int readGameValue(const std::string& name) {
    for (const Readable& r : kReadable)
        if (name == r.name) return r.read();
    int cell = 0;
    if (bookCell(name, cell)) return cell;
    return 0;
}

// Lists the table only. Book cells follow a pattern and do not appear by name.
std::string readableValueNames() {
    std::string names;
    for (const Readable& r : kReadable) names += std::string(names.empty() ? "" : " ") + r.name;
    return names;
}

}  // namespace play
