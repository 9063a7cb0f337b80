// The head of a portrait: the skin of skull and face with its shading (key light from the upper left,
// a cool rim light from the right), the ears, eyes, brows, nose and mouth, and the marks of the trade.
#include <algorithm>
#include <cmath>

#include "pictures/portrait_sketch.h"

namespace artgen::portrait {
namespace {

// Alpha is fixed at 1, so a tint built here gets its strength only from the opacity given to the
// paint call.
Rgba rgb(float r, float g, float b) { return {r, g, b, 1}; }

// Maps a skin tone to a colour by linear blending between neighbouring stops. The stops must stay
// in rising order of position. For 0.5 the loop stops at the 0.56 entry and blends 0.08 / 0.14,
// about 57 percent, of the way from the 0.42 colour to the 0.56 one.
Rgba toneAt(float t) {
    static const GradientStop kTones[] = {
        {0.00f, hex(0xecc4a6)}, {0.14f, hex(0xe2b08e)}, {0.28f, hex(0xd4a07a)}, {0.42f, hex(0xc29264)},
        {0.56f, hex(0xae7a4c)}, {0.70f, hex(0x925e38)}, {0.82f, hex(0x784a2c)}, {0.92f, hex(0x623c24)},
        {1.00f, hex(0x52301e)},
    };
    // Values outside 0 to 1 take an end colour. The clamp also keeps the blend factor below within
    // 0 to 1.
    t = std::clamp(t, 0.0f, 1.0f);
    for (size_t i = 1; i < std::size(kTones); ++i)
        if (t <= kTones[i].at) return mix(kTones[i - 1].color, kTones[i].color, (t - kTones[i - 1].at) / (kTones[i].at - kTones[i - 1].at));
    // An ordinary number has returned by now, because the last stop sits at 1.0 and the clamp
    // allows nothing higher. Only a NaN, which fails each comparison, gets here.
    return kTones[std::size(kTones) - 1].color;
}

// Right-half points of the head's silhouette, crown to chin.
std::vector<Vec2> headHalf(const Look& k) {
    // Face coordinates: x runs right from the middle of the face, y runs down, and the eyes lie
    // near y = 0, so the crown is negative. The first and last points have x = 0 because the
    // constructor mirrors this half into a closed loop and the two halves must meet on the axis.
    // The point between cheek and jaw lies 55 percent of the way inwards: with cheekW 30 and jawW
    // 24 it is at 26.7.
    const float w = k.headW;
    return {
        {0, k.crownY},
        {0.6f * w, k.crownY + 3.5f},
        {0.93f * w, k.crownY * 0.62f},
        {w, -24},
        {w - 1.6f, -7},
        {k.cheekW, 6},
        {k.cheekW - (k.cheekW - k.jawW) * 0.55f, (6 + k.jawY) / 2 + 1},
        {k.jawW, k.jawY},
        {(k.jawW + k.chinW) / 2 + 1.5f, k.jawY + (k.chinY - k.jawY) * 0.6f},
        {k.chinW, k.chinY - 2},
        {0, k.chinY},
    };
}

// The x offset of a broken bridge at height y.
float bridgeBend(const Look& k, float y) {
    // A straight nose has no offset, and the sign of the field picks the side. The position t is 0
    // at y = -6 and reaches 1 at y = noseY - 4, so noseY has to be greater than -2 for the
    // division to make sense.
    if (k.broken == 0) return 0;
    // Straight down to the break a third of the way, then off to one side and back towards the tip.
    const float t = std::clamp((y + 6) / (k.noseY + 2), 0.0f, 1.0f);
    // A straight ramp up to a quarter of the full offset. The curve below starts from the same
    // quarter at t = 0.38, so the bridge has no jump there. Change both 0.25 factors together.
    if (t < 0.38f) return k.broken * 0.25f * t / 0.38f;
    // The sine covers three quarters of a half turn. The offset peaks at the full value near t =
    // 0.79 and has come back to about 0.78 of it at the tip.
    return k.broken * (0.25f + 0.75f * std::sin((t - 0.38f) / 0.62f * 3.14159f * 0.75f));
}

// ---- Ears ----

void paintEar(Sketch& s, float side) {
    // Paints one ear, with side -1 for the left of the picture and 1 for the right. P mirrors a
    // point by side and scales it by the ear's size around y = 6, so a larger ear grows both up
    // and down from there instead of sliding along the head.
    const Look& k = s.k;
    const bool cauli = side < 0 && (k.marks & kCauliflower);
    const float a = k.headW - 4.0f;  // where the ear meets the head
    const float e = k.earSize * (cauli ? 1.18f : 1.0f);
    auto P = [&](float x, float y) { return Vec2{side * (a + x * e), 6 + (y - 6) * e}; };
    const std::vector<Vec2> shape = {P(-1, -13), P(5, -17), P(11, -12), P(13, -1), P(11, 13), P(6.5f, 25), P(2, 28),
                                     P(-2, 24)};
    // Only what shows outside the skull is kept, and the later passes are clipped to this layer.
    // The skin painted afterwards therefore meets the ear without overlapping it, and an ear
    // wholly hidden by the head ends the method on the next line, earring included.
    const Layer ear = subtract(s.cover(smoothShape(shape)), s.head);
    if (ear.empty()) return;
    s.addToFigure(ear);
    const Rgba base = mix(s.skin.base, s.skin.lip, 0.12f);
    s.put(ear, base);
    // Shade where it turns behind the head, light on the rim facing the key light.
    s.shade(intersect(ear, s.cover(Path().ellipse(side * (a + 2), 6, 5, 18)).blurred(3)), 0.6f);
    const Layer rim = intersect(ear, s.cover(taperedStroke({P(6, -15), P(11.5f, -8), P(12.5f, 3), P(9.5f, 15), P(5, 25)}, 0.6f, 1.4f, 0.6f)).blurred(1));
    // The left ear faces the key light, so its rim gets about twice the light of the right one.
    s.light(rim, side < 0 ? 0.35f : 0.18f);
    // The bowl and the fold of the helix.
    const Layer bowl = intersect(ear, s.cover(Path().ellipse(side * (a + 5.5f * e), 5, 3.2f * e, 7.5f * e)).blurred(1.6f));
    s.deepen(bowl, 0.55f);
    const Layer fold = intersect(ear, s.cover(taperedStroke({P(3, -11), P(8.5f, -9), P(10, 1), P(8, 13)}, 0.3f, 0.8f, 0.3f)).blurred(0.8f));
    s.deepen(fold, 0.5f);
    s.deepen(intersect(ear, s.cover(Path().ellipse(side * (a + 4), 21, 3, 2.2f)).blurred(1.5f)), 0.2f);
    if (cauli) {
        // Lumps over the upper rim, each lit on top and shaded below.
        s.deepen(intersect(ear, s.cover(Path().ellipse(side * (a + 6), 2, 4, 10)).blurred(2)), 0.35f);
        // P has already mirrored and scaled these centres. The radii are plain numbers, so the
        // lumps keep their size whatever earSize is.
        for (const Vec2 p : {P(5, -13), P(10, -8), P(11.5f, 1), P(9.5f, 10), P(5.5f, -3), P(6.5f, 6)}) {
            const Layer lump = intersect(ear, s.cover(Path().circle(p.x, p.y, 3.0f)));
            s.light(intersect(lump, s.cover(Path().circle(p.x - side * 0.9f, p.y - 1.2f, 1.8f)).blurred(1.0f)), 0.7f);
            s.deepen(intersect(lump, s.cover(Path().circle(p.x + side * 0.7f, p.y + 1.8f, 2.0f)).blurred(1.0f)), 0.55f);
        }
    }
    // The outline stroke straddles the ear's edge. Clipping it to the ear keeps the inner half and
    // leaves the background and the head untouched.
    s.deepen(intersect(ear, s.cover(lineStroke(smoothShape(shape), 1.0f))), 0.35f);
    if (side > 0 && (k.marks & kEarring)) {
        const Vec2 p = P(4.5f, 26);
        // The ring is not clipped to the ear, because it has to hang below the lobe. Its centre
        // goes through P's result, so it follows the ear when headW or earSize changes.
        const Layer ring = s.cover(lineStroke(Path().circle(p.x + 0.5f, p.y + 2.2f, 2.6f), 1.1f));
        paintLayer(s.c, ring.shifted(1, 1).blurred(1), hex(0x000000), 0.35f);
        s.put(ring, hex(0xe8b020));
        paintLayer(s.c, intersect(ring, s.cover(Path().circle(p.x - 1, p.y + 0.5f, 2))), hex(0xfff0a0), 0.8f);
    }
}

// ---- Eyes ----

struct EyeShape {
    std::vector<Vec2> upper, lower;  // inner corner to outer corner, outer to inner
    Vec2 centre, iris;
    float irisR;
};

// Derives one eye's geometry in face coordinates. The upper line runs from inner to outer corner
// and the lower line runs back, with both corners shared. eyePath relies on that order to join
// them into a loop, and paintEye reuses the same lines for lashes, crease and bag.
EyeShape eyeShape(const Look& k, float side) {
    const bool swollen = side < 0 && (k.marks & kSwollenEye);
    // Swelling is added to the look's own lid value, then capped at 1 so that the opening below
    // cannot shrink past its smallest height.
    const float lid = std::min(1.0f, k.lid + (swollen ? 0.6f : 0.0f));
    const float cx = side * k.eyeGap;
    const float ew = 10.2f * k.eyeSize;
    // Even a fully lowered lid leaves 58 percent of the height: with eyeSize 1 the opening above y
    // = 0 goes from 5.8 at lid 0 to about 3.36 at lid 1. The eye never closes completely.
    const float open = 5.8f * k.eyeSize * (1 - 0.42f * lid);
    const float low = 3.1f * k.eyeSize;
    EyeShape e;
    const Vec2 inner{cx - side * ew, 1.0f};
    // A positive eyeTilt raises the outer corner, since y grows downwards. The inner corner stays
    // where it is.
    const Vec2 outer{cx + side * ew, -k.eyeTilt - 0.4f};
    e.upper = {inner, {cx - side * ew * 0.45f, -open * 0.8f}, {cx + side * ew * 0.05f, -open}, {cx + side * ew * 0.6f, -open * 0.72f}, outer};
    e.lower = {outer, {cx + side * ew * 0.45f, low * 0.85f}, {cx - side * ew * 0.2f, low}, inner};
    e.centre = {cx, 0};
    e.irisR = 4.8f * k.eyeSize;
    // Gaze shifts both irises in the same direction, while the side term turns each one slightly
    // towards the nose. The height follows the lid: the iris sits at about -0.56 with an opening
    // of 5.8 and sinks as the lid comes down.
    e.iris = {cx + k.gaze * 2.0f - side * 0.3f, -open * 0.2f + 0.6f};
    return e;
}

Path eyePath(const EyeShape& e) {
    std::vector<Vec2> loop = sampleSmooth(e.upper, 0.5f);
    const std::vector<Vec2> low = sampleSmooth(e.lower, 0.5f);
    // The lower run starts and ends on the corners that the upper run already holds, so its first
    // and last samples are left out to avoid doubled points in the polygon.
    loop.insert(loop.end(), low.begin() + 1, low.end() - 1);
    return Path().polygon(loop);
}

// Works on its own copy, so the caller's line stays as it was. A negative dy moves the line up.
// With spread 0.08 a point 10 units from cx ends up 10.8 away, and with the default spread x does
// not change.
std::vector<Vec2> offsetY(std::vector<Vec2> pts, float dy, float spread = 0, float cx = 0) {
    for (Vec2& p : pts) {
        p.y += dy;
        p.x = cx + (p.x - cx) * (1 + spread);
    }
    return pts;
}

// Builds the eye from back to front: white, iris, pupil, lid shadow, catch lights, then the lids.
// The shadow has to follow the iris so that it darkens both iris and white, and the catch lights
// have to follow the shadow or they would be dulled by it.
void paintEye(Sketch& s, float side) {
    const Look& k = s.k;
    const EyeShape e = eyeShape(k, side);
    const Layer eye = s.cover(eyePath(e));
    // The white, darker towards the corners and under the lid.
    const Rgba white = mix(hex(0xe8e2da), s.skin.base, 0.22f);
    // Gradients take canvas positions, while paths given to cover are in face coordinates. The
    // iris centre is therefore converted once here and used for both gradients.
    const Vec2 ic = s.at(e.iris);
    s.put(eye, radialGradient(ic, 11.0f * k.eyeSize, {{0, white}, {0.55f, white}, {1, darken(white, 0.3f)}}));
    // Iris and pupil.
    const Rgba iris = hex(k.iris);
    // Clipping to the eye opening is what lets the lids cut the iris. At eyeSize 1 it is 9.6 high,
    // more than the 8.9 between the lids even when they are wide open.
    const Layer irisL = intersect(s.cover(Path().circle(e.iris.x, e.iris.y, e.irisR)), eye);
    s.put(irisL, radialGradient(ic, e.irisR, {{0, lighten(iris, 0.12f)}, {0.5f, iris}, {0.8f, darken(iris, 0.4f)}, {1, darken(iris, 0.75f)}}));
    s.put(intersect(s.cover(Path().circle(e.iris.x, e.iris.y, e.irisR * 0.43f)), eye), hex(0x0a0607));
    // The shadow of the upper lid on the eyeball.
    const Layer lidShadow = intersect(eye, s.cover(taperedStroke(offsetY(e.upper, 0.6f), 1.2f, 2.6f, 1.2f)).blurred(1.6f));
    paintLayer(s.c, lidShadow, rgb(0.55f, 0.45f, 0.45f), 0.75f, Blend::Multiply);
    // Catch lights.
    s.put(intersect(s.cover(Path().circle(e.iris.x - e.irisR * 0.38f, e.iris.y - e.irisR * 0.42f, 1.2f * k.eyeSize)), eye), hex(0xffffff), 0.95f);
    s.put(intersect(s.cover(Path().circle(e.iris.x + e.irisR * 0.4f, e.iris.y + e.irisR * 0.3f, 0.6f)), eye), hex(0xffffff), 0.4f);
    // Tear duct.
    const Vec2 inner = e.upper.front();
    s.put(intersect(s.cover(Path().ellipse(inner.x + side * 1.6f, inner.y - 0.2f, 1.8f, 1.3f)), eye), mix(s.skin.lip, hex(0xffffff), 0.2f), 0.7f);

    // Lids: the lash line, the lower rim, the crease above and the soft bag below.
    const Rgba lash = mix(hex(0x140c0a), s.skin.dark, 0.2f);
    std::vector<Vec2> lashLine = e.upper;
    const Vec2 out = lashLine.back();
    // One more point past the outer corner gives the lashes a small outward flick. It is added to
    // a copy, so the crease below still follows the true lid line.
    lashLine.push_back({out.x + side * 0.8f, out.y + 0.2f});
    s.put(s.cover(taperedStroke(lashLine, 0.35f, 1.05f, 0.3f)), lash, 0.9f);
    s.deepen(s.cover(taperedStroke(e.lower, 0.25f, 0.5f, 0.2f)).blurred(0.6f), 0.5f);
    const bool swollen = side < 0 && (k.marks & kSwollenEye);
    // Height of the crease above the lid: 6.0 for an open eye at lid 0 and 3.2 at lid 1. Swelling
    // brings it one unit closer. The light on the lid a few lines down uses the same value and so
    // moves with the crease.
    const float crease = 3.2f + 2.8f * (1 - k.lid) + (swollen ? -1.0f : 0.0f);
    const std::vector<Vec2> creaseLine = offsetY(std::vector<Vec2>(e.upper.begin(), e.upper.end()), -crease, 0.08f, e.centre.x);
    s.deepen(s.cover(taperedStroke(creaseLine, 0.2f, 0.75f, 0.3f)).blurred(0.7f), 0.5f);
    s.light(s.soft(Path().ellipse(e.centre.x + side * 1.0f, -crease * 0.6f - 1.5f, 6.5f, 1.8f), 1.8f), 0.22f);
    s.deepen(s.cover(taperedStroke(offsetY(e.lower, 3.4f, 0.05f, e.centre.x), 0.2f, 0.9f, 0.2f)).blurred(1.4f), 0.28f);
    s.light(s.soft(Path().ellipse(e.centre.x, 6.5f, 6, 1.6f), 1.6f), 0.12f);
}

void paintBrow(Sketch& s, float side) {
    const Look& k = s.k;
    const float g = k.eyeGap;
    const float y = k.browY;
    // The points run from the nose outwards. A positive browAngle lowers the inner end and lifts
    // the outer end a little: 2 gives +2 at the inner end, +0.9 at the next point and -0.4 at the
    // outer end, a frown.
    const std::vector<Vec2> spine = {{side * (g - 10.5f), y + 2.2f + k.browAngle},
                                     {side * (g - 3), y - k.browArch * 0.7f + k.browAngle * 0.45f},
                                     {side * (g + 5), y - k.browArch},
                                     {side * (g + 13), y + 1.8f - k.browAngle * 0.2f}};
    const float t = k.browThick;
    // The width function tapers the brow outwards, from 0.56 of browThick at the inner end to 0.14
    // at the outer one. The sine adds a little fullness in the middle and is practically zero at
    // both ends.
    Path brow = ribbon(spine, [t](float u) { return t * (0.56f - 0.42f * u * u) + 0.25f * std::sin(u * 3.14159f); });
    Layer l = s.cover(brow);
    // Cuts a gap through the right brow where paintMarks lays the scar. Brows are painted after
    // the marks, so without the gap the hair would cover it. Keep the two positions in step.
    if (side > 0 && (k.marks & kBrowScar))
        l = subtract(l, s.cover(taperedStroke({{side * (g + 2), y - 5}, {side * (g + 0.5f), y + 4}}, 0.7f, 0.9f, 0.7f)));
    Rgba hair = hex(k.hairColour);
    // Fair hair still gives brows that read: a little darker than the hair.
    const float luma = 0.3f * hair.r + 0.59f * hair.g + 0.11f * hair.b;
    // Colour (0.8, 0.7, 0.5) has a brightness of about 0.71, so it is darkened by 0.4. Hair at
    // 0.45 or below gets only 0.25, which keeps dark brows from turning into plain black bars.
    hair = darken(hair, luma > 0.45f ? 0.4f : 0.25f);
    if (k.hair == Hair::Bald || k.hair == Hair::Horseshoe || k.hair == Hair::Shaved) hair = darken(hair, 0.05f);
    s.put(l.blurred(1.1f), hair, 0.55f);
    s.put(l, hair, 0.7f);
    // Hairs: a fine grain over the brow, darker and lighter.
    const Layer grain = noiseLayer(l.left(), l.top(), l.width(), l.height(), 1.0f, 0.45f, 2.2f, k.seed * 31 + (side > 0 ? 7 : 3));
    s.put(intersect(l, grain), darken(hair, 0.35f), 0.6f);
    s.light(s.soft(taperedStroke(offsetY(spine, -3.2f), 0.5f, 1.6f, 0.5f), 2.2f), 0.16f);
}

// ---- Nose ----

void paintNose(Sketch& s) {
    // The nose is mostly shading laid over finished skin, with few hard lines. Everything near the
    // tip is moved by tipX and everything on the bridge by bx, so a broken nose bends as a whole
    // instead of leaving its shadows behind.
    const Look& k = s.k;
    const float ny = k.noseY;
    const float w = k.noseW;
    // At noseY - 4 the bend has reached its end value of about 0.78 of broken, and the tip follows
    // 0.6 of that. A broken value of 4 moves the tip by about 1.9.
    const float tipX = bridgeBend(k, ny - 4) * 0.6f;
    auto bx = [&](float y) { return bridgeBend(k, y); };
    // The side planes: the shadow side broad, the lit side narrow.
    const float bw = k.bridgeW;
    s.shade(s.soft(Path().polygon({{bx(-4) + bw * 0.5f, -4}, {bx(8) + bw, 8}, {w * 0.75f + tipX, ny - 7}, {w + tipX, ny - 2},
                                   {bw + tipX, ny - 3}, {bx(8) + 0.5f, 8}}), 3.5f),
            0.8f);
    s.shade(s.soft(taperedStroke({{bx(-3) - bw * 0.7f, -3}, {bx(10) - bw, 10}, {-w * 0.6f + tipX, ny - 6}}, 0.6f, 1.4f, 1.0f), 2.2f), 0.38f);
    // Under the nose and its cast shadow on the upper lip.
    s.deepen(s.soft(Path().ellipse(tipX, ny + 0.8f, w * 0.72f, 2.4f), 1.8f), 0.7f);
    // Set 1.5 to the right of the tip because the key light throws the nose's shadow that way.
    s.shade(s.soft(Path().ellipse(tipX + 1.5f, ny + 4.5f, w * 0.85f, 3.2f), 3.0f), 0.65f);
    // The wings and their creases.
    for (float side : {-1.0f, 1.0f}) {
        const float cx = side * (w - 3.5f) + tipX;
        s.shade(s.soft(Path().ellipse(cx + side * 1.2f, ny - 3, 3.5f, 3.2f), 2.0f), side > 0 ? 0.35f : 0.18f);
        s.deepen(s.cover(taperedStroke({{cx - side * 1.0f, ny - 8}, {cx + side * 3.3f, ny - 5}, {cx + side * 3.0f, ny - 0.8f}, {cx - side * 0.8f, ny + 0.6f}},
                                       0.25f, 0.85f, 0.35f))
                     .blurred(0.8f),
                 side > 0 ? 0.8f : 0.6f);
        // Nostril.
        Path nostril;
        nostril.ellipse(0, 0, 2.6f, 1.35f);
        // The ellipse is built around the origin so that the rotation turns it on its own centre.
        // Only then is it moved into place. The angle takes the sign of side, which makes the two
        // nostrils mirror each other.
        nostril = nostril.transformed(Affine::rotate(side * 18).then(Affine::translate(side * w * 0.42f + tipX, ny - 0.6f)));
        s.put(s.cover(nostril).blurred(0.8f), mix(hex(0x1a0a08), s.skin.dark, 0.25f), 0.92f);
    }
    // Light down the bridge and on the tip.
    std::vector<Vec2> bridge;
    // Samples the bend every 3 units, 1.2 towards the lit side. With noseY 24 that gives seven
    // points from -5 to 13. A noseY below 4 would leave the list empty.
    for (float y = -5; y <= ny - 9; y += 3) bridge.push_back({bx(y) - 1.2f, y});
    s.light(s.soft(taperedStroke(bridge, 0.5f, 1.3f, 0.9f), 1.6f), 0.6f);
    const float tip = k.noseTip;
    s.light(s.soft(Path().ellipse(tipX - 1.5f, ny - 5.5f, 3.6f * tip, 2.6f * tip), 2.0f), 0.7f);
    s.light(s.soft(Path().circle(tipX - 2.0f, ny - 6.5f, 1.2f), 0.8f), 0.55f);
    s.shade(s.soft(Path().ellipse(tipX + 2, ny - 1.5f, 4.5f * tip, 2.2f), 2.0f), 0.3f);
    if (k.broken != 0) {
        // The knot where it healed crooked.
        const float y = (ny - 2) * 0.42f;
        s.light(s.soft(Path().ellipse(bx(y) - 0.8f, y, 2.4f, 2.0f), 1.4f), 0.35f);
        s.deepen(s.soft(taperedStroke({{bx(y) + 2, y - 3}, {bx(y) + 2.8f, y + 1}, {bx(y) + 2, y + 4}}, 0.3f, 0.8f, 0.3f), 1.0f), 0.3f);
    }
    if (k.marks & kNoseTape) {
        const float y = 9;
        Path tape;
        tape.roundedRect(-9, y - 3.2f, 18, 6.4f, 1.6f);
        // The strip is centred on y = 9 but turns about the origin, so the tilt also swings it
        // sideways by a little under one unit before bx moves it onto the bent bridge.
        tape = tape.transformed(Affine::rotate(-6).then(Affine::translate(bx(y), 0)));
        const Layer l = s.cover(tape);
        s.put(s.cover(tape).shifted(1, 1).blurred(1), hex(0x000000), 0.2f);
        s.put(l, linearGradient(s.at(-9, y), hex(0xd8d4cc), s.at(9, y), hex(0xf8f6f0)));
        s.deepen(intersect(l, s.cover(Path().rect(bx(y) + 1.5f, y - 4, 8, 8)).blurred(2.5f)), 0.25f);
        s.put(s.cover(lineStroke(tape, 0.6f)), hex(0xa8a49c), 0.5f);
    }
}

// ---- Mouth ----

struct MouthShape {
    float left, right;  // corner offsets from the mouth line (+ down)
    float gap;          // opening between the lips
};

// Each expression comes down to two corner heights and an opening. Negative offsets lift a corner,
// so a smirk is one corner slightly down and the other well up. Teeth and Guard alone have an
// opening, and paintMouth and lipsPath both take it from here.
MouthShape mouthShape(const Look& k) {
    switch (k.mouth) {
        case Mouth::Closed: return {0.6f, 0.6f, 0};
        case Mouth::Grim: return {2.4f, 2.4f, 0};
        case Mouth::Smile: return {-2.4f, -2.4f, 0};
        case Mouth::Smirk: return {0.9f, -2.8f, 0};
        case Mouth::Teeth: return {-2.8f, -2.8f, 3.6f};
        case Mouth::Guard: return {-0.8f, -0.8f, 6.5f};
    }
    // Reached only for a value outside the cases above. It gives zero offsets, a level closed
    // mouth.
    return {};
}

void paintMouth(Sketch& s) {
    // Builds the lips as two polygons around the seam and paints whatever lies in the opening
    // first, so that the lips overlap its edges. Corner offsets fade towards the middle, so an
    // expression moves the ends of the mouth and leaves its centre in place.
    const Look& k = s.k;
    const MouthShape m = mouthShape(k);
    const float my = k.mouthY, w = k.mouthW;
    const Vec2 cl{-w, my + m.left}, cr{w, my + m.right};
    // Where the lips meet (upper lip's lower edge) and the lower lip's top edge.
    const std::vector<Vec2> seam = {cl, {-w * 0.5f, my + 0.3f + m.left * 0.25f}, {0, my + 0.6f}, {w * 0.5f, my + 0.3f + m.right * 0.25f}, cr};
    const float g = m.gap;
    // Shares both corners with the upper seam, so the opening closes to nothing there. A gap of
    // 3.6 opens the full 3.6 in the middle and 3.06 halfway out. With gap 0 the two lines coincide
    // and the lips touch.
    const std::vector<Vec2> seamLow = {cl, {-w * 0.5f, my + 0.3f + g * 0.85f + m.left * 0.25f}, {0, my + 0.6f + g},
                                       {w * 0.5f, my + 0.3f + g * 0.85f + m.right * 0.25f}, cr};
    const float u = k.lipU, l = k.lipL;
    // The peaks at x = -3.8 and 3.8 with a dip of 1.1 between them form the bow of the upper lip.
    std::vector<Vec2> upper = sampleSmooth({cl, {-w * 0.55f, my - u * 0.55f + m.left * 0.2f}, {-3.8f, my - u}, {0, my - u + 1.1f}, {3.8f, my - u}, {w * 0.55f, my - u * 0.55f + m.right * 0.2f}, cr}, 0.5f);
    {
        std::vector<Vec2> back = sampleSmooth(seam, 0.5f);
        // The seam runs left to right like the lip's top edge, so it is added backwards to close
        // the outline, without the two corners that are already there. The lower lip needs no
        // reversal because its bottom edge is listed from right to left.
        upper.insert(upper.end(), back.rbegin() + 1, back.rend() - 1);
    }
    std::vector<Vec2> lower = sampleSmooth(seamLow, 0.5f);
    {
        std::vector<Vec2> bottom = sampleSmooth({cr, {w * 0.5f, my + g + l * 0.8f + m.right * 0.2f}, {0, my + g + l}, {-w * 0.5f, my + g + l * 0.8f + m.left * 0.2f}, cl}, 0.5f);
        lower.insert(lower.end(), bottom.begin() + 1, bottom.end() - 1);
    }
    if (g > 0) {
        // The opening: dark, with the upper teeth or a gum shield.
        std::vector<Vec2> hole = sampleSmooth(seam, 0.5f);
        const std::vector<Vec2> low = sampleSmooth(seamLow, 0.5f);
        hole.insert(hole.end(), low.rbegin() + 1, low.rend() - 1);
        const Layer holeL = s.cover(Path().polygon(hole));
        s.put(holeL, hex(0x200a0a));
        const bool guard = k.mouth == Mouth::Guard;
        if (!guard) {
            const Rgba teeth = hex(0xf0ebe0);
            // Starts above the opening, so the clip gives the teeth their upper edge. With a gap
            // of 3.6 they end at 2.8 below the mouth line while the opening reaches 4.2, which
            // leaves a dark strip beneath them.
            const Layer teethL = intersect(holeL, s.cover(Path().roundedRect(-w * 0.62f, my - 1, w * 1.24f, g * 0.72f + 1.2f, 1.5f)));
            s.put(teethL, linearGradient(s.at(0, my), teeth, s.at(0, my + g), darken(teeth, 0.35f)));
            for (float x : {-7.5f, -2.6f, 2.6f, 7.5f}) s.put(intersect(teethL, s.cover(Path().rect(x - 0.3f, my, 0.6f, g))), hex(0x8a7a70), 0.35f);
        } else {
            // A gum shield filling the opening: glossy, with the ridge where the teeth bite into it.
            const Rgba shield = lighten(hex(k.gear), 0.3f);
            const Layer shieldL = intersect(holeL, s.cover(Path().roundedRect(-w * 0.78f, my - 1, w * 1.56f, g + 1.5f, 2.5f)));
            s.put(shieldL, linearGradient(s.at(0, my), lighten(shield, 0.2f), s.at(0, my + g), darken(shield, 0.4f)));
            s.put(intersect(shieldL, s.cover(taperedStroke({{-w * 0.6f, my + g * 0.5f}, {0, my + g * 0.58f}, {w * 0.6f, my + g * 0.5f}}, 0.2f, 0.6f, 0.2f))), darken(shield, 0.5f), 0.7f);
            s.put(intersect(shieldL, s.cover(Path().ellipse(-3, my + g * 0.25f, w * 0.4f, 0.9f)).blurred(0.8f)), hex(0xffffff), 0.75f);
        }
        // Darkens the upper part of the opening, over the teeth or the shield, so that they seem
        // to lie behind the lip instead of level with it.
        paintLayer(s.c, intersect(holeL, s.cover(Path().ellipse(0, my + g * 0.2f, w, g * 0.5f)).blurred(1.5f)), hex(0x6a5a58), 0.5f, Blend::Multiply);
    }
    const Rgba lip = s.skin.lip;
    const Layer upperL = s.cover(Path().polygon(upper));
    const Layer lowerL = s.cover(Path().polygon(lower));
    // Each lip is painted twice, first blurred and then sharp at lower strength. The colour fades
    // into the skin around it while the shape stays readable. The upper lip leans towards the dark
    // skin tone and so looks turned away from the light.
    s.put(upperL.blurred(0.9f), mix(lip, s.skin.dark, 0.4f), 0.7f);
    s.put(upperL, mix(lip, s.skin.dark, 0.35f), 0.45f);
    s.put(lowerL.blurred(1.4f), lip, 0.65f);
    s.put(lowerL, lip, 0.4f);
    if (k.skin > 0.6f) s.light(intersect(lowerL, s.cover(Path().ellipse(0, my + g + l * 0.45f, w * 0.6f, l * 0.4f)).blurred(1.5f)), 0.3f);
    // The lower lip's sheen and the shadow under it.
    s.light(intersect(lowerL, s.cover(Path().ellipse(-2, my + g + l * 0.4f, w * 0.4f, l * 0.28f)).blurred(1.4f)), 0.45f);
    s.shade(s.soft(Path().ellipse(0, my + g + l + 3.2f, w * 0.55f, 2.6f), 2.6f), 0.5f);
    s.light(s.soft(Path().ellipse(0, my + g + l + 8, w * 0.6f, 3.5f), 3.5f), 0.12f);
    // Cupid's bow highlight and the groove down from the nose.
    s.light(s.soft(taperedStroke({{-4.5f, my - u - 1.2f}, {0, my - u - 0.2f}, {4.5f, my - u - 1.2f}}, 0.3f, 0.9f, 0.3f), 1.0f), 0.35f);
    // The groove fills the space between nose and upper lip. With noseY 24, mouthY 40 and lipU 5
    // its vertical radius is 5.5 around y = 30.5. The lip has to start below noseY or the radius
    // would turn negative.
    s.shade(s.soft(Path().ellipse(0, (k.noseY + my - u) / 2 + 1, 1.6f, (my - u - k.noseY) / 2), 1.5f), 0.2f);
    // The line between the lips and the corners.
    const Rgba lineColour = mix(hex(0x2a0e0c), lip, 0.2f);
    // Needed only when the lips meet. In an open mouth the dark opening already separates them.
    if (g == 0) s.put(s.cover(taperedStroke(seam, 0.35f, 1.0f, 0.35f)).blurred(0.6f), lineColour, 0.95f);
    for (const Vec2 c : {cl, cr}) {
        const float side = c.x < 0 ? -1.0f : 1.0f;
        s.deepen(s.soft(taperedStroke({{c.x - side * 1.5f, c.y - 0.4f}, {c.x + side * 1.2f, c.y + 0.3f}, {c.x + side * 1.8f, c.y + 1.8f}}, 0.3f, 0.7f, 0.2f), 0.8f), 0.55f);
    }
}

// ---- Skin ----

void paintSkinVolume(Sketch& s) {
    // Lays the base skin and then models it with layers of shade and light. The first call covers
    // the whole head, so it has to run before the features are painted. Later strokes depend on
    // the running order only in that each darkens or lightens what is already there.
    const Look& k = s.k;
    s.put(s.head, radialGradient(s.at(-16, -22), 128, {{0, lighten(s.skin.base, 0.1f)}, {0.42f, s.skin.base}, {1, s.skin.dark}}));
    // The sides turning away: broad on the shadow side, narrow on the lit side.
    s.shade(subtract(s.head, s.head.shifted(-30, -2)).blurred(13), 0.55f);
    s.shade(subtract(s.head, s.head.shifted(-12, -1)).blurred(6), 0.35f);
    s.shade(subtract(s.head, s.head.shifted(9, 0)).blurred(7), 0.28f);
    paintLayer(s.c, s.head, linearGradient(s.at(-6, 0), Rgba{1, 1, 1, 0}, s.at(48, 10), withAlpha(s.skin.shadow, 0.55f)), 1.0f, Blend::Multiply);
    s.shade(innerEdge(s.head, 6, 1.6f), 0.3f);
    // The core shadow: where the face turns from the light, a soft but definite edge down the right side.
    {
        // Squeezes the outline to 70 percent of its width around x = -12. A right edge at 40 moves
        // to 24.4, while a left edge at -40 moves only to -31.6, so the remaining band is widest
        // on the shadow side. The soft rectangle then removes the left part.
        const Path inner = Path().polygon(s.outline).transformed(Affine::translate(12, 0).then(Affine::scale(0.7f, 1)).then(Affine::translate(-12, 0)));
        const Layer band = intersect(subtract(s.head, s.cover(inner)), s.cover(Path().rect(4, -120, 120, 240)).blurred(4));
        s.shade(band.blurred(3.5f), 0.45f);
        // Light bounced back into the very edge of the shadow side.
        s.light(intersect(innerEdge(s.head, 2.5f, 1.2f), band), 0.18f);
    }
    // Temples, the hollow under the cheekbones, the jaw's lower plane.
    for (float side : {-1.0f, 1.0f}) {
        // Most shading on the lit side gets 60 percent of the strength used on the shadow side.
        // The eye sockets skip this factor and are equally deep on both sides.
        const float sideGain = side > 0 ? 1.0f : 0.6f;
        s.shade(s.soft(Path().ellipse(side * (k.headW - 7), -16, 9, 15), 8), 0.3f * sideGain);
        // Even the fullest face keeps a faint hollow of 0.15, and lean 1 raises it to 0.6.
        const float hollow = 0.15f + 0.45f * k.lean;
        s.shade(s.soft(taperedStroke({{side * (k.cheekW - 6), 16}, {side * (k.cheekW - 13), 28}, {side * (k.mouthW + 9), k.mouthY - 2}}, 2, 5.5f, 2), 6), hollow * sideGain);
        s.shade(s.soft(taperedStroke({{side * (k.jawW + 3), k.jawY - 12}, {side * (k.jawW - 2), k.jawY + 4}, {side * (k.chinW + 7), k.chinY - 5}, {0, k.chinY - 1}}, 2, 5, 4), 5), 0.45f * sideGain);
        // The side plane between cheekbone and jaw, and a firm line along the jaw's lower edge.
        s.shade(s.soft(Path().ellipse(side * (k.cheekW - 5), 26, 6.5f, 17), 6), 0.35f * sideGain);
        s.deepen(s.soft(taperedStroke({{side * (k.jawW + 0.5f), k.jawY - 4}, {side * (k.jawW - 1.5f), k.jawY + 3}, {side * ((k.jawW + k.chinW) / 2 + 1), k.jawY + (k.chinY - k.jawY) * 0.6f - 1.5f}, {side * k.chinW, k.chinY - 3.5f}, {0, k.chinY - 1.5f}}, 0.3f, 1.6f, 1.0f), 1.4f), 0.4f * sideGain + 0.1f);
        // Eye sockets under the brow ridge.
        s.shade(s.soft(Path().ellipse(side * k.eyeGap, -1.5f, 15, 10), 6), 0.42f);
        s.shade(s.soft(Path().ellipse(side * (k.eyeGap - 7), -3, 7, 7), 4), 0.35f);
        s.shade(s.soft(Path().ellipse(side * (k.eyeGap + 1), k.browY + 7, 12, 3.5f), 3), 0.3f);
        // Cheekbones catching the light.
        Path bone;
        bone.ellipse(0, 0, 11, 5.5f);
        bone = bone.transformed(Affine::rotate(side * -14).then(Affine::translate(side * (k.eyeGap + 8), 13)));
        s.light(s.soft(bone, 5.5f), side < 0 ? 0.42f : 0.2f);
        // The folds from the nose to the mouth corners.
        const float fold = 0.25f + 0.3f * k.lean + 0.3f * k.age;
        const std::vector<Vec2> line = {{side * (k.noseW + 1.5f), k.noseY - 5}, {side * (k.noseW + 5), k.noseY + 6}, {side * (k.mouthW + 3.5f), k.mouthY + 5}};
        s.deepen(s.soft(taperedStroke(line, 0.9f, 1.1f, 0.2f), 1.6f), fold * sideGain);
        // The spread works around x = 0, the middle of the face, so the light moves outwards onto
        // the cheek beside the fold: a point at 20 goes to 22.4.
        s.light(s.soft(taperedStroke(offsetY(line, -1.5f, 0.12f), 1.2f, 2.5f, 0.5f), 3), 0.2f);
    }
    // Forehead, brow ridge, chin.
    s.light(s.soft(Path().ellipse(-9, -36, 21, 13), 11), 0.4f);
    s.light(s.soft(Path().ellipse(0, k.browY - 5, 30, 3.5f), 4), 0.12f);
    s.light(s.soft(Path().ellipse(-3, k.chinY - 10, 11, 6), 5), 0.38f);
    s.shade(s.soft(Path().ellipse(0, k.chinY - 1, 16, 3), 3), 0.3f);
    s.shade(s.soft(Path().ellipse(0, -4, 5, 6), 4), 0.25f);  // the root of the nose
    // A little sweat: glints on the forehead and the cheekbone.
    s.put(s.soft(Path().ellipse(-14, -33, 4.5f, 2.0f), 1.8f), hex(0xffffff), 0.25f);
    s.put(s.soft(Path().ellipse(-k.eyeGap - 8, 12, 3.2f, 1.5f), 1.6f), hex(0xffffff), 0.16f);
    if (k.age > 0) {
        // Lines of the years: across the forehead, at the outer corners of the eyes, under them.
        for (int i = 0; i < 3; ++i) {
            // Three lines going up the forehead, each 3 units shorter per side than the one below:
            // with browY -16 they lie at -25, -31.5 and -38, with half widths of 22, 19 and 16.
            const float y = k.browY - 9 - 6.5f * static_cast<float>(i);
            const float w = 22 - 3.0f * static_cast<float>(i);
            const std::vector<Vec2> line = {{-w, y + 1.5f}, {-w * 0.4f, y - 0.6f}, {0, y + 0.3f}, {w * 0.45f, y - 0.5f}, {w, y + 1.2f}};
            s.deepen(s.soft(taperedStroke(line, 0.2f, 0.8f, 0.2f), 1.0f), 0.32f * k.age);
            s.light(s.soft(taperedStroke(offsetY(line, -1.6f), 0.2f, 0.9f, 0.2f), 1.2f), 0.18f * k.age);
        }
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (k.eyeGap + 11.5f);
            // Three short creases fan out from the corner of the eye, at -0.45, 0 and 0.45
            // radians. Only the x part is multiplied by side, so both eyes get the same fan
            // mirrored.
            for (int i = -1; i <= 1; ++i) {
                const float a = static_cast<float>(i) * 0.45f;
                s.deepen(s.soft(taperedStroke({{x, 0.5f + static_cast<float>(i) * 1.5f}, {x + side * 5 * std::cos(a), 0.5f + static_cast<float>(i) * 1.5f + 5 * std::sin(a)}}, 0.5f, 0.5f, 0.1f), 0.7f), 0.3f * k.age);
            }
            s.deepen(s.soft(taperedStroke({{side * (k.eyeGap - 7), 6.5f}, {side * k.eyeGap, 9}, {side * (k.eyeGap + 7), 7}}, 0.2f, 0.8f, 0.2f), 1.0f), 0.35f * k.age);
        }
    }
    if (k.marks & kChinCleft) s.deepen(s.soft(taperedStroke({{0.2f, k.chinY - 11}, {0, k.chinY - 6}, {0.3f, k.chinY - 2}}, 0.5f, 1.1f, 0.4f), 1.4f), 0.45f);
}

// Draws a healed cut as a soft dark groove with a paler, slightly reddened line on top. The light
// falls only where the line overlaps a copy of itself moved right and down, so the upper left edge
// stays darker and the scar looks sunken.
void paintScar(Sketch& s, const std::vector<Vec2>& line, float width) {
    const Layer l = s.cover(taperedStroke(line, width * 0.3f, width, width * 0.3f));
    s.deepen(l.blurred(1.6f), 0.3f);
    s.put(l, mix(lighten(s.skin.base, 0.25f), s.skin.lip, 0.35f), 0.85f);
    s.light(intersect(l, l.shifted(1, 1)), 0.2f);
}

void paintMarks(Sketch& s) {
    const Look& k = s.k;
    // The bruise belongs to the same eye that eyeShape narrows. It multiplies over the finished
    // eye, so the white and the lids take on the colour as well as the skin around them.
    if (k.marks & kSwollenEye) {
        const float x = -k.eyeGap;
        paintLayer(s.c, s.soft(Path().ellipse(x - 1, 1, 15, 11), 5), rgb(0.74f, 0.55f, 0.68f), 0.8f, Blend::Multiply);
        s.light(s.soft(Path().ellipse(x - 2, -6.5f, 8, 2.5f), 2.5f), 0.35f);
        paintLayer(s.c, s.soft(Path().ellipse(x - 5, 8, 8, 3), 2.5f), rgb(0.78f, 0.6f, 0.62f), 0.8f, Blend::Multiply);
    }
    if (k.marks & kBrowScar) paintScar(s, {{k.eyeGap + 2.8f, k.browY - 6}, {k.eyeGap + 1.6f, k.browY - 0.5f}, {k.eyeGap + 0.6f, k.browY + 4.5f}}, 1.2f);
    if (k.marks & kCheekScar) paintScar(s, {{-k.eyeGap - 9, 11}, {-k.eyeGap - 5, 20}, {-k.eyeGap + 1, 29}}, 1.4f);
    if (k.marks & kLipScar) paintScar(s, {{6.5f, k.mouthY - k.lipU - 4}, {6.0f, k.mouthY - 1}, {5.6f, k.mouthY + 2}}, 1.1f);
    if (k.marks & kChinScar) paintScar(s, {{-12, k.chinY - 8}, {-6, k.chinY - 4.5f}, {-1, k.chinY - 4}}, 1.2f);
    if (k.marks & kFreckles) {
        // Sides alternate, giving 23 freckles to each half. Position and size come from hashes of
        // the index and the look's seed, so the pattern is repeatable. With u and v both 0.5 a
        // freckle lands 21 units from the middle at y = 10, and a larger u also moves it up.
        for (int i = 0; i < 46; ++i) {
            const float side = (i % 2) ? 1.0f : -1.0f;
            const float u = hashNoise(i, 1, k.seed), v = hashNoise(i, 2, k.seed);
            const float x = side * (6 + u * 30), y = 2 + v * 20 - u * 4;
            if (std::abs(x) < 4 && y < 8) continue;
            s.put(s.cover(Path().circle(x, y, 0.7f + 0.5f * hashNoise(i, 3, k.seed))).blurred(0.8f), mix(s.skin.base, hex(0x8a4a28), 0.6f), 0.55f);
        }
    }
    if (k.marks & kPlaster) {
        Path p;
        p.roundedRect(-9, -3.5f, 18, 7, 3.5f);
        // Turned around its own centre and then moved to the brow. The pad below is drawn around
        // that same point, so both positions have to change together.
        p = p.transformed(Affine::rotate(-28).then(Affine::translate(k.eyeGap + 6, k.browY - 2)));
        s.put(s.cover(p).shifted(1, 1).blurred(1), hex(0x000000), 0.25f);
        const Layer l = s.cover(p);
        s.put(l, hex(0xd8b088));
        s.put(intersect(l, s.cover(Path().ellipse(k.eyeGap + 6, k.browY - 2, 4.5f, 3.5f))), hex(0xf0e4d4));
        s.light(intersect(l, s.cover(Path().rect(k.eyeGap - 4, k.browY - 12, 20, 7)).blurred(2)), 0.3f);
    }
}

}  // namespace

// Derives the whole skin palette from one tone. The base comes first because the others build on
// it, and dark has to be ready before lip uses it. The tone should lie within 0 to 1: toneAt and
// sheenGain clamp it, but the other blends use it as given.
Skin skinOf(float tone) {
    Skin s;
    s.base = toneAt(tone);
    s.light = lighten(s.base, 0.2f);
    s.dark = mix(darken(s.base, 0.32f), hex(0x4a1a14), 0.12f);
    // Below 0.75 the lips are the skin reddened by 42 percent and then darkened in proportion to
    // the tone. From 0.75 up they are an even mix of the skin and a deep plum.
    s.lip = tone < 0.75f ? mix(mix(s.base, hex(0xb04a4c), 0.42f), s.dark, tone * 0.4f) : mix(s.base, hex(0x5e2a34), 0.5f);
    // This colour and the next are used as multiply tints, so lower numbers mean a stronger
    // shadow. Red stays highest in both, which keeps the shaded skin warm.
    s.shadow = mix(rgb(0.70f, 0.52f, 0.47f), rgb(0.60f, 0.46f, 0.44f), tone);
    s.deep = mix(rgb(0.50f, 0.34f, 0.30f), rgb(0.42f, 0.29f, 0.27f), tone);
    s.sheen = mix(rgb(0.34f, 0.28f, 0.22f), rgb(0.36f, 0.31f, 0.31f), tone);
    // Stays at 1 up to tone 0.5, then rises evenly: 1.45 at 0.75 and 1.9 at 1.
    s.sheenGain = 1.0f + 0.9f * std::clamp((tone - 0.5f) / 0.5f, 0.0f, 1.0f);
    return s;
}

// The same height as the first point of the head's silhouette, so hair placed by it follows a
// change of crownY.
float hairTopY(const Look& k) { return k.crownY; }

Path lipsPath(const Look& k) {
    const MouthShape m = mouthShape(k);
    Path p;
    // Covers both lips and the opening with 1.5 units to spare. With lipU 4, lipL 6 and gap 3.6 it
    // reaches from 5.5 above the mouth line to 11.1 below it. Corner offsets are not taken into
    // account.
    p.ellipse(0, k.mouthY + (k.lipL + m.gap - k.lipU) / 2, k.mouthW + 1.5f, (k.lipU + k.lipL + m.gap) / 2 + 1.5f);
    return p;
}

// The transform scales, then tilts, then moves, so the head tilts around the face's own origin,
// which lands at (128 + headX, 101) on the canvas. The outline is kept in face coordinates for
// later paths, while head is the covered layer that the painting methods clip against.
Sketch::Sketch(Canvas& canvas, const Look& look)
    : c(canvas), k(look), skin(skinOf(look.skin)),
      place(Affine::scale(kHeadScale, kHeadScale).then(Affine::rotate(look.tilt)).then(Affine::translate(128 + look.headX, 101))) {
    const Path shape = smoothShape(mirrorLoop(headHalf(look)));
    outline = shape.contours().front().points;
    head = cover(shape);
}

// Paints the head from back to front on a finished Sketch. Skin volume comes before the features
// because its first fill would cover them. Marks follow the eyes so that the bruise tints them,
// and brows come last of the features so that their hair lies over bruise and scar.
void paintHead(Sketch& s) {
    // The head's shadow on the neck and on the ground behind it.
    paintLayer(s.c, subtract(s.head.shifted(2, 16).blurred(10), s.head), hex(0x1a1020), 0.6f, Blend::Multiply);
    // Three shadows with falling offset, blur and strength add up to one that is dark close to the
    // head and fades further down. Removing the head from each keeps them on what lies behind it.
    paintLayer(s.c, subtract(s.head.shifted(2, 8).blurred(5), s.head), hex(0x1a1020), 0.5f, Blend::Multiply);
    paintLayer(s.c, subtract(s.head.shifted(1, 4).blurred(2.5f), s.head), hex(0x1a1020), 0.4f, Blend::Multiply);
    s.addToFigure(s.head);
    paintEar(s, -1);
    paintEar(s, 1);
    paintSkinVolume(s);
    paintNose(s);
    paintMouth(s);
    for (float side : {-1.0f, 1.0f}) paintEye(s, side);
    paintMarks(s);
    for (float side : {-1.0f, 1.0f}) paintBrow(s, side);
    // A firm edge around the silhouette.
    const Layer edge = s.cover(lineStroke(Path().polygon(s.outline), 1.6f));
    // The stroke straddles the silhouette. Its inner half darkens the skin, and the line below
    // tints the outer half more weakly, which sets the head off from the background without a hard
    // outline.
    s.deepen(intersect(edge, s.head).blurred(0.6f), 0.6f);
    paintLayer(s.c, subtract(edge, s.head), s.skin.deep, 0.35f, Blend::Multiply);
}

}  // namespace artgen::portrait
