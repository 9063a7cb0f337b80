// The fighter seen from above: boots, trunks, back and shoulders, arms, head and gloves, each with a
// dark outline and lit from straight above (the highlight sits on the top of each form, so the light
// stays put however the game turns the sprite). One body description covers the standing poses and the
// fall: a tilt of 0 is upright, 1 lies flat on the back, face up.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/fight_sprites.h"
#include "pictures/sprites.h"

namespace artgen::sprites {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Body units to cell pixels on the standing sheet.
constexpr float kFigureScale = 1.12f;
// How far the shoulders of a standing figure sit behind the cell's centre, in body units.
constexpr float kShoulderBack = 9.0f;

Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
float length(Vec2 v) { return std::hypot(v.x, v.y); }
// Turned clockwise on screen by degrees (y points down).
Vec2 turned(Vec2 v, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}
float angleOf(Vec2 v) { return std::atan2(v.y, v.x) * 180.0f / kPi; }
Vec2 mirrored(Vec2 v) { return {-v.x, v.y}; }

// Curves are flattened into a few dozen straight pieces: at these sizes that stays within a few
// hundredths of a pixel of the true curve, and it keeps painting the sheets quick.
int piecesFor(float radius) { return std::clamp(static_cast<int>(radius * 3.2f), 16, 64); }

void arcPoints(std::vector<Vec2>& pts, Vec2 c, float r, float a0, float a1) {
    const int n = std::max(2, piecesFor(r) * static_cast<int>(std::ceil(std::fabs(a1 - a0))) / 360);
    for (int i = 0; i <= n; ++i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n)) * kPi / 180.0f;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
}

Path ellipseAt(Vec2 c, float rx, float ry, float degrees) {
    const int n = piecesFor(std::max(rx, ry));
    const float t = degrees * kPi / 180.0f;
    const float ct = std::cos(t), st = std::sin(t);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float x = rx * std::cos(a), y = ry * std::sin(a);
        pts.push_back({c.x + x * ct - y * st, c.y + x * st + y * ct});
    }
    Path p;
    return p.polygon(pts);
}

// A limb from a (radius ra) to b (radius rb): one contour, round at both ends.
Path capsule(Vec2 a, Vec2 b, float ra, float rb) {
    const Vec2 d = b - a;
    if (length(d) < 0.01f) return ellipseAt(a, std::max(ra, rb), std::max(ra, rb), 0);
    const float phi = angleOf(d);
    std::vector<Vec2> pts;
    arcPoints(pts, b, rb, phi - 90, phi + 90);
    arcPoints(pts, a, ra, phi + 90, phi + 270);
    Path p;
    return p.polygon(pts);
}

// Body coordinates to the cell, and the outline width in body units.
struct Pen {
    Canvas& c;
    Affine place;
    float ink = 1.15f;
    Path map(const Path& p) const { return p.transformed(place); }
    Vec2 at(Vec2 p) const { return place.apply(p); }
    float scale() const { return std::hypot(place.a, place.b); }
};

// Fills a path given in cell pixels, scanning only the box around it.
void fillBoxed(Canvas& c, const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Path::Contour& contour : path.contours())
        for (const Vec2& p : contour.points) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    const int bx = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int by = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int bw = std::min(c.width(), static_cast<int>(std::ceil(x1)) + 2) - bx;
    const int bh = std::min(c.height(), static_cast<int>(std::ceil(y1)) + 2) - by;
    if (bw <= 0 || bh <= 0) return;
    const Mask m = fillMask(path.transformed(Affine::translate(static_cast<float>(-bx), static_cast<float>(-by))), bw,
                            bh, rule);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            const float cov = m.at(x, y);
            if (cov <= 0) continue;
            Rgba col = paint(static_cast<float>(bx + x) + 0.5f, static_cast<float>(by + y) + 0.5f);
            col.a *= cov;
            c.blend(bx + x, by + y, col);
        }
}
void fillBoxed(Canvas& c, const Path& path, Rgba colour) { fillBoxed(c, path, solid(colour)); }

// A line along each contour of a path given in body units, width in cell pixels: a ribbon of a few
// straight pieces with round ends (a closed contour gives a ring).
void drawLine(Pen& pen, const Path& path, float width, Rgba colour) {
    const float h = width / 2;
    Path out;
    bool ring = false;
    for (const Path::Contour& contour : path.contours()) {
        const auto& src = contour.points;
        if (src.size() < 2) continue;
        std::vector<Vec2> pts;
        const size_t step = std::max<size_t>(1, src.size() / (contour.closed ? 40 : 10));
        for (size_t i = 0; i < src.size(); i += step) pts.push_back(pen.at(src[i]));
        if (!contour.closed && (src.size() - 1) % step != 0) pts.push_back(pen.at(src.back()));
        const size_t n = pts.size();
        std::vector<Vec2> normals(n);
        for (size_t i = 0; i < n; ++i) {
            const bool wrap = contour.closed;
            const Vec2 prev = i > 0 ? pts[i - 1] : (wrap ? pts[n - 1] : pts[i]);
            const Vec2 next = i + 1 < n ? pts[i + 1] : (wrap ? pts[0] : pts[i]);
            Vec2 d = next - prev;
            const float len = std::max(length(d), 1e-4f);
            normals[i] = {-d.y / len, d.x / len};
        }
        std::vector<Vec2> left, right;
        for (size_t i = 0; i < n; ++i) {
            left.push_back(pts[i] + normals[i] * h);
            right.push_back(pts[i] - normals[i] * h);
        }
        if (contour.closed) {
            ring = true;
            out.polygon(left);
            out.polygon(right);
            continue;
        }
        std::vector<Vec2> poly = left;
        const float endAngle = angleOf(normals[n - 1]);
        for (int k = 1; k < 6; ++k) {
            const float a = (endAngle - 30.0f * static_cast<float>(k)) * kPi / 180.0f;
            poly.push_back(pts[n - 1] + Vec2{std::cos(a), std::sin(a)} * h);
        }
        for (size_t i = n; i-- > 0;) poly.push_back(right[i]);
        const float startAngle = angleOf(normals[0] * -1.0f);
        for (int k = 1; k < 6; ++k) {
            const float a = (startAngle - 30.0f * static_cast<float>(k)) * kPi / 180.0f;
            poly.push_back(pts[0] + Vec2{std::cos(a), std::sin(a)} * h);
        }
        out.polygon(poly);
    }
    fillBoxed(pen.c, out, solid(colour), ring ? FillRule::EvenOdd : FillRule::NonZero);
}

// A shape given by a function of how much it is grown, so its outline is the same shape grown.
template <typename Shape>
void outlined(Pen& pen, const Shape& shape, const Paint& paint, Rgba ink) {
    fillBoxed(pen.c, pen.map(shape(pen.ink)), ink);
    fillBoxed(pen.c, pen.map(shape(0.0f)), paint);
}

// Lit from above: bright on the top of the form, darker toward its edge.
Paint dome(const Pen& pen, Vec2 centre, float radius, Rgba base, Rgba shade, Rgba light) {
    return radialGradient(pen.at(centre), radius * pen.scale(), {{0, light}, {0.45f, base}, {1, shade}});
}
// Across a limb: bright along its ridge.
Paint ridge(const Pen& pen, Vec2 a, Vec2 b, float r, Rgba base, Rgba shade, Rgba light) {
    const Vec2 d = b - a;
    const float len = std::max(length(d), 0.01f);
    const Vec2 n{-d.y / len * r, d.x / len * r};
    const Vec2 m = (a + b) * 0.5f;
    return linearGradient(pen.at(m - n), pen.at(m + n), {{0, shade}, {0.42f, light}, {0.62f, base}, {1, shade}});
}

const Look kLooks[] = {
    // Red corner: fair skin, dark brown hair, red gloves and trunks, black boots.
    {hex(0xeab48c), hex(0xa86c48), hex(0xffdcc0), hex(0x6a4020), hex(0xe0242e), hex(0x6e0a10), hex(0xff8a80),
     hex(0xf2f0ea), hex(0xd01e28), hex(0x6a0a10), hex(0xffffff), hex(0x202024), hex(0x08080a), hex(0xe8e8e8),
     hex(0x1e0c08)},
    // Blue corner: dark skin, shaved head, blue gloves and trunks, white boots.
    {hex(0x8c5530), hex(0x4a2812), hex(0xc88c60), hex(0x000000, 0), hex(0x2a62e8), hex(0x0c2270),
     hex(0x94b8ff), hex(0xf2f0ea), hex(0x1c4cd0), hex(0x0a1c60), hex(0xffd040), hex(0xf0f0f4), hex(0x9098a8),
     hex(0x2a62e8), hex(0x0e0804)},
    // Neutral: greys.
    {hex(0xc09070), hex(0x80583c), hex(0xe8c4a8), hex(0x404040), hex(0x8a8c94), hex(0x3a3c44), hex(0xd0d2da),
     hex(0xe0e0e0), hex(0x70727a), hex(0x30323a), hex(0xd0d0d0), hex(0x303034), hex(0x101014), hex(0xb0b0b0),
     hex(0x141414)},
};

// Where everything is, in body units. Lead is the fighter's left (+x), rear his right.
struct Body {
    float tilt = 0;        // 0 upright .. 1 lying on the back
    Vec2 head{0, 5};
    float headR = 10.5f;
    Vec2 shoulderLead{19, 1.5f}, shoulderRear{-19, 1.5f};
    Vec2 elbowLead{17.5f, 16}, elbowRear{-17, 14};
    Vec2 gloveLead{10, 27}, gloveRear{-9, 24.5f};
    float gloveLeadSize = 1, gloveRearSize = 1;
    float torsoTurn = 0;   // degrees; positive brings the lead shoulder forward
    Vec2 chest{0, -0.5f};  // centre of the shoulder line
    Vec2 waist{0, -0.5f};  // equal to chest while upright
    Vec2 hips{0, -7};
    float hipsTurn = 0;
    Vec2 kneeLead{9, 10}, kneeRear{-9, -14};
    Vec2 footLead{14, 15}, footRear{-17, -17};
    float footLeadAngle = 10, footRearAngle = 30;  // toe direction from +y, degrees clockwise
    float footLeadLift = 0, footRearLift = 0;      // a lifted foot looks a little larger
    bool legs = false;     // thighs and calves show (the fall)
};

void drawBoot(Pen& pen, const Look& k, Vec2 at, float angle, float lift, bool sock) {
    const float s = 1 + 0.12f * lift;
    // The toe points along +y turned by angle; the ankle (with the sock) is at the heel end.
    const Vec2 dir = turned({0, 1}, angle);
    const Vec2 toe = at + dir * (3.5f * s);
    const Vec2 heel = at - dir * (3.5f * s);
    outlined(pen, [&](float g) { return capsule(heel, toe, 3.9f * s + g, 4.5f * s + g); },
             ridge(pen, heel, toe, 4.5f * s, k.boot, k.bootShade, lighten(k.boot, 0.35f)), k.ink);
    if (sock) fillBoxed(pen.c, pen.map(ellipseAt(heel - dir * 0.3f, 3.4f * s, 2.6f * s, angle)), k.sock);
}

void drawLegs(Pen& pen, const Look& k, const Body& b) {
    const Vec2 hipLead = b.hips + turned({8.5f, 3}, b.hipsTurn);
    const Vec2 hipRear = b.hips + turned({-8.5f, 3}, b.hipsTurn);
    const struct {
        Vec2 hip, knee, foot;
    } legs[] = {{hipRear, b.kneeRear, b.footRear}, {hipLead, b.kneeLead, b.footLead}};
    for (const auto& l : legs) {
        outlined(pen, [&](float g) { return capsule(l.knee, l.foot, 6.2f + g, 4.6f + g); },
                 ridge(pen, l.knee, l.foot, 6.2f, k.skin, k.skinShade, k.skinLight), k.ink);
        outlined(pen, [&](float g) { return capsule(l.hip, l.knee, 8.6f + g, 6.4f + g); },
                 ridge(pen, l.hip, l.knee, 8.6f, k.skin, k.skinShade, k.skinLight), k.ink);
    }
}

void drawTrunks(Pen& pen, const Look& k, const Body& b) {
    const float ry = lerp(9.5f, 10, b.tilt);
    const float rx = lerp(16.5f, 18.5f, b.tilt);
    outlined(pen, [&](float g) { return ellipseAt(b.hips, rx + g, ry + g, b.hipsTurn); },
             dome(pen, b.hips, rx * 1.1f, k.trunks, k.trunksShade, lighten(k.trunks, 0.3f)), k.ink);
    // The waistband: the edge nearest the shoulders, a stripe down each side.
    Path band;
    if (b.tilt < 0.5f) {
        band.append(ellipseAt(b.hips + turned({0, 4.5f}, b.hipsTurn), rx - 1.5f, ry - 3.5f, b.hipsTurn));
        drawLine(pen, band, 2.2f * pen.scale(), withAlpha(k.band, 0.95f));
    } else {
        const Vec2 l = b.hips + turned({-rx + 1.2f, -ry * 0.55f}, b.hipsTurn);
        const Vec2 r = b.hips + turned({rx - 1.2f, -ry * 0.55f}, b.hipsTurn);
        band.moveTo(l.x, l.y).quadTo(b.hips.x, b.hips.y - ry * 0.9f, r.x, r.y);
        drawLine(pen, band, 3.0f * pen.scale(), k.band);
        for (float side : {-1.0f, 1.0f}) {
            Path stripe;
            const Vec2 top = b.hips + turned({side * (rx - 2.5f), -ry * 0.3f}, b.hipsTurn);
            const Vec2 low = b.hips + turned({side * (rx - 4.0f), ry * 0.75f}, b.hipsTurn);
            stripe.moveTo(top.x, top.y).lineTo(low.x, low.y);
            drawLine(pen, stripe, 1.6f * pen.scale(), withAlpha(k.band, 0.9f));
        }
    }
}

void drawTorso(Pen& pen, const Look& k, const Body& b) {
    const float depth = lerp(11.5f, 8.5f, b.tilt);
    const auto shape = [&](float g) {
        Path p = ellipseAt(b.chest, 21 + g, depth + g, b.torsoTurn);
        p.append(ellipseAt(b.shoulderLead, 8 + g, 8 + g, 0));
        p.append(ellipseAt(b.shoulderRear, 8 + g, 8 + g, 0));
        if (length(b.waist - b.chest) > 0.5f) {
            // Chest to waist while the body tips over: a trapezoid and the rounded waist.
            const Vec2 across = turned({1, 0}, b.torsoTurn);
            const Vec2 a1 = b.chest + across * (20 + g), a2 = b.chest - across * (20 + g);
            const Vec2 w1 = b.waist + across * (16 + g), w2 = b.waist - across * (16 + g);
            Path quad;
            quad.polygon({a2, a1, w1, w2});
            // Keep one orientation for the non-zero fill.
            const float cross = (a1.x - a2.x) * (w1.y - a2.y) - (a1.y - a2.y) * (w1.x - a2.x);
            if (cross < 0) {
                quad = Path();
                quad.polygon({a2, w2, w1, a1});
            }
            p.append(quad);
            p.append(ellipseAt(b.waist, 16 + g, 6 + g, b.torsoTurn));
        }
        return p;
    };
    const Vec2 mid = (b.chest + b.waist) * 0.5f;
    const float reach = 24 + length(b.waist - b.chest) * 0.5f;
    outlined(pen, shape, dome(pen, mid - Vec2{0, 1.5f}, reach, k.skin, k.skinShade, k.skinLight), k.ink);

    const Rgba crease = withAlpha(k.skinShade, 0.75f);
    if (b.tilt < 0.35f) {
        // The back: the spine and the shoulder blades.
        Path spine;
        const Vec2 s0 = b.chest + turned({0, -depth + 1.5f}, b.torsoTurn);
        const Vec2 s1 = b.chest + turned({0, -2.5f}, b.torsoTurn);
        spine.moveTo(s0.x, s0.y).lineTo(s1.x, s1.y);
        drawLine(pen, spine, 1.1f * pen.scale(), withAlpha(crease, 0.6f * (1 - b.tilt * 2)));
        for (float side : {-1.0f, 1.0f}) {
            Path blade;
            const Vec2 p0 = b.chest + turned({side * 5.0f, -depth + 3.0f}, b.torsoTurn);
            const Vec2 p1 = b.chest + turned({side * 12.0f, -depth + 4.5f}, b.torsoTurn);
            const Vec2 p2 = b.chest + turned({side * 14.0f, -1.0f}, b.torsoTurn);
            blade.moveTo(p0.x, p0.y).quadTo(p1.x, p1.y, p2.x, p2.y);
            drawLine(pen, blade, 0.9f * pen.scale(), withAlpha(crease, 0.45f * (1 - b.tilt * 2)));
        }
    }
    if (b.tilt > 0.6f) {
        // The chest and the belly, face up.
        const float a = std::min(1.0f, (b.tilt - 0.6f) / 0.3f);
        const Vec2 down = b.waist - b.chest;
        const float h = length(down);
        const Vec2 dn = down * (1 / std::max(h, 0.01f));
        const Vec2 ac{-dn.y, dn.x};
        for (float side : {-1.0f, 1.0f}) {
            Path pec;
            const Vec2 p0 = b.chest + ac * (side * 2.0f) + dn * (h * 0.12f);
            const Vec2 p1 = b.chest + ac * (side * 9.0f) + dn * (h * 0.52f);
            const Vec2 p2 = b.chest + ac * (side * 17.0f) + dn * (h * 0.28f);
            pec.moveTo(p0.x, p0.y).quadTo(p1.x, p1.y, p2.x, p2.y);
            drawLine(pen, pec, 1.2f * pen.scale(), withAlpha(crease, 0.7f * a));
        }
        Path line;
        const Vec2 l0 = b.chest + dn * (h * 0.55f), l1 = b.waist - dn * 2.0f;
        line.moveTo(l0.x, l0.y).lineTo(l1.x, l1.y);
        drawLine(pen, line, 1.0f * pen.scale(), withAlpha(crease, 0.5f * a));
    }
}

void drawArm(Pen& pen, const Look& k, Vec2 shoulder, Vec2 elbow, Vec2 glove) {
    outlined(pen, [&](float g) { return capsule(shoulder, elbow, 5.6f + g, 4.8f + g); },
             ridge(pen, shoulder, elbow, 5.6f, k.skin, k.skinShade, k.skinLight), k.ink);
    outlined(pen, [&](float g) { return capsule(elbow, glove, 4.8f + g, 4.2f + g); },
             ridge(pen, elbow, glove, 4.8f, k.skin, k.skinShade, k.skinLight), k.ink);
}

// A glove at the end of the forearm, pointing along it; the thumb lies on the inner side.
void drawGlove(Pen& pen, const Look& k, Vec2 elbow, Vec2 at, float size, float thumbSide) {
    Vec2 dir = at - elbow;
    const float len = std::max(length(dir), 0.01f);
    dir = dir * (1 / len);
    const float angle = angleOf(dir) - 90;
    const Vec2 across{-dir.y, dir.x};
    const float s = size;
    const Vec2 centre = at + dir * (2.0f * s);
    const Vec2 cuffAt = at - dir * (4.0f * s);
    outlined(pen, [&](float g) { return ellipseAt(cuffAt, 5.2f * s + g, 4.0f * s + g, angle); },
             dome(pen, cuffAt, 6 * s, k.cuff, darken(k.cuff, 0.35f), hex(0xffffff)), k.ink);
    const Vec2 thumb = centre + across * (thumbSide * 6.0f * s) - dir * (2.0f * s);
    const auto fist = [&](float g) {
        Path p = ellipseAt(centre, 7.4f * s + g, 8.6f * s + g, angle);
        p.append(ellipseAt(thumb, 3.2f * s + g, 4.8f * s + g, angle + thumbSide * 25));
        return p;
    };
    outlined(pen, fist, dome(pen, centre - dir * 1.0f, 9.5f * s, k.glove, k.gloveShade, k.gloveLight), k.ink);
    // The seam between thumb and fist.
    Path seam;
    const Vec2 q0 = thumb + dir * (3.6f * s) - across * (thumbSide * 1.2f * s);
    const Vec2 q1 = thumb - dir * (2.5f * s) - across * (thumbSide * 2.4f * s);
    seam.moveTo(q0.x, q0.y).lineTo(q1.x, q1.y);
    drawLine(pen, seam, 0.9f * pen.scale(), withAlpha(k.gloveShade, 0.8f));
}

void drawHead(Pen& pen, const Look& k, const Body& b, float facing) {
    // facing: the direction of the nose (upright) or the chin (lying), degrees from +y clockwise.
    const Vec2 fwd = turned({0, 1}, facing);
    const Vec2 side{-fwd.y, fwd.x};
    const float r = b.headR;
    const float up = std::clamp((b.tilt - 0.45f) / 0.45f, 0.0f, 1.0f);  // how much of the face shows
    // Ears, then the head, the nose ahead of it.
    for (float sgn : {-1.0f, 1.0f}) {
        const Vec2 ear = b.head + side * (sgn * (r - 0.5f)) - fwd * (1.0f * (1 - up));
        outlined(pen, [&](float g) { return ellipseAt(ear, 2.2f + g, 3.3f + g, facing); },
                 solid(k.skinShade), k.ink);
    }
    const auto skull = [&](float g) { return ellipseAt(b.head, r + g, r + g, 0); };
    outlined(pen, skull, dome(pen, b.head - fwd * (1.5f * (1 - up)), r * 1.2f, k.skin, k.skinShade, k.skinLight),
             k.ink);
    if (up < 0.5f) {
        const Vec2 nose = b.head + fwd * (r + 0.2f);
        outlined(pen, [&](float g) { return ellipseAt(nose, 2.3f + g, 2.0f + g, facing); },
                 solid(mix(k.skin, k.skinShade, 0.3f)), k.ink);
    }
    if (k.hair.a > 0) {
        // Hair over the crown: all of the top while upright, the back rim once the face is up.
        const Vec2 hc = b.head - fwd * lerp(1.6f, 9.5f, up);
        const float hr = lerp(r - 0.2f, r - 1.0f, up);
        Mask hair = fillMask(pen.map(ellipseAt(hc, hr, hr * lerp(0.97f, 0.8f, up), facing)), pen.c.width(),
                             pen.c.height());
        hair.intersect(fillMask(pen.map(skull(-0.4f)), pen.c.width(), pen.c.height()));
        pen.c.fill(hair, dome(pen, hc, hr * 1.1f, k.hair, darken(k.hair, 0.5f), lighten(k.hair, 0.25f)));
        if (up < 0.5f) {
            // Strands combed back from the forehead.
            for (float sgn : {-1.0f, 0.0f, 1.0f}) {
                Path strand;
                const Vec2 p0 = b.head + fwd * (r * 0.55f) + side * (sgn * r * 0.25f);
                const Vec2 p1 = b.head + side * (sgn * r * 0.5f);
                const Vec2 p2 = b.head - fwd * (r * 0.75f) + side * (sgn * r * 0.45f);
                strand.moveTo(p0.x, p0.y).quadTo(p1.x, p1.y, p2.x, p2.y);
                drawLine(pen, strand, 0.9f * pen.scale(), withAlpha(darken(k.hair, 0.45f), 0.55f));
            }
        }
    } else if (up < 0.5f) {
        // A shaved head shines.
        fillBoxed(pen.c, pen.map(ellipseAt(b.head - fwd * 2.5f - side * 2.0f, 3.0f, 2.2f, facing + 30)),
                   hex(0xffffff, 0.35f));
    }
    if (up > 0) {
        // The face, eyes shut: brows, eyelids, the nose and the gum shield.
        const float a = up;
        const Rgba line = withAlpha(k.ink, 0.85f * a);
        for (float sgn : {-1.0f, 1.0f}) {
            Path lid;
            const Vec2 e0 = b.head + side * (sgn * 1.6f) - fwd * 0.4f;
            const Vec2 e1 = b.head + side * (sgn * 5.6f) - fwd * 0.9f;
            const Vec2 ec = b.head + side * (sgn * 3.6f) + fwd * 0.8f;
            lid.moveTo(e0.x, e0.y).quadTo(ec.x, ec.y, e1.x, e1.y);
            drawLine(pen, lid, 1.0f * pen.scale(), line);
            Path brow;
            const Vec2 b0 = b.head + side * (sgn * 1.8f) - fwd * 3.3f;
            const Vec2 b1 = b.head + side * (sgn * 6.2f) - fwd * 2.6f;
            brow.moveTo(b0.x, b0.y).lineTo(b1.x, b1.y);
            drawLine(pen, brow, 0.9f * pen.scale(), withAlpha(k.hair.a > 0 ? darken(k.hair, 0.2f) : k.ink, 0.7f * a));
        }
        const Vec2 nose = b.head + fwd * 2.6f;
        fillBoxed(pen.c, pen.map(ellipseAt(nose, 1.9f, 2.4f, facing)), withAlpha(k.skinShade, 0.9f * a));
        fillBoxed(pen.c, pen.map(ellipseAt(nose - fwd * 0.8f, 1.0f, 1.1f, facing)), withAlpha(k.skinLight, 0.8f * a));
        Path mouth;
        const Vec2 m0 = b.head + fwd * 6.3f - side * 2.6f, m1 = b.head + fwd * 6.3f + side * 2.6f;
        const Vec2 mc = b.head + fwd * 7.4f;
        mouth.moveTo(m0.x, m0.y).quadTo(mc.x, mc.y, m1.x, m1.y);
        drawLine(pen, mouth, 1.1f * pen.scale(), withAlpha(darken(k.skinShade, 0.3f), 0.8f * a));
    }
}

void drawBody(Pen& pen, const Look& k, const Body& b) {
    if (b.legs) drawLegs(pen, k, b);
    drawBoot(pen, k, b.footRear, b.footRearAngle, b.footRearLift, b.legs);
    drawBoot(pen, k, b.footLead, b.footLeadAngle, b.footLeadLift, b.legs);
    drawTrunks(pen, k, b);
    drawTorso(pen, k, b);
    drawArm(pen, k, b.shoulderRear, b.elbowRear, b.gloveRear);
    drawArm(pen, k, b.shoulderLead, b.elbowLead, b.gloveLead);
    drawHead(pen, k, b, 0);
    drawGlove(pen, k, b.elbowRear, b.gloveRear, b.gloveRearSize, 1);
    drawGlove(pen, k, b.elbowLead, b.gloveLead, b.gloveLeadSize, -1);
}

// The shoulders follow the torso's turn.
void turnTorso(Body& b, float degrees) {
    b.torsoTurn = degrees;
    b.shoulderLead = b.chest + turned({19, 2}, degrees);
    b.shoulderRear = b.chest + turned({-19, 2}, degrees);
    b.hipsTurn = degrees * 0.4f;
}

float ease(float t) { return t * t * (3 - 2 * t); }

Body standingBody(const StandPose& pose) {
    Body b;
    turnTorso(b, 0);
    switch (pose.move) {
        case Move::Guard: {
            // Breathing: the chest rises a little, the gloves bob.
            const float t = pose.t;
            b.chest = {0, -0.5f - 0.4f * t};
            turnTorso(b, 0);
            b.head = {0, 5.2f - 0.9f * t};
            b.gloveLead = {10.2f + 0.4f * t, 27.0f - 1.8f * t};
            b.gloveRear = {-9.2f - 0.4f * t, 24.5f - 1.4f * t};
            b.elbowLead = {17.5f + 0.5f * t, 16.0f - 0.8f * t};
            b.elbowRear = {-17.0f - 0.5f * t, 14.0f - 0.6f * t};
            break;
        }
        case Move::Walk: {
            // Shuffling steps: the feet pass each other, the shoulders swing against them and the
            // gloves bob in the guard.
            const float w = std::sin(2 * kPi * pose.t);
            const float c = std::cos(2 * kPi * pose.t);
            const float swing = 7.0f * w;
            turnTorso(b, swing);
            b.head = {0.9f * w, 5.0f + 0.6f * std::fabs(c)};
            b.footLead = {14.0f + 0.8f * c, 15.0f + 7.0f * w};
            b.footRear = {-17.0f - 0.8f * c, -17.0f - 7.0f * w};
            b.footLeadLift = std::max(0.0f, c);
            b.footRearLift = std::max(0.0f, -c);
            b.gloveLead = turned({10.0f, 27.0f + 2.4f * w}, swing);
            b.gloveRear = turned({-9.0f, 24.5f - 2.4f * w}, swing);
            b.elbowLead = turned({17.5f, 16.0f + 1.2f * w}, swing);
            b.elbowRear = turned({-17.0f, 14.0f - 1.2f * w}, swing);
            break;
        }
        case Move::Jab: {
            // The lead hand shoots straight out; the rear glove stays at the chin.
            const float e = ease(pose.t);
            turnTorso(b, 16.0f * e);
            b.head = {2.0f * e, 5.0f + 2.5f * e};
            const Vec2 target{3.5f, 42.0f};
            b.gloveLead = lerp(Vec2{10, 27}, target, e);
            b.elbowLead = lerp(Vec2{17.5f, 16}, (b.shoulderLead + b.gloveLead) * 0.5f + Vec2{1.5f, 0}, e);
            b.gloveRear = {-8.0f, 23.0f};
            b.elbowRear = {-16.0f, 13.0f};
            b.footLead = {14.0f, 15.0f + 3.0f * e};
            break;
        }
        case Move::Cross: {
            // The rear hand crosses over with the shoulders turned in; the lead glove guards.
            const float e = ease(pose.t);
            turnTorso(b, -30.0f * e);
            b.head = {-3.0f * e, 5.0f + 3.5f * e};
            const Vec2 target{-1.5f, 49.5f};
            b.gloveRear = lerp(Vec2{-9, 24.5f}, target, e);
            b.elbowRear = lerp(Vec2{-17, 14}, (b.shoulderRear + b.gloveRear) * 0.5f + Vec2{-1.5f, 0}, e);
            b.gloveLead = lerp(Vec2{10, 27}, Vec2{11.5f, 18.5f}, e);
            b.elbowLead = lerp(Vec2{17.5f, 16}, Vec2{21.0f, 9.0f}, e);
            b.footRear = lerp(Vec2{-17, -17}, Vec2{-14, -15}, e);
            b.footRearAngle = lerp(30, 50, e);
            break;
        }
    }
    return b;
}

// The fall, step 0 (hit, still upright) to 7 (lying still), in the body units of a standing cell.
Body fallBody(int step) {
    // How far the body has tipped over at each step; 6 lands, 7 settles.
    constexpr float kTilt[kFallSteps] = {0.0f, 0.12f, 0.3f, 0.52f, 0.74f, 0.92f, 1.0f, 1.0f};
    const float s = kTilt[std::clamp(step, 0, kFallSteps - 1)];
    Body b;
    b.tilt = s;
    b.legs = s > 0.05f;
    // Upright places (the head snapped back, gloves flung open) and lying places.
    const float landed = step >= 7 ? 1.0f : 0.0f;
    const float bounce = step == 6 ? 1.0f : 0.0f;
    // Lying, he is drawn in the standing figure's proportions (its big head and short body), so that
    // on the canvas he is about twice as long as a standing fighter is wide, not a giant beside him.
    b.head = lerp(Vec2{0, 1.5f}, Vec2{0, -52.0f + 2.0f * bounce}, s);
    b.headR = lerp(10.5f, 11.0f, s);
    b.chest = lerp(Vec2{0, -1.0f}, Vec2{0, -37.0f}, s);
    b.waist = lerp(Vec2{0, -1.0f}, Vec2{0, -11.0f}, s);
    b.hips = lerp(Vec2{0, -7.0f}, Vec2{0, -3.0f}, s);
    turnTorso(b, lerp(-8.0f, 0.0f, s));
    b.shoulderLead = b.chest + Vec2{lerp(19.0f, 19.5f, s), lerp(2.0f, -1.0f, s)};
    b.shoulderRear = b.chest + Vec2{-lerp(19.0f, 19.5f, s), lerp(2.0f, -1.0f, s)};
    // Arms: out of the guard, thrown wide, then flat out above the shoulders.
    const Vec2 gloveUp{27.0f, 12.0f}, elbowUp{25.0f, 6.0f};
    const Vec2 gloveFlat = lerp(Vec2{40.0f, -54.0f}, Vec2{43.0f, -49.0f}, landed);
    const Vec2 elbowFlat = lerp(Vec2{31.0f, -44.0f}, Vec2{33.0f, -40.0f}, landed);
    const Vec2 gl = lerp(gloveUp, gloveFlat, s), el = lerp(elbowUp, elbowFlat, s);
    b.gloveLead = gl;
    b.elbowLead = el;
    b.gloveRear = mirrored(gl) + Vec2{0, 3.0f * (1 - s)};
    b.elbowRear = mirrored(el) + Vec2{0, 2.0f * (1 - s)};
    // Legs slide out forward: the knees bend while falling, straighten once down.
    const float bend = std::sin(s * kPi) * (1 - landed);
    b.kneeLead = lerp(Vec2{9, 6}, Vec2{12, 19}, s) + Vec2{3.0f * bend, -3.0f * bend};
    b.kneeRear = lerp(Vec2{-9, -6}, Vec2{-12, 19}, s) + Vec2{-3.0f * bend, -3.0f * bend};
    b.footLead = lerp(Vec2{14, 15}, Vec2{15, 41}, s);
    b.footRear = lerp(Vec2{-17, -17}, Vec2{-15, 41}, s);
    b.footLeadAngle = lerp(10, -15, s);
    b.footRearAngle = lerp(30, 15, s);
    return b;
}

}  // namespace

const Look& lookOf(Corner corner) { return kLooks[static_cast<int>(corner)]; }

namespace {

// The figure over a soft contact shadow: its own outline, blurred, straight under it.
Canvas withShadow(const Canvas& figure, float blur) {
    Mask m(figure.width(), figure.height());
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x) m.at(x, y) = figure.at(x, y).a;
    Canvas c(figure.width(), figure.height());
    c.fill(m.blurred(blur), solid(hex(0x000000)), 0.38f);
    c.draw(figure, 0, 0);
    // The outermost pixels stay empty: smooth filtering of a turned cell must not reach the next one.
    for (int x = 0; x < c.width(); ++x) c.at(x, 0) = c.at(x, c.height() - 1) = {};
    for (int y = 0; y < c.height(); ++y) c.at(0, y) = c.at(c.width() - 1, y) = {};
    bleedColour(c);
    return c;
}

}  // namespace

Canvas drawStanding(const StandPose& pose, Corner corner) {
    constexpr int kSize = art::sprites::kBoxerCellSize;
    Canvas c(kSize, kSize);
    // The figure with its gloves up is centred on the turning point, which puts the shoulders a little
    // behind it and leaves the punches room to reach out.
    Pen pen{c, Affine::translate(0, -kShoulderBack)
                   .then(Affine::scale(kFigureScale, kFigureScale))
                   .then(Affine::translate(kSize / 2.0f, kSize / 2.0f))};
    drawBody(pen, lookOf(corner), standingBody(pose));
    return withShadow(c, 3.5f);
}

Canvas drawDown(int step, Corner corner) {
    constexpr int kW = art::sprites::kDownCellWidth, kH = art::sprites::kDownCellHeight;
    Canvas c(kW, kH);
    // The game draws this sheet at zoom 0.9: enlarge the body to keep its size on the screen.
    const float k = kFigureScale / 0.9f;
    Pen pen{c, Affine::scale(k, k).then(Affine::translate(kW / 2.0f, kH / 2.0f))};
    drawBody(pen, lookOf(corner), fallBody(step));
    return withShadow(c, 4.0f);
}

void bleedColour(Canvas& c) {
    std::vector<uint8_t> coloured(static_cast<size_t>(c.width()) * c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) coloured[static_cast<size_t>(y) * c.width() + x] = c.at(x, y).a > 0;
    for (int pass = 0; pass < 2; ++pass) {
        const Canvas src = c;
        const std::vector<uint8_t> had = coloured;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                if (had[static_cast<size_t>(y) * c.width() + x]) continue;
                float r = 0, g = 0, bl = 0, w = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!src.contains(x + dx, y + dy) || !had[static_cast<size_t>(y + dy) * c.width() + x + dx])
                            continue;
                        const Rgba& n = src.at(x + dx, y + dy);
                        const float k = std::max(n.a, 0.05f);
                        r += n.r * k, g += n.g * k, bl += n.b * k, w += k;
                    }
                if (w > 0) {
                    c.at(x, y) = {r / w, g / w, bl / w, 0};
                    coloured[static_cast<size_t>(y) * c.width() + x] = 1;
                }
            }
    }
}

}  // namespace artgen::sprites
