#pragma once
#include <memory>
#include <string>

#include "platform/types.h"

namespace platform {

// A picture in video memory. Source rectangles are (sx1, sy1)-(sx2, sy2) with the right and bottom
// edges exclusive; the destination's top-left corner is (x, y) in screen pixels.
class KGraphic {
public:
    KGraphic();
    ~KGraphic();
    KGraphic(const KGraphic&) = delete;
    KGraphic& operator=(const KGraphic&) = delete;

    // PNG, JPEG or TGA by content; false (and an empty picture) on any failure.
    bool load(const std::string& path);
    // Takes a decoded picture (used by tests and tools).
    bool loadImage(const Image& image, const std::string& name);
    void release();

    bool loaded() const { return texture_ != 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }

    void drawOpaque(float sx1, float sy1, float sx2, float sy2, float x, float y, bool flipH = false,
                    bool flipV = false) const;
    void drawBlended(float sx1, float sy1, float sx2, float sy2, float x, float y, bool flipH = false,
                     bool flipV = false) const;
    // Rotated by angle degrees (counterclockwise as seen on screen) and scaled by zoom about the
    // centre of the destination rectangle, blended with the given alpha.
    void drawTransformed(float sx1, float sy1, float sx2, float sy2, float x, float y, float angle,
                         float zoom, float alpha, bool flipH = false, bool flipV = false) const;

private:
    unsigned texture_ = 0;  // backend handle, 0 = none
    int width_ = 0;
    int height_ = 0;
    std::string name_;
};

// Picture filtering for the draws that follow.
void setNearestFiltering();
void setLinearFiltering();

// The tint of the picture and text draws that follow (the colour call between kit draws).
// Components 0..1; opaque white means no tint.
void setColor(float r, float g, float b, float a);

void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a);

// Writes the picture currently on screen as a TGA file; false on failure.
bool saveScreenshot(const std::string& path);

}  // namespace platform
