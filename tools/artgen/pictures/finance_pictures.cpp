// The finances screen's page pictures, 180 by 180, drawn at (55, 135) under the page's title: the
// gym's equipment (a punching bag, a glove on the wall, a dumbbell), the sponsors (a money bag) and the medical team
// (a first-aid case over a heartbeat line). Each has a 5-pixel frame in the name strip's colour.
#include <cmath>

#include "pictures/menu_sheet.h"
#include "pictures/shapes.h"

namespace artgen::menu {
namespace {

using namespace career;

constexpr int kSize = 180;
constexpr int kFrame = 5;
constexpr Rgba kOutline = hex(0x0a0608);

// Fills the whole canvas with the strip colour, then paints the gradient on the inner 170 by 170
// pixels, which leaves the 5-pixel frame. The second fill is a glow around the light point that
// fades out 120 pixels away.
Canvas framed(Rgba top, Rgba bottom, Vec2 light) {
    Canvas c(kSize, kSize, kStripColour);
    const int in = kSize - 2 * kFrame;
    c.fillRect(kFrame, kFrame, in, in, linearGradient({0, kFrame}, top, {0, kSize - kFrame}, bottom));
    c.fillRect(kFrame, kFrame, in, in,
               radialGradient(light, 120, {{0, hex(0xffffff, 0.22f)}, {0.5f, hex(0xffffff, 0.05f)}, {1, hex(0, 0)}}));
    return c;
}

// Has to be the last step of a picture, since anything drawn later could cover the frame again.
void finishFrame(Canvas& c) {
    // Repaint the frame over anything that spilled, then its inner rim.
    c.fillRect(0, 0, kSize, kFrame, kStripColour);
    c.fillRect(0, kSize - kFrame, kSize, kFrame, kStripColour);
    c.fillRect(0, 0, kFrame, kSize, kStripColour);
    c.fillRect(kSize - kFrame, 0, kFrame, kSize, kStripColour);
    Path rim;
    // The half-pixel inset centres the 1-pixel stroke on the outermost pixels inside the frame,
    // columns and rows 5 and 174.
    rim.rect(kFrame + 0.5f, kFrame + 0.5f, kSize - 2 * kFrame - 1, kSize - 2 * kFrame - 1);
    c.stroke(rim, 1.0f, withAlpha(kRim, 0.6f));
}

// The stroke goes first and the fill covers its inner half, so the default width of 2.4 leaves
// about 1.2 pixels of outline outside the shape.
void outlined(Canvas& c, const Path& p, const Paint& paint, float width = 2.4f) {
    c.stroke(p, width, kOutline);
    c.fill(p, paint);
}

Canvas equipment() {
    Canvas c = framed(hex(0x2a3a6c), hex(0x0c1230), {90, 10});
    // The floor.
    c.fillRect(kFrame, 146, kSize - 2 * kFrame, 29, linearGradient({0, 146}, hex(0x3a2a22), {0, 175}, hex(0x140c0a)));
    c.fillRect(kFrame, 146, kSize - 2 * kFrame, 1, hex(0xffffff, 0.15f));
    // Chain and bag.
    for (int i = 0; i < 5; ++i) {
        Path link;
        // The links are 6.8 pixels tall but only 5 apart, so they overlap. The last, centred at y
        // 29, reaches the bag's top at 32.
        link.ellipse(72, 9.0f + 5.0f * static_cast<float>(i), 2.4f, 3.4f);
        c.stroke(link, 1.6f, hex(0xb8bccc));
    }
    Path bag;
    bag.roundedRect(48, 32, 48, 104, 14);
    c.shadow(bag, {7, 6}, 5.0f, hex(0, 0.55f));
    outlined(c, bag, linearGradient({48, 0}, {96, 0}, {{0, hex(0x6a0810)}, {0.35f, hex(0xe0323c)}, {1, hex(0x500610)}}));
    for (float y : {40.0f, 124.0f}) c.fillRect(49, static_cast<int>(y), 46, 5, hex(0x1a0a0c, 0.85f));
    Path seam;
    seam.moveTo(60, 47).lineTo(60, 121);
    c.stroke(seam, 1.0f, hex(0xffffff, 0.25f));
    Path cap;
    // Drawn after the chain and the bag, and centred on x 72 like both, so it hides the place
    // where they meet.
    cap.roundedRect(60, 28, 24, 8, 3);
    outlined(c, cap, solid(hex(0x2a2a34)), 1.6f);
    // A dumbbell on the floor.
    Path bar;
    bar.rect(110, 151, 54, 5);
    outlined(c, bar, linearGradient({0, 151}, hex(0xe8ecf4), {0, 156}, hex(0x6a7088)), 1.6f);
    // Two plates at each end, painted over the bar so that it seems to pass through them; the grip
    // stays bare from x 129 to 146.
    for (float x : {112.0f, 122.0f, 146.0f, 156.0f}) {
        Path plate;
        plate.roundedRect(x, 140, 7, 27, 2);
        outlined(c, plate, linearGradient({x, 0}, hex(0x5a6078), {x + 7, 0}, hex(0x1a1c28)), 1.6f);
    }
    // A glove hanging on the wall by its lace.
    Path lace;
    lace.moveTo(140, 18).lineTo(136, 44);
    c.stroke(lace, 1.4f, hex(0xe8e8f0));
    Path hook;
    hook.circle(140, 17, 2.5f);
    c.fill(hook, hex(0x8a90a4));
    // The negative y scale turns the glove upside down. Scaling and rotating come before the move,
    // so the glove turns about its own origin and not about the sheet's corner.
    drawGlove(c, Affine::scale(0.9f, -0.9f).then(Affine::rotate(-8)).then(Affine::translate(134, 74)));
    finishFrame(c);
    return c;
}

Canvas sponsors(const Context& ctx) {
    Canvas c = framed(hex(0x3a2e50), hex(0x0e0c22), {90, 60});
    c.fillRect(kFrame, kFrame, kSize - 2 * kFrame, kSize - 2 * kFrame,
               radialGradient({90, 92}, 90, {{0, hex(0xffd060, 0.35f)}, {1, hex(0, 0)}}));
    // The sack, tied at the neck.
    Path sack;
    sack.moveTo(72, 58).cubicTo(30, 80, 28, 150, 60, 156).lineTo(120, 156).cubicTo(152, 150, 150, 80, 108, 58).close();
    c.shadow(sack, {6, 6}, 5.0f, hex(0, 0.55f));
    outlined(c, sack, radialGradient({78, 92}, 80, {{0, hex(0xf0d49a)}, {0.55f, hex(0xc0924a)}, {1, hex(0x6a4a1c)}}));
    Path top;
    // Shares the points (72, 58) and (108, 58) with the sack; the tie, painted next over y 54 to
    // 62, covers that seam.
    top.moveTo(72, 58).lineTo(62, 34).quadTo(90, 44, 118, 34).lineTo(108, 58).close();
    outlined(c, top, linearGradient({0, 34}, hex(0xe0c080), {0, 58}, hex(0x9a7030)));
    Path tie;
    tie.roundedRect(66, 54, 48, 8, 4);
    outlined(c, tie, solid(hex(0xc0202c)), 1.8f);
    TextStyle dollar;
    dollar.fill = linearGradient({0, 86}, {0, 140}, {{0, hex(0x3a7a2a)}, {1, hex(0x14401a)}});
    dollar.outline = hex(0xf0e0b0);
    dollar.outlineWidth = 2.5f;
    // 138 is the baseline and 54 the text size, so the gradient from 86 to 140 spans the whole
    // sign.
    drawStyledTextCentred(c, ctx.fonts.sansBold, "$", 90, 138, 54, dollar);
    // Coins in front.
    for (const Vec2 p : {Vec2{36, 152}, Vec2{142, 154}, Vec2{152, 140}}) {
        Path coin;
        // 11 and 6 are radii, and the gradient below runs from p.y - 6 to p.y + 6 so that each
        // coin is shaded alike wherever it lies.
        coin.ellipse(p.x, p.y, 11, 6);
        outlined(c, coin, linearGradient({0, p.y - 6}, kGoldLight, {0, p.y + 6}, kGoldDark), 1.6f);
    }
    // Sparkles.
    for (const Vec2 p : {Vec2{40, 40}, Vec2{146, 46}, Vec2{150, 100}}) {
        Path s;
        // Tips 7 pixels from the centre alternate with inner corners at 1.6, giving a four-pointed
        // star: around (40, 40) it spans 33 to 47 both ways.
        s.polygon({{p.x, p.y - 7}, {p.x + 1.6f, p.y - 1.6f}, {p.x + 7, p.y}, {p.x + 1.6f, p.y + 1.6f},
                   {p.x, p.y + 7}, {p.x - 1.6f, p.y + 1.6f}, {p.x - 7, p.y}, {p.x - 1.6f, p.y - 1.6f}});
        c.fill(s, kGoldLight);
    }
    finishFrame(c);
    return c;
}

Canvas medical() {
    Canvas c = framed(hex(0x1a4a5c), hex(0x061420), {90, 20});
    // A heartbeat line across the picture, behind the case.
    Path beat;
    // Runs from frame to frame, x 5 to 175. Its lowest point, y 94, stays just above the case's
    // top at 96.
    beat.moveTo(5, 70).lineTo(40, 70).lineTo(48, 52).lineTo(58, 94).lineTo(68, 30).lineTo(78, 84).lineTo(86, 70);
    beat.lineTo(175, 70);
    // A wide, faint stroke under the thin bright one makes the line glow.
    c.stroke(beat, 5.0f, hex(0x30ff80, 0.25f));
    c.stroke(beat, 2.2f, hex(0x60ffa0));
    // The case with its handle and the red cross.
    Path handle;
    // The case is painted later and covers the handle from y 96 down, so only the upper arch
    // shows.
    handle.roundedRect(68, 84, 44, 20, 7);
    c.stroke(handle, 7.0f, kOutline);
    c.stroke(handle, 4.0f, hex(0x40444c));
    Path box;
    box.roundedRect(30, 96, 120, 70, 8);
    c.shadow(box, {6, 6}, 5.0f, hex(0, 0.55f));
    outlined(c, box, linearGradient({0, 96}, hex(0xffffff), {0, 166}, hex(0xb8bcc8)));
    c.fillRect(31, 110, 118, 3, hex(0x8a90a0, 0.7f));
    Path cross;
    // The cross is 44 pixels each way with arms 16 wide, centred at (90, 138), below the line
    // across the case at y 110.
    cross.polygon({{82, 116}, {98, 116}, {98, 130}, {112, 130}, {112, 146}, {98, 146}, {98, 160}, {82, 160},
                   {82, 146}, {68, 146}, {68, 130}, {82, 130}});
    c.fill(cross, linearGradient({0, 116}, hex(0xf04048), {0, 160}, hex(0xa01018)));
    c.stroke(cross, 1.0f, hex(0x600810, 0.6f));
    finishFrame(c);
    return c;
}

}  // namespace

void paintFinancePictures(Canvas& sheet, const Context& ctx) {
    // The order must match the page numbers that financePage takes: 0 equipment, 1 sponsors, 2
    // medical. The copy takes the region's width and height from the picture's top left corner, so
    // a region smaller than 180 by 180 would cut off the right or bottom frame.
    const Canvas pages[3] = {equipment(), sponsors(ctx), medical()};
    for (int p = 0; p < 3; ++p) {
        const Region r = financePage(p);
        sheet.copy(pages[p], 0, 0, r.w, r.h, r.x, r.y);
    }
}

}  // namespace artgen::menu
