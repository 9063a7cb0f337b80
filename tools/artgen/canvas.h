#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

// Drawing helpers of the art generator: an RGBA canvas in floating point (straight alpha), vector
// paths rasterised with antialiasing into coverage masks, and paints (solid colours, gradients)
// that fill a mask. Coordinates are pixels, origin top left, y downward; pixel (x, y) covers the
// square x..x+1, y..y+1, so a shape edge on an integer line is crisp.
namespace artgen {

// A 32-bit integer hash with every input bit reaching every output bit: the source of the pictures'
// noise, grain and dither.
constexpr uint32_t mixBits(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB with an alpha of 0..1.
constexpr Rgba hex(uint32_t rgb, float alpha = 1.0f) {
    return Rgba{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}
Rgba mix(Rgba from, Rgba to, float t);  // every channel, alpha included
Rgba lighten(Rgba c, float t);          // towards white, alpha kept
Rgba darken(Rgba c, float t);           // towards black, alpha kept
Rgba withAlpha(Rgba c, float alpha);

struct Vec2 {
    float x = 0, y = 0;
};

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    static Affine translate(float x, float y);
    static Affine scale(float sx, float sy);
    static Affine rotate(float degrees);  // clockwise on screen (y points down)
    Affine then(const Affine& next) const;  // this first, then next
    Vec2 apply(Vec2 p) const;
};

// Contours of straight segments; curves are flattened finely when they are added.
class Path {
public:
    struct Contour {
        std::vector<Vec2> points;
        bool closed = false;
    };

    Path& moveTo(float x, float y);
    Path& lineTo(float x, float y);
    Path& quadTo(float cx, float cy, float x, float y);
    Path& cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    // Arc around (cx, cy) from angle a0 to a1 in degrees (0 = +x, 90 = +y, i.e. clockwise on
    // screen), continuing the current contour (or starting one).
    Path& arcTo(float cx, float cy, float rx, float ry, float a0, float a1);
    Path& close();

    Path& rect(float x, float y, float w, float h);
    Path& roundedRect(float x, float y, float w, float h, float radius);
    Path& ellipse(float cx, float cy, float rx, float ry);
    Path& circle(float cx, float cy, float r) { return ellipse(cx, cy, r, r); }
    Path& polygon(const std::vector<Vec2>& points);
    Path& polygon(std::initializer_list<Vec2> points) { return polygon(std::vector<Vec2>(points)); }
    Path& append(const Path& other);

    Path transformed(const Affine& t) const;
    const std::vector<Contour>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }

private:
    Contour& current();
    std::vector<Contour> contours_;
};

// The outline of a stroke along every contour of a path: round joins and round caps. Fill it with
// the non-zero rule (its pieces overlap).
Path strokeOutline(const Path& path, float width);

enum class FillRule { NonZero, EvenOdd };

// Coverage 0..1 per pixel.
class Mask {
public:
    Mask() = default;
    Mask(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }
    float at(int x, int y) const { return v_[static_cast<size_t>(y) * w_ + x]; }
    float& at(int x, int y) { return v_[static_cast<size_t>(y) * w_ + x]; }
    float sample(int x, int y) const;  // 0 outside

    Mask& unite(const Mask& other);     // max
    Mask& subtract(const Mask& other);  // this × (1 - other)
    Mask& intersect(const Mask& other); // this × other
    Mask& scale(float factor);          // clamped to 0..1
    Mask blurred(float radius) const;   // three box passes, close to a Gaussian
    Mask shifted(int dx, int dy) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<float> v_;
};

// Antialiased scan conversion: 16 sub-scanlines per pixel row, exact horizontal coverage.
Mask fillMask(const Path& path, int width, int height, FillRule rule = FillRule::NonZero);

// A colour per point of the canvas.
using Paint = std::function<Rgba(float x, float y)>;
struct GradientStop {
    float at;  // 0..1
    Rgba color;
};
Paint solid(Rgba c);
Paint linearGradient(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
Paint linearGradient(Vec2 from, Rgba fromColor, Vec2 to, Rgba toColor);
Paint radialGradient(Vec2 centre, float radius, std::vector<GradientStop> stops);

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgba fill = {});
    int width() const { return w_; }
    int height() const { return h_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Rgba& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Rgba& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }

    // Source-over of one colour whose alpha already includes any coverage.
    void blend(int x, int y, Rgba c);
    void fill(const Mask& mask, const Paint& paint, float opacity = 1.0f);
    void fill(const Path& path, const Paint& paint, float opacity = 1.0f);
    void fill(const Path& path, Rgba color) { fill(path, solid(color)); }
    void stroke(const Path& path, float width, const Paint& paint, float opacity = 1.0f);
    void stroke(const Path& path, float width, Rgba color) { stroke(path, width, solid(color)); }
    // A soft shadow of the shape, moved by offset and blurred by about blur pixels.
    void shadow(const Path& path, Vec2 offset, float blur, Rgba color);
    void fillRect(int x, int y, int w, int h, Rgba color);            // blended
    void fillRect(int x, int y, int w, int h, const Paint& paint);    // blended
    void draw(const Canvas& src, int dx, int dy, float opacity = 1.0f);  // source-over
    // Replaces the pixels of the destination rectangle (alpha included).
    void copy(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy);
    Canvas crop(int x, int y, int w, int h) const;
    Canvas scaledNearest(int factor) const;
    // Deterministic grain of ±amount on the colour channels (keeps gradients from banding).
    void addGrain(float amount, uint32_t seed);

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

}  // namespace artgen
