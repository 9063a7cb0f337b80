// Worlds generated from the game's own data files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system.h"
#include "world/random.h"
#include "world/records.h"
#include "world/reference_data.h"
#include "world/world_gen.h"
#include "world/world_support.h"

namespace {

using world::career;
using world::refs;

// Sets the month before generating because generateWorld works from the value it finds in career.
// The error text starts as "unset" so that the last check proves a successful run clears it. A
// failed ASSERT leaves just this helper, and the calling test goes on with whatever career holds.
void makeWorld(uint32_t seed, int month = 4) {
    worldtest::useRepositoryData();
    career.month = month;
    world::seedRandom(seed);
    std::string error = "unset";
    ASSERT_TRUE(world::generateWorld(&error)) << error;
    EXPECT_EQ(error, "");
}

// The value the rankings were sorted on, before the invented history scaled it.
int startingValue(const world::Boxer& b) {
    // The age divisor is an integer division, so boxers of 25 to 29 share the divisor 5. A skill
    // sum of 500 in category 17 at age 27 gives 500 × 3 / 5 = 300, and any fraction is cut off.
    float sum = 0.0f;
    for (float s : b.skill) sum += s;
    return static_cast<int>(sum * static_cast<float>(20 - b.category) / static_cast<float>(b.age / 5));
}

void expectBoxersValid() {
    const auto& limits = refs.weightCategories;
    // One slot more than there are categories, so that categories 1..17 index it directly and slot
    // 0 stays empty. The pointers refer into career.boxers and hold until the next generation.
    std::vector<std::vector<const world::Boxer*>> byCategory(world::kCategoryCount + 1);
    for (int q = 0; q < world::kBoxerCount; ++q) {
        const world::Boxer& b = career.boxers[q];
        SCOPED_TRACE(testing::Message() << "boxer " << q);
        // ASSERT rather than EXPECT: the category indexes byCategory and the limits table below.
        ASSERT_GE(b.category, 1);
        ASSERT_LE(b.category, world::kCategoryCount);
        // The first 1,700 boxers lie in blocks of 100 per category, so boxer 250 must be in 250 /
        // 100 + 1 = 3. Later boxers may have any category.
        if (q < 1700) {
            ASSERT_EQ(b.category, q / 100 + 1);
        }
        byCategory[b.category].push_back(&b);

        EXPECT_EQ(b.selfIndex, q);
        EXPECT_EQ(b.owner, world::kFreeAgent);
        EXPECT_TRUE(b.age >= 16 && b.age <= 39) << b.age;
        EXPECT_TRUE(b.fitness >= 5 && b.fitness <= 8) << b.fitness;
        EXPECT_TRUE(b.morale >= 1 && b.morale <= 8) << b.morale;
        EXPECT_TRUE(b.descriptor >= 0 && b.descriptor <= 4) << b.descriptor;
        EXPECT_LE(b.stance, 1);
        EXPECT_TRUE(b.height >= 160 && b.height <= 205) << b.height;
        // Limits fall as the category number rises, so a boxer weighs at least the next category's
        // limit and less than his own. The last category has no next entry to read: its floor is
        // ten below its own limit, and the limit itself is allowed.
        if (b.category == world::kCategoryCount) {
            EXPECT_TRUE(b.weight > limits[b.category].limit - 10 && b.weight <= limits[b.category].limit) << b.weight;
        } else {
            EXPECT_TRUE(b.weight >= limits[b.category + 1].limit && b.weight < limits[b.category].limit) << b.weight;
        }
        for (int i = 0; i < world::kSkillCount; ++i) {
            EXPECT_TRUE(b.potential[i] >= 2 && b.potential[i] <= 99) << "potential " << i << " " << b.potential[i];
            EXPECT_LE(b.skill[i], static_cast<float>(b.potential[i])) << "skill " << i;
            EXPECT_GT(b.skill[i], 0.0f) << "skill " << i;
        }

        // The nation indexes the reference table on the next line, so a bad one must stop the
        // check here.
        ASSERT_TRUE(b.nation >= 1 && b.nation <= world::kNationCount) << b.nation;
        const world::Nation& n = refs.nations[b.nation];
        // Categories 1..4 depend on a nation's heavy weight and the others on its light one. A
        // nation whose weight is 0 must never have been drawn for that class.
        EXPECT_GT(b.category <= 4 ? n.heavyWeight : n.lightWeight, 0) << "nation " << b.nation;
        const int16_t group = world::nameGroupOf(b.nation);
        ASSERT_TRUE(b.firstName >= 1 && b.firstName <= refs.firstNameCount) << b.firstName;
        EXPECT_EQ(refs.firstNames[b.firstName].group, group);
        // Valid surname indexes start at 1, so 0 stands for no surname.
        if (b.nation == world::kFirstNameOnlyNation) {
            EXPECT_EQ(b.surname, 0);
        } else {
            ASSERT_TRUE(b.surname >= 1 && b.surname <= refs.surnameCount) << b.surname;
            EXPECT_EQ(refs.surnames[b.surname].group, group);
        }
        EXPECT_FALSE(world::displayName(q).empty());
        // The two ranges share portraits 29 and 30, so the nation has to decide which range
        // applies. The portrait number alone can't tell.
        const bool dark = b.portrait >= 29 && b.portrait <= 38;
        const bool plain = b.portrait >= 1 && b.portrait <= 30;
        EXPECT_TRUE(world::usesDarkPortraits(b.nation) ? dark : plain) << b.portrait;

        // The history: at most one result per iteration, KOs among the wins.
        const int iterations = std::max<int>(b.age, 11) + 50 - b.rank / 2;
        // Age 20 at rank 30 allows 20 + 50 - 15 = 55 results. At rank 150 the sum is -5, and the
        // max with 0 then demands an empty record.
        EXPECT_LE(b.wins + b.draws + b.losses, std::max(iterations, 0));
        EXPECT_TRUE(b.koWins >= 0 && b.koWins <= b.wins) << b.koWins << " of " << b.wins;
        // Equality holds just up to ten wins; beyond that the value may have been scaled and can't
        // be recomputed from skills, category and age.
        if (b.wins <= 10) {
            EXPECT_EQ(b.value, startingValue(b));
        }
        EXPECT_EQ(b.contractMonths, 0);
        EXPECT_EQ(b.retiring, 0);
    }
    // Nobody has finished before the first boxer of the history pass: no losses for him.
    EXPECT_EQ(career.boxers[0].losses, 0);

    for (int c = 1; c <= world::kCategoryCount; ++c) {
        SCOPED_TRACE(testing::Message() << "category " << c);
        auto& list = byCategory[c];
        // The fixed blocks of the first 1,700 boxers alone guarantee 100 per category.
        EXPECT_GE(list.size(), 100u);
        // After sorting, rank must equal position plus one, which rules out gaps and duplicates
        // together: ranks 1, 2, 2, 4 fail at the third boxer.
        std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->rank < b->rank; });
        for (size_t r = 0; r < list.size(); ++r) ASSERT_EQ(list[r]->rank, static_cast<int>(r + 1));
        // Equal starting values may stand in either order, hence GE and not GT.
        for (size_t r = 1; r < list.size(); ++r)
            EXPECT_GE(startingValue(*list[r - 1]), startingValue(*list[r])) << "rank " << r + 1;
    }
}

void expectCareerValid() {
    const world::Manager& m = career.manager;
    EXPECT_EQ(world::fieldText(career.managerName), "New Manager");
    EXPECT_EQ(m.age, 25);
    EXPECT_TRUE(m.nation >= 1 && m.nation <= 60) << m.nation;
    for (int16_t s : {m.skillTraining, m.skillInsight, m.skillPersuasion, m.skillDealing, m.skillE}) EXPECT_EQ(s, 1);
    EXPECT_EQ(career.skillPointsLeft, 20);
    EXPECT_EQ(career.money, 225);
    EXPECT_EQ(career.stableCount, 2);
    EXPECT_EQ(career.year, platform::currentYear());
    for (int s = 0; s < world::kStableSize; ++s) {
        // An empty slot is -1 because 0 is a valid boxer index.
        EXPECT_EQ(m.stable[s], -1);
        EXPECT_EQ(career.trainingPointsLeft[s], 25);
    }
    for (int16_t v : career.marketMinSkill) EXPECT_EQ(v, 1);
    // ASSERT stops at the first bad record instead of reporting thousands of them.
    for (const world::Fight& f : career.fights) {
        ASSERT_EQ(f.boxerA, -1);
        ASSERT_EQ(f.winner, -1);
    }
    for (int q = 0; q < 12; ++q) {
        SCOPED_TRACE(testing::Message() << "month " << q);
        const int16_t* in = career.monthIncome[q];
        const int16_t* out = career.monthExpense[q];
        // With month 4, entries 0..3 hold drawn amounts and 4..11 are zero; month 0 leaves the
        // whole year empty.
        if (q < career.month) {
            EXPECT_TRUE(in[0] >= 5 && in[0] <= 14 && in[1] >= 3 && in[1] <= 9 && in[2] == 0 && in[3] >= 1 && in[3] <= 5);
            EXPECT_TRUE(out[0] >= 3 && out[0] <= 12 && out[1] >= 2 && out[1] <= 6 && out[2] == 0 && out[3] >= 1 &&
                        out[3] <= 5);
        } else {
            // The OR is zero only if both amounts are, negative ones included.
            for (int k = 0; k < 4; ++k) EXPECT_EQ(in[k] | out[k], 0);
        }
    }
    // (2i² + rnd(5i + 1) + 3) × 2 for two boxers, the dearest plus 5; services (i² + 8i + 2) × 2.
    const auto& e = career.equipmentPrices;
    // With rnd(n) in 0..n-1, index 1 gives (2 + 0..5 + 3) × 2 = 10..20. The extra 5 on the last
    // price makes it odd.
    EXPECT_EQ(e[0], 6);
    EXPECT_TRUE(e[1] >= 10 && e[1] <= 20 && e[1] % 2 == 0) << e[1];
    EXPECT_TRUE(e[2] >= 22 && e[2] <= 42 && e[2] % 2 == 0) << e[2];
    EXPECT_TRUE(e[3] >= 47 && e[3] <= 77 && e[3] % 2 == 1) << e[3];
    EXPECT_EQ(career.servicePrices, (std::array<int16_t, 3>{4, 22, 44}));

    // A career can start: four free boxers of categories 15..17 ranked 91..100 among the first 2,450.
    int candidates = 0;
    for (int q = 0; q < 2450; ++q) {
        const world::Boxer& b = career.boxers[q];
        candidates += b.category > 14 && b.owner == -1 && b.rank >= 91 && b.rank <= 100;
    }
    EXPECT_GE(candidates, 4);
    // The loop above counts independently, so the game's own count is checked against the rule
    // itself.
    EXPECT_EQ(world::careerStartCandidates(), candidates);
}

TEST(WorldGenTest, WorldsOfSeveralSeedsKeepTheInvariants) {
    struct Case {
        uint32_t seed;
        int month;
    };
    // Months 0 and 11 are the ends of the year, and 4294967295 is the largest seed a uint32_t
    // holds.
    for (const Case& c : {Case{1, 4}, Case{2, 0}, Case{977, 11}, Case{65536, 7}, Case{4294967295u, 1}}) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", month " << c.month);
        makeWorld(c.seed, c.month);
        EXPECT_EQ(career.month, c.month);
        expectCareerValid();
        expectBoxersValid();
    }
}

TEST(WorldGenTest, TheSameSeedGivesTheSameWorld) {
    makeWorld(20240501);
    const uint64_t first = worldtest::careerDigest();
    // Comparing the generator's state as well catches a run that builds the same world but
    // consumes a different number of draws.
    const uint32_t stateAfter = world::randomState();

    // A different world in between, and a dirty career: nothing of it may survive.
    makeWorld(7);
    const uint64_t other = worldtest::careerDigest();
    career.fights[3].boxerA = 5;
    career.boxers[12].retiring = 1;
    career.trainingPlan[2][3] = 9;

    makeWorld(20240501);
    EXPECT_EQ(worldtest::careerDigest(), first);
    EXPECT_EQ(world::randomState(), stateAfter);
    // Guards the digest: if it ignored its input, the equality above would pass for any world.
    EXPECT_NE(other, first);
}

TEST(WorldGenTest, NoEarlierCareerSurvives) {
    makeWorld(3);
    career.fights[9999] = world::Fight{4, 5, 1, 2030, 4, 3, -1, 1, 0, 0, 900, 12};
    career.trainingPlan[0][0] = 7;
    career.sponsorAmount[4] = 500;
    career.sponsorActive[4] = 1;
    career.motivateUsed[1] = 1;
    career.recentResults[9] = 1;
    career.hireCandidate = 33;
    career.challengeTarget = 34;
    career.bookedFight = 9999;
    career.selectedBoxer = 35;
    career.manager.reputation = 8;
    career.manager.careerWins = 12;
    career.manager.titlesWon = 2;
    career.marketLast = 4;
    career.ageWarningShown = 1;
    career.contractWarned = 1;
    // This counter lives in world::process, not in career, so it is the one value here that must
    // outlast the generation.
    world::process.redMonths = 1;
    career.month = 6;

    makeWorld(3, 6);

    EXPECT_EQ(career.fights[9999].boxerA, -1);
    EXPECT_EQ(career.fights[9999].purse, 0);
    EXPECT_EQ(career.trainingPlan[0][0], 0);
    EXPECT_EQ(career.sponsorAmount[4], 0);
    EXPECT_EQ(career.sponsorActive[4], 0);
    EXPECT_EQ(career.motivateUsed[1], 0);
    EXPECT_EQ(career.recentResults[9], 0);
    EXPECT_EQ(career.hireCandidate, -1);
    EXPECT_EQ(career.challengeTarget, -1);
    EXPECT_EQ(career.bookedFight, -1);
    EXPECT_EQ(career.selectedBoxer, -1);
    EXPECT_EQ(career.manager.reputation, 0);
    EXPECT_EQ(career.manager.careerWins, 0);
    EXPECT_EQ(career.manager.titlesWon, 0);
    EXPECT_EQ(career.marketLast, -1);
    EXPECT_EQ(career.ageWarningShown, 0);
    EXPECT_EQ(career.contractWarned, 0);
    EXPECT_EQ(career.month, 6);
    EXPECT_EQ(world::process.redMonths, 1);
    // Put back by hand, since no generation does it and later tests in the same process would see
    // 1.
    world::process.redMonths = 0;
}

TEST(WorldGenTest, TheRepositoryDataLetEveryDrawEnd) {
    worldtest::useRepositoryData();
    world::loadReferenceTables();
    EXPECT_EQ(world::endlessDrawError(refs), "");
    // Exact counts tie this test to the data files: adding or removing a name there means changing
    // the number here.
    EXPECT_EQ(refs.firstNameCount, 387);
    EXPECT_EQ(refs.surnameCount, 5621);
}

}  // namespace
