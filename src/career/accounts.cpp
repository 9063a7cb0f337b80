/*
 * Applies the finances screen's purchases to the shared career record and turns month tables into
 * chart bars. Buying a level writes a planned cost, while accepting a sponsor moves money at once.
 * The chart functions touch no shared state; they sum all months first, because the scale is known
 * only then, and size the bars in a second pass.
 */
#include "career/accounts.h"

#include <algorithm>

#include "world/money.h"
#include "world/records.h"

namespace career {
namespace {

using world::career;

// Returns a reference so that callers write straight into the table. A month outside 0..11 falls
// back to row 0; the column is not checked.
int16_t& monthCell(int16_t (&table)[12][4], int column) {
    const int m = career.month >= 0 && career.month < 12 ? career.month : 0;
    return table[m][column];
}

int clampLevel(int level, int count) { return std::clamp(level, 0, count - 1); }

bool validSlot(int slot) { return slot >= 0 && slot < world::kStableSize; }

}  // namespace

// The remainder takes the sign of the dividend, hence the correction: 0 - 1 with count 4 gives -1,
// then 3.
int16_t wrapStep(int value, int delta, int count) {
    if (count <= 0) return 0;
    int v = (value + delta) % count;
    if (v < 0) v += count;
    return static_cast<int16_t>(v);
}

bool choiceInForce(int page, int sponsorSlot) {
    switch (page) {
        case kEquipmentPage: return career.equipmentLevel == career.equipmentShown;
        case kSponsorPage: return validSlot(sponsorSlot) && career.sponsorActive[sponsorSlot] != 0;
        case kServicePage: return career.serviceLevel == career.serviceShown;
        default: return false;
    }
}

// The level is clamped before it indexes the prices. The cost is assigned, not added, so a second
// purchase in the same month replaces the first.
void buyEquipment(int level) {
    career.equipmentLevel = static_cast<int16_t>(clampLevel(level, kEquipmentLevels));
    monthCell(career.monthExpense, 1) = career.equipmentPrices[career.equipmentLevel];
}

void buyService(int level) {
    career.serviceLevel = static_cast<int16_t>(clampLevel(level, kServiceLevels));
    monthCell(career.monthExpense, 2) = career.servicePrices[career.serviceLevel];
}

bool acceptSponsor(int slot) {
    if (!validSlot(slot) || career.sponsorActive[slot] != 0) return false;
    const int16_t amount = career.sponsorAmount[slot];
    // An offer with amount 0 but some months left still counts as an offer. Both refusals come
    // before the first write.
    if (amount == 0 && career.sponsorMonths[slot] == 0) return false;
    career.sponsorActive[slot] = 1;
    int16_t& income = monthCell(career.monthIncome, 1);
    income = world::saturatingAdd(income, amount);
    world::addMoney(amount);
    return true;
}

Chart sumChart(const int16_t (&table)[12][4]) {
    Chart chart;
    for (int q = 0; q < 12; ++q) {
        int running = 0;
        for (int k = 0; k < 4; ++k) {
            running += table[q][k];
            // Taken after each column, so a month of 50 and -20 totals 30 but raises the highest
            // to 50.
            chart.highest = std::max(chart.highest, running);
        }
        chart.bars[q].total = running;
    }
    chart.scale = chart.highest;
    if (chart.scale == 0) return chart;
    const float m = static_cast<float>(chart.scale);
    for (ChartBar& bar : chart.bars) {
        const float t = static_cast<float>(bar.total);
        // With a scale of 200, a month of 100 gets 57.5 pixels and colour 0.6; a month of 200 gets
        // 115 and 1.1.
        bar.height = kSumBarHeight / m * t;
        bar.colour = 1.1f - (m - t) / m;
    }
    return chart;
}

Chart balanceChart(const int16_t (&income)[12][4], const int16_t (&expense)[12][4]) {
    Chart chart;
    for (int q = 0; q < 12; ++q) {
        int running = 0;
        for (int k = 0; k < 4; ++k) {
            running += income[q][k] - expense[q][k];
            chart.highest = std::max(chart.highest, running);
            chart.lowest = std::min(chart.lowest, running);
        }
        chart.bars[q].total = running;
    }
    // One scale serves both directions: a highest of 300 and a lowest of -500 give 500, so a month
    // of 150 rises 28.5 pixels.
    chart.scale = std::max(chart.highest, -chart.lowest);
    if (chart.scale == 0) return chart;
    const float s = static_cast<float>(chart.scale);
    for (ChartBar& bar : chart.bars) {
        const float b = static_cast<float>(bar.total);
        if (bar.total > 0) {
            bar.height = kBalanceUpHeight / s * b;
            bar.colour = 1.1f - (static_cast<float>(chart.highest) - b) / s;
        } else if (bar.total < 0) {
            // The minus sign cancels the negative total, so the height stays positive: -250 at
            // scale 500 gives 35.
            bar.height = -kBalanceDownHeight / s * b;
            bar.colour = 1.1f - (static_cast<float>(chart.lowest) - b) / s;
        }
    }
    return chart;
}

}  // namespace career
