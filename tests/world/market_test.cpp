/*
 * Checks the market search, its filters and sort keys, and the test of whether a boxer is
 * interested in the manager. Most tests build the same artificial world, change a few fields, run
 * the search or sort on the global career, and compare the resulting list with one worked out
 * independently here. The clock is pinned because the interest test reseeds the random generator
 * from it. Since all state is global, each test rebuilds the world before it starts.
 */
#include "world/market.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/headless/headless.h"
#include "world/random.h"
#include "world/records.h"

namespace {

using world::career;

// Surnames chosen for byte order: upper case before lower case, and a Windows-1252 letter above both.
const char* const kSurnames[] = {"", "Zeller", "\xD6" "berg", "Adams", "adams", "Ab", "Moreau"};
constexpr int kSurnameKinds = 6;  // entries 1..6; entry 0 is the empty name of nation 9

// Gives boxers 7, 57, 107, 157, 207 and 257, none of which the owner rule in marketWorld marks as
// retired.
int16_t stableBoxer(int i) { return static_cast<int16_t>(50 * i + 7); }

// 2,500 boxers whose seven skills are each ordered differently, some in the stable, some retired, a
// third unranked.
void marketWorld() {
    world::resetCareer();
    world::refs = world::ReferenceTables{};
    for (int i = 0; i <= kSurnameKinds; ++i) world::setField(world::refs.surnames[i].name, kSurnames[i]);
    for (int i = 0; i < world::kBoxerCount; ++i) {
        world::Boxer& b = career.boxers[i];
        // Skills run from 1 to 97. The step 2s + 3 differs per skill, so no two skills rank the
        // boxers alike: boxer 1 gets 4 for skill 0 and 23 for skill 1.
        for (int s = 0; s < world::kSkillCount; ++s)
            b.skill[s] = static_cast<float>(1 + (i * (2 * s + 3) + 17 * s) % 97);
        b.owner = i % 97 == 3 ? world::kRetired : world::kFreeAgent;
        b.rank = static_cast<int16_t>(i % 3 == 0 ? 150 : 1 + i % 100);
        b.value = static_cast<int16_t>((i * 37) % 400);
        b.nation = static_cast<int16_t>(1 + i % 60);
        b.surname = static_cast<int16_t>(b.nation == 9 ? 0 : 1 + i % kSurnameKinds);
    }
    // Runs after the loop above, which would otherwise overwrite these owners.
    for (int i = 0; i < 6; ++i) {
        career.boxers[stableBoxer(i)].owner = world::kPlayerStable;
        career.manager.stable[i] = stableBoxer(i);
    }
    career.manager.nation = 5;
    career.manager.skillPersuasion = 12;
    career.manager.reputation = 7;
    // 1 is also the lowest skill given above, so these minima exclude nobody.
    career.marketMinSkill.fill(1);
    career.marketUnrankedOnly = 0;
    career.marketInterestedOnly = 0;
    platform::headless::install(4242);
}

// marketLast is the index of the last entry, not a count: -1 gives an empty list.
std::vector<int16_t> listed() {
    return std::vector<int16_t>(career.marketList.begin(),
                                career.marketList.begin() + (career.marketLast + 1));
}

// The reference answer for a search: boxers outside the stable that pass keep, in index order. It
// reads the career as it stands, so call it after the fields under test are set.
template <class Keep>
std::vector<int16_t> expectedList(Keep keep) {
    std::vector<int16_t> out;
    for (int j = 0; j < world::kBoxerCount; ++j)
        if (career.boxers[j].owner != world::kPlayerStable && keep(j)) out.push_back(static_cast<int16_t>(j));
    return out;
}

TEST(Market, AllMinimaAtOneAndNoFlagsListEveryoneOutsideTheStableInIndexOrder) {
    marketWorld();
    // A page left from an earlier search, which the new search must set back to 0.
    career.marketPage = 40;
    const int16_t last = world::searchMarket();
    const std::vector<int16_t> expected = expectedList([](int) { return true; });
    EXPECT_EQ(last, static_cast<int16_t>(expected.size() - 1));
    EXPECT_EQ(career.marketLast, last);
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(expected.size(), 2500u - 6u);  // retired boxers are listed too
    EXPECT_EQ(career.marketPage, 0);
}

TEST(Market, EachMinimumTestsItsOwnSkill) {
    // Filter k of the panel belongs to this skill.
    const int skillOfFilter[7] = {0, 2, 1, 3, 4, 6, 5};
    // The world is rebuilt for each filter, so the skills and minimum changed for one do not leak
    // into the next. The table shows filters 1 and 2, and also 5 and 6, crossed over against the
    // skill numbers.
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        marketWorld();
        const int skill = skillOfFilter[k];
        career.boxers[11].skill[skill] = 50.0f;   // exactly at the minimum: listed
        career.boxers[12].skill[skill] = 49.99f;  // just below: not
        career.marketMinSkill[k] = 50;
        world::searchMarket();
        EXPECT_EQ(listed(), expectedList([&](int j) { return career.boxers[j].skill[skill] >= 50.0f; }));
        const std::vector<int16_t> got = listed();
        EXPECT_TRUE(std::find(got.begin(), got.end(), 11) != got.end());
        EXPECT_TRUE(std::find(got.begin(), got.end(), 12) == got.end());
    }
}

TEST(Market, FlagsSelectUnrankedInterestedOrEither) {
    marketWorld();
    std::vector<bool> interested(world::kBoxerCount);
    // Covers stable boxers as well; expectedList drops them later.
    for (int j = 0; j < world::kBoxerCount; ++j) interested[j] = world::isInterested(j);
    auto unranked = [](int j) { return career.boxers[j].rank > 100; };
    struct Case {
        uint8_t unrankedOnly, interestedOnly;
        std::vector<int16_t> expected;
    };
    // With both flags set a boxer needs to meet only one of the conditions, so the result is the
    // union and not the overlap.
    const Case cases[] = {
        {1, 0, expectedList(unranked)},
        {0, 1, expectedList([&](int j) { return interested[j]; })},
        {1, 1, expectedList([&](int j) { return interested[j] || unranked(j); })},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.unrankedOnly) << int(k.interestedOnly));
        career.marketUnrankedOnly = k.unrankedOnly;
        career.marketInterestedOnly = k.interestedOnly;
        world::searchMarket();
        EXPECT_EQ(listed(), k.expected);
        EXPECT_FALSE(k.expected.empty());
    }
    // Each flag narrows the list differently: both together keep more than either alone.
    EXPECT_GT(cases[2].expected.size(), cases[0].expected.size());
    EXPECT_GT(cases[2].expected.size(), cases[1].expected.size());
}

// The interest test, computed here from the generator's formula: seeded with the boxer, then
// rnd(5), rnd(5) for a fellow countryman, rnd(persuasion + 1), rnd(reputation + 1), rnd(175).
bool interestByHand(int index) {
    // Boxer 0 in marketWorld: the draws are 38, 7719, 21238 and 2437. With no countryman draw, e =
    // 38 % 5 + 7719 % 13 + 21238 % 8 = 3 + 10 + 6 = 19. The last gives 2437 % 175 = 162, and 0 +
    // 162 < 19 is false, so he is not interested.
    uint32_t state = static_cast<uint32_t>(index);
    auto rnd = [&](int n) {
        state = state * 214013u + 2531011u;
        const int draw = static_cast<int>((state >> 16) & 32767u);
        return n > 0 ? draw % n : 0;
    };
    const world::Boxer& b = career.boxers[index];
    int e = rnd(5);
    // The draw is skipped for a foreigner, not made and ignored, so the later draws use different
    // numbers of the sequence.
    if (b.nation == career.manager.nation) e += rnd(5);
    e += rnd(career.manager.skillPersuasion + 1);
    e += rnd(career.manager.reputation + 1);
    return b.value / 25 + rnd(175) < e;
}

TEST(Market, InterestDependsOnlyOnTheBoxerAndTheManagerAndReseedsFromTheClock) {
    marketWorld();
    int yes = 0;
    for (int j = 0; j < world::kBoxerCount; ++j) {
        // Two calls, with the generator and then the clock changed between them, must agree. After
        // each call the generator state must equal the clock, which shows the reseeding.
        world::seedRandom(static_cast<uint32_t>(j * 7919));  // whatever the generator held before
        const bool first = world::isInterested(j);
        EXPECT_EQ(world::randomState(), 4242u);
        platform::headless::advanceClock(3);
        const bool second = world::isInterested(j);
        EXPECT_EQ(world::randomState(), platform::headless::clock());
        ASSERT_EQ(first, second) << j;
        ASSERT_EQ(first, interestByHand(j)) << j;
        yes += first ? 1 : 0;
        world::seedRandom(4242);
        // Puts the clock back to 4242, which the first state check of the next round expects.
        platform::headless::install(4242);
    }
    // Both answers must occur, or a constant result could pass the comparisons.
    EXPECT_GT(yes, 0);
    EXPECT_LT(yes, world::kBoxerCount);
}

TEST(Market, NobodyIsInterestedWhenValueOutweighsTheMostTheDrawsCanGive) {
    marketWorld();
    for (int persuasion : {0, 3, 20}) {
        for (int reputation : {0, 9}) {
            career.manager.skillPersuasion = static_cast<int16_t>(persuasion);
            career.manager.reputation = static_cast<int16_t>(reputation);
            // e is at most 4 + 4 + persuasion + reputation.
            const int bound = 8 + persuasion + reputation;
            for (int j = 0; j < world::kBoxerCount; ++j) {
                career.boxers[j].nation = career.manager.nation;  // the extra draw always made
                // Dividing by 25 gives exactly bound, and the last draw is at least 0, so the sum
                // cannot be below e. With persuasion 20 and reputation 9, bound is 37 and values
                // run from 925 to 949.
                career.boxers[j].value = static_cast<int16_t>(25 * bound + j % 25);
                ASSERT_FALSE(world::isInterested(j)) << j;
            }
        }
    }
}

TEST(Market, SurnameSortIsAscendingByteOrderOverEveryEntry) {
    marketWorld();
    world::searchMarket();
    const std::vector<int16_t> before = listed();
    world::sortMarket(1);
    const std::vector<int16_t> after = listed();
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::string> order;
    // Collapses runs of equal names. A name that appeared in two separate runs would be listed
    // twice and fail the comparison.
    for (size_t i = 0; i < after.size(); ++i) {
        const std::string name = world::surnameOf(after[i]);
        if (order.empty() || order.back() != name) order.push_back(name);
    }
    // Bytes compare as unsigned, so 0xD6 comes last. The literal must stay split, as b and e are
    // hex digits that the escape would absorb.
    const std::vector<std::string> expected = {"", "Ab", "Adams", "Moreau", "Zeller", "adams", "\xD6" "berg"};
    EXPECT_EQ(order, expected);
    // Sorting copies by index shows that the sort only rearranged entries, with none lost or
    // doubled.
    std::vector<int16_t> a = before, b = after;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

TEST(Market, SkillKeysSortHighestFirst) {
    // Keys 2..8 follow the result columns.
    const int skillOfKey[9] = {-1, -1, 0, 3, 2, 4, 1, 6, 5};
    // Key 1 is the surname sort, so the table holds -1 for it and for key 0. Neighbours are
    // compared with >=, since many boxers share a skill value.
    for (int key = 2; key <= 8; ++key) {
        SCOPED_TRACE(key);
        marketWorld();
        world::searchMarket();
        world::sortMarket(key);
        const int skill = skillOfKey[key];
        for (int i = 0; i < career.marketLast; ++i)
            ASSERT_GE(world::boxer(career.marketList[i]).skill[skill],
                      world::boxer(career.marketList[i + 1]).skill[skill])
                << i;
        // The order really is by this key and no other: the top entry is the skill's maximum.
        float best = -1;
        for (int i = 0; i <= career.marketLast; ++i)
            best = std::max(best, world::boxer(career.marketList[i]).skill[skill]);
        EXPECT_EQ(world::boxer(career.marketList[0]).skill[skill], best);
    }
}

TEST(Market, ExchangeSortLeavesTiesWhereItsLoopPutsThem) {
    marketWorld();
    // Six entries, skill 0 values 3, 9, 3, 7, 3 and a last entry of 20 that goes to the top.
    const int16_t boxers[6] = {200, 201, 202, 203, 204, 205};
    const float skill0[6] = {3, 9, 3, 7, 3, 20};
    for (int i = 0; i < 6; ++i) {
        career.boxers[boxers[i]].skill[0] = skill0[i];
        career.marketList[i] = boxers[i];
    }
    career.marketLast = 5;
    world::sortMarket(2);
    // Comparing each position with every later one, and swapping only for a strictly higher skill,
    // gives this order. Position 0 takes 201 and then 205, position 1 takes 203 and then 201, and
    // position 2 takes 203. The three boxers with skill 3 end as 200, 204, 202, where a stable
    // sort would leave 200, 202, 204.
    const std::vector<int16_t> expected = {205, 201, 203, 200, 204, 202};
    EXPECT_EQ(listed(), expected);
}

TEST(Market, SortOfAnEmptyOrSingleListAndUnknownKeysChangeNothing) {
    marketWorld();
    for (int i = 0; i < 5; ++i) career.marketList[i] = static_cast<int16_t>(100 - i);
    const auto before = career.marketList;
    for (int last : {-1, 0}) {
        career.marketLast = static_cast<int16_t>(last);
        for (int key = 0; key <= 9; ++key) world::sortMarket(key);
        EXPECT_EQ(career.marketList, before);
    }
    // Now there are five entries to reorder, so only the unknown keys 0 and 9, just outside 1 to
    // 8, can explain an unchanged list.
    career.marketLast = 4;
    world::sortMarket(0);
    world::sortMarket(9);
    EXPECT_EQ(career.marketList, before);
}

}  // namespace
