// gfx/mainmenu.jpg: the main menu, 800 wide. Rows 0..599 are the screen: the game's name over a lit
// ring, a card with the four buttons (new career, load, quick start, quit) and a dark band at the
// bottom for the key line, the help line and the engine logo. Below the screen sit the buttons' lit
// looks, each painted on the ground it covers. The regions are named in src/art/mainmenu_sheet.h.
#include <cmath>

#include "art/mainmenu_sheet.h"
#include "pictures/career_style.h"
#include "pictures/mainmenu_art.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace artgen::mainmenu {
namespace {

using namespace career;
using art::Region;

// Turns a whole-pixel sheet region into the float box that the drawing helpers take, so drawCard
// and drawButtons place wells and buttons from the same regions that makeMainMenu cuts.
Box boxOf(Region r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

constexpr Box kCard{256, 200, 288, 276};
// The band starts at y 538, where drawRing ends the apron, and 538 + 62 reaches the screen's
// bottom edge at 600; move the apron and the band together.
constexpr Box kBottomBand{0, 538, 800, 62};

// Paints the backmost layer, from far to near: night gradient, light beams, glow, then the crowd.
void drawSky(Canvas& c) {
    c.fillRect(0, 0, 800, 600,
               linearGradient({0, 0}, {0, 600}, {{0, hex(0x050918)}, {0.45f, kNavyMid}, {1, kNavyDeep}}));
    // Two spotlights from the roof, crossing over the ring.
    for (float sx : {120.0f, 680.0f}) {
        Path cone;
        // Each beam aims past the middle, mirrored about x 400: the lamp at 120 points to 470 and
        // the one at 680 to 330, which makes them cross.
        const float tx = sx < 400 ? 470.0f : 330.0f;
        cone.polygon({{sx - 18, -10}, {sx + 18, -10}, {tx + 170, 520}, {tx - 170, 520}});
        Canvas light(800, 600);
        light.fill(cone, linearGradient({0, 0}, {0, 520}, {{0, hex(0xbcd0ff, 0.22f)}, {1, hex(0x6f8cff, 0.02f)}}));
        c.draw(light, 0, 0);
    }
    c.fillRect(0, 0, 800, 600,
               radialGradient({400, 90}, 420, {{0, hex(0x6f8cff, 0.2f)}, {0.6f, hex(0x3a56c0, 0.05f)}, {1, hex(0, 0)}}));
    // The crowd: rows of dim heads along the far side of the hall.
    for (int row = 0; row < 3; ++row) {
        const float y = 196.0f + 14.0f * static_cast<float>(row);
        for (int i = 0; i < 64; ++i) {
            // 64 heads 12.6 apart run from x 6 to about 800; odd rows shift by 6, nearly half a
            // step, so heads do not line up in columns.
            const float x = 6.0f + 12.6f * static_cast<float>(i) + (row % 2 ? 6.0f : 0.0f);
            // The sine of the indices gives an uneven offset of at most 2 pixels that is the same
            // on every run.
            const float wobble = std::sin(static_cast<float>(i * 7 + row * 3)) * 2.0f;
            Path head;
            head.circle(x, y + wobble, 5.0f);
            head.roundedRect(x - 7, y + wobble + 4, 14, 12, 5);
            // Opacity falls by row: 0.85, 0.70, 0.55.
            c.fill(head, hex(0x0c1436, 0.85f - 0.15f * static_cast<float>(row)));
        }
    }
}

void drawRing(Canvas& c) {
    // The canvas floor in perspective, its apron in red, three ropes on four posts.
    Path floor;
    // The corners fix the perspective: the far edge runs from x 110 to 690 at y 430, the near edge
    // from 20 to 780 at y 512. The ropes' ends and the posts' feet below repeat these numbers and
    // must follow any change.
    floor.polygon({{110, 430}, {690, 430}, {780, 512}, {20, 512}});
    c.fill(floor, linearGradient({0, 430}, {0, 512}, {{0, hex(0x5a6a9a)}, {1, hex(0x2c3866)}}));
    c.fill(floor, radialGradient({400, 470}, 330, {{0, hex(0xffffff, 0.18f)}, {1, hex(0, 0)}}));
    Path apron;
    apron.polygon({{20, 512}, {780, 512}, {780, 538}, {20, 538}});
    c.fill(apron, linearGradient({0, 512}, {0, 538}, {{0, kRed}, {1, kRedDark}}));
    c.fillRect(20, 512, 760, 2, withAlpha(kGold, 0.8f));
    // Base heights, shifted per side: 372 becomes 338 for the far rope and 428 for the near one.
    // The near rope's control point is 8 lower than its ends, so the curve sags 4 pixels at the
    // middle.
    const float ropes[] = {372, 392, 412};
    const Rgba colours[] = {kRed, hex(0xe8e8f0), kRed};
    for (int i = 0; i < 3; ++i) {
        for (int side = 0; side < 2; ++side) {
            Path rope;
            // The far ropes between the back posts, then the near ropes, lower and wider.
            if (side == 0)
                rope.moveTo(110, ropes[i] - 34).lineTo(690, ropes[i] - 34);
            else
                rope.moveTo(20, ropes[i] + 56).quadTo(400, ropes[i] + 64, 780, ropes[i] + 56);
            const float w = side == 0 ? 2.2f : 3.4f;
            c.shadow(strokeOutline(rope, w), {0, 3}, 2.0f, hex(0, 0.45f));
            // The dark stroke goes first and the colour, 1 pixel narrower, on top, leaving a dark
            // edge of half a pixel on each side.
            c.stroke(rope, w, darken(colours[i], 0.45f));
            c.stroke(rope, w - 1.0f, colours[i]);
        }
    }
    // Posts come after the ropes to cover their ends, with the far pair before the near pair.
    for (float x : {110.0f, 690.0f, 20.0f, 780.0f}) {
        const bool near = x == 20.0f || x == 780.0f;
        const float top = near ? 418 : 330, bottom = near ? 512 : 430, half = near ? 7.0f : 4.5f;
        Path post;
        post.roundedRect(x - half, top, 2 * half, bottom - top, 3);
        c.shadow(post, {2, 2}, 2.0f, hex(0, 0.5f));
        c.stroke(post, 1.6f, hex(0x0a0a12));
        c.fill(post, linearGradient({x - half, 0}, {x + half, 0},
                                    {{0, hex(0x8890a8)}, {0.4f, hex(0xe8ecf4)}, {1, hex(0x5a6078)}}));
    }
}

void drawTitle(Canvas& c, const Context& ctx) {
    // The negative x scale mirrors this glove, and the opposite angle and places 150 and 650 keep
    // the pair symmetric about x 400. The move comes last, since rotating after it would swing the
    // glove around the canvas origin.
    drawGlove(c, Affine::scale(-2.0f, 2.0f).then(Affine::rotate(-16)).then(Affine::translate(150, 96)));
    drawGlove(c, Affine::scale(2.0f, 2.0f).then(Affine::rotate(16)).then(Affine::translate(650, 96)));
    TextStyle big;
    big.fill = linearGradient({0, 46}, {0, 116}, {{0, hex(0xfff6d8)}, {0.5f, hex(0xffd870)}, {1, hex(0xe0901c)}});
    big.outline = hex(0x2a0608);
    big.outlineWidth = 5.0f;
    big.shadow = hex(0, 0.65f);
    big.shadowOffset = {3, 4};
    big.shadowBlur = 3.0f;
    big.tracking = 3.0f;
    drawStyledTextCentred(c, ctx.fonts.sansBold, "VARNEL", 400, 112, 78, big);

    const char* second = "BOXING MANAGER";
    const float size = 22, tracking = 3.0f;
    // Measured with the same font, size and tracking as the text drawn below, so the ribbon fits
    // the words with 22 pixels to spare on each side.
    const float w = ctx.fonts.condensedBold.textWidth(second, size, tracking);
    // Rounding keeps the ribbon on whole pixels, so the integer casts below lose nothing. A width
    // of 200.4 gives rx = round(277.8) = 278 and rw = round(244.4) = 244.
    const float rx = std::round(400 - w / 2 - 22), rw = std::round(w + 44);
    Path ribbon;
    ribbon.roundedRect(rx, 126, rw, 32, 5);
    c.shadow(ribbon, {2, 4}, 3.0f, hex(0, 0.5f));
    c.stroke(ribbon, 2.0f, hex(0x1c0306));
    c.fill(ribbon, linearGradient({0, 126}, {0, 158}, {{0, hex(0xe2404a)}, {0.5f, kRed}, {1, hex(0x80101a)}}));
    c.fillRect(static_cast<int>(rx + 3), 128, static_cast<int>(rw - 6), 1, hex(0xffffff, 0.28f));
    c.fillRect(static_cast<int>(rx + 6), 155, static_cast<int>(rw - 12), 1, withAlpha(kGold, 0.8f));
    TextStyle small;
    small.fill = solid(kWhite);
    small.shadow = hex(0x300004, 0.8f);
    small.shadowOffset = {1, 1};
    small.tracking = tracking;
    drawStyledTextCentred(c, ctx.fonts.condensedBold, second, 400, 150, size, small);
}

void drawCard(Canvas& c) {
    Path card;
    card.roundedRect(kCard.x, kCard.y, kCard.w, kCard.h, 10);
    // The shadow must come before the panel, which then covers its inner part.
    c.shadow(card, {0, 6}, 6.0f, hex(0, 0.7f));
    drawPanel(c, kCard, 10);
    // A red hairline inside the rim, like the career screens' content frame.
    Path edge;
    // With the half pixel, the 1-pixel line is centred on x 261.5 and fills column 261 instead of
    // blurring over two.
    edge.roundedRect(kCard.x + 5.5f, kCard.y + 5.5f, kCard.w - 11, kCard.h - 11, 7);
    c.stroke(edge, 1.0f, withAlpha(kRed, 0.75f));
    // A well under each button, so the buttons sit in the card.
    for (Region r : {art::mainmenu::kNewCareerSpot, art::mainmenu::kLoadSpot, art::mainmenu::kQuickStartSpot,
                     art::mainmenu::kQuitSpot})
        drawWell(c, boxOf(r).inset(-3), 7);
}

void drawBottomBand(Canvas& c) {
    c.fillRect(0, static_cast<int>(kBottomBand.y), 800, static_cast<int>(kBottomBand.h),
               linearGradient({0, kBottomBand.y}, {0, 600}, {{0, hex(0x03050f, 0.92f)}, {1, hex(0x070d26)}}));
    c.fillRect(0, static_cast<int>(kBottomBand.y), 800, 1, withAlpha(kGold, 0.55f));
    c.fillRect(0, static_cast<int>(kBottomBand.y) + 1, 800, 1, hex(0, 0.8f));
}

// One button: its place on the screen, its colour look, and its words in English, German, French
// and Spanish order, from which ctx.say picks one.
struct ButtonArt {
    Region spot;
    Look look;
    Words label;
};
constexpr ButtonArt kButtons[] = {
    {art::mainmenu::kNewCareerSpot, Look::Red, {"NEW CAREER", "NEUE KARRIERE", "NOUVELLE CARRIÈRE", "NUEVA CARRERA"}},
    {art::mainmenu::kLoadSpot, Look::Blue, {"LOAD CAREER", "KARRIERE LADEN", "CHARGER UNE CARRIÈRE", "CARGAR CARRERA"}},
    {art::mainmenu::kQuickStartSpot, Look::Green, {"QUICK START", "SCHNELLSTART", "DÉPART RAPIDE", "INICIO RÁPIDO"}},
    {art::mainmenu::kQuitSpot, Look::Grey, {"QUIT", "BEENDEN", "QUITTER", "SALIR"}},
};
// Paired by index with kButtons, so both lists need the same order. Each lit region must also have
// the size of its button's spot, because makeMainMenu uses its width and height for the cut.
constexpr Region kLit[] = {art::mainmenu::kNewCareerLit, art::mainmenu::kLoadLit, art::mainmenu::kQuickStartLit,
                           art::mainmenu::kQuitLit};

// Both states use the same boxes, words and text size, so a label keeps its place when the game
// swaps one look for the other.
void drawButtons(Canvas& c, const Context& ctx, bool lit) {
    for (const ButtonArt& b : kButtons) {
        const Box box = boxOf(b.spot);
        drawButton(c, box, b.look, lit, 8);
        drawLabel(c, ctx.fonts.condensedBold, ctx.say(b.label), box, 19, lit ? kGoldLight : kWhite);
    }
}

// Paints the base once and draws the buttons on two copies of it, normal and lit. The normal copy
// becomes the screen; from the lit one only the button rectangles are kept, so their corners show
// the very ground they will cover.
Canvas makeMainMenu(const Context& ctx) {
    const Canvas base = paintBase(ctx);
    Canvas normal = base;
    drawButtons(normal, ctx, false);
    Canvas lit = base;
    drawButtons(lit, ctx, true);

    const art::Sheet& sheet = art::mainmenu::kSheet;
    // Parts of the sheet that no copy below reaches keep this navy.
    Canvas picture(sheet.width, sheet.height, kNavyDeep);
    picture.copy(normal, 0, 0, 800, 600, 0, 0);
    // The count is written out: a new button needs an entry in kButtons, one in kLit and a higher
    // limit here.
    for (int i = 0; i < 4; ++i)
        picture.copy(lit, kButtons[i].spot.x, kButtons[i].spot.y, kLit[i].w, kLit[i].h, kLit[i].x, kLit[i].y);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.at(x, y).a = 1.0f;  // a JPEG: every pixel opaque
    return picture;
}

}  // namespace

// Layers go from back to front, each covering parts of those before it. The logo picture calls
// this as well and crops its ground from the result, so the same context must give the same
// pixels, or the logo's edges would show on the menu.
Canvas paintBase(const Context& ctx) {
    Canvas c(800, 600, kNavyDeep);
    drawSky(c);
    drawRing(c);
    drawTitle(c, ctx);
    drawCard(c);
    drawBottomBand(c);
    // Grain comes last so that it lies over every layer of the base; the buttons are drawn later
    // and do not get it.
    c.addGrain(0.006f, 0x3a1f0001);
    return c;
}

}  // namespace artgen::mainmenu

namespace artgen {

void addMainMenu(Catalog& catalog) {
    // Painted per language because the button labels go through ctx.say; the title in the base is
    // the same in all of them.
    catalog.push_back({"gfx/mainmenu.jpg", mainmenu::makeMainMenu, 95, Painted::PerLanguage});
}

}  // namespace artgen
