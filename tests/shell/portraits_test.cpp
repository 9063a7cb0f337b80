// The boxers' portraits as the build paints them, read back with the game's own decoder. World
// generation gives every boxer a picture number 1..38 (29..38 to the nations whose boxers are dark
// skinned), and the boxers screen draws gfx\boxer%02d.jpg opaque in its 256 by 256 portrait frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image.h"

namespace {

constexpr int kPortraits = 38;
constexpr int kSize = 256;

std::string portraitPath(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "gfx/boxer%02d.jpg", n);
    return std::string(VARNEL_RUNTIME_DIR) + "/" + name;
}

// The picture reduced to 16 by 16 cells of mean colour: what a glance at it takes in.
using Thumb = std::array<float, 16 * 16 * 3>;

Thumb thumbOf(const platform::Image& image) {
    Thumb t{};
    const int cell = kSize / 16;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            for (int c = 0; c < 3; ++c)
                t[static_cast<size_t>(((y / cell) * 16 + x / cell) * 3 + c)] +=
                    image.rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)];
    for (float& v : t) v /= static_cast<float>(cell * cell);
    return t;
}

// Mean brightness of the middle of the face: the cheeks and the nose between the eyes and the mouth.
float faceBrightness(const platform::Image& image) {
    float sum = 0;
    int count = 0;
    for (int y = 112; y < 136; ++y)
        for (int x = 96; x < 160; ++x) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
            sum += 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
            ++count;
        }
    return sum / static_cast<float>(count);
}

TEST(Portraits, EveryPictureNumberLoadsAtTheFrameSize) {
    for (int n = 1; n <= kPortraits; ++n) {
        SCOPED_TRACE(portraitPath(n));
        const platform::Image image = platform::loadImageFile(portraitPath(n));
        ASSERT_FALSE(image.empty());
        EXPECT_EQ(image.width, kSize);
        EXPECT_EQ(image.height, kSize);
        // Kept small: the screen loads one every time another boxer is selected.
        EXPECT_LT(std::filesystem::file_size(portraitPath(n)), 60u * 1024u);
    }
}

TEST(Portraits, NoTwoLookAlikeAndTheLastTenHaveTheDarkestSkin) {
    std::vector<Thumb> thumbs;
    std::vector<float> brightness;
    for (int n = 1; n <= kPortraits; ++n) {
        const platform::Image image = platform::loadImageFile(portraitPath(n));
        ASSERT_EQ(image.width, kSize) << portraitPath(n);
        ASSERT_EQ(image.height, kSize) << portraitPath(n);
        thumbs.push_back(thumbOf(image));
        brightness.push_back(faceBrightness(image));
    }
    for (int a = 0; a < kPortraits; ++a)
        for (int b = a + 1; b < kPortraits; ++b) {
            float diff = 0;
            for (size_t i = 0; i < thumbs[0].size(); ++i) diff += std::abs(thumbs[a][i] - thumbs[b][i]);
            diff /= static_cast<float>(thumbs[0].size());
            EXPECT_GT(diff, 6.0f) << "portraits " << a + 1 << " and " << b + 1 << " look nearly the same";
        }
    float lightestDark = 0, darkestOther = 255;
    for (int n = 1; n <= kPortraits; ++n) {
        if (n >= 29)
            lightestDark = std::max(lightestDark, brightness[static_cast<size_t>(n - 1)]);
        else
            darkestOther = std::min(darkestOther, brightness[static_cast<size_t>(n - 1)]);
    }
    EXPECT_LT(lightestDark, darkestOther);
}

}  // namespace
