#pragma once
// The rules a running career keeps between any two player actions, beyond the ranges a save slot is
// checked for (checkCareer): the stable and its owners, the slot arrays, booked fights, the record
// books, the rankings, prices and the market list. The soak command checks them after every action
// and every month; a test plants each fault once.
#include <cstdint>
#include <string>
#include <vector>

#include "world/records.h"

namespace world {

enum class CareerPhase : uint8_t {
    // Between two actions of a running career.
    Running,
    // Right after a month advance that did not end the career: the month's flags are cleared, the
    // stable is tidied (skills within 1..ceiling, ceilings within 2..99), the new month's costs are
    // planned from the levels and the selection is cleared.
    AfterAdvance,
};

struct InvariantReport {
    uint64_t checks = 0;              // single conditions tested
    std::vector<std::string> faults;  // each names its field: "fights[12].boxerB is 7, in category 3 ..."
    bool ok() const { return faults.empty(); }
};

// Every invariant of the career `c` in the given phase, plus checkCareer's ranges. At most `limit`
// faults are listed (the count of checks covers all of them).
InvariantReport checkInvariants(const CareerState& c, CareerPhase phase = CareerPhase::Running,
                                size_t limit = 20);

// Whether the ranks of each weight category are exactly 1..N for its N boxers; the first category
// that breaks it is described in *why.
bool ranksArePermutations(const CareerState& c, std::string* why = nullptr);

}  // namespace world
