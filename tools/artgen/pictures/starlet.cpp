// gfx/STARLET.jpg: the corner between rounds (regions in src/art/starlet_sheet.h). The background
// shows, on the left, the four injury panels (nose, left eye, right eye, body) with the healthy part
// and an empty bar well; in the middle the corner of the ring, the plate of the round number and the
// plate of the first judge's card; on the right the corner report and the wells of the three order
// buttons. What the game draws over it:
//   the injury bars at (43, 125 + 130k), 150 - injury wide, and a hurt part's picture at
//   (42, 21 + 130k);
//   texts centred in 600..755: the report's two lines at glyph tops 30 and 45, "fitness" and
//   "morale" at 72 and 102 over red bars in (608, 69)-(750, 85) and (608, 99)-(750, 115), the order
//   names under the buttons at 256, 389 and 520;
//   the order buttons at (603, 146 + 132f), alpha 0.8;
//   before round 1 two lines centred in 0..800 at 440 and 470; after a round the card's title at 440,
//   its heads at 460 and two rows over blue and red bands in (240, 473)-(555, 503), and the round
//   number at (380, 340);
//   the two start buttons at (245, 510) and (405, 510); the help lines at 555..581.
#include <cmath>
#include <string>

#include "art/starlet_sheet.h"
#include "pictures/fight_room_style.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace artgen {
namespace {

using namespace career;
using namespace fightnight;
namespace sheet = art::starlet;

constexpr int kSheetSize = 1024;
constexpr Rgba kOutline = hex(0x0a0608);
constexpr Rgba kSkin = hex(0xd9a27c);
constexpr Rgba kSkinLight = hex(0xf2c8a4);
constexpr Rgba kSkinDark = hex(0x8a5a3c);
constexpr Rgba kBruise = hex(0x7a2a6a);
constexpr Rgba kBlood = hex(0xb0101a);

Box boxOf(art::Region r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// ---- the injury pictures: one body part, healthy, hurt or badly hurt ----

enum class Hurt { None, Hurt, Severe };

void outlined(Canvas& c, const Path& p, const Paint& paint, float width = 1.8f) {
    c.stroke(p, width, kOutline);
    c.fill(p, paint);
}

void bruise(Canvas& c, float x, float y, float rx, float ry, float alpha) {
    Path b;
    b.ellipse(x, y, rx, ry);
    c.fill(fillMask(b, c.width(), c.height()).blurred(3.0f), solid(withAlpha(kBruise, alpha)));
}

void cut(Canvas& c, float x, float y, float length, bool drip) {
    Path gash;
    gash.moveTo(x - length / 2, y + 1).quadTo(x, y - 2, x + length / 2, y);
    c.stroke(gash, 2.6f, hex(0x4a0208));
    c.stroke(gash, 1.4f, kBlood);
    if (drip) {
        Path d;
        d.moveTo(x - 1.5f, y + 1).lineTo(x - 2, y + 12).quadTo(x, y + 16, x + 2, y + 12).lineTo(x + 1.5f, y + 1).close();
        c.fill(d, kBlood);
    }
}

void eye(Canvas& c, float cx, float cy, bool left, Hurt hurt) {
    // Brow, lids and the eye; swelling closes it.
    const float open = hurt == Hurt::None ? 1.0f : hurt == Hurt::Hurt ? 0.6f : 0.18f;
    if (hurt != Hurt::None) bruise(c, cx, cy + 2, hurt == Hurt::Severe ? 34 : 26, hurt == Hurt::Severe ? 24 : 18, hurt == Hurt::Severe ? 0.8f : 0.55f);
    Path white;
    white.moveTo(cx - 24, cy).quadTo(cx, cy - 16 * open, cx + 24, cy).quadTo(cx, cy + 12 * open, cx - 24, cy).close();
    c.fill(white, hex(0xf4f0ea));
    Path iris;
    iris.circle(cx + (left ? 2 : -2), cy, 9 * std::max(open, 0.5f));
    Mask irisMask = fillMask(iris, c.width(), c.height());
    irisMask.intersect(fillMask(white, c.width(), c.height()));
    c.fill(irisMask, radialGradient({cx, cy - 2}, 10, {{0, hex(0x6a8ab0)}, {0.6f, hex(0x3a5070)}, {1, hex(0x10182a)}}));
    Path pupil;
    pupil.circle(cx + (left ? 2 : -2), cy, 3.5f);
    Mask pupilMask = fillMask(pupil, c.width(), c.height());
    pupilMask.intersect(fillMask(white, c.width(), c.height()));
    c.fill(pupilMask, solid(hex(0x05060a)));
    c.stroke(white, 1.8f, hex(0x3a1e10));
    Path lid;
    lid.moveTo(cx - 26, cy - 1).quadTo(cx, cy - 21 * open - 3, cx + 26, cy - 1);
    c.stroke(lid, 2.2f, withAlpha(kSkinDark, 0.9f));
    Path brow;
    const float bx = left ? 1.0f : -1.0f;
    brow.moveTo(cx - 28 * bx, cy - 20).quadTo(cx - 4 * bx, cy - 32, cx + 28 * bx, cy - 24);
    c.stroke(brow, 6.0f, hex(0x3a2416));
    if (hurt == Hurt::Severe) cut(c, cx + 10 * bx, cy - 27, 18, true);
    if (hurt == Hurt::Hurt) cut(c, cx + 12 * bx, cy - 26, 10, false);
}

void nose(Canvas& c, float cx, float cy, Hurt hurt) {
    if (hurt != Hurt::None) bruise(c, cx, cy + 6, hurt == Hurt::Severe ? 30 : 22, hurt == Hurt::Severe ? 26 : 18, hurt == Hurt::Severe ? 0.7f : 0.45f);
    Path bridge;
    bridge.moveTo(cx - 8, cy - 34).quadTo(cx - 9, cy, cx - 20, cy + 18).quadTo(cx - 16, cy + 28, cx - 6, cy + 24);
    bridge.quadTo(cx, cy + 30, cx + 6, cy + 24).quadTo(cx + 16, cy + 28, cx + 20, cy + 18).quadTo(cx + 9, cy, cx + 8, cy - 34);
    c.fill(bridge, linearGradient({cx - 20, 0}, {cx + 20, 0}, {{0, withAlpha(kSkinDark, 0.55f)}, {0.5f, withAlpha(kSkinLight, 0.6f)}, {1, withAlpha(kSkinDark, 0.45f)}}));
    c.stroke(bridge, 1.8f, withAlpha(hex(0x3a1e10), 0.8f));
    for (float s : {-1.0f, 1.0f}) {
        Path nostril;
        nostril.ellipse(cx + 9 * s, cy + 21, 5, 3);
        c.fill(nostril, hex(0x3a1a10));
    }
    if (hurt != Hurt::None) {
        for (float s : {-1.0f, 1.0f}) {
            const float len = hurt == Hurt::Severe ? 22.0f : 10.0f;
            Path d;
            d.moveTo(cx + 9 * s - 2, cy + 23).lineTo(cx + 9 * s - 2.5f, cy + 23 + len).quadTo(cx + 9 * s, cy + 27 + len, cx + 9 * s + 2.5f, cy + 23 + len).lineTo(cx + 9 * s + 2, cy + 23).close();
            c.fill(d, kBlood);
            if (hurt == Hurt::Hurt) break;
        }
    }
    if (hurt == Hurt::Severe) cut(c, cx + 2, cy - 14, 14, false);
}

void body(Canvas& c, float cx, float cy, Hurt hurt) {
    // The chest and belly: pectorals, the line down the middle, the ribs.
    Path torso;
    torso.moveTo(cx - 52, cy - 40).quadTo(cx, cy - 48, cx + 52, cy - 40).lineTo(cx + 40, cy + 44).lineTo(cx - 40, cy + 44).close();
    c.fill(torso, linearGradient({cx - 52, 0}, {cx + 52, 0}, {{0, kSkinDark}, {0.45f, kSkinLight}, {1, kSkinDark}}));
    Path lines;
    lines.moveTo(cx, cy - 36).lineTo(cx, cy + 40);
    lines.moveTo(cx - 38, cy - 10).quadTo(cx - 18, cy, cx - 2, cy - 8);
    lines.moveTo(cx + 38, cy - 10).quadTo(cx + 18, cy, cx + 2, cy - 8);
    for (int i = 0; i < 3; ++i) {
        const float y = cy + 10 + 10 * static_cast<float>(i);
        lines.moveTo(cx - 16, y).lineTo(cx - 4, y + 1);
        lines.moveTo(cx + 16, y).lineTo(cx + 4, y + 1);
    }
    c.stroke(lines, 1.6f, withAlpha(kSkinDark, 0.8f));
    if (hurt != Hurt::None) {
        bruise(c, cx - 22, cy + 14, 16, 12, 0.6f);
        if (hurt == Hurt::Severe) {
            bruise(c, cx + 20, cy + 4, 18, 14, 0.8f);
            bruise(c, cx - 24, cy + 16, 20, 15, 0.5f);
            cut(c, cx + 18, cy - 2, 12, true);
        }
    }
    // Trunks' waistband at the bottom.
    c.fillRect(static_cast<int>(cx - 42), static_cast<int>(cy + 38), 84, 8, hex(0x2a5ee0));
    c.fillRect(static_cast<int>(cx - 42), static_cast<int>(cy + 38), 84, 2, hex(0xffffff, 0.7f));
}

Canvas injuryPicture(const Context& ctx, int k, Hurt hurt) {
    constexpr int w = 152, h = 97;
    Canvas c(w, h, kNavyDeep);
    // The part on a lit ground, framed.
    c.fillRect(0, 0, w, h, radialGradient({76, 52}, 90, {{0, hex(0x3a4a80)}, {1, hex(0x0a1030)}}));
    const float cx = 76, cy = 54;
    if (k == 0 || k == 1 || k == 2) {
        Path face;
        face.roundedRect(10, 14, 132, 100, 40);
        c.fill(face, radialGradient({cx, cy - 10}, 90, {{0, kSkinLight}, {0.55f, kSkin}, {1, kSkinDark}}));
    }
    if (k == 0) nose(c, cx, cy, hurt);
    if (k == 1) eye(c, cx + 4, cy + 4, true, hurt);
    if (k == 2) eye(c, cx - 4, cy + 4, false, hurt);
    if (k == 3) body(c, cx, cy + 6, hurt);
    // The part's name on a band at the top.
    const Words names[4] = {
        {"NOSE", "NASE", "NEZ", "NARIZ"},
        {"LEFT EYE", "LINKES AUGE", "ŒIL GAUCHE", "OJO IZQUIERDO"},
        {"RIGHT EYE", "RECHTES AUGE", "ŒIL DROIT", "OJO DERECHO"},
        {"BODY", "KÖRPER", "CORPS", "CUERPO"},
    };
    c.fillRect(0, 0, w, 14, hex(0x04071a, 0.8f));
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(names[k]), {0, 0, static_cast<float>(w), 14}, 10,
              hurt == Hurt::Severe ? hex(0xff7070) : hurt == Hurt::Hurt ? kGold : hex(0xd8dcf0));
    Path edge;
    edge.rect(0.5f, 0.5f, w - 1, h - 1);
    c.stroke(edge, 1.0f, hurt == Hurt::Severe ? kRed : withAlpha(kRim, 0.7f));
    return c;
}

// The injury bar: red at the left end, green at the right, so a short bar shows only red.
Canvas injuryBar() {
    const art::Region r = sheet::kInjuryBar;
    Canvas c(r.w, r.h);
    c.fillRect(0, 0, r.w, r.h, linearGradient({0, 0}, {static_cast<float>(r.w), 0},
                                               {{0, hex(0xd01822)}, {0.45f, hex(0xf0c020)}, {1, hex(0x30c040)}}));
    c.fillRect(0, 0, r.w, 3, hex(0xffffff, 0.35f));
    c.fillRect(0, r.h - 2, r.w, 2, hex(0, 0.35f));
    return c;
}

// ---- the order buttons ----

void gloveAt(Canvas& c, float x, float y, float angle, float scale, const CornerColours& k) {
    drawCornerGlove(c, Affine::scale(scale, scale).then(Affine::rotate(angle)).then(Affine::translate(x, y)), k);
}

void arrow(Canvas& c, float x0, float y, float x1, Rgba colour) {
    Path shaft;
    shaft.moveTo(x0, y).lineTo(x1 - 8, y);
    c.stroke(shaft, 5.0f, kOutline);
    c.stroke(shaft, 3.0f, colour);
    Path head;
    head.polygon({{x1, y}, {x1 - 11, y - 7}, {x1 - 11, y + 7}});
    c.stroke(head, 2.0f, kOutline);
    c.fill(head, colour);
}

void orderIcon(Canvas& c, int f, int value, float cx, float cy) {
    const CornerColours& blue = kBlueCorner;
    if (f == 0) {
        if (value == 0) {  // out-boxer: a long jab from a distance
            gloveAt(c, cx - 30, cy + 4, 90, 0.7f, blue);
            arrow(c, cx - 14, cy + 2, cx + 40, kGoldLight);
            c.fillRect(static_cast<int>(cx + 42), static_cast<int>(cy - 12), 3, 28, hex(0xd8dcf0));
        } else if (value == 1) {  // brawler: both fists forward, an impact star between them
            c.fill(starPath(cx, cy - 2, 20, 9), kGold);
            gloveAt(c, cx - 20, cy + 6, 40, 0.7f, blue);
            gloveAt(c, cx + 20, cy + 6, -40, 0.7f, blue);
        } else {  // counter-puncher: a curved arrow back and a fist
            Path curve;
            curve.moveTo(cx + 26, cy - 14).quadTo(cx - 8, cy - 30, cx - 24, cy - 2);
            c.stroke(curve, 5.0f, kOutline);
            c.stroke(curve, 3.0f, kGoldLight);
            Path head;
            head.polygon({{cx - 27, cy + 8}, {cx - 32, cy - 6}, {cx - 17, cy - 3}});
            c.fill(head, kGoldLight);
            gloveAt(c, cx + 16, cy + 10, -70, 0.7f, blue);
        }
    } else if (f == 1) {
        if (value == 0) {  // open guard: gloves low and wide
            gloveAt(c, cx - 32, cy + 10, -20, 0.62f, blue);
            gloveAt(c, cx + 32, cy + 10, 20, 0.62f, blue);
            Path head;
            head.circle(cx, cy - 8, 13);
            outlined(c, head, solid(kSkin));
        } else if (value == 1) {  // tight guard: gloves high and together
            Path head;
            head.circle(cx, cy - 6, 13);
            outlined(c, head, solid(kSkin));
            gloveAt(c, cx - 11, cy + 4, -6, 0.62f, blue);
            gloveAt(c, cx + 11, cy + 4, 6, 0.62f, blue);
        } else {  // full defence: a shield
            Path shield;
            shield.moveTo(cx, cy - 28).lineTo(cx + 24, cy - 20).quadTo(cx + 24, cy + 14, cx, cy + 28).quadTo(cx - 24, cy + 14, cx - 24, cy - 20).close();
            c.shadow(shield, {2, 3}, 2.0f, hex(0, 0.5f));
            outlined(c, shield, linearGradient({cx - 24, 0}, {cx + 24, 0}, {{0, hex(0x8ab4ff)}, {0.5f, hex(0x2a5ee0)}, {1, hex(0x0c1c6a)}}), 2.2f);
            Path band;
            band.moveTo(cx, cy - 22).lineTo(cx, cy + 22);
            c.stroke(band, 3.0f, kGold);
        }
    } else {
        if (value == 0) {  // normal care: the water bottle and the sponge
            Path bottle;
            bottle.roundedRect(cx - 22, cy - 16, 18, 40, 5);
            outlined(c, bottle, linearGradient({cx - 22, 0}, {cx - 4, 0}, {{0, hex(0xa8d8ff)}, {1, hex(0x3a7ac0)}}));
            Path cap;
            cap.rect(cx - 17, cy - 25, 8, 9);
            outlined(c, cap, solid(hex(0xd8dcf0)));
            Path sponge;
            sponge.roundedRect(cx + 2, cy + 2, 28, 20, 6);
            outlined(c, sponge, linearGradient({0, cy + 2}, hex(0xffe070), {0, cy + 22}, hex(0xc09020)));
            for (const Vec2 p : {Vec2{cx + 9, cy + 8}, Vec2{cx + 20, cy + 13}, Vec2{cx + 12, cy + 17}, Vec2{cx + 24, cy + 7}}) {
                Path hole;
                hole.circle(p.x, p.y, 1.6f);
                c.fill(hole, hex(0x8a6010));
            }
        } else if (value == 1) {  // full recovery: the medical cross
            Path disc;
            disc.circle(cx, cy, 26);
            c.shadow(disc, {2, 3}, 2.0f, hex(0, 0.5f));
            outlined(c, disc, solid(hex(0xf4f4f8)), 2.2f);
            Path cross;
            cross.rect(cx - 6, cy - 18, 12, 36).rect(cx - 18, cy - 6, 36, 12);
            c.fill(cross, kRed);
        } else {  // pep talk: a speech bubble with an exclamation mark
            Path bubble;
            bubble.roundedRect(cx - 30, cy - 24, 60, 38, 14);
            bubble.polygon({{cx - 14, cy + 10}, {cx - 22, cy + 28}, {cx + 2, cy + 12}});
            c.shadow(bubble, {2, 3}, 2.0f, hex(0, 0.5f));
            c.stroke(bubble, 2.2f, kOutline);
            c.fill(bubble, hex(0xf8f8fc));
            c.fillRect(static_cast<int>(cx - 3), static_cast<int>(cy - 18), 6, 18, kRed);
            c.fillRect(static_cast<int>(cx - 3), static_cast<int>(cy + 3), 6, 6, kRed);
        }
    }
}

Canvas orderButton(const Context& ctx, int f, int value) {
    const art::Region r = sheet::orderButton(value, f);
    Canvas c(r.w, r.h, kNavyDeep);
    const Box b{0, 0, static_cast<float>(r.w), static_cast<float>(r.h)};
    const Look looks[3] = {Look::Red, Look::Blue, Look::Green};
    drawButton(c, b, looks[f], false, 8);
    c.fillRect(4, 24, r.w - 8, r.h - 28, hex(0x04071a, 0.35f));
    const Words titles[3] = {
        {"STYLE", "STIL", "STYLE", "ESTILO"},
        {"GUARD", "DECKUNG", "GARDE", "GUARDIA"},
        {"CORNER", "ECKE", "COIN", "ESQUINA"},
    };
    drawLabel(c, ctx.fonts.sansBold, ctx.say(titles[f]), {0, 3, b.w, 18}, 12, kWhite);
    // Three dots show which of the three values this is.
    for (int i = 0; i < 3; ++i) {
        Path dot;
        dot.circle(b.w - 34 + 10 * static_cast<float>(i), b.h - 9, 3);
        c.fill(dot, i == value ? kGold : hex(0x000000, 0.45f));
    }
    orderIcon(c, f, value, b.centreX(), 58);
    return c;
}

// ---- the start buttons and the round numbers ----

Canvas startButton(const Context& ctx, art::Region r, bool ring) {
    Canvas c(r.w, r.h, kNavyDeep);
    const Box b{0, 0, static_cast<float>(r.w), static_cast<float>(r.h)};
    drawButton(c, b, ring ? Look::Green : Look::Blue, false, 4);
    const Words ringView{"RING VIEW", "RINGANSICHT", "VUE RING", "VISTA RING"};
    const Words textView{"TEXT VIEW", "TEXTANSICHT", "VUE TEXTE", "VISTA TEXTO"};
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(ring ? ringView : textView), {18, 0, b.w - 22, b.h}, 11, kWhite);
    if (ring) {
        Path square;
        square.rect(6, 4, 11, 11);
        c.stroke(square, 1.6f, kGoldLight);
    } else {
        for (int i = 0; i < 3; ++i) c.fillRect(6, 5 + 4 * i, 11, 2, kGoldLight);
    }
    return c;
}

Canvas roundNumber(const Context& ctx, int r) {
    const art::Region reg = sheet::roundNumber(r);
    Canvas c(reg.w, reg.h, kNavyDeep);
    drawPlate(c, {1, 1, static_cast<float>(reg.w) - 2, static_cast<float>(reg.h) - 2}, 7);
    const Words round{"ROUND", "RUNDE", "ROUND", "ASALTO"};
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(round), {0, 4, static_cast<float>(reg.w), 12}, 10, hex(0xd8dcf0));
    TextStyle gold;
    gold.fill = linearGradient({0, 20}, {0, 52}, {{0, kGoldLight}, {0.55f, kGold}, {1, hex(0xe0901c)}});
    gold.outline = hex(0x2a0608);
    gold.outlineWidth = 2.5f;
    const std::string number = std::to_string(r + 1);
    drawStyledTextCentred(c, ctx.fonts.sansBold, number, static_cast<float>(reg.w) / 2, 51, 32, gold);
    return c;
}

// ---- the background ----

void drawCorner(Canvas& c) {
    // A ring corner seen from inside the ring: the post, three ropes running off to both sides, the
    // stool, the bucket and a towel over the ropes.
    const float px = 400, top = 70, bottom = 300;
    c.fillRect(210, 60, 380, 280, radialGradient({400, 170}, 230, {{0, hex(0x3a4a90, 0.6f)}, {1, hex(0, 0)}}));
    // The canvas floor in perspective.
    Path floor;
    floor.polygon({{220, 330}, {580, 330}, {470, 250}, {330, 250}});
    c.fill(floor, linearGradient({0, 250}, {0, 330}, {{0, hex(0x8a92a6)}, {1, hex(0xc9ced6)}}));
    const Rgba ropes[3] = {hex(0xc0202c), hex(0xe8eaf0), hex(0x2a5ee0)};
    for (int i = 0; i < 3; ++i) {
        const float y = top + 40 + 48 * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f}) {
            Path rope;
            rope.moveTo(px, y).quadTo(px + side * 100, y + 24, px + side * 185, y + 70);
            c.stroke(rope, 7.0f, darken(ropes[i], 0.55f));
            c.stroke(rope, 5.0f, ropes[i]);
            Path shine;
            shine.moveTo(px, y - 1.5f).quadTo(px + side * 100, y + 22.5f, px + side * 185, y + 68.5f);
            c.stroke(shine, 1.2f, hex(0xffffff, 0.35f));
        }
    }
    // The post and its pads.
    Path post;
    post.rect(px - 9, top, 18, bottom - top);
    c.fill(post, linearGradient({px - 9, 0}, {px + 9, 0}, {{0, hex(0x3a3e4a)}, {0.5f, hex(0xb8bcc8)}, {1, hex(0x2a2e3a)}}));
    for (int i = 0; i < 3; ++i) {
        const float y = top + 40 + 48 * static_cast<float>(i);
        Path pad;
        pad.roundedRect(px - 14, y - 14, 28, 28, 6);
        c.shadow(pad, {2, 3}, 2.0f, hex(0, 0.5f));
        outlined(c, pad, linearGradient({px - 14, 0}, {px + 14, 0}, {{0, hex(0x6a0810)}, {0.45f, hex(0xe8505a)}, {1, hex(0x6a0810)}}));
    }
    // The towel over the top rope on the right.
    Path towel;
    towel.moveTo(470, 132).quadTo(490, 128, 505, 142).lineTo(498, 200).quadTo(482, 206, 466, 196).close();
    c.shadow(towel, {3, 4}, 3.0f, hex(0, 0.5f));
    outlined(c, towel, linearGradient({466, 0}, {505, 0}, {{0, hex(0xd8dcf0)}, {1, hex(0x8a90a8)}}));
    c.fillRect(468, 184, 32, 3, hex(0x2a5ee0));
    // The stool in front of the post.
    Path seat;
    seat.ellipse(400, 262, 44, 12);
    for (float lx : {368.0f, 400.0f, 432.0f}) {
        Path leg;
        leg.moveTo(lx, 264).lineTo(lx + (lx - 400) * 0.25f, 318);
        c.stroke(leg, 5.0f, hex(0x1a1410));
        c.stroke(leg, 3.0f, hex(0x8a5a30));
    }
    outlined(c, seat, linearGradient({0, 250}, hex(0xd08a4a), {0, 274}, hex(0x7a4a20)));
    // The bucket on the left.
    Path bucket;
    bucket.moveTo(290, 262).lineTo(330, 262).lineTo(325, 312).lineTo(295, 312).close();
    c.shadow(bucket, {3, 3}, 2.5f, hex(0, 0.5f));
    outlined(c, bucket, linearGradient({290, 0}, {330, 0}, {{0, hex(0x5a6a80)}, {0.5f, hex(0xc8d0e0)}, {1, hex(0x4a5060)}}));
    Path water;
    water.ellipse(310, 263, 20, 4);
    c.fill(water, hex(0x6ab0e8));
    Path handle;
    handle.moveTo(291, 262).quadTo(310, 236, 329, 262);
    c.stroke(handle, 1.6f, hex(0x2a2e3a));
}

Canvas background(const Context& ctx) {
    Canvas c(800, 600, kNavyDeep);
    c.fillRect(0, 0, 800, 600, linearGradient({0, 0}, {0, 600}, {{0, kNavyTop}, {0.4f, kNavyMid}, {1, kNavyDeep}}));
    c.fillRect(0, 0, 800, 600, radialGradient({400, 300}, 560, {{0, hex(0, 0)}, {0.7f, hex(0, 0)}, {1, hex(0, 0.5f)}}));
    drawCorner(c);

    // Left: the four injury panels, each with the healthy part and the bar's empty well.
    for (int k = 0; k < 4; ++k) {
        const art::Region at = sheet::injuryAt(k);
        const Box panel{static_cast<float>(at.x - 5), static_cast<float>(at.y - 6), static_cast<float>(at.w + 10), 124};
        c.shadow(Path().roundedRect(panel.x, panel.y, panel.w, panel.h, 6), {0, 3}, 3.0f, hex(0, 0.6f));
        drawPanel(c, panel, 6);
        placePart(c, injuryPicture(ctx, k, Hurt::None), at.x, at.y);
        const art::Region bar = sheet::injuryBarAt(k);
        drawWell(c, {static_cast<float>(bar.x - 1), static_cast<float>(bar.y - 1), static_cast<float>(bar.w + 2), static_cast<float>(bar.h + 2)}, 2);
    }

    // Right: the corner report with the two bar wells, the three order buttons' wells and name plates.
    const Box report{594, 18, 168, 108};
    c.shadow(Path().roundedRect(report.x, report.y, report.w, report.h, 6), {0, 3}, 3.0f, hex(0, 0.6f));
    drawPanel(c, report, 6);
    drawTitleBand(c, {report.x + 3, report.y + 3, report.w - 6, 40});
    for (const art::Region bar : {sheet::kFitnessBar, sheet::kMoraleBar})
        drawWell(c, {static_cast<float>(bar.x - 2), static_cast<float>(bar.y - 2), static_cast<float>(bar.w + 4), static_cast<float>(bar.h + 4)}, 3);
    for (int f = 0; f < 3; ++f) {
        const art::Region at = sheet::orderButtonAt(f);
        const Box slot{static_cast<float>(at.x - 6), static_cast<float>(at.y - 6), static_cast<float>(at.w + 12), 134};
        c.shadow(Path().roundedRect(slot.x, slot.y, slot.w, slot.h, 6), {0, 3}, 3.0f, hex(0, 0.6f));
        drawPanel(c, slot, 6);
        drawWell(c, boxOf(at).inset(-1), 8);
        drawWell(c, {slot.x + 4, static_cast<float>(at.y + at.h + 6), slot.w - 8, 21}, 4);
    }

    // Middle: the plate for the round number, the plate for the first judge's card and the two start
    // buttons' wells.
    const art::Region round = sheet::kRoundNumberAt;
    drawPlate(c, boxOf(round).inset(-3), 9);
    drawBell(c, static_cast<float>(round.x) + 40, static_cast<float>(round.y) + 30, 30);
    const Box card{222, 432, 356, 100};
    c.shadow(Path().roundedRect(card.x, card.y, card.w, card.h, 8), {0, 3}, 3.0f, hex(0, 0.6f));
    drawPanel(c, card, 8);
    drawWell(c, {236, 470, 323, 36}, 3);
    for (const art::Region b : {sheet::kRingViewAt, sheet::kTextViewAt}) drawWell(c, boxOf(b).inset(-2), 5);
    // The band of the help lines.
    Path help;
    help.roundedRect(20, 546, 760, 44, 6);
    c.fill(help, hex(0x02040c, 0.55f));
    c.stroke(help, 1.0f, hex(0x8098e0, 0.18f));
    drawRopes(c, 0, 800, 592, 4);
    c.addGrain(0.006f, 0x57a41e7);
    return c;
}

Canvas makeStarletSheet(const Context& ctx) {
    Canvas s(kSheetSize, kSheetSize, kNavyDeep);
    placePart(s, background(ctx), 0, 0);
    for (int f = 0; f < 3; ++f)
        for (int v = 0; v < 3; ++v) {
            const art::Region r = sheet::orderButton(v, f);
            placePart(s, orderButton(ctx, f, v), r.x, r.y);
        }
    placePart(s, startButton(ctx, sheet::kRingView, true), sheet::kRingView.x, sheet::kRingView.y);
    placePart(s, startButton(ctx, sheet::kTextView, false), sheet::kTextView.x, sheet::kTextView.y);
    placePart(s, injuryBar(), sheet::kInjuryBar.x, sheet::kInjuryBar.y);
    for (int k = 0; k < 4; ++k) {
        placePart(s, injuryPicture(ctx, k, Hurt::Hurt), sheet::injuryHurt(k).x, sheet::injuryHurt(k).y);
        placePart(s, injuryPicture(ctx, k, Hurt::Severe), sheet::injurySevere(k).x, sheet::injurySevere(k).y);
    }
    for (int r = 0; r < 12; ++r) placePart(s, roundNumber(ctx, r), sheet::roundNumber(r).x, sheet::roundNumber(r).y);
    makeOpaque(s);
    return s;
}

}  // namespace

void addStarletSheet(Catalog& catalog) {
    catalog.push_back({"gfx/STARLET.jpg", makeStarletSheet, 95, Painted::PerLanguage});
}

}  // namespace artgen
