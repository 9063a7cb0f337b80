/*
 * Checks how boxers of one weight category are ranked and how two of them trade ranks.
 * rankCategory orders a category by value and then wins and writes ranks from 1; swapRank gives a
 * boxer a rank and hands his old one to its holder in the same category. Both work on the global
 * career.boxers, so each case resets the career and sets up its own boxers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/rankings.h"
#include "world/records.h"

namespace {

using world::career;

struct Entry {
    int index;
    int category;
    int value;
    int wins;
};

// Starts from a reset career and fills in the listed boxers. Their rank is set to 0, which no
// ranking hands out, so a boxer passed over by rankCategory can be told apart.
void place(const std::vector<Entry>& entries) {
    world::resetCareer();
    for (const Entry& e : entries) {
        world::Boxer& b = career.boxers[e.index];
        b.category = static_cast<int16_t>(e.category);
        b.value = static_cast<int16_t>(e.value);
        b.wins = static_cast<int16_t>(e.wins);
        b.rank = 0;
    }
}

TEST(RankCategoryTest, TheExchangeSortDecidesTheOrder) {
    struct Case {
        const char* what;
        std::vector<Entry> boxers;  // all of category 3
        std::vector<int> byRank;    // boxer index at ranks 1, 2, ...
    };
    const Case cases[] = {
        {"higher value first", {{10, 3, 50, 0}, {11, 3, 70, 0}, {12, 3, 60, 0}}, {11, 12, 10}},
        {"equal value: more wins first", {{10, 3, 50, 1}, {11, 3, 50, 4}}, {11, 10}},
        {"value beats wins", {{10, 3, 40, 9}, {11, 3, 41, 0}}, {11, 10}},
        {"full ties keep index order when nothing passes them", {{10, 3, 5, 0}, {11, 3, 5, 0}, {12, 3, 5, 0}},
         {10, 11, 12}},
        // The exchange with a later, better entry carries the first of two tied entries behind the
        // second: a stable sort would give 12, 10, 11.
        {"a tie reversed by the loop", {{10, 3, 1, 0}, {11, 3, 1, 0}, {12, 3, 2, 0}}, {12, 11, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.boxers);
        world::rankCategory(3);
        // Position r in byRank stands for rank r + 1, since ranks start at 1.
        for (size_t r = 0; r < c.byRank.size(); ++r)
            EXPECT_EQ(career.boxers[c.byRank[r]].rank, static_cast<int>(r + 1)) << "rank " << r + 1;
    }
}

TEST(RankCategoryTest, OnlyTheGivenCategoryIsRankedAndEveryRecordKnowsItsIndex) {
    place({{0, 2, 10, 0}, {1, 5, 99, 0}, {2, 2, 30, 0}});
    // Every other boxer is of category 0 after the reset: give them a category that is not ranked.
    for (int i = 3; i < world::kBoxerCount; ++i) career.boxers[i].category = 9;
    world::rankCategory(2);
    EXPECT_EQ(career.boxers[2].rank, 1);
    EXPECT_EQ(career.boxers[0].rank, 2);
    // Boxer 1 has the highest value of all but belongs to category 5, so his rank stays at the 0
    // that place wrote.
    EXPECT_EQ(career.boxers[1].rank, 0);
    EXPECT_EQ(career.boxers[3].rank, 0);
    // Holds for all records, not just the ranked ones, once rankCategory has returned.
    for (int i = 0; i < world::kBoxerCount; ++i) ASSERT_EQ(career.boxers[i].selfIndex, i);
}

TEST(SwapRankTest, ExchangesWithTheHolderInTheSameCategory) {
    struct Case {
        const char* what;
        int boxer;
        int rank;
        std::vector<int> ranksAfter;  // of boxers 0..4
    };
    // Boxers 0..3 in category 4 with ranks 1..4; boxer 4 in category 5 holds rank 1 there.
    const Case cases[] = {
        {"climb to the title", 3, 1, {4, 2, 3, 1, 1}},
        {"fall by one", 1, 3, {1, 3, 2, 4, 1}},
        {"own rank: nothing changes", 2, 3, {1, 2, 3, 4, 1}},
        {"nobody holds the rank: nothing changes", 2, 7, {1, 2, 3, 4, 1}},
        {"the holder of another category is not touched", 4, 2, {1, 2, 3, 4, 1}},
    };
    // In the first case boxer 3 goes from rank 4 to 1 and boxer 0, who held 1, gets 4. Boxer 4
    // also has rank 1 but in category 5, so he keeps it. When nobody holds the wanted rank, the
    // boxer keeps his own and no gap opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world::resetCareer();
        for (int i = 0; i < 4; ++i) {
            career.boxers[i].category = 4;
            career.boxers[i].rank = static_cast<int16_t>(i + 1);
        }
        career.boxers[4].category = 5;
        career.boxers[4].rank = 1;
        // Moves all others out of categories 4 and 5, so the five boxers above are the only
        // possible holders.
        for (int i = 5; i < world::kBoxerCount; ++i) career.boxers[i].category = 6;
        world::swapRank(c.boxer, c.rank);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(career.boxers[i].rank, c.ranksAfter[i]) << "boxer " << i;
    }
}

TEST(SwapRankTest, TheFirstHolderByIndexIsTheOneExchanged) {
    world::resetCareer();
    for (int i = 0; i < world::kBoxerCount; ++i) career.boxers[i].category = 6;
    career.boxers[40].category = 2;
    career.boxers[40].rank = 5;
    career.boxers[20].category = 2;
    career.boxers[20].rank = 5;  // a duplicate no writer should make; the lower index wins
    career.boxers[60].category = 2;
    career.boxers[60].rank = 9;
    // Boxer 60 passes his 9 to boxer 20, the first match by index. The search ends there, so boxer
    // 40 keeps his 5 and the rank is still held twice afterwards.
    world::swapRank(60, 5);
    EXPECT_EQ(career.boxers[60].rank, 5);
    EXPECT_EQ(career.boxers[20].rank, 9);
    EXPECT_EQ(career.boxers[40].rank, 5);
}

}  // namespace
