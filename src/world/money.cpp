/*
 * Changes the balance and the current month's books through one clamped 16-bit addition.
 */
#include "world/money.h"

#include "world/records.h"

namespace world {

int16_t saturatingAdd(int16_t amount, int delta) {
    // Widened so a large delta cannot overflow before the clamp: 32,000 + 1,000 gives 33,000,
    // returned as 32,767.
    long long sum = static_cast<long long>(amount) + delta;
    if (sum > INT16_MAX) return INT16_MAX;
    if (sum < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(sum);
}

void addMoney(int delta) { career.money = saturatingAdd(career.money, delta); }

namespace {
// A month outside 0..11 falls back to row 0, so the row index stays within 0..11.
int thisMonth() { return career.month >= 0 && career.month < 12 ? career.month : 0; }
}  // namespace

void bookFanIncome(int amount) {
    int16_t& cell = career.monthIncome[thisMonth()][kFanIncomeColumn];
    cell = saturatingAdd(cell, amount);
}

void bookFee(int amount) {
    int16_t& cell = career.monthExpense[thisMonth()][kFeesColumn];
    cell = saturatingAdd(cell, amount);
}

}  // namespace world
