#pragma once
// The career the world command can play on from a generated world: the main menu's quick start,
// then presses of the calendar's advance button, each message and news box dismissed at once.
#include <cstdint>
#include <vector>

#include "app/tool/json.h"

namespace tool {

struct Press {
    bool advanced = false;     // the month turned (not refused, not a contract warning)
    int16_t message = 0;       // the message the press raised, 0 none
    int16_t event = 0;         // the month's news box type, 0 none
    bool endsCareer = false;   // dismissing the message would end the career: the presses stop
};

// Runs the quick start when asked, then up to `advances` presses (fewer when the career ends).
std::vector<Press> playCareer(bool quickStart, int advances);

// "run": what was asked and what each press did (the message state afterwards is in "session").
void writeCareerRun(Json& j, bool quickStart, int advances, const std::vector<Press>& presses);

}  // namespace tool
