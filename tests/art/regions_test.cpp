// Every rectangle the game cuts from a picture lies inside that picture as the build painted it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/sheets.h"
#include "platform/image.h"

namespace {

// The regions of a sheet that leave a picture of the given size, by name.
std::vector<std::string> regionsOutside(const art::Sheet& sheet, int width, int height) {
    std::vector<std::string> out;
    for (const art::NamedRegion& n : sheet.regions) {
        const art::Region& r = n.region;
        if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x2() > width || r.y2() > height) out.push_back(n.name);
    }
    return out;
}

TEST(ArtRegions, EveryRegionLiesInsideItsPaintedPicture) {
    std::set<std::string> files;
    for (const art::Sheet& sheet : art::allSheets()) {
        SCOPED_TRACE(sheet.file);
        EXPECT_TRUE(files.insert(sheet.file).second) << "listed twice";
        const platform::Image image = platform::loadImageFile(std::string(VARNEL_RUNTIME_DIR) + "/" + sheet.file);
        ASSERT_GT(image.width, 0) << "not painted";
        EXPECT_EQ(image.width, sheet.width);
        EXPECT_EQ(image.height, sheet.height);
        EXPECT_EQ(regionsOutside(sheet, image.width, image.height), std::vector<std::string>{});
        std::set<std::string> names;
        for (const art::NamedRegion& n : sheet.regions) EXPECT_TRUE(names.insert(n.name).second) << n.name;
    }
}

TEST(ArtRegions, ARegionMovedPastTheEdgeIsReported) {
    constexpr art::NamedRegion regions[] = {{"inside", {0, 0, 10, 10}}, {"past the right", {95, 0, 6, 10}},
                                            {"past the bottom", {0, 91, 5, 10}}, {"empty", {3, 3, 0, 4}}};
    const art::Sheet sheet{"test", 100, 100, regions};
    EXPECT_EQ(regionsOutside(sheet, 100, 100),
              (std::vector<std::string>{"past the right", "past the bottom", "empty"}));
}

}  // namespace
