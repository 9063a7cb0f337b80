/*
 * Works out how a fixed-size picture sits in a drawable area, maps points back into it, and picks
 * a starting window scale. fitPicture makes the PictureView that drawableToPicture later inverts,
 * so both must be given the same picture size.
 */
#include "platform/viewport.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// A whole-number scale may leave this many drawable pixels of the best fit unused.
constexpr double kSharpSlack = 8.0;
}  // namespace

PictureView fitPicture(int pictureWidth, int pictureHeight, int drawableWidth, int drawableHeight) {
    PictureView v;
    if (pictureWidth <= 0 || pictureHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return v;
    const double scale = std::min(static_cast<double>(drawableWidth) / pictureWidth,
                                  static_cast<double>(drawableHeight) / pictureHeight);
    const double whole = std::floor(scale);
    // An 800x600 picture in 1606x1206 has scale 2.0075; the loss is 0.0075 * 800 = 6 pixels, so it
    // is shown sharp at 1600x1200 with 3-pixel bars.
    if (whole >= 1 && (scale - whole) * std::max(pictureWidth, pictureHeight) < kSharpSlack) {
        v.width = pictureWidth * static_cast<int>(whole);
        v.height = pictureHeight * static_cast<int>(whole);
        v.sharp = true;
    } else {
        // The clamp keeps a very thin result at least one pixel wide.
        v.width = std::clamp(static_cast<int>(std::lround(pictureWidth * scale)), 1, drawableWidth);
        v.height = std::clamp(static_cast<int>(std::lround(pictureHeight * scale)), 1, drawableHeight);
    }
    v.x = (drawableWidth - v.width) / 2;
    v.y = (drawableHeight - v.height) / 2;
    return v;
}

void drawableToPicture(const PictureView& view, int pictureWidth, int pictureHeight, double dx,
                       double dy, int& px, int& py) {
    // An empty view has no scale to divide by, so the point passes through unscaled.
    if (view.width <= 0 || view.height <= 0) {
        px = static_cast<int>(std::floor(dx));
        py = static_cast<int>(std::floor(dy));
        return;
    }
    // A cast alone would round -0.5 to 0, putting a point on the left bar inside the picture.
    px = static_cast<int>(std::floor((dx - view.x) * pictureWidth / view.width));
    py = static_cast<int>(std::floor((dy - view.y) * pictureHeight / view.height));
}

int windowScaleFor(int pictureWidth, int pictureHeight, int usableWidth, int usableHeight, float dpi) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return 1;
    // 144 dpi (one and a half steps) stays at 1: the doubled window would not fit most such screens.
    int byDpi = dpi > 0 ? static_cast<int>(std::floor(dpi / 96.0f + 0.3f)) : 1;
    // This is 0 when the desktop is smaller than the picture; the last line raises it to 1.
    int byDesk = std::min(usableWidth / pictureWidth, usableHeight / pictureHeight);
    return std::max(1, std::min(byDpi, byDesk));
}

}  // namespace platform
