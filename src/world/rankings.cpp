#include "world/rankings.h"

#include <utility>
#include <vector>

#include "world/records.h"

namespace world {

void rankCategory(int category) {
    auto& boxers = career.boxers;
    for (int i = 0; i < kBoxerCount; ++i) boxers[i].selfIndex = i;

    struct Entry {
        int32_t selfIndex;
        int16_t value;
        int16_t wins;
    };
    std::vector<Entry> list;
    list.reserve(kBoxerCount);
    for (const Boxer& b : boxers)
        if (b.category == category) list.push_back({b.selfIndex, b.value, b.wins});

    // An exchange sort whose two loops both run over the whole list from the start. Ties on value
    // and wins end where this loop leaves them (not in index order), and the same world must always
    // get the same ranks, so the loop stays exactly like this.
    const size_t n = list.size();
    for (size_t j = 0; j < n; ++j) {
        for (size_t k = 0; k < n; ++k) {
            const Entry& a = list[j];
            const Entry& b = list[k];
            if (a.value > b.value || (a.value == b.value && a.wins > b.wins)) std::swap(list[j], list[k]);
        }
    }
    for (size_t j = 0; j < n; ++j) boxers[list[j].selfIndex].rank = static_cast<int16_t>(j + 1);
}

void swapRank(int boxerIndex, int rank) {
    if (boxerIndex < 0 || boxerIndex >= kBoxerCount) return;
    Boxer& b = career.boxers[boxerIndex];
    for (Boxer& other : career.boxers) {
        if (other.rank == rank && other.category == b.category) {
            std::swap(other.rank, b.rank);
            return;
        }
    }
}

}  // namespace world
