#include "app/play/game_values.h"

#include <cstdint>

#include "shell/state.h"
#include "world/records.h"

namespace play {
namespace {

using world::career;
using world::process;

int16_t to16(int v) { return static_cast<int16_t>(v < INT16_MIN ? INT16_MIN : (v > INT16_MAX ? INT16_MAX : v)); }

// A boxer goes into a stable slot with the player as owner; the stable count follows.
void putInStable(int slot, int boxer) {
    if (boxer < -1 || boxer >= world::kBoxerCount) return;
    const int16_t old = career.manager.stable[slot];
    if (old >= 0) career.boxers[old].owner = world::kFreeAgent;
    career.manager.stable[slot] = static_cast<int16_t>(boxer);
    if (boxer >= 0) {
        career.boxers[boxer].owner = world::kPlayerStable;
        if (career.boxers[boxer].contractMonths < 1) career.boxers[boxer].contractMonths = 12;
    }
    int count = 0;
    for (int16_t b : career.manager.stable) count += b >= 0;
    career.stableCount = static_cast<int16_t>(count);
}

// The fight record the fight-* values fill (`set fight N` chooses it).
int fightRecord = 0;
world::Fight& filledFight() { return career.fights[static_cast<size_t>(fightRecord)]; }

// The contract months of the boxer in a stable slot.
void setContract(int slot, int months) {
    const int16_t b = career.manager.stable[static_cast<size_t>(slot)];
    if (b >= 0 && b < world::kBoxerCount) career.boxers[b].contractMonths = to16(months);
}

struct Value {
    const char* name;
    void (*set)(int);
};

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
};

}  // namespace

bool isSettableValue(const std::string& name) {
    for (const Value& v : kValues)
        if (name == v.name) return true;
    return false;
}

bool setGameValue(const std::string& name, int value) {
    for (const Value& v : kValues) {
        if (name == v.name) {
            v.set(value);
            return true;
        }
    }
    return false;
}

std::string settableValueNames() {
    std::string names;
    for (const Value& v : kValues) names += std::string(names.empty() ? "" : " ") + v.name;
    return names;
}

}  // namespace play
