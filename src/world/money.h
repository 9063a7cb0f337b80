#pragma once
#include <cstdint>

namespace world {

// Every change of a 16-bit dollar amount goes through here: the result saturates at the 16-bit limits
// instead of wrapping (a purse that pushed the balance past 32,767 would otherwise turn it into a
// large debt and end the career).
int16_t saturatingAdd(int16_t amount, int delta);

// career.money += delta, saturating.
void addMoney(int delta);

// The books of the current month, so that they show every dollar the bank moves: a gift of the fans
// (the random event) goes with the fan income, income column 2; a release fee or the penalty of a
// cancelled fight goes with the fees and travel, expense column 0. Saturating; the money is moved
// by the caller.
inline constexpr int kFanIncomeColumn = 2;
inline constexpr int kFeesColumn = 0;
void bookFanIncome(int amount);
void bookFee(int amount);

}  // namespace world
