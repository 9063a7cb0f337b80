// Every rectangle the game cuts from a picture lies inside that picture as the build painted it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "art/sheets.h"
#include "art/fight_sprites.h"
#include "art/text_only_sheet.h"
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

// The text-only view draws its panel in parts: blocks opaque, with no background under them, and the
// edges blended. A block pixel that is not fully opaque would show wrong, a painted pixel outside every
// part would be lost, and a pixel in two parts would be blended twice.
TEST(ArtRegions, TheTextLogPanelsPartsCoverItsPaintedPixelsOnceAndItsBlocksAreOpaque) {
    namespace text_only = art::text_only;
    const platform::Image image = platform::loadImageFile(std::string(VARNEL_RUNTIME_DIR) + "/" + text_only::kSheet.file);
    ASSERT_EQ(image.width, text_only::kSheet.width);
    const art::Region panel = text_only::kPanel;
    std::vector<int> parts(static_cast<size_t>(panel.w * panel.h), 0);
    std::vector<bool> block(parts.size(), false);
    auto mark = [&](const art::Region& r, bool opaque) {
        for (int y = r.y; y < r.y2(); ++y)
            for (int x = r.x; x < r.x2(); ++x) {
                const size_t i = static_cast<size_t>((y - panel.y) * panel.w + (x - panel.x));
                ++parts[i];
                if (opaque) block[i] = true;
            }
    };
    for (const art::Region& r : text_only::kPanelOpaque) mark(r, true);
    for (const art::Region& r : text_only::kPanelEdges) mark(r, false);
    int notOpaque = 0, lost = 0, twice = 0;
    for (int y = panel.y; y < panel.y2(); ++y)
        for (int x = panel.x; x < panel.x2(); ++x) {
            const size_t i = static_cast<size_t>((y - panel.y) * panel.w + (x - panel.x));
            const uint8_t alpha = image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 + 3];
            notOpaque += block[i] && alpha != 255;
            lost += parts[i] == 0 && alpha != 0;
            twice += parts[i] > 1;
        }
    EXPECT_EQ(notOpaque, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(twice, 0);
}

TEST(ArtRegions, ARegionMovedPastTheEdgeIsReported) {
    constexpr art::NamedRegion regions[] = {{"inside", {0, 0, 10, 10}}, {"past the right", {95, 0, 6, 10}},
                                            {"past the bottom", {0, 91, 5, 10}}, {"empty", {3, 3, 0, 4}}};
    const art::Sheet sheet{"test", 100, 100, regions};
    EXPECT_EQ(regionsOutside(sheet, 100, 100),
              (std::vector<std::string>{"past the right", "past the bottom", "empty"}));
}

}  // namespace

// The fighter lying after a knock-down is drawn to the standing fighter's scale: on the screen (the
// lying sheet drawn at zoom 0.9, the standing one at its own size) the longest side of the lying
// figure is about twice the standing guard's, never the giant of three times it.
namespace {

struct Extent {
    int w = 0, h = 0;
};

// The box of the clearly painted pixels (alpha above a quarter) of one cell.
Extent paintedExtent(const platform::Image& image, const art::Region& cell) {
    int x1 = cell.x2(), y1 = cell.y2(), x2 = cell.x - 1, y2 = cell.y - 1;
    for (int y = cell.y; y < cell.y2(); ++y)
        for (int x = cell.x; x < cell.x2(); ++x)
            if (image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3] > 64) {
                x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
            }
    if (x2 < x1) return {};
    return {x2 - x1 + 1, y2 - y1 + 1};
}

}  // namespace

TEST(ArtSprites, TheLyingFighterIsInTheStandingFightersScale) {
    namespace sp = art::sprites;
    const std::string dir = std::string(VARNEL_RUNTIME_DIR) + "/";
    const platform::Image standing = platform::loadImageFile(dir + sp::kBoxersSheet.file);
    const platform::Image down = platform::loadImageFile(dir + sp::kDownSheet.file);
    ASSERT_EQ(standing.width, sp::kBoxersWidth);
    ASSERT_EQ(down.width, sp::kDownWidth);
    // The guard cells of both corners, and the two lying cells (the blue boxer's last fall step, the
    // red one's).
    for (const auto& [guard, lying] : {std::pair{49, 7}, std::pair{46, 15}}) {
        SCOPED_TRACE(testing::Message() << "guard " << guard << ", lying " << lying);
        const Extent g = paintedExtent(standing, sp::boxerFrame(guard));
        const Extent l = paintedExtent(down, sp::downFrame(lying));
        ASSERT_GT(g.w, 0);
        ASSERT_GT(l.h, 0);
        const double standingSide = std::max(g.w, g.h);
        const double lyingSide = 0.9 * std::max(l.w, l.h);
        EXPECT_GT(lyingSide, 1.4 * standingSide);
        EXPECT_LT(lyingSide, 2.3 * standingSide);
    }
}
