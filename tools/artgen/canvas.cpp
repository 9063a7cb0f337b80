/*
 * Turns vector shapes into antialiased pixels. Path calls flatten curves into contours of straight
 * segments, fillMask scan-converts those into a Mask of coverage, and Canvas::fill asks a Paint
 * for the colour at each covered pixel's centre and passes it to blend. Strokes take the same
 * route once strokeOutline has made polygons of them, and a shadow is a moved, blurred mask filled
 * with one colour. Masks can be combined or blurred between rasterising and filling.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Vertical coverage moves in steps of 1/16; horizontal coverage is computed exactly.
constexpr int kSubScanlines = 16;

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Segments for a curve or arc of about this length: short enough that the polygon stays within a
// small fraction of a pixel of the true curve at the sizes we draw.
int segmentsFor(float length) { return std::clamp(static_cast<int>(std::ceil(length / 0.35f)), 4, 512); }

// Shoelace formula. The square (0,0), (1,0), (1,1), (0,1) gives +1, so positive means clockwise on
// screen, where y points down.
float signedArea(const std::vector<Vec2>& pts) {
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2& p = pts[i];
        const Vec2& q = pts[(i + 1) % pts.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area * 0.5f;
}

// Adds a closed polygon with a fixed orientation, so overlapping pieces unite under non-zero.
void addOriented(Path& out, std::vector<Vec2> pts) {
    if (pts.size() < 3) return;
    // Pieces wound in opposite directions would sum to winding 0 where they overlap and leave a
    // hole.
    if (signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    out.polygon(pts);
}

std::vector<Vec2> disc(Vec2 c, float r) {
    const int n = std::max(8, segmentsFor(2 * kPi * r));
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(n));
    // Stops short of the full turn: the polygon closes itself, so the first point is not repeated.
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// Stops must be in ascending order of position. Outside their range the nearest end colour holds;
// an empty list gives transparent.
Rgba evaluateStops(const std::vector<GradientStop>& stops, float t) {
    if (stops.empty()) return {};
    if (t <= stops.front().at) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            // Earlier tests have ruled out t at or below the previous stop, so u runs from just
            // above 0 to 1. Two stops at one position make a hard edge.
            const float u = span > 0 ? (t - stops[i - 1].at) / span : 1.0f;
            return mix(stops[i - 1].color, stops[i].color, u);
        }
    }
    return stops.back().color;
}

}  // namespace

Rgba mix(Rgba from, Rgba to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
Rgba lighten(Rgba c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }
Rgba darken(Rgba c, float t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a}; }
Rgba withAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// ---- Affine ----

Affine Affine::translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
Affine Affine::scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
Affine Affine::rotate(float degrees) {
    const float r = degrees * kPi / 180.0f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}
// Matrix product with n applied last. scale(2, 2).then(translate(10, 0)) takes x = 1 to 12; the
// opposite order takes it to 22.
Affine Affine::then(const Affine& n) const {
    return {n.a * a + n.c * b,     n.b * a + n.d * b,     n.a * c + n.c * d,
            n.b * c + n.d * d,     n.a * e + n.c * f + n.e, n.b * e + n.d * f + n.f};
}
Vec2 Affine::apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

// ---- Path ----

Path::Contour& Path::current() {
    // Drawing after close() starts a fresh contour instead of extending the finished one. The
    // reference is valid only until contours_ grows.
    if (contours_.empty() || contours_.back().closed) contours_.push_back({});
    return contours_.back();
}

Path& Path::moveTo(float x, float y) {
    contours_.push_back({});
    contours_.back().points.push_back({x, y});
    return *this;
}

Path& Path::lineTo(float x, float y) {
    current().points.push_back({x, y});
    return *this;
}

Path& Path::quadTo(float cx, float cy, float x, float y) {
    Contour& c = current();
    // With no current point the control point serves as the start.
    const Vec2 p0 = c.points.empty() ? Vec2{cx, cy} : c.points.back();
    // The control polygon is never shorter than the curve, so the segment count errs on the fine
    // side.
    const float len = std::hypot(cx - p0.x, cy - p0.y) + std::hypot(x - cx, y - cy);
    const int n = segmentsFor(len);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float u = 1 - t;
        c.points.push_back({u * u * p0.x + 2 * u * t * cx + t * t * x, u * u * p0.y + 2 * u * t * cy + t * t * y});
    }
    return *this;
}

Path& Path::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    Contour& c = current();
    const Vec2 p0 = c.points.empty() ? Vec2{c1x, c1y} : c.points.back();
    const float len = std::hypot(c1x - p0.x, c1y - p0.y) + std::hypot(c2x - c1x, c2y - c1y) +
                      std::hypot(x - c2x, y - c2y);
    const int n = segmentsFor(len);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float u = 1 - t;
        // Bernstein weights; they sum to 1, and at t = 1 only w3 is left, so the curve ends on (x,
        // y).
        const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        c.points.push_back({w0 * p0.x + w1 * c1x + w2 * c2x + w3 * x, w0 * p0.y + w1 * c1y + w2 * c2y + w3 * y});
    }
    return *this;
}

Path& Path::arcTo(float cx, float cy, float rx, float ry, float a0, float a1) {
    Contour& c = current();
    const float sweep = (a1 - a0) * kPi / 180.0f;
    // The larger radius bounds the arc's length. A negative sweep (a1 below a0) runs the other way
    // round.
    const int n = segmentsFor(std::fabs(sweep) * std::max(rx, ry));
    // Both end points are added, so a straight line joins the contour's previous point to the
    // arc's start.
    for (int i = 0; i <= n; ++i) {
        const float a = a0 * kPi / 180.0f + sweep * static_cast<float>(i) / static_cast<float>(n);
        c.points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return *this;
}

Path& Path::close() {
    // Only sets a flag. fillMask joins the ends of open contours too; the flag matters to
    // strokeOutline and to current().
    if (!contours_.empty()) contours_.back().closed = true;
    return *this;
}

Path& Path::rect(float x, float y, float w, float h) { return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}); }

Path& Path::roundedRect(float x, float y, float w, float h, float radius) {
    // Limits the corners to half the shorter side: a 10 x 4 rectangle with radius 5 gets r = 2.
    const float r = std::min({radius, w / 2, h / 2});
    if (r <= 0) return rect(x, y, w, h);
    // A new contour keeps the first arc from joining an open one. The straight sides come from
    // arcTo linking each arc to the one before.
    contours_.push_back({});
    arcTo(x + w - r, y + r, r, r, -90, 0);
    arcTo(x + w - r, y + h - r, r, r, 0, 90);
    arcTo(x + r, y + h - r, r, r, 90, 180);
    arcTo(x + r, y + r, r, r, 180, 270);
    return close();
}

Path& Path::ellipse(float cx, float cy, float rx, float ry) {
    contours_.push_back({});
    const int n = std::max(8, segmentsFor(2 * kPi * std::max(rx, ry)));
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        contours_.back().points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return close();
}

Path& Path::polygon(const std::vector<Vec2>& points) {
    contours_.push_back({points, true});
    return *this;
}

Path& Path::append(const Path& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

Path Path::transformed(const Affine& t) const {
    // Moves points that are already flattened, so enlarging stretches the facets as well: at scale
    // 4 a 0.35 pixel segment becomes 1.4 pixels. Build curves near their final size.
    Path out = *this;
    for (Contour& c : out.contours_)
        for (Vec2& p : c.points) p = t.apply(p);
    return out;
}

Path strokeOutline(const Path& path, float width) {
    Path out;
    const float r = width / 2;
    for (const Path::Contour& c : path.contours()) {
        const auto& p = c.points;
        if (p.empty()) continue;
        // A closed contour has one more segment, back to its first point. The empty check above
        // keeps the unsigned size() - 1 from wrapping; a single open point has no segments and
        // becomes a dot.
        const size_t segments = c.closed ? p.size() : p.size() - 1;
        for (size_t i = 0; i < segments; ++i) {
            const Vec2 a = p[i];
            const Vec2 b = p[(i + 1) % p.size()];
            const float len = std::hypot(b.x - a.x, b.y - a.y);
            // A segment this short has no usable direction and could divide by zero; the discs at
            // its ends still cover it.
            if (len < 1e-4f) continue;
            // The normal scaled to half the width. From (0,0) to (10,0) with width 4, n is (0,2)
            // and the quad spans y from -2 to 2.
            const Vec2 n{-(b.y - a.y) / len * r, (b.x - a.x) / len * r};
            addOriented(out, {{a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}});
        }
        // A disc on every point fills the wedges between segments and rounds the open ends.
        for (const Vec2& v : p) addOriented(out, disc(v, r));
    }
    return out;
}

// ---- Mask ----

Mask::Mask(int width, int height) : w_(width), h_(height), v_(static_cast<size_t>(width) * height, 0.0f) {}

// Reading 0 outside lets masks of different sizes be combined and lets blurred and shifted reach
// past the edges.
float Mask::sample(int x, int y) const { return (x < 0 || y < 0 || x >= w_ || y >= h_) ? 0.0f : at(x, y); }

// Keeps this mask's size; the maximum, unlike a sum, cannot push overlapping coverage above 1.
Mask& Mask::unite(const Mask& o) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) at(x, y) = std::max(at(x, y), o.sample(x, y));
    return *this;
}

Mask& Mask::subtract(const Mask& o) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) at(x, y) *= 1.0f - o.sample(x, y);
    return *this;
}

// Pixels beyond the other mask's edges are cleared, whereas subtract leaves them unchanged.
Mask& Mask::intersect(const Mask& o) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) at(x, y) *= o.sample(x, y);
    return *this;
}

Mask& Mask::scale(float factor) {
    for (float& v : v_) v = clamp01(v * factor);
    return *this;
}

Mask Mask::blurred(float radius) const {
    // Half width of the box: radius 8 gives 5, so 11 pixels are averaged. The minimum of 1 means
    // that even radius 0 blurs.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));  // 3 passes ≈ Gaussian σ
    Mask src = *this;
    Mask tmp(w_, h_);
    const float norm = 1.0f / static_cast<float>(2 * r + 1);
    for (int pass = 0; pass < 3; ++pass) {
        // Rows are averaged into tmp, then columns back into src. Two buffers are needed because
        // each sum reads neighbours that must not be overwritten yet.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k) s += src.sample(x + k, y);
                tmp.at(x, y) = s * norm;
            }
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k) s += tmp.sample(x, y + k);
                src.at(x, y) = s * norm;
            }
    }
    return src;
}

Mask Mask::shifted(int dx, int dy) const {
    Mask out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.at(x, y) = sample(x - dx, y - dy);
    return out;
}

Mask fillMask(const Path& path, int width, int height, FillRule rule) {
    Mask mask(width, height);
    struct Edge {
        float x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    float top = static_cast<float>(height), bottom = 0;
    for (const Path::Contour& c : path.contours()) {
        const auto& p = c.points;
        // The modulo adds the edge from the last point to the first, whether or not the contour
        // was closed.
        for (size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[i];
            Vec2 b = p[(i + 1) % p.size()];
            // A horizontal edge crosses no sample line, and its zero height would be a divisor
            // below.
            if (a.y == b.y) continue;
            // Edges are stored top to bottom; dir remembers the original direction for the winding
            // count.
            int dir = 1;
            if (a.y > b.y) {
                std::swap(a, b);
                dir = -1;
            }
            edges.push_back({a.x, a.y, b.x, b.y, dir});
            top = std::min(top, a.y);
            bottom = std::max(bottom, b.y);
        }
    }
    if (edges.empty()) return mask;
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });

    const int rowFirst = std::max(0, static_cast<int>(std::floor(top)));
    const int rowLast = std::min(height - 1, static_cast<int>(std::ceil(bottom)));
    // The extra slot takes the write at index width when a span ends exactly on the right border.
    std::vector<float> acc(static_cast<size_t>(width) + 1);
    struct Crossing {
        float x;
        int dir;
    };
    std::vector<Crossing> xs;
    const float weight = 1.0f / kSubScanlines;
    // Adds one sample line's share to each pixel it touches: a span from 2.25 to 4.5 gives pixel 2
    // 0.75, pixel 3 1 and pixel 4 0.5, each times 1/16.
    auto addSpan = [&](float xa, float xb) {
        xa = std::max(xa, 0.0f);
        xb = std::min(xb, static_cast<float>(width));
        if (xb <= xa) return;
        const int ia = static_cast<int>(xa);
        const int ib = static_cast<int>(xb);
        if (ia == ib) {
            acc[static_cast<size_t>(ia)] += (xb - xa) * weight;
            return;
        }
        acc[static_cast<size_t>(ia)] += (static_cast<float>(ia + 1) - xa) * weight;
        for (int i = ia + 1; i < ib; ++i) acc[static_cast<size_t>(i)] += weight;
        acc[static_cast<size_t>(ib)] += (xb - static_cast<float>(ib)) * weight;
    };

    for (int row = rowFirst; row <= rowLast; ++row) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (int s = 0; s < kSubScanlines; ++s) {
            // Sample lines lie at the centres of the sixteenths, the first at row + 1/32.
            const float sy = static_cast<float>(row) + (static_cast<float>(s) + 0.5f) / kSubScanlines;
            xs.clear();
            for (const Edge& e : edges) {
                // Edges are sorted by their top, so the rest start lower still. With the next test
                // an edge covers y0 <= sy < y1, so a vertex shared by two stacked edges counts
                // once.
                if (e.y0 > sy) break;
                if (sy >= e.y1) continue;
                xs.push_back({e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
            }
            std::sort(xs.begin(), xs.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                winding += xs[i].dir;
                // For two nested squares wound the same way the count runs 1, 2, 1: non-zero fills
                // everything, even-odd leaves the inner square empty.
                const bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                if (inside) addSpan(xs[i].x, xs[i + 1].x);
            }
        }
        for (int x = 0; x < width; ++x) mask.at(x, row) = clamp01(acc[static_cast<size_t>(x)]);
    }
    return mask;
}

// ---- Paints ----

Paint solid(Rgba c) {
    return [c](float, float) { return c; };
}

Paint linearGradient(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The floor avoids dividing by zero when both points coincide.
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) {
        // Projects the point onto the gradient's axis: from (0,0) to (10,0), the point (2.5, 7)
        // gives 25 / 100 = 0.25.
        const float t = clamp01(((x - from.x) * dx + (y - from.y) * dy) / len2);
        return evaluateStops(stops, t);
    };
}

Paint linearGradient(Vec2 from, Rgba fromColor, Vec2 to, Rgba toColor) {
    return linearGradient(from, to, {{0, fromColor}, {1, toColor}});
}

Paint radialGradient(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    return [=](float x, float y) {
        return evaluateStops(stops, clamp01(std::hypot(x - centre.x, y - centre.y) / std::max(radius, 1e-3f)));
    };
}

// ---- Canvas ----

Canvas::Canvas(int width, int height, Rgba fill) : w_(width), h_(height), px_(static_cast<size_t>(width) * height, fill) {}

void Canvas::blend(int x, int y, Rgba s) {
    // Points outside are ignored, so callers such as draw may run over the border.
    if (!contains(x, y) || s.a <= 0) return;
    Rgba& d = at(x, y);
    const float sa = clamp01(s.a);
    const float outA = sa + d.a * (1 - sa);
    if (outA <= 0) {
        d = {};
        return;
    }
    // Weighted by alpha, then divided by the resulting alpha because colours are stored straight:
    // half-opaque white over a transparent pixel stays white with alpha 0.5.
    const float dw = d.a * (1 - sa);
    d.r = (s.r * sa + d.r * dw) / outA;
    d.g = (s.g * sa + d.g * dw) / outA;
    d.b = (s.b * sa + d.b * dw) / outA;
    d.a = outA;
}

void Canvas::fill(const Mask& mask, const Paint& paint, float opacity) {
    // Mask and canvas share their top left corner; only the area common to both is painted.
    const int w = std::min(w_, mask.width());
    const int h = std::min(h_, mask.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float cov = mask.at(x, y) * opacity;
            if (cov <= 0) continue;
            Rgba c = paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            c.a *= cov;
            blend(x, y, c);
        }
}

// Uses the non-zero rule; for even-odd, build the mask with fillMask and fill that.
void Canvas::fill(const Path& path, const Paint& paint, float opacity) { fill(fillMask(path, w_, h_), paint, opacity); }

void Canvas::stroke(const Path& path, float width, const Paint& paint, float opacity) {
    // The overlapping pieces go through one mask, so a translucent stroke keeps an even tone at
    // its joins.
    fill(strokeOutline(path, width), paint, opacity);
}

void Canvas::shadow(const Path& path, Vec2 offset, float blur, Rgba color) {
    Mask m = fillMask(path.transformed(Affine::translate(offset.x, offset.y)), w_, h_);
    // The test is needed for a hard shadow, since blurred always spreads by at least one pixel.
    if (blur > 0) m = m.blurred(blur);
    fill(m, solid(color));
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba color) { fillRect(x, y, w, h, solid(color)); }

void Canvas::fillRect(int x, int y, int w, int h, const Paint& paint) {
    // The loops are clipped, but the paint still receives canvas coordinates, not ones relative to
    // the rectangle.
    for (int yy = std::max(0, y); yy < std::min(h_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(w_, x + w); ++xx)
            blend(xx, yy, paint(static_cast<float>(xx) + 0.5f, static_cast<float>(yy) + 0.5f));
}

void Canvas::draw(const Canvas& src, int dx, int dy, float opacity) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            Rgba c = src.at(x, y);
            c.a *= opacity;
            blend(dx + x, dy + y, c);
        }
}

void Canvas::copy(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (src.contains(sx + x, sy + y) && contains(dx + x, dy + y)) at(dx + x, dy + y) = src.at(sx + x, sy + y);
}

Canvas Canvas::crop(int x, int y, int w, int h) const {
    // Starts transparent, and parts of the rectangle outside this canvas remain so.
    Canvas out(w, h);
    out.copy(*this, x, y, w, h, 0, 0);
    return out;
}

Canvas Canvas::scaledNearest(int factor) const {
    Canvas out(w_ * factor, h_ * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.at(x, y) = at(x / factor, y / factor);
    return out;
}

void Canvas::addGrain(float amount, uint32_t seed) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            // Depends only on the pixel's index and the seed, so the same size and seed repeat the
            // same grain.
            const uint32_t hsh = mixBits(static_cast<uint32_t>(y * w_ + x) * 2654435761U ^ seed);
            // Maps the low 16 bits to -amount..+amount. One value serves all three channels, so
            // the grain shifts brightness, not tint.
            const float n = (static_cast<float>(hsh & 0xFFFF) / 65535.0f - 0.5f) * 2 * amount;
            Rgba& p = at(x, y);
            p.r = clamp01(p.r + n);
            p.g = clamp01(p.g + n);
            p.b = clamp01(p.b + n);
        }
}

}  // namespace artgen
