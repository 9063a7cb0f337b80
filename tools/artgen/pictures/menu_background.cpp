// The career screens' background (the sheet's top-left 800 by 600), the navigation buttons and their
// labels. What the game writes on the background, and where:
//   status bar, tops of the glyphs at y 512: age from x 38, record from x 165, money ending at x 765;
//   help lines centred in 0..800, tops at y 535..565;
//   the label of the hovered navigation button at (522, 25), 199 by 33, over the game's name;
//   manager name from (500, 71), date ending at x 754, in the clickable line (490, 64)-(760, 85).
// The content panels of the screens are drawn over (36, 100)-(764, 500).
#include <cmath>

#include "pictures/menu_sheet.h"
#include "pictures/shapes.h"

namespace artgen::menu {
namespace {

using namespace career;

// The navigation buttons' words in every language: the short caption under each icon, and the label
// the hovered button shows in the box over the game's name.
constexpr Words kNavCaptions[6] = {
    {"NEXT MONTH", "KALENDER", "CALENDRIER", "CALENDARIO"}, {"BOXERS", "BOXER", "BOXEURS", "BOXEADORES"},
    {"FINANCES", "FINANZEN", "FINANCES", "FINANZAS"},       {"RANKINGS", "RANGLISTEN", "CLASSEMENTS", "RANKINGS"},
    {"MARKET", "MARKT", "MARCHÉ", "MERCADO"},               {"MENU", "MENÜ", "MENU", "MENÚ"},
};
constexpr Words kNavLabels[6] = {
    {"NEXT MONTH", "NÄCHSTER MONAT", "MOIS SUIVANT", "MES SIGUIENTE"},
    {"BOXERS", "BOXER", "BOXEURS", "BOXEADORES"},
    {"FINANCES", "FINANZEN", "FINANCES", "FINANZAS"},
    {"RANKINGS", "RANGLISTEN", "CLASSEMENTS", "RANKINGS"},
    {"BOXER MARKET", "BOXERMARKT", "MARCHÉ DES BOXEURS", "MERCADO DE BOXEADORES"},
    {"GAME MENU", "SPIELMENÜ", "MENU DU JEU", "MENÚ DEL JUEGO"},
};

constexpr Box kNavWell{21, 15, 460, 83};
constexpr Box kPlate{484, 11, 288, 86};
constexpr Box kContentFrame{28, 97, 744, 409};
constexpr Box kLeftPanel{34, 100, 396, 401};
constexpr Box kRightPanel{430, 100, 336, 401};
constexpr Box kStatusBar{28, 506, 744, 23};
constexpr Box kHelpBand{28, 531, 744, 47};

// The content area: a dark frame with a red edge, two panels inside.
void drawContent(Canvas& c) {
    Path frame;
    frame.roundedRect(kContentFrame.x, kContentFrame.y, kContentFrame.w, kContentFrame.h, 6);
    c.shadow(frame, {0, 3}, 3.0f, hex(0, 0.6f));
    c.fill(frame, kInk);
    Path edge;
    edge.roundedRect(kContentFrame.x + 1.5f, kContentFrame.y + 1.5f, kContentFrame.w - 3, kContentFrame.h - 3, 5);
    c.stroke(edge, 1.0f, withAlpha(kRed, 0.8f));
    drawPanel(c, kLeftPanel);
    drawPanel(c, kRightPanel);
    // A quiet ring motif in each panel, so an empty panel is not a flat field.
    for (const Box& b : {kLeftPanel, kRightPanel}) {
        Path ring;
        ring.roundedRect(b.x + 24, b.y + 30, b.w - 48, b.h - 60, 10);
        c.stroke(ring, 1.0f, hex(0x8098e0, 0.07f));
        c.fillRect(static_cast<int>(b.x + 2), static_cast<int>(b.y + 2), static_cast<int>(b.w - 4), 1,
                   hex(0xffffff, 0.08f));
    }
}

void drawStatusBar(Canvas& c) {
    drawPanel(c, kStatusBar, 4);
    // Dividers between the age, the record and the money.
    for (float x : {156.0f, 560.0f}) {
        c.fillRect(static_cast<int>(x), static_cast<int>(kStatusBar.y + 4), 1, static_cast<int>(kStatusBar.h - 8),
                   hex(0, 0.8f));
        c.fillRect(static_cast<int>(x + 1), static_cast<int>(kStatusBar.y + 4), 1, static_cast<int>(kStatusBar.h - 8),
                   withAlpha(kRim, 0.35f));
    }
}

void drawHelpBand(Canvas& c) {
    Path band;
    band.roundedRect(kHelpBand.x, kHelpBand.y, kHelpBand.w, kHelpBand.h, 6);
    c.fill(band, hex(0x02040c, 0.55f));
    c.stroke(band, 1.0f, hex(0x8098e0, 0.18f));
}

void drawHeaderPlate(Canvas& c) {
    Path plate;
    plate.roundedRect(kPlate.x, kPlate.y, kPlate.w, kPlate.h, 8);
    c.shadow(plate, {0, 3}, 3.0f, hex(0, 0.55f));
    drawPanel(c, kPlate, 8);
    paintLabelBox(c, kLabelSpot);
    drawWell(c, box(kManagerLine), 3);
    Path lineRim;
    lineRim.roundedRect(kManagerLine.x - 0.5f, kManagerLine.y - 0.5f, kManagerLine.w + 1, kManagerLine.h + 1, 3.5f);
    c.stroke(lineRim, 1.0f, withAlpha(kRim, 0.5f));
    drawGlove(c, Affine::scale(-0.62f, 0.62f).then(Affine::rotate(-12)).then(Affine::translate(502, 42)));
    drawGlove(c, Affine::scale(0.62f, 0.62f).then(Affine::rotate(12)).then(Affine::translate(746, 42)));
}

// The game's name, shown in the label box while no navigation button is hovered.
void drawName(Canvas& c, const Context& ctx) {
    TextStyle gold;
    gold.fill = linearGradient({0, 29}, {0, 45}, {{0, kGoldLight}, {0.55f, kGold}, {1, hex(0xe0901c)}});
    gold.outline = hex(0x2a0608);
    gold.outlineWidth = 2.0f;
    gold.tracking = 2.0f;
    drawStyledTextCentred(c, ctx.fonts.sansBold, "VARNEL", box(kLabelSpot).centreX(), 44, 16, gold);
    drawHintedTextCentred(c, ctx.fonts.condensedBold, "BOXING MANAGER", box(kLabelSpot).centreX(), 54, 8.5f,
                          hex(0xd8dcf0), 1);
}

void drawFooter(Canvas& c) { drawRopes(c, 0, 800, 585, 5); }

}  // namespace

void paintLabelBox(Canvas& c, Region r) {
    const Box b = box(r);
    c.fillRect(r.x, r.y, r.w, r.h, kInk);
    c.fillRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2,
               linearGradient({0, b.y}, {0, b.bottom()}, {{0, hex(0x0a1230)}, {1, hex(0x16245c)}}));
    c.fillRect(r.x + 1, r.y + 1, r.w - 2, 1, hex(0, 0.6f));
    c.fillRect(r.x + 1, r.y + r.h - 2, r.w - 2, 1, withAlpha(kRim, 0.5f));
    // Red hairlines at both ends of the box.
    c.fillRect(r.x + 3, r.y + 5, 2, r.h - 10, withAlpha(kRed, 0.9f));
    c.fillRect(r.x + r.w - 5, r.y + 5, 2, r.h - 10, withAlpha(kRed, 0.9f));
}

void paintNavTiles(Canvas& screen, const Context& ctx, bool lit) {
    // Painted on a canvas of the well's size (fills cost their canvas's whole area), then copied back.
    const int ox = static_cast<int>(kNavWell.x), oy = static_cast<int>(kNavWell.y);
    const int ow = static_cast<int>(kNavWell.w), oh = static_cast<int>(kNavWell.h);
    Canvas strip = screen.crop(ox, oy, ow, oh);
    for (int k = 1; k <= 6; ++k) {
        const Region cell = navCell(k);
        const Box tile{static_cast<float>(cell.x - ox + 3), static_cast<float>(cell.y - oy + 3), 70, 69};
        Path shape;
        shape.roundedRect(tile.x, tile.y, tile.w, tile.h, 7);
        strip.fill(shape, kInk);
        Path body;
        body.roundedRect(tile.x + 1, tile.y + 1, tile.w - 2, tile.h - 2, 6);
        if (lit) {
            strip.fill(body, linearGradient({0, tile.y}, {0, tile.bottom()},
                                             {{0, hex(0xf06068)}, {0.5f, hex(0xc8202c)}, {1, hex(0x6a0a12)}}));
            strip.stroke(body, 1.6f, kGold);
        } else {
            strip.fill(body, linearGradient({0, tile.y}, {0, tile.bottom()},
                                             {{0, hex(0x3550a8)}, {0.5f, hex(0x1c2e70)}, {1, hex(0x0c1640)}}));
            strip.stroke(body, 1.0f, withAlpha(kRim, 0.7f));
        }
        Path gloss;
        gloss.roundedRect(tile.x + 3, tile.y + 2, tile.w - 6, 24, 5);
        strip.fill(gloss, linearGradient({0, tile.y + 2}, hex(0xffffff, lit ? 0.3f : 0.18f), {0, tile.y + 26},
                                          hex(0xffffff, 0)));
        drawNavIcon(strip, ctx, k, tile.centreX(), tile.y + 27);
        const float baseline = tile.bottom() - 7;
        const char* caption = ctx.say(kNavCaptions[k - 1]);
        const FittedText f = fitHintedText(ctx.fonts.condensedBold, caption, 9, 0, tile.w - 4);
        if (!f.fitted) reportUnfitted(caption, tile.w - 4);
        drawHintedTextCentred(strip, ctx.fonts.condensedBold, caption, tile.centreX() + 1, baseline + 1, f.size,
                              hex(0, 0.7f));
        drawHintedTextCentred(strip, ctx.fonts.condensedBold, caption, tile.centreX(), baseline, f.size,
                              lit ? kGoldLight : hex(0xe0e4f4));
    }
    screen.copy(strip, 0, 0, ow, oh, ox, oy);
}

void paintNavLabels(Canvas& sheet, const Context& ctx) {
    for (int k = 1; k <= 6; ++k) {
        const Region r = navLabel(k);
        paintLabelBox(sheet, r);
        TextStyle style;
        style.fill = linearGradient({0, static_cast<float>(r.y + 9)}, {0, static_cast<float>(r.y + 24)},
                                    {{0, kGoldLight}, {0.6f, kGold}, {1, hex(0xe0901c)}});
        style.outline = hex(0x2a0608);
        style.outlineWidth = 2.0f;
        style.tracking = 1.0f;
        // Inside the red hairlines at both ends of the box.
        const char* label = ctx.say(kNavLabels[k - 1]);
        const float room = static_cast<float>(r.w) - 16;
        const FittedText f = fitText(ctx.fonts.sansBold, label, 15, style.tracking, room);
        if (!f.fitted) reportUnfitted(label, room);
        style.tracking = f.tracking;
        drawStyledTextCentred(sheet, ctx.fonts.sansBold, label, box(r).centreX(), static_cast<float>(r.y + 22), f.size,
                              style);
    }
}

Canvas paintBackground(const Context& ctx) {
    Canvas c(kBackground.w, kBackground.h, kNavyDeep);
    drawScreenBase(c);
    drawContent(c);
    drawStatusBar(c);
    drawHelpBand(c);
    Path well;
    well.roundedRect(kNavWell.x, kNavWell.y, kNavWell.w, kNavWell.h, 8);
    c.shadow(well, {0, 3}, 3.0f, hex(0, 0.55f));
    drawWell(c, kNavWell, 8);
    drawHeaderPlate(c);
    drawName(c, ctx);
    drawFooter(c);
    c.addGrain(0.006f, 0x5eed0006);
    return c;
}

}  // namespace artgen::menu
