/*
 * Coverage is built, reshaped and painted here. rasterize turns a path into a Layer, the blur,
 * curve and combining functions each return a new layer and leave their inputs alone, and
 * paintLayer finally blends a colour or a Paint through the result onto a Canvas. A layer's box
 * lies in canvas coordinates and may reach past the canvas. at() takes canvas coordinates and
 * gives 0 outside the box, while cell() takes box coordinates and is unchecked, so loops must stay
 * within the box. The noise functions keep no state, so the same arguments give the same texture.
 */
#include "layer.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// One box pass of half width r along the rows of a w × h buffer; outside counts as 0.
void boxRows(std::vector<float>& data, std::vector<float>& line, int w, int h, int r) {
    // The divisor is the full window even at the row's ends, where part of the window lies
    // outside, so values fade towards the ends. With r = 1 the row 0 1 0 becomes three cells of
    // 1/3.
    const float norm = 1.0f / static_cast<float>(2 * r + 1);
    line.resize(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        float* row = &data[static_cast<size_t>(y) * static_cast<size_t>(w)];
        // The sum below still has to subtract original values that lie behind the write position,
        // so the row is read from a copy.
        std::copy(row, row + w, line.begin());
        float sum = 0;
        // The window of pixel 0 covers cells 0 to r, cut at the row's end when the row is shorter
        // than that.
        for (int i = 0; i <= std::min(r, w - 1); ++i) sum += line[static_cast<size_t>(i)];
        for (int i = 0; i < w; ++i) {
            row[i] = sum * norm;
            // Slides the window on to pixel i + 1, which makes the cost independent of r. With r =
            // 1 and w = 4, step i = 1 adds cell 3 and drops cell 0, leaving cells 1 to 3 for pixel
            // 2.
            if (i + r + 1 < w) sum += line[static_cast<size_t>(i + r + 1)];
            if (i - r >= 0) sum -= line[static_cast<size_t>(i - r)];
        }
    }
}

// The same along the columns, all columns at once so that memory is read row after row.
void boxColumns(std::vector<float>& data, std::vector<float>& copy, std::vector<float>& sums, int w, int h, int r) {
    const float norm = 1.0f / static_cast<float>(2 * r + 1);
    // copy and sums are the caller's scratch buffers, handed in so that repeated passes can reuse
    // their memory. sums holds one sliding window per column.
    copy = data;
    sums.assign(static_cast<size_t>(w), 0.0f);
    const size_t W = static_cast<size_t>(w);
    for (int i = 0; i <= std::min(r, h - 1); ++i)
        for (size_t x = 0; x < W; ++x) sums[x] += copy[static_cast<size_t>(i) * W + x];
    for (int y = 0; y < h; ++y) {
        float* out = &data[static_cast<size_t>(y) * W];
        for (size_t x = 0; x < W; ++x) out[x] = sums[x] * norm;
        if (y + r + 1 < h) {
            const float* in = &copy[static_cast<size_t>(y + r + 1) * W];
            for (size_t x = 0; x < W; ++x) sums[x] += in[x];
        }
        if (y - r >= 0) {
            const float* gone = &copy[static_cast<size_t>(y - r) * W];
            for (size_t x = 0; x < W; ++x) sums[x] -= gone[x];
        }
    }
}

// Computes the blend mode's full-strength result t, then moves the ground d towards it by a. With
// a ground alpha of 1 the alpha stays 1.
template <Blend B>
inline Rgba blendPixel(Rgba d, Rgba s, float a) {
    Rgba t = s;
    if constexpr (B == Blend::Multiply) {
        t = {d.r * s.r, d.g * s.g, d.b * s.b, 1};
    } else if constexpr (B == Blend::Screen) {
        t = {1 - (1 - d.r) * (1 - s.r), 1 - (1 - d.g) * (1 - s.g), 1 - (1 - d.b) * (1 - s.b), 1};
    } else if constexpr (B == Blend::Overlay) {
        // The ground picks the branch, not the source. Both give sc at a ground of 0.5, so there
        // is no jump, and a source of 0.5 leaves the ground as it was: 2 × 0.25 × 0.5 = 0.25.
        auto ov = [](float dc, float sc) { return dc < 0.5f ? 2 * dc * sc : 1 - 2 * (1 - dc) * (1 - sc); };
        t = {ov(d.r, s.r), ov(d.g, s.g), ov(d.b, s.b), 1};
    }
    return {d.r + (t.r - d.r) * a, d.g + (t.g - d.g) * a, d.b + (t.b - d.b) * a, d.a + (1 - d.a) * a};
}

// Paints through the layer with the colour colourAt(x, y) gives for each pixel.
template <Blend B, class ColourAt>
void paintWith(Canvas& canvas, const Layer& layer, float opacity, const ColourAt& colourAt) {
    // Only the part of the layer's box that lies on the canvas is visited, which keeps both cell()
    // and canvas.at() in range.
    const int x0 = std::max(0, layer.left()), y0 = std::max(0, layer.top());
    const int x1 = std::min(canvas.width(), layer.left() + layer.width());
    const int y1 = std::min(canvas.height(), layer.top() + layer.height());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float cov = layer.cell(x - layer.left(), y - layer.top()) * opacity;
            // Such coverage would move a channel by about a quarter of an 8-bit step at most.
            // Testing it before colourAt saves evaluating a gradient where the layer is blank.
            if (cov < 1.0f / 1024) continue;
            const Rgba c = colourAt(x, y);
            // An opacity above 1 is allowed and strengthens soft coverage; the clamp keeps the
            // blend from overshooting its target.
            const float a = clamp01(cov * c.a);
            if (a <= 0) continue;
            canvas.at(x, y) = blendPixel<B>(canvas.at(x, y), c, a);
        }
}

// Turns the run-time mode into a template argument, so the choice is made once per layer instead
// of once per pixel.
template <class ColourAt>
void paintBlended(Canvas& canvas, const Layer& layer, float opacity, Blend blend, const ColourAt& colourAt) {
    switch (blend) {
        case Blend::Normal: paintWith<Blend::Normal>(canvas, layer, opacity, colourAt); break;
        case Blend::Multiply: paintWith<Blend::Multiply>(canvas, layer, opacity, colourAt); break;
        case Blend::Screen: paintWith<Blend::Screen>(canvas, layer, opacity, colourAt); break;
        case Blend::Overlay: paintWith<Blend::Overlay>(canvas, layer, opacity, colourAt); break;
    }
}

}  // namespace

// Negative sizes become 0 and give an empty layer. v_ is declared after w_ and h_, so its length
// is computed from the clamped values; a negative size would otherwise turn into a huge one.
Layer::Layer(int x0, int y0, int w, int h)
    : x0_(x0), y0_(y0), w_(std::max(0, w)), h_(std::max(0, h)), v_(static_cast<size_t>(w_) * h_, 0.0f) {}

Layer Layer::blurred(float radius) const {
    if (empty()) return *this;
    // r is the half width of one box pass and at least 1, so even a radius of 0 softens a little.
    // A radius of 5 gives r = 3, a window of 7 cells.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    // Each of the three passes spreads coverage by r cells, so a margin of 3r on each side holds
    // all of it at full size.
    const int pad = 3 * r;
    Layer out(x0_ - pad, y0_ - pad, w_ + 2 * pad, h_ + 2 * pad);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.cell(x + pad, y + pad) = cell(x, y);
    std::vector<float> line, copy, sums;
    if (r < 4) {
        for (int pass = 0; pass < 3; ++pass) {
            boxRows(out.v_, line, out.w_, out.h_, r);
            boxColumns(out.v_, copy, sums, out.w_, out.h_, r);
        }
        return out;
    }
    // Wide blurs keep no fine detail: done at half size, a quarter of the work, and scaled back up.
    const int hw = (out.w_ + 1) / 2, hh = (out.h_ + 1) / 2;
    // The half size is rounded up so that an odd last row or column still has a cell: a width of
    // 25 gives 13, and x = 24 lands in cell 12. Each cell gathers a quarter of up to four pixels,
    // with absent ones counting as 0.
    std::vector<float> half(static_cast<size_t>(hw) * static_cast<size_t>(hh), 0.0f);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) half[static_cast<size_t>(y / 2) * static_cast<size_t>(hw) + static_cast<size_t>(x / 2)] += out.cell(x, y) * 0.25f;
    // The half width shrinks with the picture, rounded up: r = 5 becomes 3 half-size cells.
    const int r2 = (r + 1) / 2;
    for (int pass = 0; pass < 3; ++pass) {
        boxRows(half, line, hw, hh, r2);
        boxColumns(half, copy, sums, hw, hh, r2);
    }
    auto at = [&](int x, int y) {
        // Interpolation at the borders asks for cells one step outside the half-size picture, so
        // the index is held to the nearest edge cell.
        x = std::clamp(x, 0, hw - 1);
        y = std::clamp(y, 0, hh - 1);
        return half[static_cast<size_t>(y) * static_cast<size_t>(hw) + static_cast<size_t>(x)];
    };
    for (int y = 0; y < out.h_; ++y) {
        // Maps pixel centre to pixel centre, which keeps the blur from drifting. Pixel 0 maps to
        // −0.25, so floor gives cell −1 and a fraction of 0.75; a plain cast would give cell 0 and
        // a negative fraction.
        const float fy = (static_cast<float>(y) + 0.5f) * 0.5f - 0.5f;
        const int iy = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(iy);
        for (int x = 0; x < out.w_; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) * 0.5f - 0.5f;
            const int ix = static_cast<int>(std::floor(fx));
            const float tx = fx - static_cast<float>(ix);
            const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
            const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
            out.cell(x, y) = top + (bottom - top) * ty;
        }
    }
    return out;
}

// Moves only the box; the cells are copied untouched, so nothing is resampled.
Layer Layer::shifted(int dx, int dy) const {
    Layer out = *this;
    out.x0_ += dx;
    out.y0_ += dy;
    return out;
}

Layer Layer::scaled(float factor) const {
    Layer out = *this;
    for (float& v : out.v_) v = clamp01(v * factor);
    return out;
}

Layer Layer::ramped(float from, float to) const {
    Layer out = *this;
    // The smallest span avoids a division by zero when from and to are equal, and makes the curve
    // a nearly hard step at from. With from 0.2 and to 0.6, a value of 0.3 gives t = 0.25 and a
    // result of about 0.156.
    const float span = std::max(to - from, 1e-4f);
    for (float& v : out.v_) {
        const float t = clamp01((v - from) / span);
        v = t * t * (3 - 2 * t);
    }
    return out;
}

Layer rasterize(const Path& path, int canvasWidth, int canvasHeight) {
    // A path without points leaves these bounds inverted, and the size test below then returns an
    // empty layer.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Path::Contour& c : path.contours())
        for (const Vec2& p : c.points) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    // Rows are cut to the canvas; columns are not (a shape may reach past its sides), so that every
    // edge stays inside the accumulation rows.
    const int x0 = static_cast<int>(std::floor(minX)) - 1;
    // With one spare column on the left and two on the right, edges lie inside the accumulation
    // rows, and the clamps further down only have to catch rounding.
    const int x1 = static_cast<int>(std::ceil(maxX)) + 2;
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(canvasHeight, static_cast<int>(std::ceil(maxY)));
    if (x1 <= x0 || y1 <= y0 || maxX < 0 || minX > static_cast<float>(canvasWidth)) return {};
    const int w = x1 - x0, h = y1 - y0;
    // Signed area accumulation: each edge adds, per pixel it crosses, the area to its right within
    // the pixel row and the rest to the next pixel; a running sum along the row then gives the
    // winding-weighted coverage. Every contour is counted with the same orientation, so overlapping
    // pieces add up (and are clamped) instead of cancelling.
    std::vector<float> acc(static_cast<size_t>(w + 2) * static_cast<size_t>(h), 0.0f);
    // Two extra slots per row take the spill of an edge clamped to w, which writes to slots w and
    // w + 1.
    const size_t stride = static_cast<size_t>(w + 2);
    for (const Path::Contour& c : path.contours()) {
        const auto& pts = c.points;
        const size_t n = pts.size();
        if (n < 3) continue;
        // Twice the signed area of the contour; only its sign is used.
        float area = 0;
        for (size_t i = 0; i < n; ++i) {
            const Vec2& p = pts[i];
            const Vec2& q = pts[(i + 1) % n];
            area += p.x * q.y - q.x * p.y;
        }
        const float orientation = area < 0 ? -1.0f : 1.0f;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a{pts[i].x - static_cast<float>(x0), pts[i].y - static_cast<float>(y0)};
            Vec2 b{pts[(i + 1) % n].x - static_cast<float>(x0), pts[(i + 1) % n].y - static_cast<float>(y0)};
            // A level edge spans no height and adds no coverage; skipping it also keeps the
            // slope's division from being by zero.
            if (a.y == b.y) continue;
            float dir = orientation;
            // Edges are walked downwards. dir remembers which way the edge really ran, so a left
            // and a right side cancel beyond the shape.
            if (a.y > b.y) {
                std::swap(a, b);
                dir = -dir;
            }
            const float dxdy = (b.x - a.x) / (b.y - a.y);
            const float top = std::max(a.y, 0.0f);
            const float bottom = std::min(b.y, static_cast<float>(h));
            if (bottom <= top) continue;
            // When the edge starts above the first row, x is moved along the slope to where the
            // edge enters.
            float x = a.x + (top - a.y) * dxdy;
            for (int row = static_cast<int>(top); static_cast<float>(row) < bottom && row < h; ++row) {
                const float rowTop = std::max(static_cast<float>(row), top);
                const float rowBottom = std::min(static_cast<float>(row + 1), bottom);
                const float dy = rowBottom - rowTop;
                if (dy <= 0) continue;
                const float xnext = x + dxdy * dy;
                // The signed height of this piece of edge, which is the total it adds to the row.
                // An edge from y = 0.25 to 1.5 gives 0.75 in row 0 and 0.5 in row 1.
                const float d = dy * dir;
                float* line = &acc[static_cast<size_t>(row) * stride];
                const float xa = std::clamp(std::min(x, xnext), 0.0f, static_cast<float>(w));
                const float xb = std::clamp(std::max(x, xnext), 0.0f, static_cast<float>(w));
                const float xaFloor = std::floor(xa);
                const int ia = static_cast<int>(xaFloor);
                const float xbCeil = std::ceil(xb);
                const int ib = static_cast<int>(xbCeil);
                // The piece stays within one pixel column, so its mean x decides the split. A
                // full-height upright edge at x = 3.25 adds 0.75 to slot 3 and 0.25 to slot 4, and
                // the running sum reads 0.75, then 1.
                if (ib <= ia + 1) {
                    const float mid = 0.5f * (xa + xb) - xaFloor;
                    line[ia] += d - d * mid;
                    line[ia + 1] += d * mid;
                } else {
                    // The piece crosses several columns: a0 is the area in the first, am the part
                    // left for the slot after the last. From x = 1 to 3 over a full row both are
                    // 0.25, the slots get 0.25, 0.5 and 0.25, and the sums run 0.25, 0.75, 1.
                    const float span = 1.0f / (xb - xa);
                    const float fa = xa - xaFloor;
                    const float a0 = 0.5f * span * (1 - fa) * (1 - fa);
                    const float fb = xb - xbCeil + 1;
                    const float am = 0.5f * span * fb * fb;
                    line[ia] += d * a0;
                    if (ib == ia + 2) {
                        line[ia + 1] += d * (1 - a0 - am);
                    } else {
                        // a1 is the running coverage at the second column and a2 at the last but
                        // one; between them it grows by span per column. From x = 1 to 5 the sums
                        // are 0.125, 0.375, 0.625, 0.875 and 1.
                        const float a1 = span * (1.5f - fa);
                        line[ia + 1] += d * (a1 - a0);
                        for (int xi = ia + 2; xi < ib - 1; ++xi) line[xi] += d * span;
                        const float a2 = a1 + static_cast<float>(ib - ia - 3) * span;
                        line[ib - 1] += d * (1 - a2 - am);
                    }
                    line[ib] += d * am;
                }
                x = xnext;
            }
        }
    }
    Layer out(x0, y0, w, h);
    for (int y = 0; y < h; ++y) {
        float sum = 0;
        const float* line = &acc[static_cast<size_t>(y) * stride];
        for (int x = 0; x < w; ++x) {
            sum += line[x];
            // Inside a simple contour the sum is −1, since its left side runs up and its right
            // side down once oriented, hence abs. Two overlapping contours reach −2 and are cut to
            // 1.
            out.cell(x, y) = std::min(1.0f, std::abs(sum));
        }
    }
    return out;
}

Layer intersect(const Layer& a, const Layer& b) {
    const int x0 = std::max(a.left(), b.left());
    const int y0 = std::max(a.top(), b.top());
    const int x1 = std::min(a.left() + a.width(), b.left() + b.width());
    const int y1 = std::min(a.top() + a.height(), b.top() + b.height());
    // Boxes that only touch share no pixel and give an empty layer.
    if (x1 <= x0 || y1 <= y0) return {};
    Layer out(x0, y0, x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.cell(x - x0, y - y0) = a.at(x, y) * b.at(x, y);
    return out;
}

Layer unite(const Layer& a, const Layer& b) {
    // Besides saving work, these returns keep an empty layer's box, by default at 0, 0, from
    // stretching the result towards the canvas origin.
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.left(), b.left());
    const int y0 = std::min(a.top(), b.top());
    const int x1 = std::max(a.left() + a.width(), b.left() + b.width());
    const int y1 = std::max(a.top() + a.height(), b.top() + b.height());
    Layer out(x0, y0, x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.cell(x - x0, y - y0) = std::max(a.at(x, y), b.at(x, y));
    return out;
}

Layer subtract(const Layer& a, const Layer& b) {
    Layer out = a;
    // Where b's box does not reach, at() gives 0 and a's coverage is kept in full.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) out.cell(x, y) *= 1.0f - b.at(x + a.left(), y + a.top());
    return out;
}

Layer innerEdge(const Layer& a, float radius, float gain) {
    // The blurred box is larger and starts further up and left, so soft is read by canvas
    // coordinates and not by cell. Near a straight outline soft is about 0.5, which a gain of 2
    // raises to full strength; where soft is 0.9 only 0.2 remains.
    const Layer soft = a.blurred(radius);
    Layer out = a;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            out.cell(x, y) = a.cell(x, y) * clamp01((1.0f - soft.at(x + a.left(), y + a.top())) * gain);
    return out;
}

void paintLayer(Canvas& canvas, const Layer& layer, Rgba colour, float opacity, Blend blend) {
    paintBlended(canvas, layer, opacity, blend, [&](int, int) { return colour; });
}

void paintLayer(Canvas& canvas, const Layer& layer, const Paint& paint, float opacity, Blend blend) {
    // A Paint is sampled at the pixel's centre, hence the added halves.
    paintBlended(canvas, layer, opacity, blend,
                 [&](int x, int y) { return paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f); });
}

float hashNoise(int x, int y, uint32_t seed) {
    // y and seed are mixed before x joins in, so the two coordinates play different parts and (3,
    // 5) is not tied to (5, 3). Unsigned arithmetic wraps, which makes negative coordinates valid
    // too.
    const uint32_t h = mixBits(static_cast<uint32_t>(x) * 0x9E3779B1U ^ mixBits(static_cast<uint32_t>(y) + seed * 0x85EBCA77U));
    // A float holds 24 bits exactly; dividing by the largest such value makes both 0 and 1
    // reachable.
    return static_cast<float>(h & 0xFFFFFF) / 16777215.0f;
}

float valueNoise(float x, float y, uint32_t seed) {
    // floor, unlike a cast, keeps the cells evenly spaced below zero: −0.25 lies in cell −1 at
    // 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Easing the fractions makes the slope zero at the lattice points, which hides creases between
    // cells.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = hashNoise(ix, iy, seed), b = hashNoise(ix + 1, iy, seed);
    const float c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// Needs at least one octave, since the sum is divided by the total weight. Three octaves weigh 1,
// 0.5 and 0.25, so the divisor is 1.75 and the result stays within 0..1.
float fractalNoise(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += valueNoise(x, y, seed + static_cast<uint32_t>(o) * 101U) * weight;
        total += weight;
        weight *= 0.5f;
        x *= 2.03f;
        y *= 2.03f;
    }
    return sum / total;
}

Layer noiseLayer(int x0, int y0, int w, int h, float scale, float threshold, float gain, uint32_t seed, int octaves) {
    Layer out(x0, y0, w, h);
    const float inv = 1.0f / std::max(scale, 1e-3f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Noise is taken at canvas positions, so layers with the same seed and settings
            // continue each other's pattern wherever their boxes lie. At a scale of 1 or less
            // every pixel has its own hash and octaves is ignored.
            const float n = scale <= 1.0f ? hashNoise(x + x0, y + y0, seed)
                                          : fractalNoise(static_cast<float>(x + x0) * inv, static_cast<float>(y + y0) * inv,
                                                         octaves, seed);
            // A threshold of 0.6 with a gain of 5 turns noise of 0.7 into 0.5 and clears
            // everything up to 0.6.
            out.cell(x, y) = clamp01((n - threshold) * gain);
        }
    return out;
}

Canvas halved(const Canvas& src) {
    // An odd last row or column is dropped: a width of 5 gives 2.
    Canvas out(src.width() / 2, src.height() / 2);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const Rgba a = src.at(2 * x, 2 * y), b = src.at(2 * x + 1, 2 * y);
            const Rgba c = src.at(2 * x, 2 * y + 1), d = src.at(2 * x + 1, 2 * y + 1);
            out.at(x, y) = {(a.r + b.r + c.r + d.r) / 4, (a.g + b.g + c.g + d.g) / 4, (a.b + b.b + c.b + d.b) / 4,
                            (a.a + b.a + c.a + d.a) / 4};
        }
    return out;
}

}  // namespace artgen
