#pragma once
// The stable's accounts as the finances screen changes and shows them: buying an equipment or medical
// level, accepting a sponsor's offer, and the scales of the twelve-month charts.
#include <array>
#include <cstdint>

namespace career {

// The three pages of the finances screen's choices.
enum FinancePage : int16_t { kEquipmentPage = 0, kSponsorPage = 1, kServicePage = 2 };
inline constexpr int kFinancePages = 3;
inline constexpr int kEquipmentLevels = 4;
inline constexpr int kServiceLevels = 3;

// value + delta, wrapped into 0..count - 1 (0 when count is 0 or less).
int16_t wrapStep(int value, int delta, int count);

// Whether the choice shown on a page is the one already in force (the equipment or medical level
// bought, the sponsor contract accepted): the buy / accept button then gives way to the marker.
bool choiceInForce(int page, int sponsorSlot);

// Buying a level replaces this month's planned cost at once (expense column 1 for the equipment, 2
// for the medical team); the month advance charges it.
void buyEquipment(int level);
void buyService(int level);
// Accepting the sponsor offer of a stable slot pays its whole amount at once, into the money and
// this month's income column 1. A slot without an offer (amount and months 0) or with its offer
// already accepted accepts nothing: false.
bool acceptSponsor(int slot);

// One month's bar of a chart: its total, its height in pixels (upward from the chart's line for an
// income or expense bar and a positive balance, downward for a negative balance) and its colour
// component (green for income and a positive balance, red for expenses and a negative one; values
// above 1 show as 1).
struct ChartBar {
    int total = 0;
    float height = 0;
    float colour = 0;
};

struct Chart {
    int highest = 0;  // the largest running sum met while summing the months, 0 at least
    int lowest = 0;   // the smallest running sum (the balance only), 0 at most
    int scale = 0;    // what a full bar stands for; 0 when every month is 0: all bars then have height 0
    std::array<ChartBar, 12> bars{};
};

// Income or expenses: each month's four columns summed; the highest month reaches 115 pixels.
Chart sumChart(const int16_t (&table)[12][4]);
// The balance: income minus expenses, column by column. The scale is the larger of the highest and
// the negated lowest running value; a positive month reaches up to 95 pixels, a negative one down to
// 70.
Chart balanceChart(const int16_t (&income)[12][4], const int16_t (&expense)[12][4]);

inline constexpr float kSumBarHeight = 115.0f;
inline constexpr float kBalanceUpHeight = 95.0f;
inline constexpr float kBalanceDownHeight = 70.0f;

}  // namespace career
