// A year of the books against the cash, month by month, with every way money moves: the month's
// costs, the fans' income, a gift of the fans, an accepted sponsor, a level bought, a boxer
// released, a fight booked and cancelled, a fight's purse. What arrives as a month opens (the fans'
// income and their gift, booked into the new month) counts for that month: the cash from one month's
// opening to the next is that month's income less its costs, on the tables and on the charts.
#include <gtest/gtest.h>

#include <string>

#include "career/accounts.h"
#include "career/arranging.h"
#include "career/month_advance.h"
#include "career/purse.h"
#include "career/stable.h"
#include "fight/booking.h"
#include "fight/bout_state.h"
#include "fight/instant_result.h"
#include "world/message_codes.h"
#include "world/random.h"
#include "world/records.h"

namespace {

using world::career;
using world::process;

void startCareer(uint32_t seed) {
    world::resetCareer();
    process = world::ProcessState{};
    career.month = 4;
    career.year = 2026;
    career.money = 3000;
    career.manager.age = 30;
    career.manager.skillTraining = 5;
    career.manager.skillPersuasion = 40;  // nobody announces his retirement
    career.manager.skillDealing = 5;
    career.manager.stable.fill(-1);
    for (int i = 0; i < 4; ++i) {
        world::Boxer& b = career.boxers[100 + i];
        b.owner = world::kPlayerStable;
        b.category = 5;
        b.age = 25;
        b.rank = static_cast<int16_t>(40 + i);
        b.fitness = 8;
        b.morale = 5;
        b.nation = 1;
        b.contractMonths = 30;
        b.purseShare = 30;
        for (int s = 0; s < world::kSkillCount; ++s) {
            b.skill[s] = 60.0f;
            b.potential[s] = 70;
        }
        career.manager.stable[i] = static_cast<int16_t>(100 + i);
    }
    for (int b = 200; b < 210; ++b) {
        career.boxers[b].category = 5;
        career.boxers[b].rank = static_cast<int16_t>(b - 160);
        career.boxers[b].owner = world::kFreeAgent;
    }
    career.stableCount = 4;
    career.equipmentPrices = {8, 20, 36, 70};
    career.servicePrices = {8, 36, 60};
    for (int q = 0; q < 12; ++q)
        for (int k = 0; k < 4; ++k) career.monthIncome[q][k] = career.monthExpense[q][k] = 0;
    career.monthExpense[4][1] = 8;
    career.monthExpense[4][2] = 8;
    world::seedRandom(seed);
}

int rowSum(const int16_t (&table)[12][4], int m) {
    int sum = 0;
    for (int k = 0; k < 4; ++k) sum += table[m][k];
    return sum;
}

// What the player does in the i-th month of the year.
void monthsActions(int i) {
    if (i == 1 || i == 7) {  // every offer on the table is accepted
        for (int s = 0; s < world::kStableSize; ++s)
            if (career.manager.stable[s] >= 0 && career.sponsorMonths[s] > 0) career::acceptSponsor(s);
    }
    if (i == 2) career::buyEquipment(2);
    if (i == 3) {
        ASSERT_EQ(career::stable::release(3), msg::kNone);
    }
    const career::arranging::Date next = career::arranging::firstDate();
    if (i == 4) {  // booked and cancelled at half the purse
        const int f = career::arranging::book(100, 200, next);
        ASSERT_GE(f, 0);
        ASSERT_TRUE(career::arranging::cancel(f, 100));
    }
    if (i == 5) {  // booked, resolved at once, the purse collected
        const int f = career::arranging::book(101, 201, next);
        ASSERT_GE(f, 0);
        fight::instantResult(f);
        career.currentFight = static_cast<int16_t>(f);
        career::collectPurse();
    }
}

struct Year {
    bool gift = false;
    std::string fault;
};

// Plays a year from seed; the first fault in the books, if any.
Year playYear(uint32_t seed) {
    startCareer(seed);
    Year year;
    for (int i = 0; i < 12 && year.fault.empty(); ++i) {
        const int m = career.month;
        // The cash as the month opened: before what arrived with it.
        const int opened = career.money - career.monthIncome[m][2];
        monthsActions(i);
        const int income = rowSum(career.monthIncome, m), expenses = rowSum(career.monthExpense, m);
        const career::Chart incomeChart = career::sumChart(career.monthIncome);
        const career::Chart expenseChart = career::sumChart(career.monthExpense);
        const career::Chart balance = career::balanceChart(career.monthIncome, career.monthExpense);
        career::advanceMonth();
        if (process.pendingMessage == msg::kEventMoney) year.gift = true;
        process.pendingMessage = 0;
        const int m2 = career.month;
        const int nextOpened = career.money - career.monthIncome[m2][2];
        const std::string at = "month " + std::to_string(m) + " (" + std::to_string(i) + " in): ";
        if (nextOpened - opened != income - expenses)
            year.fault = at + "the cash moved " + std::to_string(nextOpened - opened) + ", the books say " +
                         std::to_string(income - expenses);
        else if (incomeChart.bars[m].total != income || expenseChart.bars[m].total != expenses)
            year.fault = at + "a chart's bar is not the table's total";
        else if (balance.bars[m].total != income - expenses)
            year.fault = at + "the balance chart shows " + std::to_string(balance.bars[m].total);
    }
    return year;
}

TEST(Books, AYearOfBooksMatchesTheCashMonthByMonth) {
    // The first seed whose year brings the fans' gift (one advance in 120 at most).
    uint32_t seed = 1;
    Year year;
    for (; seed < 2000; ++seed) {
        year = playYear(seed);
        if (year.gift) break;
    }
    ASSERT_TRUE(year.gift) << "no year with a gift among the seeds tried";
    EXPECT_EQ(year.fault, "") << "seed " << seed;
    // The year saw a released boxer, a sponsor and the purse.
    EXPECT_EQ(career.stableCount, 3);
    // Other seeds, with or without a gift.
    for (uint32_t s : {7u, 99u, 4242u}) EXPECT_EQ(playYear(s).fault, "") << "seed " << s;
}

}  // namespace
