// Hair and beards. A hair mass is a shape over the skull (the head's outline above the ears, pushed
// out by the hair's volume, closed along the hairline) painted with a shaded base, strands that
// fan out from a point (so combed hair flows back, a fringe falls forward), a sheen and a soft shadow
// on the skin below it. Short growth (a shaved scalp, stubble) is a speckle over the skin.
#include <algorithm>
#include <cmath>
#include <functional>

#include "pictures/portrait_sketch.h"

namespace artgen::portrait {
namespace {

Rgba rgb(float r, float g, float b) { return {r, g, b, 1}; }

constexpr float kPi = 3.14159265f;
// In the head frame, with y growing downwards. Angles handed to the volume functions are measured
// around this point, so moving it shifts bumps, spikes and lifted parts of the styles along the
// outline.
constexpr Vec2 kSkullCentre{0, -10};

// Weighted brightness, used to choose how hair gets its sheen and whether short growth counts as
// lighter than the skin.
float luma(Rgba c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// x of the head's right side at height y.
float sideX(const Sketch& s, float y) {
    // Takes the outline point nearest in height without interpolating, so the result is as fine as
    // the outline's spacing. Points with x of 0 or less are skipped, and 0 comes back if none is
    // left.
    float best = 0, bestD = 1e9f;
    for (const Vec2& p : s.outline)
        if (p.x > 0 && std::abs(p.y - y) < bestD) {
            bestD = std::abs(p.y - y);
            best = p.x;
        }
    return best;
}

// The outline above the given heights, from the left side over the crown to the right side, each point
// pushed away from the skull's centre by volume(angle) (angle in degrees, 0 up, + to the right).
std::vector<Vec2> scalpArc(const Sketch& s, float yLeft, float yRight, const std::function<float(float)>& volume) {
    // Relies on the outline being non-empty, starting at the crown and running clockwise: low
    // indices go down the right side and the last ones come up the left.
    const auto& o = s.outline;
    // i becomes the last point on the right before the outline reaches yRight.
    size_t i = 0;
    while (i + 1 < o.size() && o[i + 1].y < yRight) ++i;
    // j walks back from the end down the left side in the same way. It stops above i + 1, so the
    // two stretches can't overlap and push a point twice.
    size_t j = o.size() - 1;
    while (j > i + 1 && o[j - 1].y < yLeft) --j;
    std::vector<Vec2> arc;
    auto push = [&](Vec2 p) {
        const float dx = p.x - kSkullCentre.x, dy = p.y - kSkullCentre.y;
        // The lower bound keeps the division below finite for a point that lies on the skull's
        // centre.
        const float r = std::max(std::hypot(dx, dy), 1e-3f);
        // The arguments are swapped and dy negated so that 0 is up. A point at (10, -10) has dx 10
        // and dy 0 and gives 90 degrees, the right side.
        const float v = volume(std::atan2(dx, -dy) * 180.0f / kPi);
        arc.push_back({p.x + dx / r * v, p.y + dy / r * v});
    };
    // The left stretch goes first, then the crown and the right, giving one unbroken run from left
    // to right. massPath depends on this direction.
    for (size_t q = j; q < o.size(); ++q) push(o[q]);
    for (size_t q = 0; q <= i; ++q) push(o[q]);
    return arc;
}

// The hairline from the right side (at height sideY) across the forehead to the left side.
std::vector<Vec2> hairlinePoints(const Sketch& s, float sideY, float centreDrop = 0) {
    const Look& k = s.k;
    // A larger y is lower on the face, so a positive centreDrop brings the forehead part of the
    // line down while the three points at the side stay where they are.
    const float h = k.hairlineY + centreDrop;
    const float xs = sideX(s, sideY);
    // Receding lifts the temples more than the middle. With 13, the temple point lands at h - 7
    // and the next at about h - 3.6, while the centre stays at h, which leaves a tongue of hair in
    // between.
    const float recede = k.hairline == Hairline::Receding ? 13.0f : 0.0f;
    std::vector<Vec2> right = {{xs + 0.5f, sideY}, {xs - 4, sideY - 1}, {k.headW - 6, -22}};
    if (k.hairline == Hairline::Rounded) {
        right.push_back({k.headW - 11, h + 7});
        right.push_back({k.headW * 0.45f, h + 0.5f});
    } else {
        right.push_back({k.headW - 11, h + 6 - recede});
        right.push_back({k.headW * 0.45f, h + 1 - recede * 0.35f});
    }
    std::vector<Vec2> all = right;
    all.push_back({0, h + (k.hairline == Hairline::Peak ? 4.5f : 0.0f)});
    // Mirrors the right half from the innermost point outwards, so the line carries on to the left
    // side without doubling back. The left side is the mirror of the right even where the outline
    // differs.
    for (size_t q = right.size(); q-- > 0;) all.push_back({-right[q].x, right[q].y});
    return sampleSmooth(all, 0.8f);
}

// The arc must run left to right and the hairline right to left; joined end to end they then make
// a simple loop. Reversing one of them would make the loop cross itself.
Path massPath(const std::vector<Vec2>& arc, const std::vector<Vec2>& hairline) {
    std::vector<Vec2> loop = arc;
    loop.insert(loop.end(), hairline.begin(), hairline.end());
    return Path().polygon(loop);
}

// How paintMass textures a mass. When curls is above 0 the curl pattern replaces the strands, and
// focus, along and across have no effect.
struct Texture {
    Vec2 focus{0, 20};      // strands fan out from here (head frame)
    float along = 0.12f;    // noise features per pixel along the strands
    float across = 0.55f;   // and across them
    float shine = 0.35f;
    float curls = 0;        // feature size of curls; 0 for straight strands
    float opacity = 1;
    Vec2 lit{-12, 0};       // middle of the sheen, head frame; y 0 puts it near the crown
};

// Hair below a luma of 0.22 gets a fixed bluish grey, other hair a lighter version of itself. A
// brown of (0.3, 0.2, 0.1) has a luma of 0.219 and still falls on the dark side.
Rgba sheenOf(Rgba hair) { return luma(hair) < 0.22f ? rgb(0.22f, 0.24f, 0.3f) : lighten(hair, 0.4f); }

// Streaks fanning out from the focus over the box of the mass.
Layer strandNoise(const Sketch& s, const Layer& mass, const Texture& t, uint32_t seed) {
    // Shares the mass's box, so the result lines up with it cell by cell. Cells count from the
    // box's corner, which is why left and top are added back before measuring from the focus on
    // the canvas.
    Layer out(mass.left(), mass.top(), mass.width(), mass.height());
    const Vec2 f = s.at(t.focus);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            // Cells outside the mass are skipped, so a caller that wants strands beyond the
            // outline has to pass a grown mass.
            if (mass.cell(x, y) <= 0) continue;
            const float px = static_cast<float>(x + out.left()) + 0.5f - f.x;
            const float py = static_cast<float>(y + out.top()) + 0.5f - f.y;
            const float r = std::hypot(px, py);
            const float a = std::atan2(py, px);
            // Across the strands by arc length, so they keep their width near and far from the focus.
            const float arc = a * r;
            // A broad pattern plus a finer one at a little over twice the frequency. The weights
            // add up to 1, which keeps the sum in the range of a single noise value and the ramp
            // limits in paintMass meaningful.
            const float n = valueNoise(r * t.along, arc * t.across, seed) * 0.65f +
                            valueNoise(r * t.along * 2.1f, arc * t.across * 2.5f, seed + 17) * 0.35f;
            out.cell(x, y) = n;
        }
    return out;
}

// Paints one mass from the bottom up: shadow on the skin, base colour, curls or strands, sheen,
// then the shading of the right side and the rim. Parts that should look joined must be united
// before the call, since the edge shading follows the outline of whatever mass it gets.
void paintMass(Sketch& s, const Layer& mass, const Texture& t, uint32_t seed, Rgba hair) {
    const Look& k = s.k;
    if (mass.empty()) return;
    // Records the hair in the silhouette that the rim light uses later. Hair painted without this
    // step would not be part of that silhouette.
    s.addToFigure(mass);
    // The hair's soft shadow on the skin below and beside it.
    s.deepen(intersect(subtract(mass.shifted(1, 3).blurred(3.5f), mass), s.head), 0.5f * t.opacity);
    const Paint base = radialGradient(s.at(-14, k.crownY + 16), 125, {{0, lighten(hair, 0.14f)}, {0.4f, hair}, {1, darken(hair, 0.55f)}});
    // A blurred copy goes under the sharp one, so the outline ends in a faint halo and not in a
    // hard cut.
    s.put(mass.blurred(0.8f), base, 0.6f * t.opacity);
    s.put(mass, base, t.opacity);
    const Rgba sheen = sheenOf(hair);
    // A y of exactly 0 means the default height, 22 units below the crown, so the sheen can't be
    // asked for at height 0 itself.
    const float litY = t.lit.y == 0 ? k.crownY + 22 : t.lit.y;
    if (t.curls > 0) {
        const Layer halo = mass.blurred(2.4f);
        // The ring just outside the mass, broken up by noise, so that curls stick out past the
        // outline.
        const Layer edgeBlobs = intersect(subtract(halo.ramped(0.05f, 0.5f), mass),
                                          noiseLayer(halo.left(), halo.top(), halo.width(), halo.height(), t.curls, 0.5f, 4, seed + 3, 2));
        s.put(edgeBlobs, mix(hair, darken(hair, 0.3f), 0.5f), 0.8f * t.opacity);
        const Layer blobs = intersect(noiseLayer(mass.left(), mass.top(), mass.width(), mass.height(), t.curls, 0.48f, 5, seed, 2), mass);
        // What lies between the curl blobs is darkened to give depth. The next two steps offset
        // the blobs by a pixel down and to the right: the sliver left at the upper left is lit,
        // the one at the lower right shaded.
        s.put(subtract(mass, blobs), darken(hair, 0.6f), 0.5f * t.opacity);
        paintLayer(s.c, subtract(blobs, blobs.shifted(1, 1)), sheen, 0.5f * t.opacity, Blend::Screen);
        paintLayer(s.c, subtract(blobs.shifted(1, 1), blobs), rgb(0.45f, 0.4f, 0.4f), 0.5f * t.opacity, Blend::Multiply);
    } else {
        const Layer n = strandNoise(s, mass, t, seed);
        // Dark streaks take the upper part of the noise and the sheen further down takes the lower
        // part, so the light falls between the dark strands.
        s.put(intersect(mass, n.ramped(0.5f, 0.78f)), darken(hair, 0.5f), 0.45f * t.opacity);
        // Loose tips breaking the outline.
        const Layer fuzz = intersect(subtract(mass.blurred(2.6f).ramped(0.04f, 0.45f), mass), strandNoise(s, mass.blurred(2.6f), t, seed + 5).ramped(0.52f, 0.7f));
        s.put(fuzz, mix(hair, darken(hair, 0.3f), 0.5f), 0.75f * t.opacity);
        const Layer zone = intersect(mass, s.cover(Path().ellipse(t.lit.x, litY, 36, 20)).blurred(10));
        paintLayer(s.c, intersect(zone, n.ramped(0.25f, 0.05f)), sheen, 0.8f * t.shine * t.opacity, Blend::Screen);
    }
    // A smaller second highlight, 2 units left of and 4 above the sheen's middle. It isn't broken
    // by strands and is laid over curls and straight hair alike.
    paintLayer(s.c, intersect(mass, s.cover(Path().ellipse(t.lit.x - 2, litY - 4, 26, 11)).blurred(9)), sheen, t.shine * 0.7f * t.opacity, Blend::Screen);
    // Turning away on the right, and a firm outer edge.
    paintLayer(s.c, subtract(mass, mass.shifted(-16, 0)).blurred(8), rgb(0.55f, 0.5f, 0.5f), 0.55f * t.opacity, Blend::Multiply);
    paintLayer(s.c, innerEdge(mass, 3, 1.5f), rgb(0.6f, 0.55f, 0.55f), 0.45f * t.opacity, Blend::Multiply);
}

// A scalp or jaw of short growth: the skin darkened by it, with a speckle of the hair's colour.
void paintGrowth(Sketch& s, const Layer& area, Rgba hair, float amount, uint32_t seed) {
    if (area.empty() || amount <= 0) return;
    const Layer soft = area.blurred(2.2f);
    // Multiplying by a tint pulled part of the way to white darkens the skin without hiding its
    // shading.
    paintLayer(s.c, soft, mix(rgb(1, 1, 1), mix(hair, s.skin.base, 0.35f), 0.55f), 0.55f * amount, Blend::Multiply);
    const Layer dots = intersect(noiseLayer(area.left(), area.top(), area.width(), area.height(), 1.0f, 0.52f, 2.4f, seed), soft);
    const bool fair = luma(hair) > luma(s.skin.base);
    // Multiply can only darken, so hair lighter than the skin needs a Screen pass to show. The
    // fair speckle is also blurred a little and keeps the pure hair colour, while dark speckle is
    // mixed with the skin's dark tone.
    if (fair) paintLayer(s.c, soft, mix(hair, rgb(0, 0, 0), 0.6f), 0.35f * amount, Blend::Screen);
    s.put(fair ? dots.blurred(0.6f) : dots, fair ? hair : mix(hair, s.skin.dark, 0.25f), (fair ? 0.55f : 0.5f) * amount);
}

// A broad glow at the upper left, a small white core inside it and a faint reflection on the
// right. Each goes through soft(), which keeps it on the head.
void paintSkullSheen(Sketch& s) {
    const Look& k = s.k;
    s.light(s.soft(Path().ellipse(-15, k.crownY + 17, 17, 10), 6), 0.55f);
    s.put(s.soft(Path().ellipse(-17, k.crownY + 14, 6.5f, 3), 2.2f), hex(0xffffff), 0.35f);
    s.light(s.soft(Path().ellipse(k.headW - 10, k.crownY + 30, 6, 14), 4), 0.15f);
}

// Two sine waves whose weights add up to 1, so the result stays within amp either way. freq counts
// waves per full turn: 20 gives a bump about every 18 degrees. The seed only sets the phases
// through its remainders by 7 and 5, so seeds 35 apart give the same outline.
float bumps(float angle, float amp, float freq, uint32_t seed) {
    const float r = angle * kPi / 180.0f;
    return amp * (0.6f * std::sin(r * freq + static_cast<float>(seed % 7)) + 0.4f * std::sin(r * freq * 2.3f + static_cast<float>(seed % 5)));
}

// The usual hair cap: the skull's arc pushed out by vol, closed along the hairline. Both start at
// sideY, which lets their ends meet above the ears. With bumpAmp at 0, bumpFreq is ignored.
Layer scalpMass(Sketch& s, float sideY, float vol, float bumpAmp = 0, float bumpFreq = 0, float centreDrop = 0) {
    const uint32_t seed = s.k.seed;
    const auto arc = scalpArc(s, sideY, sideY, [&](float a) { return vol + (bumpAmp > 0 ? bumps(a, bumpAmp, bumpFreq, seed) : 0); });
    return s.cover(massPath(arc, hairlinePoints(s, sideY, centreDrop)));
}

// Short hair: fuller on top than over the ears, its outer edge broken by the tips.
Layer cropMass(Sketch& s) {
    const uint32_t seed = s.k.seed;
    const auto arc = scalpArc(s, -6, -6, [&](float a) {
        const float c = std::cos(a * kPi / 180.0f);
        // The squared cosine gathers the height at the top: 6.5 at the crown, about 3.1 at 60
        // degrees and 2 from 90 degrees on. The ripple adds up to 0.7 either way; its angle goes
        // in as degrees, so a wave takes only some 3.7 degrees.
        return 2.0f + 4.5f * std::max(c, 0.0f) * std::max(c, 0.0f) + 0.7f * std::sin(a * 1.7f + static_cast<float>(seed % 11));
    });
    return s.cover(massPath(arc, hairlinePoints(s, -6)));
}

// ---- Styles ----

void paintCornrows(Sketch& s, Rgba hair) {
    const Look& k = s.k;
    const Layer mass = scalpMass(s, -8, 1.5f);
    s.deepen(intersect(subtract(mass.shifted(0, 2).blurred(2), mass), s.head), 0.4f);
    // The scalp between the rows: a blend of dark skin and hair colour, laid down first so that it
    // shows wherever the plaits leave a gap.
    s.put(mass, mix(s.skin.dark, hair, 0.55f));
    const int rows = 8;
    for (int r = 0; r < rows; ++r) {
        // Middles of eight equal strips, so u runs from -0.875 to 0.875 and no row sits on the
        // centre line.
        const float u = (static_cast<float>(r) + 0.5f) / rows * 2 - 1;  // −1 .. 1 across the forehead
        const float x0 = u * (k.headW - 10);
        // Outer rows start lower to follow the curve of the forehead: 9 units below the hairline
        // for the outermost, 3 for the two in the middle.
        const float y0 = k.hairlineY + std::abs(u) * 8 + 2;
        // Rows draw together towards the crown, where they end within 14 units of the centre.
        const Vec2 end{u * 14, k.crownY - 2};
        Path plaits;
        const int n = 11;
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / (n - 1);
            const float x = x0 + (end.x - x0) * t;
            const float y = y0 + (end.y - y0) * t;
            Path p;
            p.ellipse(0, 0, 3.4f - t * 0.8f, 2.1f - t * 0.3f);
            // Neighbouring ellipses tilt 30 degrees in opposite directions, which reads as a
            // plait; u * 20 turns the outer rows further.
            plaits.append(p.transformed(Affine::rotate((i % 2 ? 30.0f : -30.0f) + u * 20).then(Affine::translate(x, y))));
        }
        const Layer l = intersect(s.cover(plaits), mass);
        s.put(l, hair);
        paintLayer(s.c, subtract(l, l.shifted(1, 1)), sheenOf(hair), 0.6f, Blend::Screen);
        paintLayer(s.c, subtract(l.shifted(1, 1), l), rgb(0.4f, 0.35f, 0.35f), 0.6f, Blend::Multiply);
    }
    // Taking away the mass shifted 16 pixels to the left leaves a band along its right-hand edges,
    // which is blurred and darkened as the side turned from the light.
    paintLayer(s.c, subtract(mass, mass.shifted(-16, 0)).blurred(8), rgb(0.55f, 0.5f, 0.5f), 0.5f, Blend::Multiply);
    paintLayer(s.c, intersect(mass, s.cover(Path().ellipse(-14, k.crownY + 18, 26, 11)).blurred(9)), sheenOf(hair), 0.25f, Blend::Screen);
}

// Four points from root to tip. The first two steps take 0.4 of the sway each and the last only
// 0.2, so the lock leans out early and hangs straighter at its end.
std::vector<Vec2> lockSpine(float x, float yTop, float len, float sway) {
    return {{x, yTop}, {x + sway * 0.4f, yTop + len * 0.35f}, {x + sway * 0.8f, yTop + len * 0.7f}, {x + sway, yTop + len}};
}

void paintLock(Sketch& s, const std::vector<Vec2>& spine, float w, Rgba hair, uint32_t seed) {
    // The width shrinks by a quarter along the lock, then rounds off in the last 8 percent. The
    // factor is 1 at t = 0.92, so there is no step, and 0.4 at the tip, which leaves 0.3 of w
    // there.
    const Path lock = ribbon(spine, [w](float t) { return w * (1.0f - 0.25f * t) * (t > 0.92f ? std::sqrt((1 - t) / 0.08f) * 0.6f + 0.4f : 1.0f); });
    const Layer l = s.cover(lock);
    s.addToFigure(l);
    // Painted before the lock itself, so only the part offset to the lower right shows. It falls
    // on whatever is already there, which sets a lock apart from the ones painted before it.
    paintLayer(s.c, l.shifted(2, 2).blurred(2), hex(0x000000), 0.35f);
    const Vec2 a = s.at(spine.front()), b = s.at(spine.back());
    // The gradient is fixed around the root's x and does not bend with the spine, so a lock that
    // sways to the right drifts towards the dark end on its way down.
    s.put(l, linearGradient({a.x - w, a.y}, lighten(hair, 0.1f), {a.x + w, a.y}, darken(hair, 0.45f)));
    // Bands along the lock where the matted hair bunches.
    const Layer bands = intersect(noiseLayer(l.left(), l.top(), l.width(), l.height(), 2.6f, 0.5f, 3, seed, 2), l);
    paintLayer(s.c, subtract(bands, bands.shifted(0, 1)), sheenOf(hair), 0.5f, Blend::Screen);
    paintLayer(s.c, subtract(bands.shifted(0, 1), bands), rgb(0.45f, 0.4f, 0.4f), 0.6f, Blend::Multiply);
    (void)b;
    paintLayer(s.c, innerEdge(l, 2, 1.5f), rgb(0.5f, 0.45f, 0.45f), 0.6f, Blend::Multiply);
}

void paintDreadsBehind(Sketch& s, Rgba hair) {
    const Look& k = s.k;
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        // Integer division pairs the locks: i of 0 and 1 give q = 0, one on each side. Later pairs
        // hang further out, start lower and are shorter, and are painted over the inner ones.
        const float q = static_cast<float>(i / 2);
        const float x = side * (k.headW - 6 + q * 3.5f);
        paintLock(s, lockSpine(x, -30 + q * 6, 96 - q * 8, side * (8 + q * 3)), 4.2f, darken(hair, 0.15f), k.seed + static_cast<uint32_t>(i));
    }
}

void paintDreadsFront(Sketch& s, Rgba hair) {
    const Look& k = s.k;
    // Locks falling beside the face, over the ears; their roots go under the hair on the skull.
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const float q = static_cast<float>(i / 2);
        const float x = side * (k.headW - 10 + q * 5);
        // The offsets of 40 here and 60 below keep these seeds apart from those of the locks
        // behind the head, so the bands don't repeat from one set to the next.
        paintLock(s, lockSpine(x, -46 + q * 4, 86 + q * 10, side * (5 + q * 4)), 4.0f, hair, k.seed + 40 + static_cast<uint32_t>(i));
    }
    // Has to come after the side locks, whose roots it covers, and before the short ends below,
    // which start 10 units above the hairline and lie on top of it.
    const Layer mass = scalpMass(s, -10, 4, 2.5f, 20);
    Texture t;
    t.curls = 2.0f;
    t.shine = 0.2f;
    paintMass(s, mass, t, k.seed * 7, hair);
    // Root ends over the forehead.
    for (int i = 0; i < 5; ++i) {
        const float x = -20 + static_cast<float>(i) * 10;
        paintLock(s, lockSpine(x, k.hairlineY - 10, 12, (i - 2) * 1.5f), 3.8f, hair, k.seed + 60 + static_cast<uint32_t>(i));
    }
}

void paintLongBehind(Sketch& s, Rgba hair) {
    const Look& k = s.k;
    const float w = k.headW;
    // Half an outline from the top centre down the right side, closed by mirroring. The hem is
    // lowest near the sides, at 106, and rises to 70 in the middle.
    const Path back = smoothShape(mirrorLoop({{0, k.crownY - 6}, {w * 0.75f, k.crownY}, {w + 8, -30}, {w + 11, 12}, {w + 15, 58}, {w + 13, 100}, {w - 6, 106}, {0, 70}}));
    const Layer l = s.cover(back);
    paintLayer(s.c, l.shifted(0, 4).blurred(5), hex(0x000000), 0.4f);
    Texture t;
    // A focus well above the crown makes the strands fall almost side by side. The front of the
    // long hair uses the same focus, so the two layers flow together.
    t.focus = {0, k.crownY - 40};
    t.along = 0.05f;
    t.across = 0.45f;
    t.shine = 0.25f;
    paintMass(s, l, t, k.seed * 5, darken(hair, 0.25f));
}

void paintLongFront(Sketch& s, Rgba hair, const Texture& t) {
    const Look& k = s.k;
    const float w = k.headW;
    const Layer top = scalpMass(s, -6, 6);
    // Starts as an empty layer and gathers both sides. Uniting the curtains with the cap before
    // painting gives one base and one edge; painted apart, the dark rim would draw a seam where
    // they overlap.
    Layer curtains;
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vec2> pts = {{side * (w - 14), -32}, {side * (w + 7), -32}, {side * (w + 11), 10}, {side * (w + 13), 52},
                                 {side * (w + 8), 70},   {side * (w + 1), 46},   {side * (w - 2), 12},  {side * (w - 8), -12}};
        curtains = unite(curtains, s.cover(smoothShape(pts, 0.8f)));
    }
    paintMass(s, unite(top, curtains), t, k.seed * 3, hair);
}

void paintHorseshoe(Sketch& s, Rgba hair) {
    const Look& k = s.k;
    // The crown is bare in this style, so the skull's highlight goes on first and the hair at the
    // sides is painted over its edges.
    paintSkullSheen(s);
    Layer sides;
    for (float side : {-1.0f, 1.0f}) {
        // Down the outer edge, pushed out from the head by up to 5.5 units, then back up the inner
        // edge a few units inside it. Measuring from sideX keeps the strip on the head whatever
        // its width.
        std::vector<Vec2> pts = {{side * (sideX(s, -46) - 1), -47}, {side * (sideX(s, -32) + 5), -32}, {side * (sideX(s, -14) + 5.5f), -14},
                                 {side * (sideX(s, 0) + 3), 0},     {side * (sideX(s, 0) - 3), -1},  {side * (sideX(s, -14) - 3.5f), -14},
                                 {side * (sideX(s, -32) - 3), -32}, {side * (sideX(s, -44) - 5), -43}};
        sides = unite(sides, s.cover(smoothShape(pts, 0.8f)));
    }
    Texture t;
    t.focus = {0, -10};
    t.along = 0.2f;
    t.shine = 0.2f;
    paintMass(s, sides, t, k.seed * 11, hair);
}

void paintHighTop(Sketch& s, Rgba hair) {
    const Look& k = s.k;
    const float w = k.headW;
    const float xs = sideX(s, -10);
    const float top = k.crownY - 19;
    // Stands in for scalpArc and so must also run from left to right. It starts and ends at height
    // -10, the same height that is given to the hairline.
    const std::vector<Vec2> block = {{-xs - 1, -10},        {-w - 1.5f, -30},   {-w - 2.5f, k.crownY + 4}, {-w - 1.5f, top + 8},
                                     {-w + 4, top + 1},      {-w * 0.5f, top},   {0, top - 0.5f},            {w * 0.5f, top},
                                     {w - 4, top + 1},       {w + 1.5f, top + 8}, {w + 2.5f, k.crownY + 4},  {w + 1.5f, -30},
                                     {xs + 1, -10}};
    std::vector<Vec2> outer = sampleSmooth(block, 0.8f, 0.6f);
    const Layer mass = s.cover(massPath(outer, hairlinePoints(s, -10)));
    // Faded sides: short growth up to the temples, the full height above.
    const Layer low = intersect(mass, s.cover(Path().rect(-80, -34, 160, 50)).blurred(3));
    // The short part reaches down from -34 and the full part is cut away below -30. The blurred
    // overlap of about 4 units makes the fade; without it a line would show between the two.
    const Layer high = subtract(mass, s.cover(Path().rect(-80, -30, 160, 50)).blurred(3));
    paintGrowth(s, intersect(low, s.head), hair, 0.9f, k.seed * 5);
    Texture t;
    t.curls = 1.3f;
    t.shine = 0.3f;
    paintMass(s, high, t, k.seed * 7, hair);
}

void paintMohawk(Sketch& s, Rgba hair) {
    const Look& k = s.k;
    // The shaved sides use a fixed dark colour, not the hair's, so a bright crest doesn't tint the
    // scalp.
    paintGrowth(s, intersect(scalpMass(s, -8, 0.5f), s.head), hex(0x1a1410), 0.6f, k.seed * 3);
    paintSkullSheen(s);
    const float h = k.hairlineY, c = k.crownY;
    // Up the left side, across four tips with dips between them, and down the right. The tips lie
    // 24 to 31 units above the crown, the dips 19 to 21.
    const std::vector<Vec2> crest = {{-9, h + 3},  {-13, h - 12}, {-14.5f, c + 10}, {-14, c - 10}, {-12, c - 24}, {-7, c - 19}, {-3, c - 31},
                                     {1, c - 21},  {5, c - 30},   {9, c - 19},       {13, c - 24},  {14.5f, c - 8}, {15, c + 10}, {13, h - 12},
                                     {9, h + 3}};
    const Layer mass = s.cover(Path().polygon(sampleSmooth(crest, 0.6f, 0.5f)));
    Texture t;
    // From a focus low on the face the strands rise into the crest almost upright.
    t.focus = {0, 30};
    t.along = 0.1f;
    t.across = 0.6f;
    t.shine = 0.5f;
    paintMass(s, mass, t, k.seed * 9, hair);
}

}  // namespace

// Has to run before the head is painted, which then covers the middle of this hair. Long hair and
// dreadlocks are finished by paintHair; the other styles add nothing here.
void paintHairBehind(Sketch& s) {
    const Rgba hair = hex(s.k.hairColour);
    if (s.k.hair == Hair::Dreads) paintDreadsBehind(s, hair);
    if (s.k.hair == Hair::Long) paintLongBehind(s, hair);
}

void paintHair(Sketch& s) {
    const Look& k = s.k;
    const Rgba hair = hex(k.hairColour);
    Texture t;
    switch (k.hair) {
        case Hair::Bald:
            // Highlight first, then a trace of growth over it. The shaved style reverses the order
            // and uses full growth, so there the highlight lies on top of the stubble.
            paintSkullSheen(s);
            paintGrowth(s, intersect(scalpMass(s, -8, 0.5f), s.head), hair, 0.15f, k.seed * 3);
            break;
        case Hair::Shaved:
            paintGrowth(s, intersect(scalpMass(s, -6, 0.5f), s.head), hair, 1.0f, k.seed * 3);
            paintSkullSheen(s);
            break;
        case Hair::Crop:
            t.focus = {0, 24};
            t.along = 0.16f;
            t.across = 0.6f;
            paintMass(s, cropMass(s), t, k.seed, hair);
            break;
        case Hair::Curly:
            t.curls = 2.3f;
            paintMass(s, scalpMass(s, -6, 7, 1.8f, 18), t, k.seed, hair);
            break;
        case Hair::Afro: {
            t.curls = 1.4f;
            t.shine = 0.2f;
            const uint32_t seed = k.seed;
            const auto arc = scalpArc(s, -2, -2, [seed](float a) {
                const float c = std::cos(a * kPi / 180.0f);
                // About 26 units at the crown and 19 at the sides, with up to 1.4 of bumps either
                // way, so the mass stays wide beside the head where other styles thin out.
                return 15.0f + 11.0f * std::max(c, 0.0f) + 4.0f * std::sin(std::abs(a) * kPi / 180.0f) + bumps(a, 1.4f, 26, seed);
            });
            paintMass(s, s.cover(massPath(arc, hairlinePoints(s, -2))), t, k.seed, hair);
            break;
        }
        case Hair::HighTop:
            paintHighTop(s, hair);
            break;
        case Hair::Cornrows:
            paintCornrows(s, hair);
            break;
        case Hair::Dreads:
            paintDreadsFront(s, hair);
            break;
        case Hair::Slick:
            // A focus far below the chin makes the strands nearly parallel, and the low along
            // value stretches them into long combed streaks.
            t.focus = {0, 80};
            t.along = 0.06f;
            t.across = 0.55f;
            t.shine = 0.65f;
            paintMass(s, scalpMass(s, -6, 3.5f), t, k.seed, hair);
            break;
        case Hair::SidePart: {
            // The focus sits next to the parting, so the strands sweep away from it to both sides.
            t.focus = {-16, k.crownY + 6};
            t.along = 0.08f;
            t.across = 0.6f;
            t.shine = 0.5f;
            const Layer mass = s.cover(massPath(scalpArc(s, -6, -6, [](float a) {
                                                    const float c = std::max(std::cos(a * kPi / 180.0f), 0.0f);
                                                    // The extra 2.5 between -10 and 60 degrees lifts the
                                                    // hair on one side of the parting: 8.5 at the crown
                                                    // against about 5.9 at -11 degrees.
                                                    return 2.0f + 4.0f * c * c + (a > -10 && a < 60 ? 2.5f : 0.0f);
                                                }),
                                                hairlinePoints(s, -6)));
            paintMass(s, mass, t, k.seed, hair);
            // Drawn after paintMass, whose base would otherwise cover it, and clipped to the hair
            // so that it can't run onto the forehead.
            const Layer part = intersect(s.cover(taperedStroke({{-17, k.hairlineY + 1}, {-16, k.hairlineY - 12}, {-13, k.crownY + 4}}, 1.0f, 0.8f, 0.3f)), mass);
            s.put(part.blurred(0.5f), mix(s.skin.base, hair, 0.25f), 0.95f);
            paintLayer(s.c, intersect(subtract(part.shifted(2, 0).blurred(1.2f), part), mass), rgb(0.5f, 0.45f, 0.45f), 0.6f, Blend::Multiply);
            break;
        }
        case Hair::Mohawk:
            paintMohawk(s, hair);
            break;
        case Hair::Spiky: {
            t.focus = {0, -10};
            t.along = 0.1f;
            t.across = 0.6f;
            t.shine = 0.45f;
            auto spikes = [](float a) {
                const float up = std::clamp(1.0f - std::abs(a) / 95.0f, 0.0f, 1.0f);
                // Adding 400 keeps the fmod argument positive for angles down to -180. Tips come
                // every 16 degrees: at 0 the phase is 1 and the hair stands out by 16, at 8
                // degrees it is 0 and the hair drops to about 6.7.
                const float phase = std::abs(std::fmod(a + 400.0f, 16.0f) / 8.0f - 1.0f);  // 1 at a tip, 0 between
                return 3.0f + up * (4 + 9 * phase);
            };
            paintMass(s, s.cover(massPath(scalpArc(s, -6, -6, spikes), hairlinePoints(s, -6))), t, k.seed, hair);
            break;
        }
        case Hair::Long:
            t.focus = {0, k.crownY - 40};
            t.along = 0.05f;
            t.across = 0.45f;
            t.shine = 0.45f;
            paintLongFront(s, hair, t);
            break;
        case Hair::Fringe: {
            t.focus = {0, k.crownY - 30};
            t.along = 0.09f;
            t.across = 0.55f;
            t.shine = 0.4f;
            // The fringe's ragged edge low on the forehead.
            std::vector<Vec2> line = hairlinePoints(s, -6);
            for (Vec2& p : line) {
                // The ends near the temples keep their place, so the line still meets the arc. The
                // weight w is 0 at this limit and 1 in the middle, so the fringe starts without a
                // step.
                if (std::abs(p.x) > k.headW - 12) continue;
                const float w = 1.0f - std::abs(p.x) / (k.headW - 12);
                // A drop of up to 16 units plus a zigzag that repeats every 7. At x = 0 the
                // remainder is 2, which adds 1.8 to the 16. The 100 keeps the remainder positive
                // on the left half.
                p.y += w * 16 + std::abs(std::fmod(p.x + 100.0f, 7.0f) - 3.5f) * 1.2f * w;
            }
            paintMass(s, s.cover(massPath(scalpArc(s, -6, -6, [](float) { return 5.0f; }), line)), t, k.seed, hair);
            break;
        }
        case Hair::Horseshoe:
            paintHorseshoe(s, hair);
            break;
    }
    // After the switch, so the band lies over whichever hair was painted.
    if (k.marks & kHeadband) {
        const float y = k.hairlineY + 6;
        const std::vector<Vec2> spine = {{-k.headW - 1, y + 6}, {-k.headW * 0.5f, y - 1}, {0, y - 2}, {k.headW * 0.5f, y - 1}, {k.headW + 1, y + 6}};
        // The spine runs a unit past the head on both sides and is cut back to the skull's
        // outline, so hair that is pushed out beyond the skull stays uncovered at the ends.
        const Layer band = intersect(s.cover(taperedStroke(spine, 4.5f, 4.8f, 4.5f)), s.cover(Path().polygon(s.outline)).blurred(0.6f));
        s.deepen(intersect(subtract(band.shifted(0, 2).blurred(2), band), s.head), 0.45f);
        s.put(band, linearGradient(s.at(0, y - 5), lighten(hex(k.gear), 0.2f), s.at(0, y + 5), darken(hex(k.gear), 0.3f)));
        const Layer grain = intersect(noiseLayer(band.left(), band.top(), band.width(), band.height(), 1.0f, 0.5f, 1.8f, k.seed + 77), band);
        paintLayer(s.c, grain, rgb(0.8f, 0.8f, 0.82f), 0.5f, Blend::Multiply);
        paintLayer(s.c, subtract(band, band.shifted(-12, 0)).blurred(6), rgb(0.6f, 0.55f, 0.55f), 0.6f, Blend::Multiply);
    }
}

void paintBeard(Sketch& s) {
    const Look& k = s.k;
    const Rgba hair = hex(k.hairColour);
    // The whole area a beard can grow on.
    auto beardArea = [&](float v) {
        const std::vector<Vec2> o = {{k.headW - 3.5f, -6}, {k.cheekW + v * 0.3f, 8}, {k.jawW + v * 0.6f, k.jawY}, {k.chinW + 4 + v * 0.6f, k.chinY - 2 + v * 0.8f}, {0, k.chinY + v}};
        const std::vector<Vec2> in = {{0, k.noseY + 2.5f}, {k.noseW + 3, k.noseY + 1}, {k.mouthW + 8, k.noseY + 5}, {k.cheekW - 11, 18}, {k.headW - 9, 2}, {k.headW - 9, -6}};
        std::vector<Vec2> loop(o.begin(), o.end());
        // Continues up the left side, then returns along the inner edge beneath the nose. The
        // centre points of both edges are added just once, as a repeated point would disturb the
        // smoothing.
        for (size_t i = o.size() - 1; i-- > 0;) loop.push_back({-o[i].x, o[i].y});
        for (size_t i = in.size(); i-- > 1;) loop.push_back({-in[i].x, in[i].y});
        for (size_t i = 0; i + 1 < in.size(); ++i) loop.push_back(in[i]);
        return smoothShape(loop, 0.7f);
    };
    const Layer lips = s.cover(lipsPath(k));
    // Runs ahead of the switch, because None and Stubble return from it. Under a fuller beard the
    // stubble stays as a ground for the hair.
    if (k.stubble > 0) paintGrowth(s, subtract(intersect(s.cover(beardArea(0)), s.head), lips), hair, k.stubble, k.seed * 17);
    Texture t;
    t.focus = {0, -20};
    t.along = 0.14f;
    t.across = 0.45f;
    t.shine = 0.35f;
    t.curls = 0;
    // Set explicitly, since the default height would put the sheen up near the crown.
    t.lit = {-14, k.chinY - 14};
    Path shape;
    // The right half, from under the nose out past the corner of the mouth and back along the
    // upper lip. The horseshoe beard uses it too and adds a stroke down each side of the mouth.
    const std::vector<Vec2> moustache = {{0, k.noseY + 2}, {k.noseW + 1, k.noseY + 2.5f}, {k.mouthW + 2.5f, k.mouthY + 2.5f}, {k.mouthW - 1.5f, k.mouthY + 1.2f}, {0, k.mouthY - k.lipU * 0.45f}};
    switch (k.beard) {
        case Beard::None:
        case Beard::Stubble:
            return;
        case Beard::Full:
            shape = beardArea(5);
            break;
        case Beard::Moustache:
            shape = smoothShape(mirrorLoop(moustache), 0.8f);
            break;
        case Beard::Goatee:
            shape = smoothShape(mirrorLoop({{0, k.noseY + 2}, {k.noseW + 2, k.noseY + 2.5f}, {k.mouthW + 3, k.mouthY}, {k.mouthW + 1, k.mouthY + 9},
                                            {k.chinW + 2, k.chinY - 3}, {0, k.chinY + 3}}),
                                0.8f);
            break;
        case Beard::ChinStrap:
            // One stroke per side, both ending at the same point on the chin, where they join.
            for (float side : {-1.0f, 1.0f}) {
                const std::vector<Vec2> line = {{side * (k.headW - 4.5f), -6}, {side * (k.cheekW - 1.5f), 10}, {side * (k.jawW - 1.5f), k.jawY}, {side * (k.chinW + 3), k.chinY - 3}, {0, k.chinY - 1}};
                shape.append(taperedStroke(line, 2.2f, 2.8f, 3.0f));
            }
            break;
        case Beard::Horseshoe:
            shape = smoothShape(mirrorLoop(moustache), 0.8f);
            for (float side : {-1.0f, 1.0f})
                shape.append(taperedStroke({{side * (k.mouthW + 1.5f), k.mouthY}, {side * (k.mouthW + 2.5f), k.mouthY + 12}, {side * (k.mouthW + 2), k.chinY - 4}}, 2.5f, 3.0f, 2.6f));
            break;
        case Beard::Sideburns:
            for (float side : {-1.0f, 1.0f})
                shape.append(taperedStroke({{side * (k.headW - 5), -8}, {side * (k.cheekW - 3), 10}, {side * (k.cheekW - 5), 26}}, 3.2f, 3.6f, 2.4f));
            break;
    }
    Layer mass = s.cover(shape);
    // The full beard and the goatee surround the mouth, so the lips are cut out of them. These two
    // may also reach past the chin, while the other shapes are clipped to the head.
    if (k.beard == Beard::Full || k.beard == Beard::Goatee) mass = subtract(mass, s.cover(lipsPath(k).transformed(Affine::translate(0, 0.8f))));
    if (k.beard != Beard::Full && k.beard != Beard::Goatee) mass = intersect(mass, s.head);
    paintMass(s, mass, t, k.seed * 19, hair);
    // The beard's shadow on the neck below the chin.
    if (k.beard == Beard::Full || k.beard == Beard::Goatee)
        paintLayer(s.c, subtract(mass.shifted(1, 4).blurred(4), unite(mass, s.head)), hex(0x1a1010), 0.35f, Blend::Multiply);
}

}  // namespace artgen::portrait
