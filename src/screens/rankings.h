#pragma once
// The rankings screen (state 6): the seventeen categories and fight arrangement.
#include <cstdint>

#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kRankingsScreen;

// The screen's button ids (1..6 on the career screens: the navigation bar).
namespace ids::rankings {
enum Id : int16_t {
    kNextCategory = 7,
    kPreviousCategory,
    kPreviousBoxer,
    kNextBoxer,
    kDateEarlier,  // hidden, with the later arrow and OK, while the selected boxer has a fight booked
    kDateLater,
    kOk,
    kPreviousPage,
    kNextPage,
    kCancelFight,  // in OK's place, shown only while a fight is booked
};
}  // namespace ids::rankings

}  // namespace screens
