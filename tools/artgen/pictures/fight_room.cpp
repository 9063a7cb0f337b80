// gfx/FIGHT.jpg: the fight screen (regions in src/art/fight_room_sheet.h). The background shows the
// ring seen from above on the left and the panel of the two boxers on the right; below it on the sheet
// the three pace buttons and the three crowd pictures. What the game draws over the background:
//   the fighters, whose 125-pixel cells are placed at 25..345 on both axes (centres 87..407), inside
//   the ropes;
//   per boxer, the opponent (red corner) in 500..650 and the player's boxer (blue) in 650..800: the
//   round's punches missed, landed and knock-downs as numbers centred in 527..550 / 677..700 at glyph
//   tops 17, 47 and 77, the short name centred at 110, three pool bars 14 wide at x 519, 569, 619 /
//   669, 719, 769 rising from y 370;
//   the clock: a red bar over (550, 139)-(764, 158) and the time centred in 525..790 at 143;
//   the pace buttons at (512 + 100k, 428);
//   the commentary lines centred in 100..500 at 520..575, the crowd picture at (0, 502);
//   the help lines centred in 500..800 at 480..591.
#include <algorithm>
#include <cmath>

#include "art/fight_room_sheet.h"
#include "pictures/fight_room_style.h"
#include "pictures/pictures.h"

namespace artgen {
namespace {

using namespace career;
using namespace fightnight;
namespace sheet = art::fight_room;

constexpr int kSheetSize = 1024;

// The ring: the canvas inside the ropes, the ropes, the posts.
constexpr float kRopeOuter = 18;   // outermost rope line
constexpr float kCanvasEdge = 30;  // canvas inside the ropes
constexpr float kRingFar = 482;    // the far side of the outermost rope

void drawArena(Canvas& c) {
    c.fillRect(0, 0, 500, 600, linearGradient({0, 0}, {0, 600}, {{0, hex(0x0a0f24)}, {1, hex(0x04060f)}}));
    // The ring under its lights.
    c.fillRect(0, 0, 500, 500, radialGradient({250, 250}, 340, {{0, hex(0x3a4a80, 0.55f)}, {1, hex(0, 0)}}));
}

void drawRing(Canvas& c, const Context& ctx) {
    // Apron: the canvas reaching past the ropes, dark blue skirt at the very edge.
    Path apron;
    apron.roundedRect(6, 6, 488, 488, 4);
    c.shadow(apron, {0, 5}, 6.0f, hex(0, 0.75f));
    c.fill(apron, linearGradient({0, 6}, {0, 494}, {{0, hex(0x1c2a66)}, {1, hex(0x0e1640)}}));
    Path apronTop;
    apronTop.rect(10, 10, 480, 480);
    c.fill(apronTop, hex(0x9aa2b4));

    // The canvas: light, lit from the middle, a faint weave.
    const float e = kCanvasEdge, size = 500 - 2 * e;
    Path canvasP;
    canvasP.rect(e - 12, e - 12, size + 24, size + 24);
    c.fill(canvasP, radialGradient({250, 240}, 330, {{0, hex(0xe0e4ea)}, {0.6f, hex(0xc9ced6)}, {1, hex(0xa4abb8)}}));
    for (int i = 0; i < 460; i += 4) {
        c.fillRect(static_cast<int>(e - 12) + i, static_cast<int>(e - 12), 1, static_cast<int>(size + 24), hex(0x7a8296, 0.05f));
        c.fillRect(static_cast<int>(e - 12), static_cast<int>(e - 12) + i, static_cast<int>(size + 24), 1, hex(0x7a8296, 0.05f));
    }
    // The centre mark and the ring's name printed on the canvas, faint.
    Path circle;
    circle.circle(250, 250, 64);
    c.stroke(circle, 3.0f, hex(0x2a4190, 0.16f));
    Path inner;
    inner.circle(250, 250, 56);
    c.stroke(inner, 1.0f, hex(0xc0202c, 0.14f));
    TextStyle faint;
    faint.fill = solid(hex(0x1a2c66, 0.14f));
    faint.tracking = 3;
    drawStyledTextCentred(c, ctx.fonts.sansBold, "VARNEL", 250, 258, 22, faint);
    // Corner pads of the canvas: red (the opponent's corner, top left), blue (the player's, bottom
    // right), white in the two neutral corners.
    const struct {
        float x, y;
        Rgba colour;
    } corners[] = {{e, e, hex(0xc0202c, 0.22f)}, {500 - e, 500 - e, hex(0x2a5ee0, 0.22f)},
                   {500 - e, e, hex(0xffffff, 0.25f)}, {e, 500 - e, hex(0xffffff, 0.25f)}};
    for (const auto& k : corners) {
        Path tri;
        const float dx = k.x < 250 ? 1.0f : -1.0f, dy = k.y < 250 ? 1.0f : -1.0f;
        tri.polygon({{k.x - dx * 12, k.y - dy * 12}, {k.x + dx * 60, k.y - dy * 12}, {k.x - dx * 12, k.y + dy * 60}});
        c.fill(tri, k.colour);
    }
    // Shade of the ropes on the canvas.
    Path shade;
    shade.rect(e - 12, e - 12, size + 24, size + 24);
    Path hole;
    hole.rect(e + 2, e + 6, size - 4, size - 4);
    Mask ring = fillMask(shade, 500, 500);
    ring.subtract(fillMask(hole, 500, 500).blurred(5.0f));
    c.fill(ring, solid(hex(0x000000, 0.28f)));

    // Three ropes on each side, red, white and blue from the outside in.
    const Rgba ropes[3] = {hex(0xc0202c), hex(0xe8eaf0), hex(0x2a5ee0)};
    for (int r = 0; r < 3; ++r) {
        const float o = kRopeOuter + 4.5f * static_cast<float>(r), far = 500 - o;
        Path rope;
        rope.moveTo(o, o).lineTo(far, o).lineTo(far, far).lineTo(o, far).close();
        c.stroke(rope, 3.6f, darken(ropes[r], 0.55f));
        c.stroke(rope, 2.4f, ropes[r]);
        Path shine;
        shine.moveTo(o - 0.6f, o - 0.6f).lineTo(far + 0.6f, o - 0.6f);
        shine.moveTo(o - 0.6f, o - 0.6f).lineTo(o - 0.6f, far + 0.6f);
        c.stroke(shine, 0.8f, hex(0xffffff, 0.35f));
    }
    // Posts with their padded tops.
    const struct {
        float x, y;
        Rgba colour;
    } posts[] = {{kRopeOuter + 4, kRopeOuter + 4, hex(0xc0202c)}, {kRingFar - 4, kRingFar - 4, hex(0x2a5ee0)},
                 {kRingFar - 4, kRopeOuter + 4, hex(0xe8eaf0)}, {kRopeOuter + 4, kRingFar - 4, hex(0xe8eaf0)}};
    for (const auto& p : posts) {
        Path post;
        post.circle(p.x, p.y, 11);
        c.shadow(post, {2, 3}, 2.5f, hex(0, 0.6f));
        c.fill(post, hex(0x0a0608));
        Path pad;
        pad.circle(p.x, p.y, 9.5f);
        c.fill(pad, radialGradient({p.x - 3, p.y - 3}, 12, {{0, lighten(p.colour, 0.5f)}, {0.5f, p.colour}, {1, darken(p.colour, 0.5f)}}));
    }
}

// The strip under the ring: the commentary lines, the crowd picture's frame at the left.
void drawCommentaryStrip(Canvas& c) {
    const Box strip{2, 500, 496, 98};
    Path frame;
    frame.roundedRect(strip.x, strip.y, strip.w, strip.h, 5);
    c.fill(frame, hex(0x02040c));
    Path body;
    body.roundedRect(strip.x + 1, strip.y + 1, strip.w - 2, strip.h - 2, 4);
    c.fill(body, linearGradient({0, strip.y}, {0, strip.bottom()}, {{0, hex(0x101a40)}, {1, hex(0x060a1c)}}));
    c.stroke(body, 1.0f, withAlpha(kRed, 0.7f));
    // Empty seats where the crowd picture shows.
    for (int row = 0; row < 4; ++row)
        for (int s = 0; s < 5; ++s) {
            Path seat;
            const float x = 12.0f + 20.0f * static_cast<float>(s) + (row % 2 ? 8 : 0), y = 516.0f + 22.0f * static_cast<float>(row);
            seat.roundedRect(x, y, 14, 10, 3);
            c.fill(seat, hex(0x1a2450, 0.8f));
        }
    c.fillRect(125, 506, 1, 88, withAlpha(kRim, 0.3f));
}

// One boxer's column of the panel: his corner's colour at the top, the stat wells and their words,
// the name plate, the pool wells and their words.
// The sheet's words in every language.
constexpr Words kStatWords[3] = {
    {"MISSED", "VERFEHLT", "MANQUÉS", "FALLADOS"},
    {"LANDED", "TREFFER", "TOUCHÉS", "CONECTADOS"},
    {"DOWN", "NIEDERSCHLÄGE", "AU TAPIS", "CAÍDAS"},
};
constexpr Words kPoolWords[3] = {
    {"PUNCH", "SCHLAG", "FRAPPE", "GOLPE"},
    {"HEALTH", "GESUNDHEIT", "SANTÉ", "SALUD"},
    {"STAMINA", "AUSDAUER", "ENDURANCE", "AGUANTE"},
};
constexpr Words kPaceWords[3] = {
    {"SLOW", "LANGSAM", "LENT", "LENTO"},
    {"MEDIUM", "MITTEL", "MOYEN", "MEDIO"},
    {"FAST", "SCHNELL", "RAPIDE", "RÁPIDO"},
};

void drawBoxerColumn(Canvas& c, const Context& ctx, int side) {
    const CornerColours& k = side == 0 ? kRedCorner : kBlueCorner;
    const float x0 = static_cast<float>(502 + side * 150), w = 146;
    // Corner band down the column.
    c.fillRect(static_cast<int>(x0), 4, static_cast<int>(w), 128,
               linearGradient({0, 4}, {0, 132}, {{0, withAlpha(k.mid, 0.35f)}, {1, withAlpha(k.dark, 0.15f)}}));
    for (int i = 0; i < 3; ++i) {
        const float y = static_cast<float>(17 + 30 * i);
        drawWell(c, {x0 + 22, y - 6, 32, 23}, 3);
        drawLabel(c, ctx.fonts.condensedBold, ctx.say(kStatWords[i]), {x0 + 58, y - 6, 84, 23}, 10, hex(0xd8dcf0));
    }
    // Name plate under the numbers.
    drawWell(c, {x0 + 3, 104, w - 6, 23}, 4);
    c.fillRect(static_cast<int>(x0 + 3), 125, static_cast<int>(w - 6), 2, k.mid);
    // Pool wells from y 165 to 372, a tick every 25 points.
    for (int p = 0; p < 3; ++p) {
        const int bx = sheet::poolBarX(side, p);
        drawWell(c, {static_cast<float>(bx - 3), 163, 20, 212}, 3);
        for (int t = 1; t <= 8; ++t) {
            const int ty = sheet::kPoolBase - 25 * t;
            c.fillRect(bx - 9, ty, 5, 1, withAlpha(kRim, 0.55f));
            c.fillRect(bx + 18, ty, 5, 1, withAlpha(kRim, 0.55f));
        }
        // Centred under the bar, and kept off the panel's right rim: a word there may be as wide as
        // the English one, which reaches the rim.
        const float centre = static_cast<float>(bx) + 7;
        const float english = hintedTextWidth(ctx.fonts.condensedBold, kPoolWords[p].en, 9);
        const float half = std::max(std::min(25.0f, 797.0f - centre + kLabelPadding), english / 2 + kLabelPadding);
        drawLabel(c, ctx.fonts.condensedBold, ctx.say(kPoolWords[p]), {centre - half, 380, 2 * half, 14}, 9,
                  lighten(k.light, 0.3f));
    }
}

void drawPanel(Canvas& c, const Context& ctx) {
    const Box panelBox{500, 0, 300, 600};
    c.fillRect(500, 0, 300, 600, hex(0x02040c));
    drawPanel(c, panelBox.inset(2), 5);
    drawBoxerColumn(c, ctx, 0);
    drawBoxerColumn(c, ctx, 1);
    c.fillRect(650, 6, 1, 410, hex(0, 0.7f));
    c.fillRect(651, 6, 1, 410, withAlpha(kRim, 0.3f));
    // The clock.
    const art::Region clock = sheet::kClockBar;
    drawWell(c, {static_cast<float>(clock.x - 2), static_cast<float>(clock.y - 2), static_cast<float>(clock.w + 4),
                 static_cast<float>(clock.h + 4)}, 4);
    drawBell(c, 527, 148, 22);
    drawBell(c, 782, 148, 22);
    // The pace buttons sit in a well; the help lines in the last part.
    drawWell(c, {506, 422, 288, 52}, 6);
    drawWell(c, {506, 478, 288, 116}, 6);
}

Canvas background(const Context& ctx) {
    Canvas c(800, 600, hex(0x04060f));
    drawArena(c);
    drawRing(c, ctx);
    drawCommentaryStrip(c);
    drawPanel(c, ctx);
    c.addGrain(0.005f, 0xf1647);
    return c;
}

// A pace button: one, two or three chevrons and the pace's word.
Canvas paceButton(const Context& ctx, int k) {
    const art::Region r = sheet::paceButton(k);
    Canvas c(r.w, r.h, kNavyDeep);
    const Box b{0, 0, static_cast<float>(r.w), static_cast<float>(r.h)};
    drawButton(c, b, k == 2 ? Look::Red : k == 1 ? Look::Blue : Look::Green, false, 6);
    const int n = k + 1;
    const float span = 9.0f * static_cast<float>(n), x0 = b.centreX() - span / 2 + 2;
    for (int i = 0; i < n; ++i) {
        Path chevron;
        const float x = x0 + 9.0f * static_cast<float>(i);
        chevron.moveTo(x - 3, 7).lineTo(x + 4, 14).lineTo(x - 3, 21);
        c.stroke(chevron.transformed(Affine::translate(1, 1)), 3.2f, hex(0, 0.5f));
        c.stroke(chevron, 3.2f, kGoldLight);
    }
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(kPaceWords[k]), {0, 24, b.w, 14}, 10, kWhite);
    return c;
}

// A crowd picture: rows of heads and shoulders in the dark; 2 cheers with raised arms, 3 has camera
// flashes.
Canvas crowd(int kind) {
    const art::Region r = sheet::crowd(kind);
    Canvas c(r.w, r.h, hex(0x06081a));
    c.fillRect(0, 0, r.w, r.h, linearGradient({0, 0}, {0, static_cast<float>(r.h)}, {{0, hex(0x1a1030)}, {1, hex(0x05060f)}}));
    uint32_t seed = 0x51u * static_cast<uint32_t>(kind) + 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 16) & 1023) / 1023.0f;
    };
    for (int row = 0; row < 4; ++row) {
        const float y = 28.0f + 22.0f * static_cast<float>(row);
        const float light = 0.15f + 0.12f * static_cast<float>(row);
        for (int i = 0; i < 8; ++i) {
            const float x = 8.0f + 16.0f * static_cast<float>(i) + (row % 2 ? 8 : 0) + (next() - 0.5f) * 5;
            const Rgba body = mix(hex(0x1a1a2e), hex(0x6a5a70), light + next() * 0.15f);
            const Rgba face = mix(hex(0x3a2a2a), hex(0xd8a888), light + next() * 0.25f);
            if (kind == 2 && next() > 0.45f) {
                Path arm;
                arm.moveTo(x - 5, y + 4).lineTo(x - 8, y - 14);
                arm.moveTo(x + 5, y + 4).lineTo(x + 8, y - 14);
                c.stroke(arm, 3.5f, body);
            }
            Path shoulders;
            shoulders.roundedRect(x - 8, y + 2, 16, 16, 6);
            c.fill(shoulders, body);
            Path head;
            head.circle(x, y - 2, 5);
            c.fill(head, face);
        }
    }
    if (kind == 3) {
        for (int i = 0; i < 4; ++i) {
            const float x = 12 + next() * 100, y = 18 + next() * 60;
            c.fillRect(0, 0, r.w, r.h, radialGradient({x, y}, 14, {{0, hex(0xffffff, 0.85f)}, {1, hex(0xffffff, 0)}}));
            Path flash;
            flash.polygon({{x, y - 9}, {x + 2, y - 2}, {x + 9, y}, {x + 2, y + 2}, {x, y + 9}, {x - 2, y + 2}, {x - 9, y}, {x - 2, y - 2}});
            c.fill(flash, hex(0xffffff));
        }
    }
    if (kind == 1) c.fillRect(0, 0, r.w, r.h, radialGradient({62, 10}, 90, {{0, hex(0xfff0c0, 0.12f)}, {1, hex(0, 0)}}));
    Path edge;
    edge.rect(0.5f, 0.5f, static_cast<float>(r.w) - 1, static_cast<float>(r.h) - 1);
    c.stroke(edge, 1.0f, withAlpha(kRim, 0.5f));
    return c;
}

Canvas makeFightSheet(const Context& ctx) {
    Canvas s(kSheetSize, kSheetSize, kNavyDeep);
    placePart(s, background(ctx), 0, 0);
    for (int k = 0; k < 3; ++k) placePart(s, paceButton(ctx, k), sheet::paceButton(k).x, sheet::paceButton(k).y);
    for (int c = 1; c <= 3; ++c) placePart(s, crowd(c), sheet::crowd(c).x, sheet::crowd(c).y);
    makeOpaque(s);
    return s;
}

}  // namespace

void addFightRoom(Catalog& catalog) { catalog.push_back({"gfx/FIGHT.jpg", makeFightSheet, 95, Painted::PerLanguage}); }

}  // namespace artgen
