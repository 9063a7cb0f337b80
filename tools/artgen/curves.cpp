/*
 * Turns short lists of points into smooth outlines and strokes. segmentsOf converts the points
 * into cubic pieces, which go either straight into a Path as cubic curves or through evaluate into
 * a dense row of samples. ribbon moves those samples sideways along the local normal and joins
 * both sides into one closed polygon, and taperedStroke is a ribbon with a ready-made width curve.
 * lineStroke does the same offsetting on contours that are already flattened. The functions share
 * no state, and input with too few points gives an empty path or comes back unchanged.
 */
#include "curves.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

struct Segment {
    Vec2 p0, c1, c2, p1;
};

// The cubic pieces of the Catmull-Rom spline through the points; a closed spline wraps around, an open
// one repeats its end points.
std::vector<Segment> segmentsOf(const std::vector<Vec2>& p, bool closed, float tension) {
    std::vector<Segment> out;
    const int n = static_cast<int>(p.size());
    if (n < 2) return out;
    auto at = [&](int i) {
        // The second modulo handles negative indices, because % keeps the sign in C++: with n = 5,
        // i = -1 gives -1, then 4, the last point.
        if (closed) return p[static_cast<size_t>(((i % n) + n) % n)];
        return p[static_cast<size_t>(std::clamp(i, 0, n - 1))];
    };
    const int count = closed ? n : n - 1;
    // At tension 1 a handle is a sixth of the distance between the two neighbours. For x values 0,
    // 6, 12 the handle leaving 6 lies at 6 + 12 / 6 = 8, a third of the way to 12. Tension 0 puts
    // the handles on the end points and gives straight lines.
    const float k = tension / 6.0f;
    for (int i = 0; i < count; ++i) {
        const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        out.push_back({b, {b.x + (c.x - a.x) * k, b.y + (c.y - a.y) * k}, {c.x - (d.x - b.x) * k, c.y - (d.y - b.y) * k}, c});
    }
    return out;
}

Vec2 evaluate(const Segment& s, float t) {
    const float u = 1 - t;
    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * s.p0.x + w1 * s.c1.x + w2 * s.c2.x + w3 * s.p1.x, w0 * s.p0.y + w1 * s.c1.y + w2 * s.c2.y + w3 * s.p1.y};
}

// Length of the control polygon, which is never shorter than the curve itself, so a sample count
// derived from it errs towards too many.
float roughLength(const Segment& s) {
    return std::hypot(s.c1.x - s.p0.x, s.c1.y - s.p0.y) + std::hypot(s.c2.x - s.c1.x, s.c2.y - s.c1.y) +
           std::hypot(s.p1.x - s.c2.x, s.p1.y - s.c2.y);
}

}  // namespace

Path smoothShape(const std::vector<Vec2>& points, float tension) {
    Path p;
    const auto segs = segmentsOf(points, true, tension);
    if (segs.empty()) return p;
    p.moveTo(segs[0].p0.x, segs[0].p0.y);
    for (const Segment& s : segs) p.cubicTo(s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p1.x, s.p1.y);
    return p.close();
}

Path smoothLine(const std::vector<Vec2>& points, float tension) {
    Path p;
    const auto segs = segmentsOf(points, false, tension);
    if (segs.empty()) return p;
    p.moveTo(segs[0].p0.x, segs[0].p0.y);
    for (const Segment& s : segs) p.cubicTo(s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p1.x, s.p1.y);
    return p;
}

std::vector<Vec2> sampleSmooth(const std::vector<Vec2>& points, float step, float tension) {
    std::vector<Vec2> out;
    const auto segs = segmentsOf(points, false, tension);
    // Fewer than two points come back as they are; ribbon relies on its own size check after this
    // call.
    if (segs.empty()) return points;
    out.push_back(segs[0].p0);
    for (const Segment& s : segs) {
        // A piece of rough length 3 with step 0.75 gets 4 samples. The spacing is even in t, not
        // in length, so step is approximate.
        const int n = std::clamp(static_cast<int>(std::ceil(roughLength(s) / step)), 2, 400);
        // Starts at 1 because t = 0 is the end of the previous piece; a repeated point would upset
        // the normals computed from neighbours.
        for (int i = 1; i <= n; ++i) out.push_back(evaluate(s, static_cast<float>(i) / static_cast<float>(n)));
    }
    return out;
}

Path ribbon(const std::vector<Vec2>& spine, const std::function<float(float)>& halfWidth) {
    const std::vector<Vec2> pts = sampleSmooth(spine, 0.6f);
    Path p;
    const size_t n = pts.size();
    if (n < 2) return p;
    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    // The floor avoids a division by zero when all samples coincide.
    const float total = std::max(along.back(), 1e-4f);
    std::vector<Vec2> left, right;
    left.reserve(n);
    right.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // The direction at a sample runs from its previous to its next neighbour; at the two ends
        // the sample itself stands in for the absent one.
        const Vec2 a = pts[i == 0 ? 0 : i - 1];
        const Vec2 b = pts[i + 1 < n ? i + 1 : n - 1];
        // With coinciding neighbours the normal becomes zero and both sides fall onto the spine
        // instead of turning into NaN.
        const float len = std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-5f);
        const Vec2 normal{-(b.y - a.y) / len, (b.x - a.x) / len};
        const float w = halfWidth(along[i] / total);
        left.push_back({pts[i].x + normal.x * w, pts[i].y + normal.y * w});
        right.push_back({pts[i].x - normal.x * w, pts[i].y - normal.y * w});
    }
    std::vector<Vec2> loop = left;
    // The right side is added backwards so that the loop goes out on one side and returns on the
    // other; in forward order the outline would cross itself.
    loop.insert(loop.end(), right.rbegin(), right.rend());
    return p.polygon(loop);
}

Path taperedStroke(const std::vector<Vec2>& spine, float w0, float wMid, float w1) {
    return ribbon(spine, [=](float t) {
        // A smooth swell: the sine-shaped bump through the middle, blended between the end widths.
        const float ends = w0 + (w1 - w0) * t;
        const float bump = std::sin(t * 3.14159265f);
        // At t = 0.5 the sine is 1 and ends is the mean of w0 and w1, so the result is wMid: for
        // 1, 4, 3 it is 2 + (4 - 2) = 4. At both ends the sine is practically 0.
        return ends + (wMid - (w0 + w1) / 2) * bump;
    });
}

Path lineStroke(const Path& path, float width) {
    Path out;
    const float r = width / 2;
    for (const Path::Contour& c : path.contours()) {
        const auto& p = c.points;
        const size_t n = p.size();
        if (n < 2) continue;
        std::vector<Vec2> left(n), right(n);
        for (size_t i = 0; i < n; ++i) {
            // A closed contour wraps around, so its first point gets a normal like the others; an
            // open one ends square to its first and last segment.
            const Vec2 a = c.closed ? p[(i + n - 1) % n] : p[i == 0 ? 0 : i - 1];
            const Vec2 b = c.closed ? p[(i + 1) % n] : p[i + 1 < n ? i + 1 : n - 1];
            const float len = std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-5f);
            const Vec2 normal{-(b.y - a.y) / len * r, (b.x - a.x) / len * r};
            left[i] = {p[i].x + normal.x, p[i].y + normal.y};
            right[i] = {p[i].x - normal.x, p[i].y - normal.y};
        }
        std::vector<Vec2> loop = left;
        if (c.closed) {
            // One contour around the ring: out along one side, across, back along the other.
            loop.push_back(left[0]);
            loop.push_back(right[0]);
            // The edge between left[0] and right[0] is walked once each way and cancels out, and
            // the second side runs against the first, so the winding inside the ring is zero.
            for (size_t i = n; i-- > 1;) loop.push_back(right[i]);
            loop.push_back(right[0]);
        } else {
            loop.insert(loop.end(), right.rbegin(), right.rend());
        }
        out.polygon(loop);
    }
    return out;
}

std::vector<Vec2> mirrorLoop(const std::vector<Vec2>& rightHalf, float axis) {
    std::vector<Vec2> loop = rightHalf;
    if (rightHalf.size() < 3) return loop;
    // Skips the first and last point, which lie on the axis and would appear twice. The size check
    // above also keeps size() - 2 from wrapping around.
    for (size_t i = rightHalf.size() - 2; i >= 1; --i) loop.push_back({2 * axis - rightHalf[i].x, rightHalf[i].y});
    return loop;
}

// The order of the points is kept, so the direction of a loop is reversed by the mirroring.
std::vector<Vec2> mirrored(const std::vector<Vec2>& points, float axis) {
    std::vector<Vec2> out = points;
    for (Vec2& p : out) p.x = 2 * axis - p.x;
    return out;
}

}  // namespace artgen
