#pragma once
#include <cstdint>
#include <vector>

#include "canvas.h"

// Soft painting for the larger illustrations: coverage held only over the bounding box of what was
// drawn (so the many small shading shapes of a picture cost what they cover, not the whole canvas),
// a blur whose cost does not grow with its radius, and blend modes for shading over opaque pictures.
namespace artgen {

class Layer {
public:
    Layer() = default;
    // An empty layer over the box x0..x0+w, y0..y0+h of the canvas.
    Layer(int x0, int y0, int w, int h);

    int left() const { return x0_; }
    int top() const { return y0_; }
    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ <= 0 || h_ <= 0; }

    // Coverage at a canvas pixel, 0 outside the box.
    float at(int x, int y) const {
        x -= x0_;
        y -= y0_;
        return (x < 0 || y < 0 || x >= w_ || y >= h_) ? 0.0f : v_[static_cast<size_t>(y) * w_ + x];
    }
    float& cell(int lx, int ly) { return v_[static_cast<size_t>(ly) * w_ + lx]; }
    float cell(int lx, int ly) const { return v_[static_cast<size_t>(ly) * w_ + lx]; }

    // Close to a Gaussian of about radius pixels (three box passes); the box grows to hold the spread.
    Layer blurred(float radius) const;
    // Moved by whole pixels.
    Layer shifted(int dx, int dy) const;
    Layer scaled(float factor) const;  // clamped to 0..1
    // Coverage raised to a curve: values below from become 0, above to become 1, smooth between.
    Layer ramped(float from, float to) const;

private:
    int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
    std::vector<float> v_;
};

// Antialiased coverage of a path over its bounding box (rows cut to the canvas), exact by area.
// Every contour counts as filled whichever way it runs, and overlapping contours unite: no holes.
Layer rasterize(const Path& path, int canvasWidth, int canvasHeight);

Layer intersect(const Layer& a, const Layer& b);  // a × b, over the boxes' overlap
Layer unite(const Layer& a, const Layer& b);      // max, over both boxes
Layer subtract(const Layer& a, const Layer& b);   // a × (1 − b), over a's box
// a × (1 − blurred(a)) scaled by gain: a band along the inside of a's outline, soft towards the
// middle, for turning a flat shape's edges away from the light.
Layer innerEdge(const Layer& a, float radius, float gain = 2.0f);

enum class Blend {
    Normal,    // source over
    Multiply,  // darkens by the colour, keeps the ground's texture
    Screen,    // lightens by the colour
    Overlay,   // raises the contrast towards the colour
};

// Paints a colour (its alpha times the coverage times opacity) through the layer onto the canvas.
// The canvas is taken as opaque: these modes are for the picture's own opaque ground.
void paintLayer(Canvas& canvas, const Layer& layer, Rgba colour, float opacity = 1.0f, Blend blend = Blend::Normal);
void paintLayer(Canvas& canvas, const Layer& layer, const Paint& paint, float opacity = 1.0f,
                Blend blend = Blend::Normal);

// Deterministic noise. hashNoise: one value 0..1 per integer point; valueNoise: smooth noise of
// about one feature per unit; fractalNoise: octaves of it, each half the size, summed to 0..1.
float hashNoise(int x, int y, uint32_t seed);
float valueNoise(float x, float y, uint32_t seed);
float fractalNoise(float x, float y, int octaves, uint32_t seed);

// Layer of noise over a box: texture for hair, stubble and cloth. Each pixel is
// clamp((noise − threshold) × gain), the noise of cell size scale pixels.
Layer noiseLayer(int x0, int y0, int w, int h, float scale, float threshold, float gain, uint32_t seed,
                 int octaves = 1);

// Halves the size of a picture, each pixel the mean of four (for contact sheets).
Canvas halved(const Canvas& src);

}  // namespace artgen
