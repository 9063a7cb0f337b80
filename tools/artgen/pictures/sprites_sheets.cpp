// gfx/BOXERS.png and gfx/DOWN.png: the fighters' sprite sheets, with alpha, turned by the fight screen
// toward the other fighter. Which cell shows what follows the fighters' frame numbers:
//
// Standing sheet. The opponent (red) walks in cells 0..7, throws the short punch in 18..24 (the glove
// lands in 23) and the long one in 33..38 (lands in 37), and breathes in 46..48. The player's boxer
// (blue) walks in 9..17 (his walk starts at 9 and runs 9..17 once, then 9..16), punches in 25..31
// (lands in 30) and 40..45 (lands in 44), and breathes in 49..51. A punch's first number is passed on
// the step that starts it and never shown, and its last one turns straight into the guard, so cells 17,
// 24 and 46, which one fighter's table names and the other's shows, belong to the one that shows them;
// 32 and 39 are shown by neither and are drawn neutral; 8 is shown by nobody either (the red walk
// turns back to 0 before it) and keeps the red guard.
//
// Down sheet. The player's boxer falls through 1..7 (0 is set and passed in the same step) and rises
// back through 7..1; the opponent falls
// through 8..15 and rises back through 15..8. Below the cells: the referee's count 0..9 and the
// knock-out and stoppage banners, which carry their own words (the game writes nothing over them).
#include <algorithm>
#include <string>

#include "art/fight_sprites.h"
#include "pictures/career_style.h"
#include "pictures/pictures.h"
#include "pictures/sprites.h"

namespace artgen {
namespace sprites {
namespace {

namespace as = art::sprites;

// How far the glove is out, per step of each punch from its first number; 1 is the impact frame.
constexpr float kShortReach[8] = {0.0f, 0.16f, 0.34f, 0.55f, 0.75f, 0.92f, 1.0f, 0.55f};
constexpr float kLongReach[7] = {0.0f, 0.2f, 0.45f, 0.7f, 0.9f, 1.0f, 0.55f};

void paste(Canvas& sheet, const Canvas& cell, const art::Region& r) {
    sheet.copy(cell, 0, 0, r.w, r.h, r.x, r.y);
}

Canvas makeBoxers(const Context&) {
    Canvas sheet(as::kBoxersWidth, as::kBoxersHeight);
    for (int frame = 0; frame < as::kBoxerFrames; ++frame) {
        const StandCell cell = standingCell(frame);
        paste(sheet, drawStanding(cell.pose, cell.corner), as::boxerFrame(frame));
    }
    return sheet;
}

// Display text with a dark rim: the glyphs' mask grown by a pixel and a half under the fill (quicker
// than stroking every glyph outline).
void inkedText(Canvas& c, const FontFace& font, const std::string& text, float centreX, float baseline, float size,
               const Paint& fill, Rgba ink, float tracking, Rgba shadow = {}) {
    const float w = font.textWidth(text, size, tracking);
    const Mask glyphs = fillMask(font.textPath(text, centreX - w / 2, baseline, size, tracking), c.width(), c.height());
    Mask rim(c.width(), c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            float v = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) v = std::max(v, glyphs.sample(x + dx, y + dy) * (dx && dy ? 0.8f : 1.0f));
            rim.at(x, y) = v;
        }
    if (shadow.a > 0) c.fill(rim.shifted(1, 2).blurred(1.0f), solid(shadow));
    c.fill(rim, solid(ink));
    c.fill(glyphs, fill);
}

// A rounded frame line: the ring between two rounded rectangles.
void frameLine(Canvas& c, float x, float y, float w, float h, float radius, float width, Rgba colour) {
    Path ring;
    ring.roundedRect(x - width / 2, y - width / 2, w + width, h + width, radius + width / 2);
    ring.roundedRect(x + width / 2, y + width / 2, w - width, h - width, std::max(0.0f, radius - width / 2));
    c.fill(fillMask(ring, c.width(), c.height(), FillRule::EvenOdd), solid(colour));
}

// The count: a gold numeral on a small navy plate.
Canvas countPlate(const Fonts& fonts, int n, int w, int h) {
    using namespace career;
    Canvas c(w, h);
    const Box plate{(w - 60) / 2.0f, 2.0f, 60, static_cast<float>(h - 4)};
    Path shape;
    shape.roundedRect(plate.x, plate.y, plate.w, plate.h, 9);
    c.shadow(shape, {0, 0}, 2.5f, hex(0x000000, 0.55f));
    drawPanel(c, plate, 9);
    const float size = 38;
    const float baseline = plate.centreY() + fonts.sansBold.capHeight(size) / 2;
    inkedText(c, fonts.sansBold, std::to_string(n), plate.centreX(), baseline, size,
              linearGradient({0, plate.y + 6}, {0, plate.bottom() - 6}, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}),
              hex(0x1a0c02), 0);
    return c;
}

// A banner: the red title-band look with a gold rim and gold capitals.
Canvas banner(const Fonts& fonts, int w, int h, const char* text, float size) {
    const float room = static_cast<float>(w) - 12;
    const FittedText f = fitText(fonts.sansBold, text, size, 1.0f, room);
    if (!f.fitted) reportUnfitted(text, room);
    size = f.size;
    using namespace career;
    Canvas c(w, h);
    const Box band{1.0f, 1.0f, w - 2.0f, h - 2.0f};
    Path shape;
    shape.roundedRect(band.x, band.y, band.w, band.h, 5);
    c.fill(shape, kGoldDark);
    Path body;
    body.roundedRect(band.x + 1.5f, band.y + 1.5f, band.w - 3, band.h - 3, 4);
    c.fill(body, linearGradient({0, band.y}, {0, band.bottom()},
                                {{0, hex(0xe8485a)}, {0.45f, kRed}, {1, hex(0x680a14)}}));
    frameLine(c, band.x + 1.5f, band.y + 1.5f, band.w - 3, band.h - 3, 4, 1.0f, withAlpha(kGold, 0.9f));
    c.fillRect(static_cast<int>(band.x + 4), static_cast<int>(band.y + 3), static_cast<int>(band.w - 8), 1,
               hex(0xffffff, 0.3f));
    const float baseline = band.centreY() + fonts.sansBold.capHeight(size) / 2;
    inkedText(c, fonts.sansBold, text, band.centreX(), baseline, size,
              linearGradient({0, band.y + 4}, {0, band.bottom() - 4}, {{0, hex(0xffffff)}, {0.4f, kGoldLight}, {1, kGold}}),
              hex(0x2a0406), f.tracking, hex(0x000000, 0.5f));
    return c;
}

Canvas makeDown(const Context& ctx) {
    Canvas sheet(as::kDownWidth, as::kDownHeight);
    for (int frame = 0; frame < as::kDownFrames; ++frame) {
        const DownCell cell = downCell(frame);
        paste(sheet, drawDown(cell.step, cell.corner), as::downFrame(frame));
    }
    for (int n = 0; n <= 9; ++n) {
        const art::Region r = as::countDigit(n);
        Canvas digit = countPlate(ctx.fonts, n, r.w, r.h);
        bleedColour(digit);
        paste(sheet, digit, r);
    }
    const art::Region ko = as::kKnockOutBanner, stop = as::kStoppageBanner;
    // The banners' words in every language (French writes the knock-out K.-O.; a referee's stoppage
    // is an "arrêt"; Spanish papers write K.O.T.).
    const Words knockOut{"K.O.", "K.O.", "K.-O.", "K.O."};
    const Words stoppage{"T.K.O.", "T.K.O.", "ARRÊT", "K.O.T."};
    Canvas koBanner = banner(ctx.fonts, ko.w, ko.h, ctx.say(knockOut), 30);
    Canvas stopBanner = banner(ctx.fonts, stop.w, stop.h, ctx.say(stoppage), 21);
    bleedColour(koBanner);
    bleedColour(stopBanner);
    paste(sheet, koBanner, ko);
    paste(sheet, stopBanner, stop);
    return sheet;
}

}  // namespace

StandCell standingCell(int frame) {
    using enum Corner;
    if (frame >= 0 && frame <= 7) return {Red, {Move::Walk, static_cast<float>(frame) / 8}, "red walk"};
    if (frame == 8) return {Red, {Move::Guard, 0}, "red guard (not shown in play)"};
    if (frame >= 9 && frame <= 16) return {Blue, {Move::Walk, static_cast<float>(frame - 9) / 8}, "blue walk"};
    if (frame == 17) return {Blue, {Move::Walk, 7.5f / 8}, "blue walk, first pass"};
    if (frame >= 18 && frame <= 24) return {Red, {Move::Jab, kShortReach[frame - 17]}, "red short punch"};
    if (frame >= 25 && frame <= 31) return {Blue, {Move::Jab, kShortReach[frame - 24]}, "blue short punch"};
    if (frame >= 33 && frame <= 38) return {Red, {Move::Cross, kLongReach[frame - 32]}, "red long punch"};
    if (frame >= 40 && frame <= 45) return {Blue, {Move::Cross, kLongReach[frame - 39]}, "blue long punch"};
    if (frame >= 46 && frame <= 48) return {Red, {Move::Guard, static_cast<float>(frame - 46) / 2}, "red guard"};
    if (frame >= 49 && frame <= 51) return {Blue, {Move::Guard, static_cast<float>(frame - 49) / 2}, "blue guard"};
    return {Neutral, {Move::Guard, 0}, "not shown in play"};  // 32, 39
}

DownCell downCell(int frame) {
    if (frame < 8) return {Corner::Blue, frame, "blue fall"};
    return {Corner::Red, frame - 8, "red fall"};
}

}  // namespace sprites

void addFighterSprites(Catalog& catalog) {
    catalog.push_back({"gfx/BOXERS.png", sprites::makeBoxers});
    catalog.push_back({"gfx/DOWN.png", sprites::makeDown, 90, Painted::PerLanguage});
}

}  // namespace artgen
