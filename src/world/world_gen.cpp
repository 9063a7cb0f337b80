#include "world/world_gen.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/system.h"
#include "world/random.h"
#include "world/rankings.h"
#include "world/records.h"
#include "world/reference_data.h"

namespace world {
namespace {

constexpr int kQuotaPerCategory = 100;
// Boxers after this index stop filling the categories in order.
constexpr int kQuotaLastBoxer = 1750;

void setUpManagerAndCalendar() {
    CareerState& c = career;
    setField(c.managerName, kDefaultManagerName);
    c.manager.age = 25;
    c.manager.nation = static_cast<int16_t>(rnd(kNationCount) + 1);
    c.manager.skillTraining = 1;
    c.manager.skillInsight = 1;
    c.manager.skillPersuasion = 1;
    c.manager.skillDealing = 1;
    c.manager.skillE = 1;
    c.manager.titlesLost = 0;
    c.manager.titlesWon = 0;
    c.skillPointsLeft = 20;
    c.money = 225;
    c.stableCount = 2;
    c.careerEarnings = 0;
    c.ageWarningShown = 0;
    c.contractWarned = 0;
    c.recentResults.fill(0);
    c.selectedBoxer = -1;
    c.year = platform::currentYear();

    // The months already gone this year get an invented income and expense row.
    for (int q = 0; q < c.month && q < 12; ++q) {
        c.monthIncome[q][0] = static_cast<int16_t>(rnd(10) + 5);
        c.monthIncome[q][1] = static_cast<int16_t>(rnd(7) + 3);
        c.monthIncome[q][2] = 0;
        c.monthIncome[q][3] = static_cast<int16_t>(rnd(5) + 1);
        c.monthExpense[q][0] = static_cast<int16_t>(rnd(10) + 3);
        c.monthExpense[q][1] = static_cast<int16_t>(rnd(5) + 2);
        c.monthExpense[q][2] = 0;
        c.monthExpense[q][3] = static_cast<int16_t>(rnd(5) + 1);
    }

    for (int s = 0; s < kStableSize; ++s) {
        c.manager.stable[s] = -1;
        c.fightBooked[s] = 0;
        c.bookingRecord[s] = -1;
        c.trainingPointsLeft[s] = 25;
    }
    c.manager.careerWins = 0;
    c.manager.careerDraws = 0;
    c.manager.careerLosses = 0;
    c.marketMinSkill.fill(1);
    for (Fight& f : c.fights) {
        f.boxerA = -1;
        f.winner = -1;
    }
}

// Boxers 0..1699 fill the categories 100 each, heaviest first; 1700..1751 keep their first draw;
// later boxers draw their category a second time.
struct CategoryQuota {
    int filled[kCategoryCount + 1] = {};
    bool done = false;

    int16_t draw(int q) {
        int c = rnd(kCategoryCount) + 1;
        if (!done) {
            for (int m = 1; m <= kCategoryCount; ++m) {
                if (filled[m] < kQuotaPerCategory) {
                    c = m;
                    ++filled[m];
                    break;
                }
            }
            if (q > kQuotaLastBoxer) done = true;
        } else {
            c = rnd(kCategoryCount) + 1;
        }
        return static_cast<int16_t>(c);
    }
};

int16_t drawWeight(int category) {
    const auto& w = refs.weightCategories;
    if (category == kCategoryCount) return static_cast<int16_t>(w[kCategoryCount].limit - rnd(10));
    const int lighter = w[category + 1].limit;
    return static_cast<int16_t>(lighter + rnd(w[category].limit - lighter));
}

// Potentials lie between a floor and a top that shrink with the category; the tier decides how far
// below the top the floor lies and how far the skills start below their potentials.
void drawSkills(Boxer& b) {
    const int top = rnd(99 - 5 * b.category) + 15;
    const int tier = rnd(80);
    float share = 0.6f;
    if (tier < 5) share = 0.9f;
    else if (tier < 25) share = 0.8f;
    int floor = static_cast<int>(static_cast<float>(top) * share);
    if (floor < 1) floor = 15;

    for (int i = 0; i < kSkillCount; ++i) b.potential[i] = static_cast<int16_t>(floor + rnd(top - floor));
    for (int16_t& p : b.potential) p = std::min<int16_t>(p, 99);

    int spread = 70;
    if (tier < 5) spread = 90;
    else if (tier < 25) spread = 80;
    const float deficit = static_cast<float>(rnd(spread)) / 100.0f;

    for (int i = 0; i < kSkillCount; ++i) {
        const float potential = static_cast<float>(b.potential[i]);
        const float below = static_cast<float>(rnd(2)) + potential * deficit;
        b.skill[i] = potential - below;
    }
}

int16_t drawNation(int category) {
    const bool heavy = category <= 4;
    for (;;) {
        const int n = rnd(kNationCount) + 1;
        const int d = rnd(10);
        const Nation& nation = refs.nations[n];
        if ((heavy ? nation.heavyWeight : nation.lightWeight) > d) return static_cast<int16_t>(n);
    }
}

int16_t startingValue(const Boxer& b) {
    float sum = 0.0f;
    for (float s : b.skill) sum += s;
    const float value = sum * static_cast<float>(20 - b.category) / static_cast<float>(b.age / 5);
    return static_cast<int16_t>(static_cast<int32_t>(value));
}

void generateBoxer(int q, CategoryQuota& quota) {
    Boxer& b = career.boxers[q];
    b.fitness = static_cast<int16_t>(rnd(4) + 5);
    b.morale = static_cast<int16_t>(rnd(8) + 1);
    b.stance = 1;
    if (rnd(100) > 80) b.stance = 0;
    b.age = static_cast<int16_t>(rnd(24) + 16);
    b.owner = kFreeAgent;
    b.category = quota.draw(q);
    b.descriptor = static_cast<int16_t>(rnd(5));
    b.weight = drawWeight(b.category);
    b.height = static_cast<int16_t>(std::clamp(150 + rnd(b.weight / 3), 160, 205));
    drawSkills(b);
    b.nation = drawNation(b.category);
    pickNames(q);
    b.portrait = static_cast<int16_t>(rnd(30) + 1);
    if (usesDarkPortraits(b.nation)) b.portrait = static_cast<int16_t>(rnd(10) + 29);
    b.value = startingValue(b);
}

// A record of fights before the career, made up from age, rank and value. maxValue is the largest
// value of the boxers finished so far; only a boxer well below it collects losses.
void inventHistory(int q, int16_t& maxValue) {
    Boxer& b = career.boxers[q];
    int n = rnd(b.age) + 1;
    if (b.age < 19) n = rnd(8) + 4;
    n = n + 50 - b.rank / 2;
    while (n > 0) {
        --n;
        if (b.rank < 50 && rnd(10) > 2) {
            ++b.wins;
            if (rnd(250) < b.value || rnd(10) < 2) ++b.koWins;
        } else {
            const int p = rnd(100);
            if (p < 5) {
                ++b.draws;
            } else if (p > 6 && p < 40) {
                ++b.wins;
            } else if (p >= 40) {
                if (static_cast<float>(b.value) < static_cast<float>(maxValue) / 1.25f) ++b.losses;
            }
        }
    }
    if (b.koWins < 2 && b.wins > 5) b.koWins = static_cast<int16_t>(rnd(b.wins));
    // 16-bit arithmetic: a strong record can wrap the value.
    if (b.wins > 10) b.value = static_cast<int16_t>(b.value * (b.wins / 10));
    maxValue = std::max(maxValue, b.value);
}

void setFirstPrices() {
    CareerState& c = career;
    for (int i = 0; i < 4; ++i)
        c.equipmentPrices[i] = static_cast<int16_t>((2 * i * i + rnd(5 * i + 1) + 3) * c.stableCount);
    c.equipmentPrices[3] = static_cast<int16_t>(c.equipmentPrices[3] + 5);
    for (int i = 0; i < 3; ++i) {
        rawDraw();  // made and discarded
        c.servicePrices[i] = static_cast<int16_t>((i * i + 8 * i + 2) * c.stableCount);
    }
}

}  // namespace

int careerStartCandidates() {
    int count = 0;
    for (int q = 0; q < 2450; ++q) {
        const Boxer& b = career.boxers[q];
        count += b.category > 14 && b.owner == kFreeAgent && b.rank >= 91 && b.rank <= 100;
    }
    return count;
}

void pickNames(int boxerIndex) {
    Boxer& b = career.boxers[boxerIndex];
    const int16_t group = nameGroupOf(b.nation);
    int first = 0;
    do first = rnd(refs.firstNameCount);
    while (refs.firstNames[first].group != group);
    b.firstName = static_cast<int16_t>(first);
    if (b.nation == kFirstNameOnlyNation) {
        b.surname = 0;
        return;
    }
    int surname = 0;
    do surname = rnd(refs.surnameCount);
    while (refs.surnames[surname].group != group);
    b.surname = static_cast<int16_t>(surname);
}

bool generateWorld(std::string* error) {
    resetCareer();
    setUpManagerAndCalendar();
    std::string problem = loadReferenceTables();
    if (problem.empty()) problem = endlessDrawError(refs);
    if (!problem.empty()) {
        if (error) *error = problem;
        return false;
    }

    CategoryQuota quota;
    for (int q = 0; q < kBoxerCount; ++q) generateBoxer(q, quota);
    for (int c = 1; c <= kCategoryCount; ++c) rankCategory(c);

    // The ranks stand as sorted on the starting values; the history does not re-sort them.
    int16_t maxValue = 0;
    for (int q = 0; q < kBoxerCount; ++q) inventHistory(q, maxValue);

    setFirstPrices();

    // Each of the three lightest categories has its ranks 91..100, so only a world whose last 50
    // records took nearly all of them could fail here; the career start would then never end.
    if (const int candidates = careerStartCandidates(); candidates < kCareerStartNeeds) {
        if (error)
            *error = platform::formatText(
                "The new world has only %d free boxers of the categories 15 to 17 ranked 91 to 100 among "
                "the first 2450; a new career needs %d.", {candidates, kCareerStartNeeds});
        return false;
    }
    if (error) error->clear();
    return true;
}

}  // namespace world
