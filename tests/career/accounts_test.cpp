// The finances screen's rules: buying a level, accepting an offer, the page and choice wrap, and the
// scales of the charts (all months 0, negative balances).
#include "career/accounts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "world/records.h"

namespace {

using world::career;

void accountsCareer() {
    world::resetCareer();
    career.month = 4;
    career.money = 500;
    career.equipmentPrices = {6, 14, 30, 70};
    career.servicePrices = {4, 22, 48};
    for (auto& row : career.monthExpense)
        for (int16_t& v : row) v = 0;
    for (auto& row : career.monthIncome)
        for (int16_t& v : row) v = 0;
}

TEST(Accounts, BuyingALevelReplacesThisMonthsPlannedCostAtOnce) {
    accountsCareer();
    career.monthExpense[4][1] = 6;
    career.monthExpense[3][1] = 9;
    career.equipmentShown = 2;
    EXPECT_FALSE(career::choiceInForce(career::kEquipmentPage, 0));
    career::buyEquipment(career.equipmentShown);
    EXPECT_EQ(career.equipmentLevel, 2);
    EXPECT_EQ(career.monthExpense[4][1], 30);
    EXPECT_EQ(career.monthExpense[3][1], 9);  // past months stay
    EXPECT_TRUE(career::choiceInForce(career::kEquipmentPage, 0));
    EXPECT_EQ(career.money, 500);             // the month advance charges it

    career.serviceShown = 1;
    EXPECT_FALSE(career::choiceInForce(career::kServicePage, 0));
    career::buyService(career.serviceShown);
    EXPECT_EQ(career.serviceLevel, 1);
    EXPECT_EQ(career.monthExpense[4][2], 22);
    EXPECT_TRUE(career::choiceInForce(career::kServicePage, 0));
    // A damaged shown level cannot index past the prices.
    career::buyService(7);
    EXPECT_EQ(career.serviceLevel, 2);
    EXPECT_EQ(career.monthExpense[4][2], 48);
}

TEST(Accounts, AcceptingAnOfferPaysItsAmountIntoMoneyAndIncomeColumnOne) {
    accountsCareer();
    career.monthIncome[4][1] = 15;
    career.sponsorAmount[1] = 120;
    career.sponsorMonths[1] = 6;
    career.sponsorKind[1] = 3;
    EXPECT_FALSE(career::choiceInForce(career::kSponsorPage, 1));
    EXPECT_TRUE(career::acceptSponsor(1));
    EXPECT_EQ(career.money, 620);
    EXPECT_EQ(career.monthIncome[4][1], 135);
    EXPECT_EQ(career.sponsorActive[1], 1);
    EXPECT_TRUE(career::choiceInForce(career::kSponsorPage, 1));
    // Once accepted, accepting again pays nothing.
    EXPECT_FALSE(career::acceptSponsor(1));
    EXPECT_EQ(career.money, 620);
    // A slot without an offer accepts nothing and is not marked.
    EXPECT_FALSE(career::acceptSponsor(2));
    EXPECT_EQ(career.sponsorActive[2], 0);
    EXPECT_EQ(career.money, 620);
    EXPECT_EQ(career.monthIncome[4][1], 135);
    // Money saturates instead of wrapping into a debt.
    career.money = 32700;
    career.sponsorAmount[3] = 500;
    career.sponsorMonths[3] = 2;
    EXPECT_TRUE(career::acceptSponsor(3));
    EXPECT_EQ(career.money, 32767);
}

TEST(Accounts, PagesAndChoicesWrapBothWays) {
    struct Case {
        int value, delta, count, expected;
    };
    const Case cases[] = {
        {0, -1, 3, 2}, {2, 1, 3, 0}, {1, 1, 3, 2},  // pages: equipment back to service and round
        {3, 1, 4, 0},  {0, -1, 4, 3},               // equipment levels
        {2, 1, 3, 0},  {0, -1, 1, 0},               // a stable of three, and of one
        {0, 1, 0, 0},  {0, -1, 0, 0},               // no boxer at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(career::wrapStep(c.value, c.delta, c.count), c.expected)
            << c.value << " by " << c.delta << " in " << c.count;
}

TEST(Accounts, AllMonthsZeroGiveAScaleOfZeroAndFlatBars) {
    accountsCareer();
    for (const career::Chart& chart : {career::sumChart(career.monthIncome),
                                       career::balanceChart(career.monthIncome, career.monthExpense)}) {
        EXPECT_EQ(chart.scale, 0);
        for (const career::ChartBar& bar : chart.bars) {
            EXPECT_EQ(bar.total, 0);
            EXPECT_EQ(bar.height, 0.0f);
            EXPECT_FALSE(std::isnan(bar.colour));
        }
    }
    // Costs only: nothing positive to scale by.
    career.monthExpense[2][0] = -5;
    EXPECT_EQ(career::sumChart(career.monthExpense).scale, 0);
    EXPECT_EQ(career::sumChart(career.monthExpense).bars[2].height, 0.0f);
}

TEST(Accounts, TheLargestRunningSumScalesTheIncomeBars) {
    accountsCareer();
    career.monthIncome[0][0] = 40;
    career.monthIncome[0][1] = 60;  // 100
    career.monthIncome[1][0] = 80;
    career.monthIncome[1][1] = 70;  // a running sum of 150 ...
    career.monthIncome[1][3] = -50; // ... ends at 100
    career.monthIncome[2][0] = 30;
    const career::Chart chart = career::sumChart(career.monthIncome);
    EXPECT_EQ(chart.scale, 150);
    EXPECT_EQ(chart.bars[0].total, 100);
    EXPECT_EQ(chart.bars[1].total, 100);
    EXPECT_FLOAT_EQ(chart.bars[0].height, 115.0f / 150.0f * 100.0f);
    EXPECT_FLOAT_EQ(chart.bars[2].height, 115.0f / 150.0f * 30.0f);
    EXPECT_FLOAT_EQ(chart.bars[2].colour, 1.1f - 120.0f / 150.0f);
    EXPECT_EQ(chart.bars[3].height, 0.0f);
}

TEST(Accounts, NegativeBalancesHangDownInFullRedAndTheBestMonthReaches95) {
    accountsCareer();
    career.monthIncome[0][0] = 200;  // +200
    career.monthIncome[1][0] = 50;   // +50
    career.monthExpense[2][1] = 100; // -100
    career.monthExpense[3][1] = 400; // -400: the scale
    const career::Chart chart = career::balanceChart(career.monthIncome, career.monthExpense);
    EXPECT_EQ(chart.highest, 200);
    EXPECT_EQ(chart.lowest, -400);
    EXPECT_EQ(chart.scale, 400);
    EXPECT_FLOAT_EQ(chart.bars[0].height, 95.0f / 400.0f * 200.0f);
    EXPECT_FLOAT_EQ(chart.bars[0].colour, 1.1f);
    EXPECT_FLOAT_EQ(chart.bars[1].colour, 1.1f - 150.0f / 400.0f);
    EXPECT_FLOAT_EQ(chart.bars[2].height, 70.0f / 400.0f * 100.0f);  // positive: drawn downward
    EXPECT_FLOAT_EQ(chart.bars[3].height, 70.0f);
    for (int q : {2, 3}) EXPECT_GE(chart.bars[q].colour, 1.0f) << q;  // full red
    EXPECT_EQ(chart.bars[4].height, 0.0f);

    // With positive months only, the best one reaches the full 95 pixels.
    career.monthExpense[2][1] = career.monthExpense[3][1] = 0;
    const career::Chart up = career::balanceChart(career.monthIncome, career.monthExpense);
    EXPECT_EQ(up.scale, 200);
    EXPECT_FLOAT_EQ(up.bars[0].height, 95.0f);
    // With negative months only, the worst one reaches 70 downward.
    career.monthIncome[0][0] = career.monthIncome[1][0] = 0;
    career.monthExpense[5][0] = 80;
    const career::Chart down = career::balanceChart(career.monthIncome, career.monthExpense);
    EXPECT_EQ(down.highest, 0);
    EXPECT_EQ(down.scale, 80);
    EXPECT_FLOAT_EQ(down.bars[5].height, 70.0f);
}

}  // namespace
