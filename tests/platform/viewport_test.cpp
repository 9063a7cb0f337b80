// The picture in windows of every shape, and the mouse mapped back through it.
#include <gtest/gtest.h>

#include "platform/viewport.h"

namespace {
using platform::PictureView;

TEST(Viewport, FitKeepsAspectCentresAndPrefersWholeScales) {
    struct Case {
        int dw, dh;
        PictureView want;
    } const cases[] = {
        {800, 600, {0, 0, 800, 600, true}},
        {805, 603, {2, 1, 800, 600, true}},           // a few pixels more: stays 1:1
        {1000, 600, {100, 0, 800, 600, true}},        // bars left and right
        {800, 900, {0, 150, 800, 600, true}},         // bars above and below
        {1600, 1200, {0, 0, 1600, 1200, true}},       // a doubled (HiDPI) drawable
        {1920, 1080, {240, 0, 1440, 1080, false}},    // desktop fullscreen: 1.8, smoothed
        {2560, 1440, {320, 0, 1920, 1440, false}},
        {3840, 2160, {480, 0, 2880, 2160, false}},
        {1024, 768, {0, 0, 1024, 768, false}},
        {400, 300, {0, 0, 400, 300, false}},          // smaller than the picture
        {0, 600, {0, 0, 0, 0, false}},
    };
    for (const Case& c : cases) {
        const PictureView v = platform::fitPicture(800, 600, c.dw, c.dh);
        EXPECT_EQ(v.x, c.want.x) << c.dw << "x" << c.dh;
        EXPECT_EQ(v.y, c.want.y) << c.dw << "x" << c.dh;
        EXPECT_EQ(v.width, c.want.width) << c.dw << "x" << c.dh;
        EXPECT_EQ(v.height, c.want.height) << c.dw << "x" << c.dh;
        EXPECT_EQ(v.sharp, c.want.sharp) << c.dw << "x" << c.dh;
    }
    // A 400x300 picture fills the same rectangle, at scale 3.6.
    const PictureView launcher = platform::fitPicture(400, 300, 1920, 1080);
    EXPECT_EQ(launcher.width, 1440);
    EXPECT_EQ(launcher.x, 240);
}

// The offset is taken off and the rest scaled back, dropping the fraction: in 1920x1080, x 1679
// gives (1679 - 240) x 800 / 1440 = 799.4, so 799. Points in the bars are not clamped to the
// picture but give values such as -1 or 800.
TEST(Viewport, MouseMapsBackThroughTheSameRectangle) {
    struct Case {
        int dw, dh;
        double dx, dy;
        int px, py;
    } const cases[] = {
        {800, 600, 0, 0, 0, 0},          {800, 600, 799, 599, 799, 599},
        {1000, 600, 100, 0, 0, 0},       {1000, 600, 899, 599, 799, 599},
        {1000, 600, 99, 300, -1, 300},   // the left bar is outside the picture
        {1000, 600, 900, 300, 800, 300}, // and so is the right one
        {1000, 600, 50, 10, -50, 10},
        {1600, 1200, 1599, 1199, 799, 599}, {1600, 1200, 3, 3, 1, 1},
        {1920, 1080, 240, 0, 0, 0},      {1920, 1080, 1679, 1079, 799, 599},
        {1920, 1080, 960, 540, 400, 300},
        {400, 300, 200, 150, 400, 300},  {400, 300, 399.5, 299.5, 799, 599},
    };
    for (const Case& c : cases) {
        const PictureView v = platform::fitPicture(800, 600, c.dw, c.dh);
        int px = 0, py = 0;
        platform::drawableToPicture(v, 800, 600, c.dx, c.dy, px, py);
        EXPECT_EQ(px, c.px) << c.dw << "x" << c.dh << " at " << c.dx << "," << c.dy;
        EXPECT_EQ(py, c.py) << c.dw << "x" << c.dh << " at " << c.dx << "," << c.dy;
    }
}

// 96 dpi counts as scale 1; 168 dpi (1.75) goes up to 2, but 144 dpi (1.5) goes down to 1 although
// 1600x1200 would fit in 2560x1400. A density of 0 gives 1, and so does a desktop smaller than the
// picture.
TEST(Viewport, WindowScaleFollowsDensityAndFitsTheDesktop) {
    const std::tuple<int, int, float, int> cases[] = {
        {1920, 1050, 96, 1}, {1920, 1050, 0, 1},   {3840, 2110, 192, 2}, {3840, 2110, 168, 2},
        {2560, 1400, 144, 1}, {3840, 2110, 288, 3}, {1920, 1050, 192, 1},  // doubled would not fit
        {700, 500, 96, 1},
    };
    for (auto [uw, uh, dpi, want] : cases)
        EXPECT_EQ(platform::windowScaleFor(800, 600, uw, uh, dpi), want) << uw << "x" << uh << " @" << dpi;
}

}  // namespace
