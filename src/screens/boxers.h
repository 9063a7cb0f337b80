#pragma once
// The boxers screen (state 3): the stable, its profiles and training.
#include <cstdint>

#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kBoxersScreen;

// The screen's button ids (1..6 on the career screens: the navigation bar).
namespace ids::boxers {
enum Id : int16_t {
    kPortraitView = 7,
    kHistoryView,
    kTabSkills,  // 9..12: the four pages
    kTabTraining,
    kTabPersonal,
    kTabContract,
    kFirstRow,  // 13..18: one per boxer of the stable
    // Training page.
    kLowerFirst = 19,   // 19..21 lower types 0..2
    kRaiseFirst = 22,   // 22..24 raise types 0..2
    kLowerSecond = 25,  // 25..27 lower types 3..5
    kRaiseSecond = 28,  // 28..30 raise types 3..5
    kReset = 31,
    // Condition page.
    kTalk = 19,
    kRelease,
    kRenew,
};
}  // namespace ids::boxers

}  // namespace screens
