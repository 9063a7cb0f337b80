// gfx/RANKS.jpg, 512 by 512, picture slot 12 (regions in src/art/ranks_sheet.h).
//
// The challenge panel, opaque at (47, 105); what the rankings screen writes on it, in screen pixels
// (glyph tops):
//   the category's name centred in 101..361 at y 118, between the category arrows (74, 112) and
//     (366, 112): on a red title band;
//   under the heading "SELECT ONE OF YOUR BOXERS": the own boxer's name centred in 130..330 at y 189,
//     between the arrows (99, 182) and (341, 182), in a well;
//   the fitness line centred in 130..334 at y 215, the skill labels from x 80 and 250 at y 232, 246,
//     260, the values centred in 180..219 and 365..395: a box with two value columns;
//   under the heading "OPPONENT": his name, age and nation centred in 130..330 at y 316, the same
//     labels and values at y 331, 345, 359;
//   under the heading "DATE OF THE FIGHT": the month centred in 130..334 at y 419 between the arrows
//     (99, 412) and (341, 412);
//   the OK (or cancel) button at (190, 460), 85 by 18, drawn at alpha 0.8 over a well.
// The booked panel replaces the date section at (47, 380): heading "FIGHT BOOKED", the date centred
// in 65..218 and the purse ending at x 360, both at y 418, in two wells.
//
// The market's parts (its screen places are in the header) are bands that the game stacks and cuts at
// several lengths, so they are the same along their width; the flag boxes; the offer title plate.
#include <cstdio>

#include "art/ranks_sheet.h"
#include "pictures/career_style.h"
#include "pictures/pictures.h"

namespace artgen {
namespace {

using namespace career;
using art::Region;

constexpr int kSheetSize = 512;
constexpr int kPanelX = art::ranks::kChallengePanelX;
constexpr int kPanelY = art::ranks::kChallengePanelY;

// A screen rectangle in the challenge panel's coordinates.
Box onPanel(float x1, float y1, float x2, float y2) { return {x1 - kPanelX, y1 - kPanelY, x2 - x1, y2 - y1}; }
Box onPanel(const Region& spot) {
    return onPanel(spot.x, spot.y, static_cast<float>(spot.x2()), static_cast<float>(spot.y2()));
}

void place(Canvas& sheet, const Canvas& part, const Region& r) { sheet.copy(part, 0, 0, r.w, r.h, r.x, r.y); }

// The sheet's words in every language.
constexpr Words kSelectBoxer{"SELECT ONE OF YOUR BOXERS", "WÄHLEN SIE EINEN IHRER BOXER", "CHOISISSEZ UN DE VOS BOXEURS",
                             "ELIGE UNO DE TUS BOXEADORES"};
constexpr Words kOpponent{"OPPONENT", "GEGNER", "ADVERSAIRE", "RIVAL"};
constexpr Words kFightDate{"DATE OF THE FIGHT", "KAMPFTERMIN", "DATE DU COMBAT", "FECHA DEL COMBATE"};
constexpr Words kFightBooked{"FIGHT BOOKED", "KAMPF VEREINBART", "COMBAT PROGRAMMÉ", "COMBATE PACTADO"};
constexpr Words kPurse{"PURSE", "BÖRSE", "BOURSE", "BOLSA"};
constexpr Words kContractOffer{"CONTRACT OFFER", "VERTRAGSANGEBOT", "OFFRE DE CONTRAT", "OFERTA DE CONTRATO"};

// Section heading: small gold capitals with a red rule on either side.
void heading(Canvas& c, const Context& ctx, const Words& words, float centreX, float baseline) {
    const FontFace& font = ctx.fonts.condensedBold;
    const char* text = ctx.say(words);
    const FittedText f = fitHintedText(font, text, 10, 1, 280);
    if (!f.fitted) reportUnfitted(text, 280);
    const float size = f.size;
    const int tracking = static_cast<int>(f.tracking);
    drawHintedTextCentred(c, font, text, centreX + 1, baseline + 1, size, hex(0, 0.7f), tracking);
    drawHintedTextCentred(c, font, text, centreX, baseline, size, withAlpha(kGold, 0.95f), tracking);
    const float half = hintedTextWidth(font, text, size, tracking) / 2;
    const int y = static_cast<int>(baseline) - 4;
    const float reach = 150 - half;
    if (reach < 10) return;
    c.fillRect(static_cast<int>(centreX - half - 8 - reach), y, static_cast<int>(reach), 1,
               linearGradient({centreX - half - 8 - reach, 0}, withAlpha(kRed, 0), {centreX - half - 8, 0}, kRed));
    c.fillRect(static_cast<int>(centreX + half + 8), y, static_cast<int>(reach), 1,
               linearGradient({centreX + half + 8, 0}, kRed, {centreX + half + 8 + reach, 0}, withAlpha(kRed, 0)));
}

// An arrow button, 25 by 25; unlit blue with a pale head, lit red with a gold rim and a gold head. The
// corners outside its rounded edge are the ink of the rim, so it sits the same on any ground.
void arrowButton(Canvas& c, Box b, bool left, bool lit) {
    c.fillRect(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w), static_cast<int>(b.h), kInk);
    drawButton(c, b, lit ? Look::Red : Look::Blue, lit, 5);
    const float cx = b.centreX() + (left ? -0.8f : 0.8f);
    const Path head = arrowHead(cx, b.centreY(), 12, left);
    c.fill(head.transformed(Affine::translate(1, 1)), hex(0, 0.55f));
    c.fill(head, lit ? kGoldLight : hex(0xc8d0ec));
}

// A box the screen writes lines in: a well with a faint stripe behind every other line, and darker
// columns behind the values of the three skill rows (screen x 180..219 and 365..395).
void statsBox(Canvas& c, Box b, const float (&rowTops)[4]) {
    drawWell(c, b, 5);
    for (int i = 1; i < 4; i += 2)
        c.fillRect(static_cast<int>(b.x + 3), static_cast<int>(rowTops[i]) - 2, static_cast<int>(b.w - 6), 14,
                   hex(0x8098e0, 0.06f));
    const float top = rowTops[1] - 3, bottom = rowTops[3] + 14;
    for (const Box col : {Box{177.0f - kPanelX, top, 45, bottom - top}, Box{361.0f - kPanelX, top, 38, bottom - top}}) {
        Path p;
        p.roundedRect(col.x, col.y, col.w, col.h, 3);
        c.fill(p, hex(0x000000, 0.35f));
        c.stroke(p, 1.0f, withAlpha(kRim, 0.25f));
    }
}

// The panel's body, with nothing on it yet: the booked panel starts from the same ground.
Canvas panelBody() {
    const Region r = art::ranks::kChallengePanel;
    Canvas c(r.w, r.h, kInk);
    drawPanel(c, {0, 0, static_cast<float>(r.w), static_cast<float>(r.h)}, 5);
    c.fillRect(1, 1, r.w - 2, r.h - 2, radialGradient({187, 0}, 300, {{0, hex(0x6f8cff, 0.10f)}, {1, hex(0, 0)}}));
    return c;
}

void nameWell(Canvas& c, Box b) {
    drawWell(c, b, 6);
    Path rim;
    rim.roundedRect(b.x - 0.5f, b.y - 0.5f, b.w + 1, b.h + 1, 6.5f);
    c.stroke(rim, 1.0f, withAlpha(kRim, 0.45f));
}

Canvas challengePanel(const Context& ctx) {
    Canvas c = panelBody();
    const float centre = art::ranks::kChallengePanel.w / 2.0f;

    // The category: a red band across the panel with the two arrows on it.
    const Box band = onPanel(52, 108, 417, 141);
    Path bandEdge;
    bandEdge.roundedRect(band.x - 1, band.y - 1, band.w + 2, band.h + 2, 4);
    c.fill(bandEdge, kInk);
    drawTitleBand(c, band);
    arrowButton(c, onPanel(art::ranks::kCategoryLeftSpot), true, false);
    arrowButton(c, onPanel(art::ranks::kCategoryRightSpot), false, false);

    // The own boxer.
    heading(c, ctx, kSelectBoxer, centre, onPanel(0, 171, 0, 0).y);
    nameWell(c, onPanel(95, 179, 371, 211));
    arrowButton(c, onPanel(art::ranks::kBoxerLeftSpot), true, false);
    arrowButton(c, onPanel(art::ranks::kBoxerRightSpot), false, false);
    const float ownRows[4] = {onPanel(0, 215, 0, 0).y, onPanel(0, 232, 0, 0).y, onPanel(0, 246, 0, 0).y,
                              onPanel(0, 260, 0, 0).y};
    statsBox(c, onPanel(56, 211, 414, 276), ownRows);

    // The opponent.
    heading(c, ctx, kOpponent, centre, onPanel(0, 297, 0, 0).y);
    const float theirRows[4] = {onPanel(0, 316, 0, 0).y, onPanel(0, 331, 0, 0).y, onPanel(0, 345, 0, 0).y,
                                onPanel(0, 359, 0, 0).y};
    statsBox(c, onPanel(56, 311, 414, 376), theirRows);

    // The date.
    heading(c, ctx, kFightDate, centre, onPanel(0, 398, 0, 0).y);
    nameWell(c, onPanel(95, 409, 371, 441));
    arrowButton(c, onPanel(art::ranks::kDateLeftSpot), true, false);
    arrowButton(c, onPanel(art::ranks::kDateRightSpot), false, false);

    // The well under the OK / cancel button.
    drawWell(c, onPanel(185, 455, 280, 483), 6);
    return c;
}

Canvas bookedPanel(const Context& ctx) {
    const Region r = art::ranks::kBookedPanel;
    const int top = art::ranks::kBookedPanelY - kPanelY;  // its rows on the challenge panel
    Canvas c = panelBody().crop(0, top, r.w, r.h);
    auto at = [&](float x1, float y1, float x2, float y2) {
        return Box{x1 - kPanelX, y1 - art::ranks::kBookedPanelY, x2 - x1, y2 - y1};
    };
    // A gold frame marks the booking.
    Path frame;
    const Box f = at(56, 382, 414, 439);
    frame.roundedRect(f.x, f.y, f.w, f.h, 6);
    c.fill(frame, hex(0x2a0a10, 0.55f));
    c.stroke(frame, 1.0f, withAlpha(kGold, 0.75f));
    heading(c, ctx, kFightBooked, r.w / 2.0f, at(0, 400, 0, 0).y);
    nameWell(c, at(65, 407, 218, 435));
    nameWell(c, at(245, 407, 400, 435));
    const Box purse = at(245, 407, 400, 435);
    // The game writes the purse ending at x 360: the word keeps left of a five-figure amount.
    const char* word = ctx.say(kPurse);
    const FittedText pf = fitHintedText(ctx.fonts.condensedBold, word, 9.5f, 1, 46);
    if (!pf.fitted) reportUnfitted(word, 46);
    const int tracking = static_cast<int>(pf.tracking);
    drawHintedText(c, ctx.fonts.condensedBold, word, purse.x + 7, purse.y + 19, pf.size, hex(0, 0.7f), tracking);
    drawHintedText(c, ctx.fonts.condensedBold, word, purse.x + 6, purse.y + 18, pf.size, withAlpha(kGold, 0.9f), tracking);
    return c;
}

// The market's search flags: a recessed box, empty or with a gold tick.
Canvas flagBox(bool on) {
    Canvas c(25, 25, kInk);
    const Box b{1, 1, 23, 23};
    Path outer;
    outer.roundedRect(b.x, b.y, b.w, b.h, 4);
    c.fill(outer, withAlpha(kRim, 0.8f));
    drawWell(c, b.inset(1.5f), 3);
    if (on) {
        Path mark;
        mark.moveTo(6.5f, 12.5f).lineTo(10.5f, 17.0f).lineTo(18.5f, 7.0f);
        c.stroke(mark, 4.2f, hex(0x1a0a00));
        c.stroke(mark, 2.6f, kGold);
    }
    return c;
}

// The value band: dark, lit faintly at the bottom; the same in every column.
Canvas valueBand() {
    const Region r = art::ranks::kValueBand;
    Canvas c(r.w, r.h);
    c.fillRect(0, 0, r.w, r.h, linearGradient({0, 0}, hex(0x03050f), {0, static_cast<float>(r.h)}, hex(0x0c1640)));
    c.fillRect(0, 0, r.w, 1, hex(0, 0.6f));
    return c;
}

// The chart band: a lighter navy stripe with a light top row and a dark bottom row, so stacked bands
// read as ruled rows.
Canvas chartBand() {
    const Region r = art::ranks::kChartBand;
    Canvas c(r.w, r.h);
    c.fillRect(0, 0, r.w, r.h, linearGradient({0, 0}, hex(0x2c4490), {0, static_cast<float>(r.h)}, hex(0x14205a)));
    c.fillRect(0, 0, r.w, 1, hex(0xffffff, 0.22f));
    c.fillRect(0, r.h - 1, r.w, 1, hex(0x02040c));
    return c;
}

// The offer title: one red plate of 266 columns, cut into two 134-column halves that overlap by two.
void offerTitle(Canvas& sheet, const Context& ctx) {
    const Region left = art::ranks::kOfferTitleLeft;
    const Region right = art::ranks::kOfferTitleRight;
    const int overlap = 2;
    const int w = left.w + right.w - overlap;
    Canvas plate(w, left.h, kInk);
    const Box b{0, 0, static_cast<float>(w), static_cast<float>(left.h)};
    Path edge;
    edge.roundedRect(b.x, b.y, b.w, b.h, 4);
    plate.fill(edge, kInk);
    drawTitleBand(plate, b.inset(1));
    drawLabel(plate, ctx.fonts.condensedBold, ctx.say(kContractOffer), b, 11, kGoldLight);
    sheet.copy(plate, 0, 0, left.w, left.h, left.x, left.y);
    sheet.copy(plate, left.w - overlap, 0, right.w, right.h, right.x, right.y);
}

Canvas makeRanks(const Context& ctx) {
    for (const art::NamedRegion& n : art::ranks::kRegions) {
        const Region& r = n.region;
        if (r.x < 0 || r.y < 0 || r.x2() > kSheetSize || r.y2() > kSheetSize) {
            std::fprintf(stderr, "artgen: RANKS.jpg region %s leaves the sheet\n", n.name);
            return {};
        }
    }
    Canvas sheet(kSheetSize, kSheetSize, kNavyDeep);
    place(sheet, challengePanel(ctx), art::ranks::kChallengePanel);
    place(sheet, bookedPanel(ctx), art::ranks::kBookedPanel);
    {
        Canvas lit(25, 25, kInk);
        arrowButton(lit, {0, 0, 25, 25}, true, true);
        place(sheet, lit, art::ranks::kArrowLeftLit);
        Canvas litRight(25, 25, kInk);
        arrowButton(litRight, {0, 0, 25, 25}, false, true);
        place(sheet, litRight, art::ranks::kArrowRightLit);
    }
    place(sheet, flagBox(false), art::ranks::kFlagOff);
    place(sheet, flagBox(true), art::ranks::kFlagOn);
    offerTitle(sheet, ctx);
    place(sheet, valueBand(), art::ranks::kValueBand);
    place(sheet, chartBand(), art::ranks::kChartBand);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) sheet.at(x, y).a = 1.0f;
    return sheet;
}

}  // namespace

// Quality 95: small gold text and thin rims on navy.
void addRanksSheet(Catalog& catalog) { catalog.push_back({"gfx/RANKS.jpg", makeRanks, 95, Painted::PerLanguage}); }

}  // namespace artgen
