#pragma once
// The finances screen (state 5): equipment, sponsors, service and the books.
#include <cstdint>

#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kFinancesScreen;

// The screen's button ids (1..6 on the career screens: the navigation bar).
namespace ids::finances {
enum Id : int16_t {
    kIncomeTable = 7,
    kExpenseTable,
    kBalanceTable,
    kPreviousPage,
    kNextPage,
    kPreviousChoice,
    kNextChoice,
    kBuy,      // buy the level shown, or accept the offer shown
    kInForce,  // in the same place: the choice shown is the one in force; never acted on
};
}  // namespace ids::finances

}  // namespace screens
