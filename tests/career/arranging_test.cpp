// Arranging fights: the purse, every refusal of a list click and of OK with its message, the date
// arrows, categories and pages, booking, cancelling and the insight pattern.
#include "career/arranging.h"

#include <gtest/gtest.h>

#include "career/purse.h"
#include "world/random.h"
#include "world/records.h"

namespace {

using career::arranging::Date;
using world::career;
namespace arranging = career::arranging;

class BookingTest : public ::testing::Test {
protected:
    void SetUp() override {
        world::resetCareer();
        career.month = 4;  // May 2030
        career.year = 2030;
        career.money = 500;
        // Own boxer 10 in slot 0, ranked 50 in category 12; the opponents in the same category.
        own(0, 10, 12, 50);
        for (int b = 20; b < 40; ++b) boxer(b, 12, 30 + b);  // ranks 50..69
        boxer(40, 12, 45);
        boxer(41, 12, 44);
        boxer(42, 11, 48);
    }

    static void boxer(int b, int category, int rank) {
        world::Boxer& x = career.boxers[b];
        x.category = static_cast<int16_t>(category);
        x.rank = static_cast<int16_t>(rank);
        x.owner = world::kFreeAgent;
        x.fitness = 8;
    }
    static void own(int slot, int b, int category, int rank) {
        boxer(b, category, rank);
        career.boxers[b].owner = world::kPlayerStable;
        career.manager.stable[slot] = static_cast<int16_t>(b);
        ++career.stableCount;
    }
    static world::Fight& fight(int i, int a, int b, int month, int year, int winner = -1) {
        world::Fight& f = career.fights[i];
        f.boxerA = static_cast<int16_t>(a);
        f.boxerB = static_cast<int16_t>(b);
        f.fightMonth = static_cast<int16_t>(month);
        f.fightYear = static_cast<int16_t>(year);
        f.winner = static_cast<int16_t>(winner);
        return f;
    }
};

TEST(PurseTest, FormulaAndItsRounding) {
    struct Case {
        int rankA, rankB;
        float charismaA, charismaB;
        int categoryA;
        int16_t purse;
    };
    const Case cases[] = {
        {95, 91, 40, 60, 16, 31},   // 25 x 1.1333 + 5 = 33.33: 33, stored as 31
        {95, 100, 0, 0, 17, 5},     // 2 x 1.0667 + 5 = 7.13: 7, then 1, then at least 5
        {100, 100, 0, 0, 17, 5},    // exactly 5: 1, then 5
        {1, 1, 99, 99, 1, 231},     // 105.6 x 2.1333 + 5 = 230.3: 230, stored as 231
        {50, 45, 12.9f, 7.4f, 9, 61},  // (17 + 18 + 2.58 + 1.48) x 1.6 + 5 = 67.5: 67, stored as 61
        {150, 120, 0, 0, 17, 5},    // unranked boxers: negative shares end at 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rankA << " " << c.rankB << " " << c.categoryA);
        EXPECT_EQ(career::purseFor(c.rankA, c.rankB, c.charismaA, c.charismaB, c.categoryA), c.purse);
    }
}

TEST_F(BookingTest, OkRefusalsInTheirOrder) {
    const Date june{5, 2030};
    EXPECT_EQ(arranging::okRefusal(10, -1, june), msg::kNoOpponentChosen);
    EXPECT_EQ(arranging::okRefusal(10, 42, june), msg::kCategoriesDiffer);   // other category, though also within reach
    boxer(42, 11, 1);
    EXPECT_EQ(arranging::okRefusal(10, 42, june), msg::kCategoriesDiffer);   // category before the rank gap
    EXPECT_EQ(arranging::okRefusal(10, 41, june), msg::kOpponentTooStrong);   // 6 places better
    EXPECT_EQ(arranging::okRefusal(10, 40, june), msg::kNone);   // 5 places better
    EXPECT_EQ(arranging::okRefusal(10, 39, june), msg::kNone);   // any worse-ranked opponent
    // The opponent already fights in June (against another of the stable's boxers): 5; in another
    // month he is free.
    own(1, 11, 12, 52);
    fight(3, 11, 40, 5, 2030);
    EXPECT_EQ(arranging::okRefusal(10, 40, june), msg::kOpponentBookedThen);
    EXPECT_EQ(arranging::fightOnDate(40, june), 3);
    EXPECT_EQ(arranging::okRefusal(10, 40, Date{6, 2030}), msg::kNone);
    EXPECT_EQ(arranging::okRefusal(10, 40, Date{5, 2031}), msg::kNone);
    // A free record left with that date from an earlier career does not count.
    career.fights[3].boxerA = -1;
    EXPECT_EQ(arranging::okRefusal(10, 40, june), msg::kNone);
}

TEST_F(BookingTest, ListClickRefusalsInTheirOrder) {
    EXPECT_EQ(arranging::listClickRefusal(0, 10), msg::kNone);
    career.boxers[10].fitness = 2;
    EXPECT_EQ(arranging::listClickRefusal(0, 10), msg::kNotFitToFight);
    career.fightBooked[0] = 1;
    EXPECT_EQ(arranging::listClickRefusal(0, 10), msg::kAlreadyBookedThisMonth);  // the booking comes first
    career.fightBooked[0] = 0;
    career.boxers[10].fitness = 3;
    // The fight due next month, already fought: 30; unfought, or another month: no refusal.
    fight(7, 10, 30, 5, 2030, -1);
    EXPECT_EQ(arranging::listClickRefusal(0, 10), msg::kNone);
    career.fights[7].winner = 30;
    EXPECT_EQ(arranging::listClickRefusal(0, 10), msg::kAlreadyFoughtThisMonth);
    career.fights[7].fightMonth = 6;
    EXPECT_EQ(arranging::listClickRefusal(0, 10), msg::kNone);
    // In December the fight due next month is in January of a later year.
    career.month = 11;
    fight(7, 10, 30, 0, 2031, world::kDrawWinner);
    EXPECT_EQ(arranging::listClickRefusal(0, 10), msg::kAlreadyFoughtThisMonth);
    career.fights[7].fightYear = 2030;
    EXPECT_EQ(arranging::listClickRefusal(0, 10), msg::kNone);
}

TEST_F(BookingTest, DatesRunFromOneToTwelveMonthsAhead) {
    for (int month : {4, 11}) {
        SCOPED_TRACE(month);
        career.month = month;
        Date d = arranging::firstDate();
        EXPECT_EQ(d, (month == 11 ? Date{0, 2031} : Date{5, 2030}));
        EXPECT_EQ(arranging::monthsAhead(d), 1);
        EXPECT_FALSE(arranging::stepEarlier(d));
        EXPECT_EQ(d, arranging::firstDate());
        for (int k = 2; k <= 12; ++k) {
            ASSERT_TRUE(arranging::stepLater(d));
            EXPECT_EQ(arranging::monthsAhead(d), k);
        }
        EXPECT_EQ(d, (month == 11 ? Date{11, 2031} : Date{4, 2031}));
        EXPECT_FALSE(arranging::stepLater(d));
        for (int k = 11; k >= 1; --k) ASSERT_TRUE(arranging::stepEarlier(d));
        EXPECT_EQ(d, arranging::firstDate());
        EXPECT_FALSE(arranging::stepEarlier(d));
    }
}

TEST(RankingsPagesTest, CategoriesWrapAndPagesStop) {
    EXPECT_EQ(arranging::nextCategory(17), 1);
    EXPECT_EQ(arranging::nextCategory(1), 2);
    EXPECT_EQ(arranging::previousCategory(1), 17);
    EXPECT_EQ(arranging::previousCategory(17), 16);

    int16_t page = 0;
    EXPECT_FALSE(arranging::pageBack(page));
    EXPECT_EQ(page, 0);
    for (int16_t expected : {20, 40, 60, 80}) {
        ASSERT_TRUE(arranging::pageOn(page));
        EXPECT_EQ(page, expected);
    }
    EXPECT_FALSE(arranging::pageOn(page));
    EXPECT_EQ(page, 80);
    ASSERT_TRUE(arranging::pageBack(page));
    EXPECT_EQ(page, 60);

    const std::pair<int, int16_t> ranks[] = {{1, 0}, {20, 0}, {21, 20}, {40, 20}, {41, 40},
                                             {60, 40}, {61, 60}, {80, 60}, {81, 80}, {100, 80}};
    for (auto [rank, expected] : ranks) EXPECT_EQ(arranging::pageForRank(rank, 40), expected) << rank;
    EXPECT_EQ(arranging::pageForRank(101, 40), 40);  // unranked: the page stays
}

TEST_F(BookingTest, RankingsListTakesTheFirstBoxerAtEachRank) {
    career.rankingsCategory = 12;
    career.rankingsList.fill(2499);
    boxer(5, 12, 60);  // shares rank 60 with boxer 30, and comes first
    boxer(30, 12, 60);
    arranging::rebuildRankingsList();
    EXPECT_EQ(career.rankingsList[59], 5);
    EXPECT_EQ(career.rankingsList[49], 10);
    EXPECT_EQ(career.rankingsList[44], 40);
    EXPECT_EQ(career.rankingsList[99], 2499);  // nobody ranked 100 in the category: kept
}

TEST_F(BookingTest, ArrangingFillsTheFirstFreeRecord) {
    own(3, 10, 12, 50);  // the same boxer in two slots: both are marked
    fight(0, 11, 20, 1, 2029, 20);
    career.boxers[10].skill[5] = 40;
    career.boxers[40].skill[5] = 60;
    world::seedRandom(99);
    const uint32_t before = world::randomState();
    const int index = arranging::book(10, 40, Date{7, 2030});
    ASSERT_EQ(index, 1);
    const world::Fight& f = career.fights[1];
    EXPECT_EQ(f.boxerA, 10);
    EXPECT_EQ(f.boxerB, 40);
    EXPECT_EQ(f.fightMonth, 7);
    EXPECT_EQ(f.fightYear, 2030);
    EXPECT_EQ(f.winner, -1);
    EXPECT_EQ(f.purse, career::purseFor(50, 45, 40, 60, 12));
    EXPECT_EQ(career.fightBooked[0], 1);
    EXPECT_EQ(career.fightBooked[3], 1);
    EXPECT_EQ(career.fightBooked[1], 0);
    // One draw decides the rounds: 12 for 0..2, 10 for 3..6, 8 for 7..9.
    world::seedRandom(before);
    const int r = world::rnd(10);
    EXPECT_EQ(f.rounds, r < 3 ? 12 : (r < 7 ? 10 : 8));

    // With every record in use nothing is drawn or booked.
    for (world::Fight& g : career.fights)
        if (g.boxerA == -1) g.boxerA = 20;
    const uint32_t state = world::randomState();
    EXPECT_EQ(arranging::book(10, 41, Date{8, 2030}), -1);
    EXPECT_EQ(world::randomState(), state);
}

// The rankings open on the first slot with no opponent; the own-boxer arrows stay within the stable,
// and a slot with a fight booked this month brings that fight's opponent back as the choice.
TEST_F(BookingTest, OpeningTheRankingsAndSelectingAnOwnBoxer) {
    own(1, 11, 12, 60);
    career.stableCount = 5;  // out of step with the stable: opening counts it again
    career.selectedSlot = 1;
    career.challengeTarget = 30;
    arranging::openRankings();
    EXPECT_EQ(career.stableCount, 2);
    EXPECT_EQ(career.selectedSlot, 0);
    EXPECT_EQ(career.selectedBoxer, 10);
    EXPECT_EQ(career.challengeTarget, -1);

    for (const auto& [slot, selectable] : {std::pair{-1, false}, {0, true}, {1, true}, {2, false}, {6, false}})
        EXPECT_EQ(arranging::ownSlotSelectable(slot), selectable) << slot;

    fight(0, 11, 25, 7, 2030);
    career.fightBooked[1] = 1;
    career.bookedFight = 0;
    arranging::selectOwnSlot(1);
    EXPECT_EQ(career.selectedSlot, 1);
    EXPECT_EQ(career.selectedBoxer, 11);
    EXPECT_EQ(career.challengeTarget, 25);
    arranging::selectOwnSlot(0);
    EXPECT_EQ(career.selectedBoxer, 10);
    EXPECT_EQ(career.challengeTarget, -1);
}

TEST_F(BookingTest, RoundsFollowTheDraw) {
    int seen[13] = {};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        world::resetCareer();
        world::seedRandom(seed);
        const int r = world::rnd(10);
        world::seedRandom(seed);
        const int index = arranging::book(0, 1, Date{5, 2030});
        const int rounds = career.fights[index].rounds;
        EXPECT_EQ(rounds, r < 3 ? 12 : (r < 7 ? 10 : 8)) << seed;
        ++seen[rounds];
    }
    EXPECT_GT(seen[8], 0);
    EXPECT_GT(seen[10], 0);
    EXPECT_GT(seen[12], 0);
}

TEST_F(BookingTest, TheBookedFightAndItsCancellation) {
    own(2, 10, 12, 50);
    fight(0, 10, 21, 4, 2030, -1);       // this month: not ahead
    fight(1, 10, 22, 2, 2031, -1);       // next year
    fight(2, 10, 23, 6, 2030, -1).purse = 31;
    EXPECT_EQ(arranging::findBookedFight(10), 1);
    career.fights[1].boxerA = -1;
    EXPECT_EQ(arranging::findBookedFight(10), 2);
    EXPECT_EQ(arranging::findBookedFight(11), -1);

    career.fightBooked[0] = career.fightBooked[2] = 1;
    ASSERT_TRUE(arranging::cancel(2, 10));
    EXPECT_EQ(career.money, 500 - 15);
    const world::Fight& f = career.fights[2];
    EXPECT_EQ(f.boxerA, -1);
    EXPECT_EQ(f.boxerB, -1);
    EXPECT_EQ(f.fightMonth, 0);
    EXPECT_EQ(f.fightYear, 0);
    EXPECT_EQ(f.winner, -1);
    EXPECT_EQ(career.fightBooked[0], 0);
    EXPECT_EQ(career.fightBooked[2], 0);
    EXPECT_FALSE(arranging::bookedThisMonth(10));

    // No booked record found: nothing is written and nothing is paid.
    career.fightBooked[0] = 1;
    EXPECT_FALSE(arranging::cancel(-1, 10));
    EXPECT_EQ(career.money, 485);
    EXPECT_EQ(career.fightBooked[0], 1);
}

// In May a fight is booked for August; in June another for July. The booked panel and its cancel stand
// for July, the fight June's booking made, and no second fight of either month is accepted.
TEST_F(BookingTest, TheBookedFightIsTheOneThisMonthsBookingMade) {
    const Date july{6, 2030}, august{7, 2030};
    boxer(24, 12, 54);
    boxer(25, 12, 55);
    const int aug = arranging::book(10, 24, august);
    ASSERT_EQ(aug, 0);
    EXPECT_EQ(arranging::bookedFightOf(10), aug);
    // The month advance clears the booked flag; June.
    career.fightBooked.fill(0);
    career.bookingRecord.fill(-1);
    career.month = 5;
    EXPECT_EQ(arranging::bookedFightOf(10), aug);  // not booked this month: his first fight ahead
    EXPECT_EQ(arranging::okRefusal(10, 25, august), msg::kOwnFightThatMonth);
    EXPECT_EQ(arranging::ownFightOnDate(10, august), aug);
    const int jul = arranging::book(10, 25, july);
    ASSERT_EQ(jul, 1);
    EXPECT_EQ(arranging::bookedFightOf(10), jul);
    // A boxer fights once a month, against anybody.
    EXPECT_EQ(arranging::okRefusal(10, 24, july), msg::kOwnFightThatMonth);
    EXPECT_EQ(arranging::okRefusal(10, 26, august), msg::kOwnFightThatMonth);
    // Cancelling frees July; August stays.
    ASSERT_TRUE(arranging::cancel(arranging::bookedFightOf(10), 10));
    EXPECT_EQ(career.fights[jul].boxerA, -1);
    EXPECT_EQ(career.fights[aug].boxerA, 10);
    EXPECT_EQ(career.bookingRecord[0], -1);
    EXPECT_EQ(arranging::okRefusal(10, 25, july), msg::kNone);
    // Booked again: the freed record, and the panel finds it.
    EXPECT_EQ(arranging::book(10, 25, july), jul);
    EXPECT_EQ(arranging::bookedFightOf(10), jul);
    // Known from nowhere (a loaded career): the panel's last fight while it is his and ahead.
    career.bookingRecord.fill(-1);
    career.bookedFight = static_cast<int16_t>(jul);
    EXPECT_EQ(arranging::bookedFightOf(10), jul);
    career.bookedFight = -1;
    EXPECT_EQ(arranging::bookedFightOf(10), aug);
}

// The pattern of hidden values: the generator seeded with the opponent's index, one draw per value.
std::array<bool, 6> expectedPattern(uint32_t opponent, int insight) {
    uint32_t state = opponent;
    std::array<bool, 6> shown{};
    for (bool& s : shown) {
        state = state * 214013u + 2531011u;
        const int draw = static_cast<int>((state >> 16) & 32767u);
        s = draw % (insight + 1) + 3 >= 6;
    }
    return shown;
}

TEST(InsightTest, PatternFollowsTheOpponentNotTheFrame) {
    for (int insight : {0, 2, 3, 7, 20}) {
        for (int opponent : {0, 17, 1234, 2499}) {
            SCOPED_TRACE(testing::Message() << insight << " " << opponent);
            world::seedRandom(555);
            const auto first = arranging::insightPattern(opponent, insight, 1000);
            EXPECT_EQ(world::randomState(), 1000u);  // seeded again for the rest of the frame
            world::rnd(100);  // whatever the frame drew meanwhile
            const auto second = arranging::insightPattern(opponent, insight, 1014);
            EXPECT_EQ(first, second);
            EXPECT_EQ(first, expectedPattern(static_cast<uint32_t>(opponent), insight));
            if (insight < 3) {
                EXPECT_EQ(first, (std::array<bool, 6>{}));
            }
        }
    }
    // With a good eye, most values show, and different opponents hide different ones.
    int shown = 0;
    bool differ = false;
    const auto base = arranging::insightPattern(1, 20, 0);
    for (int opponent = 1; opponent <= 50; ++opponent) {
        const auto p = arranging::insightPattern(opponent, 20, 0);
        for (bool s : p) shown += s;
        differ = differ || p != base;
    }
    EXPECT_GT(shown, 200);
    EXPECT_TRUE(differ);
}

}  // namespace
