// gfx/VICTORY.jpg, gfx/DRAW.jpg, gfx/LOST.jpg: the result pictures, 800 by 600, drawn opaque and in
// full by the result screen. The game writes three lines centred in 0..800 with glyph tops at 510,
// 530 and 550 (the outcome, the method or the cards, the purse) and "click to continue" at 580, so the
// lowest hundred rows are a dark band. Above it: the title and a scene in the corners' colours (the
// player's boxer blue, the opponent red).
#include <cmath>

#include "art/result_sheet.h"
#include "pictures/fight_room_style.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace artgen {
namespace {

using namespace career;
using namespace fightnight;

// Paints the pictures that close a fight, each built back to front on a single canvas. The entry
// point registers one callback per outcome, and all of them run through picture, which lays down
// the stage, adds the title and the props for that outcome, and finishes with the text band, grain
// and opacity. The helpers share no state beyond the canvas they are given, so their call order
// alone settles what covers what. Positions are fixed pixels for an 800 by 600 picture and would
// not follow a change of size.
constexpr int kWidth = art::result::kPicture.w, kHeight = art::result::kPicture.h;

// The numeric values matter as well as the names: picture adds them to the grain seed, so
// reordering them changes the grain of the finished files.
enum class Outcome { Victory, Draw, Lost };

// Lays the backdrop and must come first, since its opening fill covers the whole canvas. light
// tints the beams and the glow, while floorTop colours the far edge of the floor, which brightens
// towards the viewer.
void stage(Canvas& c, Rgba light, Rgba floorTop) {
    c.fillRect(0, 0, kWidth, kHeight, linearGradient({0, 0}, {0, 500}, {{0, hex(0x04060f)}, {1, hex(0x0c1330)}}));
    // Two spotlights from above meeting on the ring.
    for (float x : {240.0f, 560.0f}) {
        // Each beam leans towards the middle by keeping 0.3 of its lamp's distance from x = 400.
        // The lamp at 240 lands centred on 352 and the one at 560 on 448, so at the floor they
        // overlap from 278 to 522 and look brighter there.
        Path beam;
        beam.polygon({{x - 30, -10}, {x + 30, -10}, {400 + (x - 400) * 0.3f + 170, 470}, {400 + (x - 400) * 0.3f - 170, 470}});
        // The beam goes through a mask because the blur has to soften its edges; filling the path
        // directly would leave them hard.
        c.fill(fillMask(beam, kWidth, kHeight).blurred(14.0f), solid(withAlpha(light, 0.10f)));
    }
    c.fillRect(0, 0, kWidth, kHeight, radialGradient({400, 300}, 330, {{0, withAlpha(light, 0.28f)}, {1, hex(0, 0)}}));
    // The ring floor and its ropes in perspective.
    Path floor;
    floor.polygon({{40, 495}, {760, 495}, {650, 380}, {150, 380}});
    c.fill(floor, linearGradient({0, 380}, {0, 495}, {{0, floorTop}, {1, lighten(floorTop, 0.25f)}}));
    const Rgba ropes[3] = {kRed, hex(0xe8eaf0), hex(0x2a5ee0)};
    for (int i = 0; i < 3; ++i) {
        // Each rope ends at y + 40 and its curve passes x = 400 at y + 15, halfway between the
        // ends and the control point. The first therefore runs from 370 at the sides to 345 in the
        // middle.
        const float y = 330 + 22 * static_cast<float>(i);
        Path rope;
        rope.moveTo(0, y + 40).quadTo(400, y - 10, 800, y + 40);
        // The darker stroke is 2 pixels wider than the one drawn over it, which leaves a 1 pixel
        // edge on both sides.
        c.stroke(rope, 6.0f, darken(ropes[i], 0.55f));
        c.stroke(rope, 4.0f, ropes[i]);
    }
}

// The titles in every language.
constexpr Words kVictory{"VICTORY", "SIEG", "VICTOIRE", "VICTORIA"};
constexpr Words kDraw{"DRAW", "UNENTSCHIEDEN", "MATCH NUL", "EMPATE"};
constexpr Words kDefeat{"DEFEAT", "NIEDERLAGE", "DÉFAITE", "DERROTA"};

// Draws a blurred halo first and the lettering over it. The text is shrunk or tightened to fit, so
// a long translation stays on the picture.
void title(Canvas& c, const Context& ctx, const Words& words, Paint fill, Rgba glow) {
    const char* text = ctx.say(words);
    Path halo;
    halo.ellipse(400, 92, 260, 70);
    c.fill(fillMask(halo, kWidth, kHeight).blurred(24.0f), solid(withAlpha(glow, 0.3f)));
    TextStyle style;
    style.fill = std::move(fill);
    style.outline = hex(0x1a0604);
    style.outlineWidth = 4.0f;
    style.shadow = hex(0, 0.7f);
    style.shadowOffset = {3, 4};
    style.shadowBlur = 3;
    style.tracking = 6;
    // Leaves 40 pixels free at either side of the 800.
    const float room = 720;
    const FittedText f = fitText(ctx.fonts.sansBold, text, 76, style.tracking, room);
    if (!f.fitted) reportUnfitted(text, room);
    // The fit may have tightened the spacing, and drawing reads it from the style. Without this
    // line the text would be drawn wider than the width that was checked.
    style.tracking = f.tracking;
    drawStyledTextCentred(c, ctx.fonts.sansBold, text, 400, 118, f.size, style);
}

// Scales and turns the glove about its own origin before moving it. Translating first would swing
// it around the canvas corner instead.
void glove(Canvas& c, float x, float y, float angle, float scale, const CornerColours& k) {
    drawCornerGlove(c, Affine::scale(scale, scale).then(Affine::rotate(angle)).then(Affine::translate(x, y)), k);
}

// The belt: a black strap with a gold plate and a star.
void belt(Canvas& c) {
    // Both long edges bend by the same amount, so the strap stays 46 pixels deep: 250 to 296 at
    // the ends, 275 to 321 in the middle.
    Path strap;
    strap.moveTo(170, 250).quadTo(400, 300, 630, 250).lineTo(630, 296).quadTo(400, 346, 170, 296).close();
    c.shadow(strap, {4, 6}, 5.0f, hex(0, 0.6f));
    c.stroke(strap, 2.5f, hex(0x000000));
    c.fill(strap, linearGradient({0, 250}, {0, 330}, {{0, hex(0x2a2a34)}, {1, hex(0x0a0a10)}}));
    for (float x : {230.0f, 290.0f, 510.0f, 570.0f}) {
        Path stud;
        // The distance from x = 400 lifts the outer studs to follow the bend: 276.4 for the inner
        // pair, 266.8 for the outer.
        stud.circle(x, 280 + std::abs(x - 400) * -0.16f + 14, 9);
        c.fill(stud, radialGradient({x - 3, 286}, 12, {{0, kGoldLight}, {1, kGoldDark}}));
    }
    Path plate;
    plate.ellipse(400, 282, 88, 62);
    c.shadow(plate, {3, 5}, 4.0f, hex(0, 0.6f));
    c.stroke(plate, 3.0f, hex(0x3a2000));
    c.fill(plate, radialGradient({380, 260}, 100, {{0, kGoldLight}, {0.45f, kGold}, {1, kGoldDark}}));
    Path inner;
    inner.ellipse(400, 282, 70, 46);
    c.stroke(inner, 2.0f, hex(0x8a5a08));
    Path star = starPath(400, 282, 36, 15);
    c.stroke(star, 2.0f, hex(0x8a5a08));
    c.fill(star, linearGradient({0, 246}, {0, 318}, {{0, hex(0xfffbe0)}, {1, kGold}}));
}

// Scatters 90 scraps from a small generator started with the given seed, so the same seed repeats
// the same picture.
void confetti(Canvas& c, uint32_t seed) {
    const Rgba colours[5] = {kGold, hex(0x2a5ee0), hex(0xffffff), kRedLight, hex(0x60d070)};
    for (int i = 0; i < 90; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of this kind of generator repeat after short cycles, so they are shifted
        // away before the remainder is taken.
        const float x = static_cast<float>((seed >> 8) % 800);
        seed = seed * 1103515245u + 12345u;
        const float y = 20 + static_cast<float>((seed >> 8) % 440);
        seed = seed * 1103515245u + 12345u;
        // Half a turn is enough, because a rectangle looks the same after 180 degrees.
        const float a = static_cast<float>((seed >> 8) % 180);
        Path bit;
        bit.rect(-4, -2, 8, 4);
        c.fill(bit.transformed(Affine::rotate(a).then(Affine::translate(x, y))), withAlpha(colours[i % 5], 0.85f));
    }
}

// The towel thrown into the ring.
void towel(Canvas& c) {
    Path t;
    t.moveTo(470, 430).quadTo(520, 410, 580, 428).quadTo(600, 450, 575, 470).quadTo(520, 482, 468, 466).quadTo(455, 448, 470, 430).close();
    c.shadow(t, {4, 5}, 4.0f, hex(0, 0.6f));
    c.stroke(t, 2.0f, hex(0x1a1a24));
    c.fill(t, linearGradient({460, 0}, {600, 0}, {{0, hex(0xe8eaf4)}, {1, hex(0x9aa0b8)}}));
    Path stripe;
    stripe.moveTo(480, 440).quadTo(525, 428, 575, 442);
    c.stroke(stripe, 4.0f, hex(0xc0202c));
}

// The band of the result lines.
void textBand(Canvas& c) {
    c.fillRect(0, 496, kWidth, 104, linearGradient({0, 496}, {0, 600}, {{0, hex(0x070d26)}, {1, hex(0x02040c)}}));
    c.fillRect(0, 496, kWidth, 2, kGold);
    c.fillRect(0, 498, kWidth, 1, hex(0, 0.8f));
    Path box;
    box.roundedRect(150, 504, 500, 68, 8);
    c.fill(box, hex(0x0f1b4a, 0.55f));
    c.stroke(box, 1.0f, hex(0x8098e0, 0.25f));
}

// The scene goes down before the text band, which covers anything reaching below row 496.
Canvas picture(const Context& ctx, Outcome o) {
    Canvas c(kWidth, kHeight, hex(0x04060f));
    if (o == Outcome::Victory) {
        stage(c, hex(0xffd070), hex(0xa8b0c0));
        confetti(c, 0x71c7);
        // Follows the confetti so that no scrap lies across the letters.
        title(c, ctx, kVictory, linearGradient({0, 60}, {0, 120}, {{0, kGoldLight}, {0.55f, kGold}, {1, hex(0xe0901c)}}), kGold);
        belt(c);
        // The player's glove raised over the belt.
        glove(c, 650, 210, 14, 3.0f, kBlueCorner);
        glove(c, 150, 210, -14, 3.0f, kBlueCorner);
    } else if (o == Outcome::Draw) {
        stage(c, hex(0xc8d4ff), hex(0x9aa2b4));
        title(c, ctx, kDraw, linearGradient({0, 60}, {0, 120}, {{0, hex(0xffffff)}, {0.55f, hex(0xc8cedc)}, {1, hex(0x7a8296)}}), hex(0xc8d4ff));
        // The two gloves touching.
        glove(c, 320, 290, 90, 3.2f, kRedCorner);
        glove(c, 480, 290, -90, 3.2f, kBlueCorner);
        // Drawn after both gloves so the flash brightens them where they meet. It fades out at 70
        // pixels, exactly the half-width of the rectangle, so no side edge shows.
        c.fillRect(330, 200, 140, 180, radialGradient({400, 290}, 70, {{0, hex(0xffffff, 0.35f)}, {1, hex(0xffffff, 0)}}));
    } else {
        stage(c, hex(0x9a4a60), hex(0x6a7080));
        title(c, ctx, kDefeat, linearGradient({0, 60}, {0, 120}, {{0, hex(0xff9a9a)}, {0.55f, hex(0xd02a34)}, {1, hex(0x6a0810)}}), kRed);
        // The opponent's glove raised; the player's boxer's glove on the canvas beside the towel.
        glove(c, 280, 250, -8, 3.2f, kRedCorner);
        glove(c, 420, 440, 100, 2.0f, kBlueCorner);
        towel(c);
        // A thin dark veil over the finished scene, title included. The text band is painted
        // afterwards and keeps its full brightness.
        c.fillRect(0, 0, kWidth, 500, hex(0x000010, 0.18f));
    }
    textBand(c);
    c.addGrain(0.006f, 0x4e5017 + static_cast<uint32_t>(o));
    makeOpaque(c);
    return c;
}

}  // namespace

// The titles are worded through the Context, so these entries are marked as painted once per
// language.
void addResultPictures(Catalog& catalog) {
    catalog.push_back({"gfx/VICTORY.jpg", [](const Context& ctx) { return picture(ctx, Outcome::Victory); }, 92,
                       Painted::PerLanguage});
    catalog.push_back({"gfx/DRAW.jpg", [](const Context& ctx) { return picture(ctx, Outcome::Draw); }, 92,
                       Painted::PerLanguage});
    catalog.push_back({"gfx/LOST.jpg", [](const Context& ctx) { return picture(ctx, Outcome::Lost); }, 92,
                       Painted::PerLanguage});
}

}  // namespace artgen
