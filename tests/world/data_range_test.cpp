// Numbers of the data files fill 16-bit fields: a value that does not fit is refused with the file,
// section and key named, instead of wrapping into another number (65536 would read as 0).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "world/random.h"
#include "world/records.h"
#include "world/reference_data.h"
#include "world/world_gen.h"
#include "world/world_support.h"

namespace {

using worldtest::FixtureData;

TEST(DataRange, NumbersOutsideSixteenBitsAreRefusedWithTheFileNamed) {
    struct Case {
        std::function<void(FixtureData&)> change;
        const char* file;
        const char* where;
    } const cases[] = {
        {[](FixtureData& d) { d.nations[6].light = 65536; }, "nation.ini", "section [7]: Data1=65536"},
        {[](FixtureData& d) { d.nations[59].heavy = -32769; }, "nation.ini", "section [60]: Data2=-32769"},
        {[](FixtureData& d) { d.nations[0].light = 2147483647; }, "nation.ini", "section [1]: Data1=2147483647"},
        {[](FixtureData& d) { d.limits[2] = 40000; }, "weights.ini", "section [3]: W=40000"},
        {[](FixtureData& d) { d.limits[16] = -99999; }, "weights.ini", "section [17]: W=-99999"},
        // The first value out of range is the one named: nations are read before the categories.
        {[](FixtureData& d) { d.limits[0] = 70000, d.nations[1].heavy = 32768; }, "nation.ini",
         "section [2]: Data2=32768"},
    };
    for (const Case& c : cases) {
        FixtureData data;
        c.change(data);
        data.write();
        SCOPED_TRACE(c.where);
        world::seedRandom(7);
        std::string error;
        EXPECT_FALSE(world::generateWorld(&error));
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
        EXPECT_NE(error.find("-32768 to 32767"), std::string::npos) << error;
    }
}

TEST(DataRange, TheEdgesOfTheRangeAreKept) {
    FixtureData data;
    data.nations[2].light = 32767;
    data.nations[2].heavy = -32768;
    data.limits[0] = 32767;
    data.write();
    EXPECT_EQ(world::loadReferenceTables(), "");
    EXPECT_EQ(world::refs.nations[3].lightWeight, 32767);
    EXPECT_EQ(world::refs.nations[3].heavyWeight, -32768);
    EXPECT_EQ(world::refs.weightCategories[1].limit, 32767);
    world::seedRandom(7);
    std::string error;
    EXPECT_TRUE(world::generateWorld(&error)) << error;
}

}  // namespace
