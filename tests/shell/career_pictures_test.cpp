// The career screens' pictures as the build paints them, read back with the game's own decoders:
// each must load, and its size must fit where the screens draw it and what they cut from it.
#include <gtest/gtest.h>

#include <string>

#include "platform/image.h"

namespace {

// Checks the picture files against a table of size limits taken from the places where the screens
// draw or cut them. The single test loads each row's file, compares width and height with the
// row's ranges, and for cut-out pictures also samples alpha at the corners and the centre. The
// reason text in a row is printed with a failure, so it should change together with the numbers.
struct PictureCase {
    const char* file;
    int minWidth, maxWidth, minHeight, maxHeight;
    bool cutOut;  // drawn blended: transparent corners, an opaque centre
    const char* why;
};

// Limits are inclusive, and an equal pair fixes the size exactly. The calendar must be 256 wide
// because 272 + 128 = 400, and its height range ends it between 172 + 235 = 407 and 172 + 334 =
// 506.
constexpr PictureCase kCases[] = {
    {"gfx/menu.jpg", 1005, 4096, 1024, 4096, false,
     "the screens cut regions reaching x 1005 (the manager card's shadow) and y 1024 (its bottom shadow)"},
    {"gfx/CALENDAR.jpg", 256, 256, 235, 334, false,
     "drawn at (272, 172): centred on x 400 like the lines written on it, holding them down to y 406 and "
     "ending above the status bar"},
    {"gfx/tutorial.jpg", 245, 330, 250, 271, false,
     "drawn at x 470 or 70, y 235: the body reaches 239 pixels in and about 248 down, and the panel must end "
     "inside the screen and above the status bar at y 506"},
    {"gfx/random01.jpg", 120, 155, 50, 68, false,
     "drawn at (205, 280) in the message box: left of its lines at x 360, above its bottom at y 348"},
    {"gfx/random02.jpg", 120, 155, 50, 68, false, "as random01"},
    {"gfx/random03.jpg", 120, 155, 50, 68, false, "as random01"},
    {"gfx/random04.jpg", 120, 155, 50, 68, false, "as random01"},
    {"gfx/SKILLPOINT.tga", 6, 12, 6, 16, true, "drawn every 12 pixels in rows 16 to 18 high"},
    {"gfx/STAR.tga", 30, 30, 20, 32, true, "one star is three points, cut in thirds of 10 pixels"},
};

// Pixels are four bytes, row by row, with alpha last: (29, 0) reads byte 29 * 4 + 3 = 119. There
// is no range check, so x and y must lie inside the image.
uint8_t alphaAt(const platform::Image& image, int x, int y) {
    return image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 + 3];
}

TEST(CareerPictures, LoadWithTheGameDecodersAndFitWhereTheScreensDrawThem) {
    for (const PictureCase& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.why);
        const platform::Image image = platform::loadImageFile(std::string(VARNEL_RUNTIME_DIR) + "/" + c.file);
        // Ends the whole test at the first picture that fails to load, since alphaAt would index
        // into an empty buffer. Later rows are then not checked.
        ASSERT_FALSE(image.empty());
        EXPECT_GE(image.width, c.minWidth);
        EXPECT_LE(image.width, c.maxWidth);
        EXPECT_GE(image.height, c.minHeight);
        EXPECT_LE(image.height, c.maxHeight);
        if (c.cutOut) {
            const int w = image.width - 1, h = image.height - 1;
            // The alphas are added as int and cannot wrap, so a sum of 0 means all four corners
            // are fully transparent.
            EXPECT_EQ(alphaAt(image, 0, 0) + alphaAt(image, w, 0) + alphaAt(image, 0, h) + alphaAt(image, w, h), 0);
            EXPECT_EQ(alphaAt(image, image.width / 2, image.height / 2), 255);
        }
    }
}

}  // namespace
