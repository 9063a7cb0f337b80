#pragma once
// The calendar screen (state 11): the month's fights and the month advance.
#include <cstdint>

#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kCalendarScreen;

// The screen's button ids (1..6 on the career screens: the navigation bar).
namespace ids::calendar {
enum Id : int16_t {
    kPlayFirst = 7,      // 7..12: play row k in the ring
    kInstantFirst = 13,  // 13..18: the instant result of row k
    kAdvance = 19,
};
}  // namespace ids::calendar

}  // namespace screens
