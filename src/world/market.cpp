#include "world/market.h"

#include <cstring>
#include <utility>

#include "platform/timer.h"
#include "world/random.h"
#include "world/records.h"

namespace world {
namespace {

// The skill each of the seven market filters tests, in the order the filter panel shows them.
constexpr int kFilterSkill[kSkillCount] = {0, 2, 1, 3, 4, 6, 5};
// The skill of sort keys 2..8, in the order of the result columns.
constexpr int kSortSkill[kSkillCount] = {0, 3, 2, 4, 1, 6, 5};

bool reachesMinima(const Boxer& b) {
    for (int k = 0; k < kSkillCount; ++k)
        if (static_cast<float>(career.marketMinSkill[k]) > b.skill[kFilterSkill[k]]) return false;
    return true;
}

bool passesFlags(int index) {
    const bool unranked = !isRanked(career.boxers[index]);
    const bool wantUnranked = career.marketUnrankedOnly != 0;
    const bool wantInterested = career.marketInterestedOnly != 0;
    if (wantUnranked && wantInterested) return isInterested(index) || unranked;
    if (wantUnranked) return unranked;
    if (wantInterested) return isInterested(index);
    return true;
}

// Whether list entry a goes before entry b under the key.
bool goesBefore(int key, int16_t a, int16_t b) {
    if (key == 1) return std::strcmp(surnameOf(a), surnameOf(b)) < 0;
    const int skill = kSortSkill[key - 2];
    return boxer(a).skill[skill] > boxer(b).skill[skill];
}

}  // namespace

int16_t searchMarket() {
    int count = 0;
    for (int j = 0; j < kBoxerCount; ++j) {
        const Boxer& b = career.boxers[j];
        if (!reachesMinima(b)) continue;
        if (b.owner == kPlayerStable) continue;
        if (!passesFlags(j)) continue;
        career.marketList[count++] = static_cast<int16_t>(j);
    }
    career.marketLast = static_cast<int16_t>(count - 1);
    career.marketPage = 0;
    return career.marketLast;
}

void sortMarket(int key) {
    if (key < 1 || key > 8) return;
    auto& list = career.marketList;
    // Both loops run from the start every time and over every entry, the last one too; entries that
    // tie keep the order this loop leaves.
    const int n = career.marketLast + 1;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (goesBefore(key, list[i], list[j])) std::swap(list[i], list[j]);
}

bool isInterested(int boxerIndex) {
    const Boxer& b = boxer(boxerIndex);
    const Manager& m = career.manager;
    seedRandom(static_cast<uint32_t>(boxerIndex));
    int e = rnd(5);
    if (b.nation == m.nation) e += rnd(5);
    e += rnd(m.skillPersuasion + 1);
    e += rnd(m.reputation + 1);
    const bool interested = b.value / 25 + rnd(175) < e;
    // The game's sequence must not stay tied to the boxer index.
    seedRandom(platform::millis());
    return interested;
}

}  // namespace world
