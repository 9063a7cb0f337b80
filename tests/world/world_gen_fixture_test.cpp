// World generation over small data sets written by the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "world/random.h"
#include "world/records.h"
#include "world/reference_data.h"
#include "world/world_gen.h"
#include "world/world_support.h"

namespace {

using world::career;
using world::refs;

// The month and the seed are set before generation starts: past finance rows depend on the month
// and use up draws, so the same seed with another month gives another world. Generation fills the
// global career and refs, which is where the tests look afterwards. A test must write its data
// files before this call.
bool makeWorld(uint32_t seed, int month, std::string* error = nullptr) {
    career.month = month;
    world::seedRandom(seed);
    return world::generateWorld(error);
}

TEST(WorldGenFixtureTest, TheDataAreReadIntoTheTables) {
    worldtest::FixtureData data;
    // The test's list of nations counts from 0 and the game's table from 1, so entry 8 here is
    // checked as refs.nations[9].
    data.nations[8] = {"Long Nation Name X", "ABCD", 3, 0};
    data.write();
    ASSERT_TRUE(makeWorld(1, 4));
    EXPECT_EQ(world::fieldText(refs.nations[9].longName), "Long Nation Name X");
    EXPECT_EQ(world::fieldText(refs.nations[9].shortName), "ABC");  // three characters and the end
    EXPECT_EQ(refs.nations[9].lightWeight, 3);
    EXPECT_EQ(refs.nations[9].heavyWeight, 0);
    EXPECT_EQ(world::fieldText(refs.weightCategories[17].name), "Class 17");
    EXPECT_EQ(refs.weightCategories[1].limit, 250);
    // Lists are appended in their fixed order: Chinese first names 1..19, then Eastern 20..81, ...
    EXPECT_EQ(world::fieldText(refs.firstNames[19].name), "G1F19");
    EXPECT_EQ(world::fieldText(refs.firstNames[20].name), "G2F1");
    // Group 9 has 19 first names and ends the table, so it fills 369..387 (387 - 19 + 1 = 369).
    EXPECT_EQ(world::fieldText(refs.firstNames[387].name), "G9F19");
    EXPECT_EQ(refs.firstNames[387].group, 9);
    // The entry just behind the last name must stay blank with group 0, which no nation's name
    // group matches.
    EXPECT_EQ(world::fieldText(refs.firstNames[388].name), "");
    EXPECT_EQ(refs.firstNames[388].group, 0);
    // Group 1 has no surnames, so the surname table opens with group 2. That group holds 87 names,
    // which puts G3S1 at 88.
    EXPECT_EQ(world::fieldText(refs.surnames[1].name), "G2S1");
    EXPECT_EQ(world::fieldText(refs.surnames[88].name), "G3S1");
    EXPECT_EQ(world::fieldText(refs.surnames[5621].name), "G9S637");
    EXPECT_EQ(refs.firstNames[0].group, 0);
    EXPECT_EQ(refs.surnames[0].group, 0);
    // The counts equal the highest index filled, since entry 0 is a blank that belongs to no
    // group.
    EXPECT_EQ(refs.firstNameCount, 387);
    EXPECT_EQ(refs.surnameCount, 5621);
}

TEST(WorldGenFixtureTest, SeedOneGivesThePinnedWorld) {
    worldtest::FixtureData data;
    data.write();
    ASSERT_TRUE(makeWorld(1, 4));
    // Must come after generation, which sets the year itself, and before the digest below, which
    // would otherwise change with the calendar.
    career.year = 2024;  // the only value taken from the clock
    struct Pin {
        int index;
        int category, age, weight, height, nation, firstName, surname, portrait, rank, value, wins, koWins,
            losses;
        // Compared exactly, not within a tolerance. Nine significant digits are enough to name one
        // float without doubt, so a changed order of float operations can show up here.
        float skill0;
    };
    // Values cross-checked with a separate model of the generation rules.
    const Pin pins[] = {
        {0, 1, 30, 226, 205, 48, 376, 5537, 29, 55, 944, 17, 9, 0, 48.6399994f},
        {1, 1, 21, 239, 183, 31, 364, 4960, 25, 31, 4856, 40, 34, 0, 36.7200012f},
        {777, 8, 27, 139, 160, 13, 385, 5114, 19, 127, 159, 2, 0, 2, 9.29999924f},
        {1699, 17, 23, 99, 160, 60, 98, 254, 30, 22, 216, 39, 17, 11, 12.0f},
        {1700, 11, 28, 125, 160, 40, 103, 4023, 28, 143, 74, 2, 0, 5, 6.20000076f},
        {1751, 7, 31, 140, 169, 41, 372, 5317, 17, 29, 3010, 56, 49, 9, 35.5499992f},
        {1752, 9, 38, 134, 165, 38, 94, 2070, 24, 97, 219, 9, 5, 22, 21.960001f},
        {2499, 4, 16, 163, 162, 37, 85, 1738, 22, 5, 7200, 42, 38, 12, 40.0400009f},
    };
    for (const Pin& p : pins) {
        SCOPED_TRACE(testing::Message() << "boxer " << p.index);
        const world::Boxer& b = career.boxers[p.index];
        EXPECT_EQ(b.category, p.category);
        EXPECT_EQ(b.age, p.age);
        EXPECT_EQ(b.weight, p.weight);
        EXPECT_EQ(b.height, p.height);
        EXPECT_EQ(b.nation, p.nation);
        EXPECT_EQ(b.firstName, p.firstName);
        EXPECT_EQ(b.surname, p.surname);
        EXPECT_EQ(b.portrait, p.portrait);
        EXPECT_EQ(b.rank, p.rank);
        EXPECT_EQ(b.value, p.value);
        EXPECT_EQ(b.wins, p.wins);
        EXPECT_EQ(b.koWins, p.koWins);
        EXPECT_EQ(b.losses, p.losses);
        EXPECT_EQ(b.skill[0], p.skill0);
    }
    EXPECT_EQ(career.manager.nation, 42);
    EXPECT_EQ(career.equipmentPrices, (std::array<int16_t, 4>{6, 14, 22, 53}));
    // The generator's final state depends on how many draws were made, so an added or dropped draw
    // shows here even if its result reaches none of the pinned fields.
    EXPECT_EQ(world::randomState(), 851648047u);
    EXPECT_EQ(worldtest::careerDigest(), 12975245387503276139ull);
}

TEST(WorldGenFixtureTest, WithEveryWeightTenTheFirstNationDrawnIsTaken) {
    worldtest::FixtureData data;
    data.write();
    // Month 0: no past finance rows. Before boxer 0's nation: the manager's nation (1 draw), then
    // fitness, morale, stance, age, category, descriptor, weight, height, top, tier (10), seven
    // potentials, the deficit fraction and seven skills (15): the nation is draw 27.
    world::seedRandom(99);
    // 1 draw for the manager, 10 and then 15 for the boxer make 26, so the nation is the 27th
    // draw, at index 26. A new draw anywhere before it moves this index.
    int draws[27];
    for (int& d : draws) d = world::rawDraw();
    // Seeding with 99 again makes generation see the very numbers just recorded.
    ASSERT_TRUE(makeWorld(99, 0));
    // The remainder picks one of 60 nations counted from 1: a draw of 125 gives 125 % 60 + 1 = 6.
    EXPECT_EQ(career.boxers[0].nation, draws[26] % 60 + 1);
    EXPECT_EQ(career.manager.nation, draws[0] % 60 + 1);
}

TEST(WorldGenFixtureTest, NationsAreDrawnOnlyWithTheWeightOfTheirKind) {
    worldtest::FixtureData data;
    // With all other weights at zero, a draw that used the wrong kind of weight would let a nation
    // through that the loop below rejects.
    for (auto& n : data.nations) n.light = n.heavy = 0;
    data.nations[30 - 1].heavy = 1;  // the only nation of the four heavy categories
    data.nations[9 - 1].light = 10;  // the only nation of the others
    data.write();
    ASSERT_TRUE(makeWorld(5, 4));
    for (int q = 0; q < world::kBoxerCount; ++q) {
        const world::Boxer& b = career.boxers[q];
        // Categories 1 to 4 go by the heavy weight and the rest by the light one. ASSERT stops at
        // the first wrong boxer instead of reporting thousands.
        ASSERT_EQ(b.nation, b.category <= 4 ? 30 : 9) << "boxer " << q;
        if (b.nation == 9) {
            // Nation 9 takes its names from group 1, which has no surnames: the index stays 0 and
            // the displayed name is the first name alone.
            ASSERT_EQ(b.surname, 0);
            ASSERT_EQ(world::displayName(q), world::fieldText(refs.firstNames[b.firstName].name));
        }
        // The two portrait ranges overlap at 29 and 30, so those two numbers are accepted for
        // either nation.
        const bool dark = b.portrait >= 29 && b.portrait <= 38;
        const bool plain = b.portrait >= 1 && b.portrait <= 30;
        ASSERT_TRUE(b.nation == 30 ? dark : plain) << b.portrait;
    }
}

TEST(WorldGenFixtureTest, TheLightestCategoryWeighsUpToNineBelowItsLimit) {
    worldtest::FixtureData data;
    data.write();
    ASSERT_TRUE(makeWorld(11, 4));
    // Both start values lie outside the expected range, so a world without any boxer in category
    // 17 fails instead of passing unnoticed.
    int lightest = 1000;
    int heaviest = 0;
    for (const world::Boxer& b : career.boxers) {
        if (b.category != 17) continue;
        lightest = std::min<int>(lightest, b.weight);
        heaviest = std::max<int>(heaviest, b.weight);
    }
    // Both ends must actually occur: 105 - 9 = 96 at the bottom and the limit itself at the top.
    // Another seed could miss one of them.
    EXPECT_EQ(lightest, 96);
    EXPECT_EQ(heaviest, 105);
}

TEST(WorldGenFixtureTest, DataThatWouldNeverEndADrawAreReported) {
    struct Case {
        const char* what;
        bool writeNations;
        int light;  // every nation's weights
        int heavy;
        const char* mentions;
    };
    // One kind of weight missing is enough for an error, even when the other is fine, and a
    // negative weight counts as missing just like zero.
    const Case cases[] = {
        {"no nation file", false, 0, 0, "nation.ini"},
        {"no light weight", true, 0, 4, "Data1"},
        {"no heavy weight", true, 4, -2, "Data2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        worldtest::FixtureData data;
        data.writeNations = c.writeNations;
        for (auto& n : data.nations) {
            n.light = c.light;
            n.heavy = c.heavy;
        }
        data.write();
        std::string error;
        // Generation has to refuse before it starts drawing; a draw that no nation can satisfy
        // would hang the test rather than fail it.
        EXPECT_FALSE(makeWorld(1, 4, &error));
        EXPECT_NE(error.find("nation.ini"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_NE(error.find(data.base), std::string::npos) << "the message names the file's full path: " << error;
    }
}

// Name tables with a single name of each group at the given index.
world::ReferenceTables namesAt(int firstIndex, int surnameIndex) {
    world::ReferenceTables t;
    // Every nation gets both weights, because names are required only for nations that can be
    // drawn.
    for (int n = 1; n <= world::kNationCount; ++n) t.nations[n].lightWeight = t.nations[n].heavyWeight = 5;
    for (int16_t g = 1; g <= 9; ++g) {
        t.firstNames[firstIndex + g].group = g;
        t.surnames[surnameIndex + g].group = g;
    }
    // The count is one past the last name, since a draw gives 0..count - 1. With firstIndex 0 the
    // groups lie at 1..9 and the count is 10, so index 9 can still be drawn.
    t.firstNameCount = static_cast<int16_t>(firstIndex + 10);
    t.surnameCount = static_cast<int16_t>(surnameIndex + 10);
    return t;
}

TEST(EndlessDrawTest, EveryNameGroupANationUsesNeedsADrawableName) {
    worldtest::FixtureData data;  // the base folder named in the messages
    data.write();
    struct Case {
        const char* what;
        world::ReferenceTables tables;
        const char* mentions;  // "" when the tables are fine
    };
    // Rows 1 to 4 start from good tables and get their single defect, and their description, by
    // index below. Inserting a row means renumbering those lines.
    Case cases[] = {
        {"one name per group", namesAt(0, 0), ""},
        {"", namesAt(0, 0), "spanish-name.ini"},
        {"", namesAt(0, 0), "english-surname.ini"},
        {"", namesAt(0, 0), "chinese-name.ini"},
        {"", namesAt(0, 0), ""},
        {"no first names at all", world::ReferenceTables{}, "spanish-name.ini"},
    };
    // Nation 1 speaks Spanish: the Spanish first name is the last index, which rnd(count) never gives.
    cases[1].what = "the only Spanish first name lies at the count";
    // A count of 9 draws only 0..8, while the Spanish name sits at index 9.
    cases[1].tables.firstNameCount = 9;
    // Nation 2 speaks English: without its surname only nation 2's draw could not end.
    cases[2].what = "no English surname";
    // With both start indexes 0, a group's name lies at the index equal to its number, so clearing
    // entry 3 removes group 3, the English one.
    cases[2].tables.surnames[3].group = 0;
    // Nation 9 alone uses group 1; no surname is drawn for it.
    cases[3].what = "no first name of group 1";
    cases[3].tables.firstNames[1].group = 0;
    cases[4].what = "group 1 has no surnames, as it should";
    cases[4].tables.surnames[1].group = 0;
    // Blank tables have zero weights, and nations that are never drawn need no names; the weight
    // of 1 is what makes the missing names matter.
    for (auto& n : cases[5].tables.nations) n.lightWeight = n.heavyWeight = 1;

    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = world::endlessDrawError(c.tables);
        // The empty case needs its own exact comparison: find("") succeeds on any text, so it
        // would accept an unwanted error.
        if (std::string(c.mentions).empty()) EXPECT_EQ(error, "");
        else EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(EndlessDrawTest, ANationThatIsNeverDrawnNeedsNoNames) {
    worldtest::FixtureData data;
    data.write();
    world::ReferenceTables t = namesAt(0, 0);
    t.firstNames[9].group = 0;  // Spanish
    t.surnames[9].group = 0;
    // These are the nations that use group 9. Leaving one of them with a weight would bring the
    // error back, as the last step shows.
    for (int n : {1, 5, 10, 11, 13, 33, 41, 43, 48, 57, 58}) t.nations[n].lightWeight = t.nations[n].heavyWeight = 0;
    EXPECT_EQ(world::endlessDrawError(t), "");
    // The heavy weight alone makes nation 58 drawable, so one kind of weight is enough to require
    // its names.
    t.nations[58].heavyWeight = 1;
    EXPECT_NE(world::endlessDrawError(t).find("spanish-name.ini"), std::string::npos);
}

}  // namespace
