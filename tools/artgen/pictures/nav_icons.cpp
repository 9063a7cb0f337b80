// The icons of the six navigation buttons: a calendar page with a forward arrow (next month), a glove
// (boxers), coins and a bank note (finances), a podium (rankings), a contract with a pen (boxer market)
// and a floppy disk (game menu: save and load). Each has a dark outline so it reads on the blue tile
// and on the red lit tile alike.
#include <cmath>

#include "pictures/menu_sheet.h"
#include "pictures/shapes.h"

namespace artgen::menu {
namespace {

using namespace career;

constexpr Rgba kOutline = hex(0x0a0608);

// The stroke goes down first and the fill on top, so whatever part of the outline falls inside the
// shape is covered and only its outer side frames the icon. Swapping the two calls would let the
// dark line eat into these small shapes.
void outlined(Canvas& c, const Path& p, const Paint& paint, float width = 2.0f) {
    c.stroke(p, width, kOutline);
    c.fill(p, paint);
}

// The gradient is vertical between two canvas rows, so callers pass the rows the finished shape
// covers. On a tilted shape, such as the contract's sheet, the shading stays upright.
Paint paper(float top, float bottom) {
    return linearGradient({0, top}, {0, bottom}, {{0, hex(0xffffff)}, {1, hex(0xd4d8e4)}});
}

Paint goldPaint(float top, float bottom) {
    return linearGradient({0, top}, {0, bottom}, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}});
}

// The page covers cx - 16 to cx + 14 and cy - 14 to cy + 16, left and above centre, which leaves
// room for the disc that reaches cx + 20 and cy + 19.
void calendar(Canvas& c, float cx, float cy) {
    const float x = cx - 16, y = cy - 14, w = 30, h = 30;
    Path page;
    page.roundedRect(x, y, w, h, 3);
    // Shadows are cast before their shape is drawn; later they would darken the shape itself.
    c.shadow(page, {2, 2}, 1.5f, hex(0, 0.5f));
    outlined(c, page, paper(y, y + h));
    Path head;
    head.roundedRect(x + 1, y + 1, w - 2, 8, 2);
    c.fill(head, linearGradient({0, y}, hex(0xf04a52), {0, y + 9}, hex(0xa01620)));
    for (float rx : {x + 8, x + w - 10}) {
        Path ring;
        ring.roundedRect(rx, y - 4, 3, 8, 1.5f);
        outlined(c, ring, solid(hex(0xc8ccd8)), 1.2f);
    }
    // Days: four columns, three rows; the coming month's first day marked.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // The 6.5 pixel pitch is cut to whole pixels: with a whole x the cells start at x + 3,
            // 9, 16 and 22, five wide, so the gaps are one or two pixels and the last cell ends at
            // x + 27, inside the page.
            const int dx = static_cast<int>(x + 3 + 6.5f * static_cast<float>(col));
            const int dy = static_cast<int>(y + 12 + 5.5f * static_cast<float>(row));
            c.fillRect(dx, dy, 5, 4, row == 2 && col == 3 ? hex(0xd8202c) : hex(0x8290b8));
        }
    // The forward arrow in a gold disc, bottom right.
    Path disc;
    disc.circle(cx + 12, cy + 11, 8);
    c.shadow(disc, {1, 1}, 1.0f, hex(0, 0.5f));
    // The highlight sits two pixels left of and three above the disc's centre, so the gold looks
    // lit from the upper left.
    outlined(c, disc, radialGradient({cx + 10, cy + 8}, 10, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}), 1.6f);
    c.fill(arrowHead(cx + 13, cy + 11, 9, false), kOutline);
}

void glove(Canvas& c, float cx, float cy) {
    // Order matters: the glove is scaled and turned about its own origin and only then moved into
    // place. Translating first would swing it away from the centre.
    drawGlove(c, Affine::scale(0.78f, 0.78f).then(Affine::rotate(10)).then(Affine::translate(cx, cy)));
}

void coins(Canvas& c, const Context& ctx, float cx, float cy) {
    // A green note behind, tilted.
    Path note;
    note.rect(-16, -9, 32, 18);
    // The note and its ring are both built around the origin and share this transform, so the ring
    // stays centred on the tilted note.
    const Affine tilt = Affine::rotate(-16).then(Affine::translate(cx - 4, cy - 6));
    const Path noteP = note.transformed(tilt);
    c.shadow(noteP, {2, 2}, 1.5f, hex(0, 0.5f));
    outlined(c, noteP, linearGradient({0, cy - 18}, hex(0x8ce08a), {0, cy + 4}, hex(0x2a8a3a)), 1.6f);
    Path noteRing;
    noteRing.ellipse(0, 0, 6, 6);
    c.stroke(noteRing.transformed(tilt), 1.2f, hex(0x14501e, 0.9f));
    // Three stacked coins and a front coin with the dollar sign.
    for (int i = 0; i < 3; ++i) {
        // Coins are drawn from the bottom up, each covering part of the one below. The step of 4
        // equals a coin's thickness: the lowest has its top face centred at cy + 9, and the next
        // one's underside, at (cy + 8) + 1, meets it there.
        const float y = cy + 12 - 4.0f * static_cast<float>(i);
        Path side;
        side.rect(cx - 3, y - 3, 20, 4);
        side.ellipse(cx + 7, y + 1, 10, 3.2f);
        Path top;
        top.ellipse(cx + 7, y - 3, 10, 3.2f);
        c.stroke(side, 1.6f, kOutline);
        c.stroke(top, 1.6f, kOutline);
        c.fill(side, solid(kGoldDark));
        c.fill(top, goldPaint(y - 6, y));
    }
    Path front;
    front.circle(cx - 6, cy + 7, 10);
    c.shadow(front, {1, 2}, 1.5f, hex(0, 0.5f));
    outlined(c, front, radialGradient({cx - 9, cy + 3}, 13, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}), 1.8f);
    Path inner;
    inner.circle(cx - 6, cy + 7, 7.2f);
    c.stroke(inner, 1.0f, withAlpha(kGoldDark, 0.9f));
    const float w = ctx.fonts.sansBold.textWidth("$", 13);
    drawText(c, ctx.fonts.sansBold, "$", cx - 6 - w / 2, cy + 12, 13, solid(hex(0x6a3a04)));
}

void podium(Canvas& c, const Context& ctx, float cx, float cy) {
    struct Step {
        float dx, top;
        Rgba colour;
        const char* digit;
    };
    // Steps are 12 wide with centres 12 apart, so they adjoin from cx - 18 to cx + 18. With the
    // bottom at cy + 17 their heights are 18, 25 and 12.
    const Step steps[] = {{-12, cy - 1, hex(0xc8ccd8), "2"}, {0, cy - 8, kGold, "1"}, {12, cy + 5, hex(0xd08a4a), "3"}};
    const float bottom = cy + 17;
    Path all;
    for (const Step& s : steps) all.rect(cx + s.dx - 6, s.top, 12, bottom - s.top);
    c.shadow(all, {2, 2}, 1.5f, hex(0, 0.5f));
    // All three steps are outlined before any is filled, so the fills hide the lines between
    // neighbours and the dark rim follows the group's outer edge.
    c.stroke(all, 2.0f, kOutline);
    for (const Step& s : steps) {
        const float x = cx + s.dx - 6;
        // The fill is cut to whole pixels while the outline is not, so they line up only when cx
        // and cy are whole numbers.
        c.fillRect(static_cast<int>(x), static_cast<int>(s.top), 12, static_cast<int>(bottom - s.top),
                   linearGradient({x, 0}, lighten(s.colour, 0.35f), {x + 12, 0}, darken(s.colour, 0.35f)));
        const float w = ctx.fonts.sansBold.textWidth(s.digit, 9);
        drawText(c, ctx.fonts.sansBold, s.digit, cx + s.dx - w / 2, s.top + 9, 9, solid(hex(0x201008)));
    }
    // A star over the winner.
    Path star;
    // Ten points 36 degrees apart alternate between the outer and inner radius. Rows grow
    // downwards, so -90 degrees puts the first tip at the top, at cy - 24.5; the lowest tips end
    // near cy - 11, clear of the winner's step at cy - 8.
    for (int i = 0; i < 10; ++i) {
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        const float r = i % 2 == 0 ? 7.5f : 3.2f;
        if (i == 0)
            star.moveTo(cx + r * std::cos(a), cy - 17 + r * std::sin(a));
        else
            star.lineTo(cx + r * std::cos(a), cy - 17 + r * std::sin(a));
    }
    star.close();
    outlined(c, star, goldPaint(cy - 25, cy - 10), 1.6f);
}

void contract(Canvas& c, float cx, float cy) {
    Path sheet;
    sheet.rect(-12, -16, 24, 32);
    // The sheet, its text lines and the signature use coordinates around the sheet's centre and
    // share this transform; a mark drawn without it would not lie along the paper.
    const Affine tilt = Affine::rotate(-8).then(Affine::translate(cx - 3, cy));
    const Path sheetP = sheet.transformed(tilt);
    c.shadow(sheetP, {2, 2}, 1.5f, hex(0, 0.5f));
    outlined(c, sheetP, paper(cy - 16, cy + 16), 1.8f);
    // Lines of text, then the signature line with a red signature.
    Path lines;
    for (int i = 0; i < 4; ++i) {
        const float y = -10.0f + 5.0f * static_cast<float>(i);
        lines.moveTo(-8, y).lineTo(i == 3 ? 2.0f : 8.0f, y);
    }
    c.stroke(lines.transformed(tilt), 1.3f, hex(0x6a7498));
    Path sign;
    sign.moveTo(-8, 11).cubicTo(-5, 4, -3, 14, 0, 9).cubicTo(2, 6, 3, 12, 7, 9);
    c.stroke(sign.transformed(tilt), 1.4f, hex(0xc0202c));
    // A fountain pen lying across the corner.
    Path pen;
    pen.moveTo(-3, -15).lineTo(3, -15).lineTo(3, 9).lineTo(0, 15).lineTo(-3, 9).close();
    // The pen is modelled upright with its tip at (0, 15). Turned by 38 degrees and moved, the tip
    // lands at about (cx, cy + 11), by the signature.
    const Affine penPlace = Affine::rotate(38).then(Affine::translate(cx + 9, cy - 1));
    const Path penP = pen.transformed(penPlace);
    c.shadow(penP, {2, 2}, 1.5f, hex(0, 0.5f));
    outlined(c, penP, linearGradient({cx + 3, 0}, hex(0x3a3f58), {cx + 14, 0}, hex(0x0c0e18)), 1.6f);
    Path nib;
    // These are the same three points as the pen's lower end, so the gold exactly replaces the
    // dark barrel there.
    nib.moveTo(-3, 9).lineTo(3, 9).lineTo(0, 15).close();
    c.fill(nib.transformed(penPlace), goldPaint(cy + 5, cy + 14));
    Path clip;
    clip.rect(-0.8f, -12, 1.6f, 10);
    c.fill(clip.transformed(penPlace), kGold);
}

void floppy(Canvas& c, float cx, float cy) {
    const float x = cx - 15, y = cy - 15, s = 30;
    Path body;
    // The upper right corner is cut off straight by 5 pixels, and the other three are rounded by
    // 2.
    body.moveTo(x + 2, y).lineTo(x + s - 5, y).lineTo(x + s, y + 5).lineTo(x + s, y + s - 2);
    body.quadTo(x + s, y + s, x + s - 2, y + s).lineTo(x + 2, y + s).quadTo(x, y + s, x, y + s - 2);
    body.lineTo(x, y + 2).quadTo(x, y, x + 2, y).close();
    c.shadow(body, {2, 2}, 1.5f, hex(0, 0.5f));
    outlined(c, body, linearGradient({0, y}, hex(0x5a6a9a), {0, y + s}, hex(0x1c2440)), 1.8f);
    // The metal shutter with its window, and the paper label.
    c.fillRect(static_cast<int>(x + 7), static_cast<int>(y + 1), 15, 10,
               linearGradient({x + 7, 0}, hex(0xf0f2f8), {x + 22, 0}, hex(0x9aa0b4)));
    c.fillRect(static_cast<int>(x + 16), static_cast<int>(y + 3), 4, 6, hex(0x1c2440));
    Path label;
    label.roundedRect(x + 4, y + 15, s - 8, s - 17, 1.5f);
    c.fill(label, paper(y + 15, y + s - 2));
    for (int i = 0; i < 2; ++i)
        c.fillRect(static_cast<int>(x + 7), static_cast<int>(y + 19 + 4 * i), static_cast<int>(s - 14), 1,
                   hex(0xc0202c, 0.8f));
}

}  // namespace

// Fonts are needed only by the icons with digits or a dollar sign. A k outside 1..6 draws nothing.
// Pass whole cx and cy, since several icons mix whole-pixel rectangles with smooth paths.
void drawNavIcon(Canvas& c, const Context& ctx, int k, float cx, float cy) {
    switch (k) {
        case 1: calendar(c, cx, cy); break;
        case 2: glove(c, cx + 1, cy + 3); break;
        case 3: coins(c, ctx, cx, cy); break;
        case 4: podium(c, ctx, cx, cy); break;
        case 5: contract(c, cx, cy); break;
        case 6: floppy(c, cx, cy); break;
        default: break;
    }
}

}  // namespace artgen::menu
