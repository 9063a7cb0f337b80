// gfx/random01.jpg .. random04.jpg: the month events' pictures, 150 by 65, drawn at (205, 280) on the
// left of the blue message box, whose lines are then centred in 360..500:
//   01 a gift of money: bank notes and coins;
//   02 bad news, morale drops (the boxer is homesick): a rain cloud, a far house, a falling arrow;
//   03 the car accident: a car against a lamp post at night;
//   04 a star coach, potential grows: rising bars, an arrow and stars.
#include <cmath>
#include <numbers>

#include "pictures/career_style.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace artgen {
namespace {

using namespace career;

// The painters below place their shapes at absolute pixel positions worked out for this size, so
// changing either constant moves the frame and background but not the artwork.
constexpr int kWidth = 150;
constexpr int kHeight = 65;
constexpr Rgba kOutline = hex(0x0a0608);

// Starts every picture: the gradient runs straight down over the full height, and the shapes are
// then painted over it back to front.
Canvas ground(Rgba top, Rgba bottom) {
    Canvas c(kWidth, kHeight, bottom);
    c.fillRect(0, 0, kWidth, kHeight, linearGradient({0, 0}, top, {0, kHeight}, bottom));
    return c;
}

// Must be the last step of a picture. The frame is stroked after the grain so that its lines stay
// even, and it covers whatever reached the outer two pixels.
void finish(Canvas& c, uint32_t seed) {
    c.addGrain(0.006f, seed);
    Path edge;
    // The half-pixel inset puts a 1 px stroke exactly on a pixel row or column: 0.5 + 149 = 149.5,
    // the middle of column 149. The rim does the same one pixel further in, ending at 148.5.
    edge.rect(0.5f, 0.5f, kWidth - 1, kHeight - 1);
    c.stroke(edge, 1.0f, kOutline);
    Path rim;
    rim.rect(1.5f, 1.5f, kWidth - 3, kHeight - 3);
    c.stroke(rim, 1.0f, hex(0xffffff, 0.35f));
    // Shadows, glows and soft edges blend into the canvas, so alpha is set to full everywhere at
    // the end, as a JPEG holds no transparency.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) c.at(x, y).a = 1.0f;
}

// The stroke is centred on the path and the fill then hides its inner half, so with an opaque
// paint a width of 1.8 shows as a 0.9 px border outside the shape.
void outlined(Canvas& c, const Path& p, const Paint& paint, float width = 1.8f) {
    c.stroke(p, width, kOutline);
    c.fill(p, paint);
}

// Four points at distance r, joined through notches at 0.22 r on both axes; for r = 6 the notches
// lie 1.32 px across and down from the centre, which keeps the arms thin.
Path sparkle(float x, float y, float r) {
    Path s;
    s.polygon({{x, y - r}, {x + r * 0.22f, y - r * 0.22f}, {x + r, y}, {x + r * 0.22f, y + r * 0.22f}, {x, y + r},
               {x - r * 0.22f, y + r * 0.22f}, {x - r, y}, {x - r * 0.22f, y - r * 0.22f}});
    return s;
}

Canvas money(const Context& ctx) {
    Canvas c = ground(hex(0x1c6a3a), hex(0x062412));
    c.fillRect(0, 0, kWidth, kHeight, radialGradient({75, 30}, 80, {{0, hex(0xfff0a0, 0.35f)}, {1, hex(0, 0)}}));
    // Three notes fanned out.
    for (int i = 0; i < 3; ++i) {
        Path note;
        note.rect(-26, -13, 52, 26);
        // The note is built around (0, 0) so that it turns about its own middle before it is
        // moved. The three get -18, -2 and 14 degrees, with centres at x 62, 71 and 80.
        const Affine place = Affine::rotate(-18.0f + 16.0f * static_cast<float>(i)).then(Affine::translate(62.0f + 9.0f * static_cast<float>(i), 33));
        const Path noteP = note.transformed(place);
        c.shadow(noteP, {2, 3}, 2.0f, hex(0, 0.5f));
        // The gradient is in picture coordinates, not the note's, so the light falls from above on
        // all three whatever their tilt.
        outlined(c, noteP, linearGradient({0, 18}, hex(0xa8eca0), {0, 48}, hex(0x3a9a4a)));
        Path inner;
        inner.rect(-22, -9, 44, 18);
        c.stroke(inner.transformed(place), 1.0f, hex(0x14501e, 0.7f));
        Path seal;
        seal.circle(0, 0, 6.5f);
        c.stroke(seal.transformed(place), 1.2f, hex(0x14501e, 0.9f));
        // Only the last note carries the sign: it lies on top and hides the seals of the other
        // two.
        if (i == 2) {
            Path dollar = ctx.fonts.sansBold.textPath("$", -3.8f, 4.5f, 12);
            c.fill(dollar.transformed(place), hex(0x14501e));
        }
    }
    // Coins.
    for (const Vec2 p : {Vec2{28, 48}, Vec2{38, 54}, Vec2{118, 50}, Vec2{128, 44}}) {
        Path coin;
        coin.ellipse(p.x, p.y, 9, 5);
        outlined(c, coin, linearGradient({0, p.y - 5}, kGoldLight, {0, p.y + 5}, kGoldDark), 1.4f);
    }
    for (const Vec2 p : {Vec2{22, 16}, Vec2{126, 14}, Vec2{138, 30}}) c.fill(sparkle(p.x, p.y, 6), kGoldLight);
    finish(c, 0x30e1);
    return c;
}

Canvas morale() {
    Canvas c = ground(hex(0x3a4458), hex(0x14161e));
    // Far away, a small house with a lit window: home.
    Path house;
    house.polygon({{104, 40}, {116, 30}, {128, 40}, {128, 56}, {104, 56}});
    outlined(c, house, solid(hex(0x2a2c38)), 1.4f);
    c.fillRect(112, 44, 6, 6, hex(0xffd060));
    c.fillRect(112, 44, 6, 6, radialGradient({115, 47}, 12, {{0, hex(0xffe080, 0.6f)}, {1, hex(0, 0)}}));
    // Painted after the house to cover the outline along its foot at y 56; it stops 2 px short of
    // the sides, where the frame goes.
    c.fillRect(2, 56, kWidth - 4, 7, hex(0x101218));
    // The rain cloud and its rain.
    Path cloud;
    cloud.circle(34, 22, 11).circle(50, 16, 13).circle(66, 23, 10).roundedRect(24, 20, 52, 14, 7);
    // One mask of the joined shapes serves twice, blurred and shifted as the shadow, then sharp as
    // the cloud, so the two always match.
    Mask cloudMask = fillMask(cloud, kWidth, kHeight);
    c.fill(cloudMask.blurred(1.0f).shifted(2, 2), solid(hex(0, 0.5f)));
    c.fill(cloudMask, linearGradient({0, 4}, hex(0xa0a8b8), {0, 34}, hex(0x5a6070)));
    Path rain;
    for (int i = 0; i < 9; ++i) {
        const float x = 28.0f + 5.5f * static_cast<float>(i);
        // As 7 and 9 share no factor, the nine drops start at nine different heights, in the order
        // 38, 45, 43, 41, 39, 46, 44, 42, 40. The lowest ends at 53, above the ground at 56.
        const float y = 38.0f + static_cast<float>((i * 7) % 9);
        rain.moveTo(x, y).lineTo(x - 2.5f, y + 7);
    }
    c.stroke(rain, 1.4f, hex(0x8ab0e8));
    // The arrow falling.
    Path arrow;
    arrow.polygon({{84, 8}, {92, 8}, {92, 34}, {99, 34}, {88, 48}, {77, 34}, {84, 34}});
    c.shadow(arrow, {2, 2}, 1.5f, hex(0, 0.5f));
    outlined(c, arrow, linearGradient({0, 8}, hex(0xff6a6a), {0, 48}, hex(0xa01018)));
    finish(c, 0x30e2);
    return c;
}

Canvas accident() {
    Canvas c = ground(hex(0x0c1030), hex(0x05060e));
    // The road and its markings, and skid marks behind the car.
    c.fillRect(2, 48, kWidth - 4, 15, linearGradient({0, 48}, hex(0x34363e), {0, 63}, hex(0x1a1b20)));
    // Dashes start at 6, 28, 50, 72 and 94; the last ends at 106, just before the post at 110.
    for (int x = 6; x < 100; x += 22) c.fillRect(x, 57, 12, 2, hex(0xe0e0d0, 0.7f));
    c.fillRect(10, 51, 40, 2, hex(0x08080a, 0.8f));
    c.fillRect(14, 54, 36, 2, hex(0x08080a, 0.8f));
    // The lamp post, with its light.
    c.fillRect(110, 10, 4, 44, hex(0x6a7080));
    c.fillRect(110, 10, 16, 3, hex(0x6a7080));
    c.fillRect(120, 12, 8, 4, hex(0xfff2b0));
    // The rectangle holds the glow's whole reach inside the picture, 40 px around (124, 16), so no
    // hard edge shows. The car comes later and is not tinted by it.
    c.fillRect(80, 0, 70, 60, radialGradient({124, 16}, 40, {{0, hex(0xfff0a0, 0.35f)}, {1, hex(0, 0)}}));
    // The car, nose against the post, its front crumpled.
    Path body;
    body.moveTo(50, 48).lineTo(52, 38).lineTo(64, 36).lineTo(72, 27).lineTo(92, 27).lineTo(100, 35);
    body.lineTo(104, 33).lineTo(109, 37).lineTo(106, 41).lineTo(110, 44).lineTo(108, 48).close();
    c.shadow(body, {1, 3}, 2.0f, hex(0, 0.6f));
    outlined(c, body, linearGradient({0, 27}, hex(0xff5a5a), {0, 48}, hex(0x900a14)));
    Path glass;
    // Two separate panes in one path; the gap from x 81 to 84 leaves the body colour showing as
    // the pillar.
    glass.polygon({{66, 36}, {73, 29}, {81, 29}, {81, 36}});
    glass.polygon({{84, 36}, {84, 29}, {91, 29}, {97, 36}});
    c.fill(glass, linearGradient({0, 29}, hex(0xc8e0ff), {0, 36}, hex(0x5a80b0)));
    for (float x : {62.0f, 96.0f}) {
        Path wheel;
        wheel.circle(x, 48, 6);
        outlined(c, wheel, solid(hex(0x16161a)), 1.4f);
        Path hub;
        hub.circle(x, 48, 2.4f);
        c.fill(hub, hex(0xb0b4c0));
    }
    // The crash: a jagged burst at the nose, orange with a hot core, and a puff of smoke.
    Path smoke;
    smoke.circle(98, 22, 6).circle(106, 17, 7).circle(113, 22, 5);
    c.fill(fillMask(smoke, kWidth, kHeight).blurred(1.5f), solid(hex(0xb0b4c0, 0.55f)));
    Path burst;
    // Long and short radii alternate, so twelve points 30 degrees apart make six spikes; uneven
    // lengths keep the burst ragged.
    const float spikes[12] = {14, 8, 12, 7, 15, 8, 11, 7, 13, 8, 12, 7};
    for (int i = 0; i < 12; ++i) {
        const float a = (static_cast<float>(i) * 30.0f + 8.0f) * std::numbers::pi_v<float> / 180.0f;
        // The 0.8 flattens the burst vertically. For i = 0 the angle is 8 degrees and the radius
        // 14, giving about (122.9, 39.6).
        const float px = 109 + spikes[i] * std::cos(a), py = 38 + spikes[i] * 0.8f * std::sin(a);
        if (i == 0)
            burst.moveTo(px, py);
        else
            burst.lineTo(px, py);
    }
    burst.close();
    outlined(c, burst, radialGradient({109, 38}, 14, {{0, hex(0xfff6c0)}, {0.4f, hex(0xffb020)}, {1, hex(0xe04010)}}), 1.4f);
    finish(c, 0x30e3);
    return c;
}

Canvas potential() {
    Canvas c = ground(hex(0x3a2a70), hex(0x0c0c30));
    c.fillRect(0, 0, kWidth, kHeight, radialGradient({110, 10}, 90, {{0, hex(0xffd070, 0.35f)}, {1, hex(0, 0)}}));
    // Rising bars.
    const float heights[4] = {12, 20, 30, 42};
    for (int i = 0; i < 4; ++i) {
        const float x = 20.0f + 20.0f * static_cast<float>(i);
        Path bar;
        // Bars grow upwards from the shared base at y 58, so the heights put their tops at 46, 38,
        // 28 and 16.
        bar.rect(x, 58 - heights[i], 14, heights[i]);
        outlined(c, bar, linearGradient({x, 0}, hex(0x8af08a), {x + 14, 0}, hex(0x1a8a2a)), 1.4f);
    }
    c.fillRect(12, 58, 94, 2, hex(0xd0d4e0));
    // The arrow over them, climbing.
    Path line;
    line.moveTo(18, 44).lineTo(44, 34).lineTo(62, 28).lineTo(92, 10);
    // The same line twice, dark and then narrower in gold, leaves a 1 px border on each side. The
    // head is drawn afterwards to cover the line's end.
    c.stroke(line, 5.0f, kOutline);
    c.stroke(line, 3.0f, kGold);
    Path head;
    head.polygon({{100, 5}, {86, 6}, {95, 18}});
    outlined(c, head, solid(kGold), 1.4f);
    // Stars.
    outlined(c, starPath(122, 24, 11, 4.8f), linearGradient({0, 13}, kGoldLight, {0, 35}, kGoldDark), 1.4f);
    // Each star's gradient spans its own height, here 46 - 7 to 46 + 7, and the outline thins with
    // the size so that small stars keep their shape.
    outlined(c, starPath(134, 46, 7, 3), linearGradient({0, 39}, kGoldLight, {0, 53}, kGoldDark), 1.2f);
    outlined(c, starPath(110, 48, 5, 2.2f), linearGradient({0, 43}, kGoldLight, {0, 53}, kGoldDark), 1.0f);
    finish(c, 0x30e4);
    return c;
}

}  // namespace

void addEventPictures(Catalog& catalog) {
    catalog.push_back({"gfx/random01.jpg", money, 92});
    // This painter and the two after it draw no text and take no context, so a lambda adapts them
    // to the form the catalog expects; money needs the fonts and fits directly.
    catalog.push_back({"gfx/random02.jpg", [](const Context&) { return morale(); }, 92});
    catalog.push_back({"gfx/random03.jpg", [](const Context&) { return accident(); }, 92});
    catalog.push_back({"gfx/random04.jpg", [](const Context&) { return potential(); }, 92});
}

}  // namespace artgen
