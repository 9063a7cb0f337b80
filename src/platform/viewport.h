#pragma once
// Where the fixed-size game picture goes in a window of any size: scaled with its aspect kept and
// centred between black bars. Used by the window backend for drawing and for mapping the mouse back.
namespace platform {

struct PictureView {
    int x = 0, y = 0;           // top-left corner in drawable pixels
    int width = 0, height = 0;  // scaled size in drawable pixels
    bool sharp = false;         // a whole-number scale: show with nearest filtering
};

// The largest picture that fits the drawable. A whole-number scale is taken when it gives up at
// most a few pixels of the best fit (crisp pixels); otherwise the exact fit, shown smoothed.
PictureView fitPicture(int pictureWidth, int pictureHeight, int drawableWidth, int drawableHeight);

// A point in drawable pixels to picture pixels (rounded down). Points on the bars land outside
// 0..size-1 on purpose: the game shows the system pointer there.
void drawableToPicture(const PictureView& view, int pictureWidth, int pictureHeight, double dx,
                       double dy, int& px, int& py);

// The whole-number window scale for a display: about one step per 96 dots per inch, never more
// than fits the usable desktop, at least 1.
int windowScaleFor(int pictureWidth, int pictureHeight, int usableWidth, int usableHeight, float dpi);

}  // namespace platform
