// The ground behind a portrait (the career screens' navy with a spotlight, blurred arena lights and
// ring ropes), the shoulders and neck, what the boxer wears (a towel, a satin robe, a chain), the
// gloves raised in front of the chest, and the finish over the whole picture.
#include <algorithm>
#include <cmath>

#include "pictures/career_style.h"
#include "pictures/portrait_sketch.h"

namespace artgen::portrait {
namespace {

Rgba rgb(float r, float g, float b) { return {r, g, b, 1}; }

float centreX(const Look& k) { return 128 + k.headX * 0.35f; }

// The torso with the neck, in canvas coordinates: right half from the top of the neck to the bottom
// middle below the picture.
std::vector<Vec2> torsoHalf(const Look& k) {
    const float cx = centreX(k);
    const float n = k.neckW;
    const float sh = k.shoulders;
    return {
        {cx, 136},
        {cx + n * 0.9f, 136},
        {cx + n, 172},
        {cx + n + 6, 190},
        {cx + n + 28 * sh, 200},
        {cx + 74 * sh, 206},
        {cx + 100 * sh, 213},
        {cx + 118 * sh, 226},
        {cx + 128 * sh, 246},
        {cx + 132 * sh, 278},
        {cx, 280},
    };
}

Path torsoPath(const Look& k) { return smoothShape(mirrorLoop(torsoHalf(k), centreX(k))); }

Path neckPath(const Look& k) {
    const float cx = centreX(k);
    const float n = k.neckW;
    return smoothShape({{cx - n * 0.9f, 130}, {cx + n * 0.9f, 130}, {cx + n, 168}, {cx + n + 4, 190}, {cx, 206}, {cx - n - 4, 190}, {cx - n, 168}});
}

void paintBokeh(Sketch& s) {
    const Look& k = s.k;
    for (int i = 0; i < 14; ++i) {
        const float x = 8 + hashNoise(i, 11, k.seed) * 240;
        const float y = 6 + hashNoise(i, 12, k.seed) * 120;
        const float r = 2.5f + hashNoise(i, 13, k.seed) * 6.5f;
        const float pick = hashNoise(i, 14, k.seed);
        const Rgba colour = pick < 0.45f ? hex(0xffd890) : (pick < 0.8f ? hex(0xa8c0ff) : hex(0xffffff));
        const Layer l = s.coverCanvas(Path().circle(x, y, r)).blurred(1.2f + r * 0.25f);
        paintLayer(s.c, l, colour, 0.06f + 0.12f * hashNoise(i, 15, k.seed), Blend::Screen);
    }
}

void paintRopes(Sketch& s) {
    // Three ropes out of focus behind the boxer, red, white and red, sagging a little.
    const Rgba colours[] = {career::kRed, hex(0xd8d8e4), career::kRed};
    for (int i = 0; i < 3; ++i) {
        const float y = 150 + 24.0f * static_cast<float>(i);
        Path rope = smoothLine({{-10, y - 6}, {128, y + 3}, {266, y - 6}});
        const Layer body = s.coverCanvas(lineStroke(rope, 5.5f)).blurred(3.2f);
        paintLayer(s.c, body.shifted(0, 4), hex(0x000000), 0.35f);
        paintLayer(s.c, body, darken(colours[i], 0.35f), 0.8f);
        const Layer shine = s.coverCanvas(lineStroke(smoothLine({{-10, y - 7.5f}, {128, y + 1.5f}, {266, y - 7.5f}}), 1.5f)).blurred(2.2f);
        paintLayer(s.c, shine, lighten(colours[i], 0.35f), 0.5f, Blend::Screen);
    }
}

void paintTorsoSkin(Sketch& s, const Layer& torso) {
    const Look& k = s.k;
    const float cx = centreX(k);
    const float sh = k.shoulders;
    s.put(torso, radialGradient({cx - 40, 182}, 182, {{0, s.skin.base}, {0.55f, mix(s.skin.base, s.skin.dark, 0.35f)}, {1, s.skin.dark}}));
    s.shade(subtract(torso, torso.shifted(-22, 0)).blurred(12), 0.55f);
    s.shade(innerEdge(torso, 6, 1.5f), 0.25f);
    // The neck: in the head's shadow at the top, its two cords running down to the notch.
    const Layer neck = intersect(s.coverCanvas(neckPath(k)), torso);
    s.shade(intersect(neck, s.coverCanvas(Path().rect(cx - 60, 120, 120, 66)).blurred(12)), 0.8f);
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<Vec2> cord = {{cx + side * (k.neckW - 6), 150}, {cx + side * (k.neckW * 0.55f), 182}, {cx + side * 7, 206}};
        s.light(intersect(s.coverCanvas(taperedStroke(cord, 1.5f, 3.2f, 1.5f)).blurred(3), torso), side < 0 ? 0.3f : 0.12f);
        s.shade(intersect(s.coverCanvas(taperedStroke(std::vector<Vec2>{{cord[0].x + side * 5, 152}, {cord[1].x + side * 6, 182}, {cord[2].x + side * 5, 204}}, 1, 3, 1)).blurred(3), torso),
                0.35f);
        // Collarbone: a lit ridge with a shadow below it.
        const std::vector<Vec2> bone = {{cx + side * 9, 208}, {cx + side * 38 * sh, 205}, {cx + side * 72 * sh, 211}};
        s.light(intersect(s.coverCanvas(taperedStroke(bone, 1.2f, 2.6f, 1.0f)).blurred(2), torso), side < 0 ? 0.38f : 0.16f);
        s.shade(intersect(s.coverCanvas(taperedStroke(std::vector<Vec2>{{cx + side * 12, 214}, {cx + side * 40 * sh, 212}, {cx + side * 70 * sh, 218}}, 1, 3.5f, 1)).blurred(3.5f), torso), 0.32f);
        // Shoulder and the groove between shoulder and chest.
        s.light(intersect(s.coverCanvas(Path().ellipse(cx + side * 108 * sh, 232, 16, 10)).blurred(9), torso), side < 0 ? 0.35f : 0.1f);
        s.shade(intersect(s.coverCanvas(taperedStroke(std::vector<Vec2>{{cx + side * 82 * sh, 218}, {cx + side * 88 * sh, 236}, {cx + side * 90 * sh, 254}}, 1, 4, 2)).blurred(4), torso), 0.4f);
        s.light(intersect(s.coverCanvas(Path().ellipse(cx + side * 48 * sh, 238, 26, 10)).blurred(8), torso), side < 0 ? 0.22f : 0.08f);
    }
    s.deepen(intersect(s.coverCanvas(Path().ellipse(cx, 207, 5, 3.5f)).blurred(3), torso), 0.4f);
}

void paintChain(Sketch& s) {
    const Look& k = s.k;
    const float cx = centreX(k);
    const std::vector<Vec2> spine = sampleSmooth({{cx - k.neckW - 3, 184}, {cx - k.neckW * 0.6f, 206}, {cx, 218}, {cx + k.neckW * 0.6f, 206}, {cx + k.neckW + 3, 184}}, 3.0f);
    Path links;
    for (size_t i = 0; i < spine.size(); ++i) links.ellipse(spine[i].x, spine[i].y, 1.8f, 1.4f);
    const Layer l = s.coverCanvas(links);
    paintLayer(s.c, l.shifted(1, 2).blurred(1.5f), hex(0x000000), 0.35f);
    s.put(l, hex(0xc08a20));
    s.put(intersect(l, l.shifted(1, 1)), hex(0xffe890), 0.5f);
    // A small gold glove hanging from it.
    Path pendant;
    pendant.ellipse(cx, 224, 4.2f, 5).ellipse(cx - 3.5f, 225, 1.8f, 3);
    pendant.roundedRect(cx - 3, 228, 6, 3.5f, 1);
    const Layer p = s.coverCanvas(pendant);
    paintLayer(s.c, p.shifted(1, 2).blurred(1.5f), hex(0x000000), 0.35f);
    s.put(p, linearGradient({cx - 4, 219}, hex(0xfff0a0), {cx + 4, 231}, hex(0xa06810)));
}

// ---- Towel ----

void paintTowelPiece(Sketch& s, const Path& piece, Vec2 flowFrom, Vec2 flowTo, uint32_t seed, bool stripe) {
    const Look& k = s.k;
    const Rgba base = hex(k.gear);
    const Layer l = s.coverCanvas(piece);
    if (l.empty()) return;
    paintLayer(s.c, l.shifted(2, 4).blurred(4), hex(0x000000), 0.4f);
    s.put(l, linearGradient(flowFrom, lighten(base, 0.12f), flowTo, darken(base, 0.25f)));
    // Soft folds along its length.
    const float dx = flowTo.x - flowFrom.x, dy = flowTo.y - flowFrom.y;
    const float len = std::max(std::hypot(dx, dy), 1.0f);
    const Vec2 across{-dy / len, dx / len};
    for (int i = -3; i <= 3; ++i) {
        const float o = static_cast<float>(i) * 8.5f + (hashNoise(i, 5, seed) - 0.5f) * 4;
        const std::vector<Vec2> fold = {{flowFrom.x + across.x * o, flowFrom.y + across.y * o},
                                        {(flowFrom.x + flowTo.x) / 2 + across.x * (o + 2), (flowFrom.y + flowTo.y) / 2 + across.y * (o + 2)},
                                        {flowTo.x + across.x * o * 1.2f, flowTo.y + across.y * o * 1.2f}};
        const Layer f = intersect(s.coverCanvas(taperedStroke(fold, 1.0f, 2.8f, 1.5f)).blurred(3.2f), l);
        if (i % 2 == 0)
            paintLayer(s.c, f, rgb(0.7f, 0.7f, 0.74f), 0.55f, Blend::Multiply);
        else
            paintLayer(s.c, f, hex(0xffffff), 0.22f, Blend::Screen);
    }
    // The loops of the cloth.
    const Layer grain = intersect(noiseLayer(l.left(), l.top(), l.width(), l.height(), 1.0f, 0.5f, 1.6f, seed), l);
    paintLayer(s.c, grain, rgb(0.78f, 0.78f, 0.8f), 0.5f, Blend::Multiply);
    const Layer grain2 = intersect(noiseLayer(l.left(), l.top(), l.width(), l.height(), 1.0f, 0.7f, 2.5f, seed + 9), l);
    paintLayer(s.c, grain2, hex(0xffffff), 0.25f, Blend::Screen);
    if (stripe) {
        // Two woven bands across the hanging end.
        for (float t : {0.62f, 0.72f}) {
            const Vec2 c{flowFrom.x + dx * t, flowFrom.y + dy * t};
            Path band;
            band.moveTo(c.x - across.x * 60, c.y - across.y * 60).lineTo(c.x + across.x * 60, c.y + across.y * 60);
            const Layer b = intersect(s.coverCanvas(lineStroke(band, 3.2f)), l);
            paintLayer(s.c, b, hex(k.gearTrim), 0.85f);
            paintLayer(s.c, intersect(grain, b), rgb(0.8f, 0.8f, 0.8f), 0.4f, Blend::Multiply);
        }
    }
    paintLayer(s.c, innerEdge(l, 3, 1.5f), rgb(0.6f, 0.6f, 0.65f), 0.5f, Blend::Multiply);
}

void paintTowel(Sketch& s) {
    const Look& k = s.k;
    const float cx = centreX(k);
    const float n = k.neckW;
    const float sh = k.shoulders;
    // Behind the neck: the towel's middle rising on both sides of it.
    Path back = smoothShape({{cx - n - 30, 197}, {cx - n - 10, 168}, {cx, 160}, {cx + n + 10, 168}, {cx + n + 30, 197}, {cx, 207}});
    const Layer neck = s.coverCanvas(neckPath(k));
    const Layer backL = subtract(s.coverCanvas(back), neck);
    s.put(backL, darken(hex(k.gear), 0.3f));
    paintLayer(s.c, intersect(backL, s.coverCanvas(Path().rect(cx - 80, 152, 160, 30)).blurred(8)), rgb(0.6f, 0.6f, 0.64f), 0.6f, Blend::Multiply);
    for (float side : {-1.0f, 1.0f}) {
        // Over the shoulder and hanging down the chest.
        std::vector<Vec2> pts = {{cx + side * (n - 2), 180},  {cx + side * (n + 16), 178}, {cx + side * 72 * sh, 196},
                                 {cx + side * 94 * sh, 214}, {cx + side * 88 * sh, 268}, {cx + side * 34, 268},
                                 {cx + side * 22, 220},      {cx + side * (n - 6), 196}};
        if (side < 0) std::reverse(pts.begin(), pts.end());
        paintTowelPiece(s, smoothShape(pts, 0.8f), {cx + side * 40, 182}, {cx + side * 62, 266},
                        k.seed * 13 + (side > 0 ? 1 : 2), true);
    }
}

// ---- Robe ----

void paintRobe(Sketch& s) {
    const Look& k = s.k;
    const float cx = centreX(k);
    const float n = k.neckW;
    const float sh = k.shoulders;
    const Rgba base = hex(k.gear);
    const Rgba trim = hex(k.gearTrim);
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vec2> pts = {{cx + side * (n - 4), 172}, {cx + side * (n + 22), 188}, {cx + side * 76 * sh, 198},
                                 {cx + side * 104 * sh, 210}, {cx + side * 124 * sh, 232}, {cx + side * 132 * sh, 274},
                                 {cx + side * 10, 274}, {cx + side * 16, 228}};
        if (side < 0) std::reverse(pts.begin(), pts.end());
        const Path piece = smoothShape(pts, 0.7f);
        const Layer l = s.coverCanvas(piece);
        paintLayer(s.c, l.shifted(side < 0 ? 3 : -3, 3).blurred(4), hex(0x000000), 0.4f);
        // Satin: dark body, a bright sheen along the shoulder's curve.
        s.put(l, linearGradient({cx + side * 20, 192}, darken(base, 0.1f), {cx + side * 120, 252}, darken(base, 0.55f)));
        const std::vector<Vec2> sheenLine = {{cx + side * (n + 14), 190}, {cx + side * 78 * sh, 204}, {cx + side * 106 * sh, 226}, {cx + side * 116 * sh, 254}};
        paintLayer(s.c, intersect(s.coverCanvas(taperedStroke(sheenLine, 2, 7, 3)).blurred(5), l), lighten(base, 0.55f), side < 0 ? 0.7f : 0.4f, Blend::Screen);
        paintLayer(s.c, intersect(s.coverCanvas(taperedStroke(sheenLine, 0.5f, 1.8f, 0.5f)).blurred(1.5f), l), hex(0xffffff), side < 0 ? 0.45f : 0.2f, Blend::Screen);
        const std::vector<Vec2> fold = {{cx + side * 60 * sh, 224}, {cx + side * 66 * sh, 242}, {cx + side * 64 * sh, 274}};
        paintLayer(s.c, intersect(s.coverCanvas(taperedStroke(fold, 1, 4, 2)).blurred(3.5f), l), rgb(0.5f, 0.45f, 0.5f), 0.7f, Blend::Multiply);
        // The lapel: a broad band of the trim colour along the opening, rising behind the neck.
        const std::vector<Vec2> edge = {{cx + side * (n - 6), 168}, {cx + side * (n + 2), 192}, {cx + side * 22, 228}, {cx + side * 11, 274}};
        const Layer lapel = intersect(s.coverCanvas(taperedStroke(edge, 5.5f, 7.5f, 6.5f)), l);
        s.put(lapel, linearGradient({cx, 172}, lighten(trim, 0.2f), {cx, 274}, darken(trim, 0.35f)));
        paintLayer(s.c, intersect(lapel, s.coverCanvas(taperedStroke(edge, 1.2f, 2.4f, 1.4f)).blurred(2).shifted(static_cast<int>(side * -2), 0)), hex(0xffffff), 0.45f, Blend::Screen);
        paintLayer(s.c, intersect(s.coverCanvas(lineStroke(smoothLine(edge), 1.0f)), l), rgb(0.35f, 0.3f, 0.3f), 0.6f, Blend::Multiply);
    }
}

// ---- Gloves ----

// One glove from the front, knuckles to the viewer, thumb on the inner side (towards the middle);
// side is −1 for the glove on the left of the picture.
void paintGlove(Sketch& s, float side, Vec2 centre, float angle) {
    const Look& k = s.k;
    const Rgba base = hex(k.gear);
    const Rgba trim = hex(k.gearTrim);
    const Affine place = Affine::scale(side * 1.18f, 1.18f).then(Affine::rotate(side * angle)).then(Affine::translate(centre.x, centre.y));
    // Drawn as the glove on the right (thumb on its left, towards the middle) and mirrored for the other.
    auto P = [&](const std::vector<Vec2>& pts) { return smoothShape(pts).transformed(place); };
    const Path fist = P({{2, -36}, {20, -33}, {29, -20}, {30, 2}, {26, 20}, {16, 30}, {-8, 31}, {-22, 24}, {-28, 6}, {-28, -18}, {-20, -32}});
    const Path thumb = P({{-30, -6}, {-22, -10}, {-14, -2}, {-10, 14}, {-14, 26}, {-24, 26}, {-31, 12}});
    Path cuffP;
    cuffP.roundedRect(-22, 24, 44, 26, 6);
    const Path cuff = cuffP.transformed(place);
    Path arm;
    arm.polygon({{-19, 44}, {19, 44}, {24, 90}, {-26, 90}});
    const Layer armL = s.coverCanvas(arm.transformed(place));
    const Layer fistL = s.coverCanvas(fist);
    const Layer thumbL = s.coverCanvas(thumb);
    const Layer cuffL = s.coverCanvas(cuff);
    const Layer all = unite(unite(fistL, thumbL), unite(cuffL, armL));
    s.addToFigure(all);
    paintLayer(s.c, all.shifted(static_cast<int>(side * 3), 6).blurred(6), hex(0x000000), 0.45f);
    // The forearm going out of the picture.
    s.put(armL, linearGradient(place.apply({-20, 60}), s.skin.base, place.apply({22, 60}), s.skin.dark));
    s.shade(intersect(armL, s.coverCanvas(cuff).blurred(5).shifted(0, 4)), 0.5f);
    // Cuff: the trim colour, laced with a white band.
    s.put(cuffL, linearGradient(place.apply({-22, 30}), lighten(trim, 0.15f), place.apply({22, 46}), darken(trim, 0.4f)));
    Path band;
    band.rect(-22, 33, 44, 5);
    const Layer bandL = intersect(s.coverCanvas(band.transformed(place)), cuffL);
    s.put(bandL, hex(0xf4f2ee), 0.9f);
    s.light(intersect(cuffL, s.coverCanvas(Path().rect(-22, 25, 44, 4).transformed(place)).blurred(2)), 0.3f);
    // The fist: leather lit from the upper left, with a glossy highlight over the knuckles.
    const Vec2 light = place.apply({-8 * side - 6, -24});
    const Paint leather = radialGradient(light, 58, {{0, lighten(base, 0.45f)}, {0.22f, lighten(base, 0.12f)}, {0.5f, base}, {0.82f, darken(base, 0.45f)}, {1, darken(base, 0.7f)}});
    s.put(fistL, leather);
    s.put(thumbL, leather);
    // The seam around the thumb and the padding's crease over the knuckles.
    const Path seam = smoothLine({{-14, -6}, {-9, 6}, {-10, 18}, {-14, 26}}).transformed(place);
    paintLayer(s.c, s.coverCanvas(lineStroke(seam, 1.4f)).blurred(0.8f), rgb(0.4f, 0.35f, 0.38f), 0.8f, Blend::Multiply);
    const Path crease = smoothLine({{-20, -12}, {0, -16}, {24, -10}}).transformed(place);
    paintLayer(s.c, intersect(s.coverCanvas(lineStroke(crease, 1.6f)).blurred(1.4f), fistL), rgb(0.55f, 0.5f, 0.55f), 0.6f, Blend::Multiply);
    paintLayer(s.c, intersect(s.coverCanvas(lineStroke(crease.transformed(Affine::translate(0, 2)), 1.0f)).blurred(1.2f), fistL), hex(0xffffff), 0.2f, Blend::Screen);
    const Path gloss = smoothLine({{-18, -22}, {-6, -30}, {10, -30}}).transformed(place);
    paintLayer(s.c, intersect(s.coverCanvas(taperedStroke(gloss.contours().front().points, 1.2f, 4.5f, 1.0f)).blurred(2.5f), fistL), hex(0xffffff), 0.6f, Blend::Screen);
    paintLayer(s.c, intersect(s.coverCanvas(Path().ellipse(-10, -25, 4.5f, 2.6f).transformed(place)).blurred(1.2f), fistL), hex(0xffffff), 0.75f, Blend::Screen);
    // The thumb: its own rounded lobe, lit along its top.
    paintLayer(s.c, intersect(thumbL, s.coverCanvas(Path().ellipse(-24, -2, 4, 7).transformed(place)).blurred(3)), hex(0xffffff), 0.35f, Blend::Screen);
    paintLayer(s.c, intersect(fistL, s.coverCanvas(Path().ellipse(-12, 18, 12, 9).transformed(place)).blurred(6)), rgb(0.55f, 0.5f, 0.55f), 0.5f, Blend::Multiply);
    // The edge away from the light, and a dark outline for the whole glove.
    paintLayer(s.c, innerEdge(unite(fistL, thumbL), 5, 1.5f), rgb(0.5f, 0.45f, 0.5f), 0.6f, Blend::Multiply);
    paintLayer(s.c, s.coverCanvas(lineStroke(fist, 1.3f)), darken(base, 0.75f), 0.55f);
    paintLayer(s.c, s.coverCanvas(lineStroke(thumb, 1.1f)), darken(base, 0.75f), 0.35f);
    paintLayer(s.c, s.coverCanvas(lineStroke(cuff, 1.1f)), darken(trim, 0.7f), 0.5f);
}

}  // namespace

void paintBackground(Sketch& s) {
    const Look& k = s.k;
    using namespace career;
    // The navy ground darkening downwards, and the spotlight's glow behind the head (computed here
    // directly: it covers every pixel of every portrait).
    s.c = Canvas(kSize, kSize, kNavyDeep);
    const Rgba glow = hex(k.glow);
    const Vec2 centre{128 + k.headX, 92};
    for (int y = 0; y < kSize; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / kSize;
        const Rgba ground = v < 0.45f ? mix(kNavyTop, kNavyMid, v / 0.45f) : mix(kNavyMid, kNavyDeep, (v - 0.45f) / 0.55f);
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - centre.x, static_cast<float>(y) + 0.5f - centre.y) / 165.0f;
            const float a = d < 0.45f ? 0.55f - 0.35f * d / 0.45f : (d < 1 ? 0.2f * (1 - (d - 0.45f) / 0.55f) : 0.0f);
            s.c.at(x, y) = mix(ground, withAlpha(glow, 1), a);
        }
    }
    paintBokeh(s);
    paintRopes(s);
}

void paintBody(Sketch& s) {
    const Look& k = s.k;
    const Layer torso = s.coverCanvas(torsoPath(k));
    s.addToFigure(torso);
    paintLayer(s.c, torso.shifted(0, 4).blurred(8), hex(0x000000), 0.45f);
    paintTorsoSkin(s, torso);
    if (k.outfit == Outfit::Towel) paintTowel(s);
    if (k.outfit == Outfit::Robe) paintRobe(s);
    if (k.marks & kChain) paintChain(s);
}

void paintFront(Sketch& s) {
    const Look& k = s.k;
    if (k.outfit != Outfit::Gloves) return;
    const float cx = centreX(k);
    paintGlove(s, -1, {cx - 66 * k.shoulders, 218}, 12);
    paintGlove(s, 1, {cx + 66 * k.shoulders, 218}, 12);
}

void paintFinish(Sketch& s) {
    const Look& k = s.k;
    // Rim light from the spotlight on the right edges of the figure.
    const Layer& figure = s.figure;
    const Layer rim = intersect(subtract(figure, figure.shifted(-3, 1)).blurred(1.6f), figure);
    paintLayer(s.c, rim, lighten(hex(k.glow), 0.35f), 0.35f, Blend::Screen);
    // Vignette, a hairline edge, and grain so the gradients do not band.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - 128, static_cast<float>(y) + 0.5f - 118) / 190.0f;
            if (d > 0.62f) s.c.at(x, y) = mix(s.c.at(x, y), hex(0x000008), 0.55f * std::min(1.0f, (d - 0.62f) / 0.38f));
        }
    Path edge;
    edge.rect(0.5f, 0.5f, kSize - 1, kSize - 1);
    s.c.stroke(edge, 1.0f, hex(0x04071a, 0.8f));
    s.c.addGrain(0.007f, 0x5a00 + k.seed);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) s.c.at(x, y).a = 1.0f;
}

}  // namespace artgen::portrait
