#pragma once
#include <cstdint>

namespace world {

// Every change of a 16-bit dollar amount goes through here: the result saturates at the 16-bit limits
// instead of wrapping (a purse that pushed the balance past 32,767 would otherwise turn it into a
// large debt and end the career).
int16_t saturatingAdd(int16_t amount, int delta);

// career.money += delta, saturating.
void addMoney(int delta);

}  // namespace world
