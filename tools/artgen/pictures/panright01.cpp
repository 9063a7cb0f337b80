// gfx/PANRIGHT01.jpg: the finances screen's books, 512 by 512. The panel (0, 0)-(512, 400) lies at
// (250, 100); in panel rows (screen y - 100) the game draws over it:
//   - the title plate of the expense or balance table at (105, 6), 299 by 29, over this panel's own
//     income plate;
//   - the chart: month strips (36 by 19) at x 22 + 39q, rows 175..194 (balance 155..174), white
//     lines at their top and bottom, bars above them up to row 55 with the totals over the bars, and
//     the balance's negative bars below its strips down to about row 285;
//   - the table: column heads at rows 200..219 (balance 290..309) over strips at x 230 and 355, four
//     rows at 222 + 22k (names in 30..210, values right-aligned to 330 and 455) and the total row at
//     314..333;
//   - the three table buttons at (40 / 187 / 335, 344), alpha 0.7, cut from the row at 408.
// Below the panel: the three buttons, the two other title plates and the row strip.
#include <cmath>

#include "art/panright01_sheet.h"
#include "pictures/career_style.h"
#include "pictures/pictures.h"

namespace artgen {
namespace {

using namespace career;
using art::Region;
namespace sheet = art::panright01;

constexpr int kWellTop = 40, kWellBottom = 336;
constexpr int kTrayTop = 340, kTrayBottom = 370;

Box boxOf(Region r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// A table's title: a red plate with a gold rim and the name in capitals.
// The panel's words in every language.
constexpr Words kIncome{"INCOME", "EINNAHMEN", "RECETTES", "INGRESOS"};
constexpr Words kExpenses{"EXPENSES", "AUSGABEN", "DÉPENSES", "GASTOS"};
constexpr Words kBalance{"BALANCE", "BILANZ", "BILAN", "BALANCE"};

void titlePlate(Canvas& c, const Context& ctx, Box b, const Words& words) {
    const char* word = ctx.say(words);
    Path plate;
    plate.roundedRect(b.x, b.y, b.w, b.h, 4);
    c.shadow(plate, {0, 2}, 2.0f, hex(0, 0.6f));
    c.fill(plate, kInk);
    drawTitleBand(c, b.inset(1));
    Path rim;
    rim.roundedRect(b.x + 0.5f, b.y + 0.5f, b.w - 1, b.h - 1, 4);
    c.stroke(rim, 1.0f, withAlpha(kGold, 0.7f));
    TextStyle style;
    style.fill = linearGradient({0, b.y + 6}, kGoldLight, {0, b.bottom() - 6}, kGold);
    style.shadow = hex(0, 0.7f);
    style.shadowOffset = {1, 1};
    style.shadowBlur = 1;
    style.tracking = 2;
    const float room = b.w - 12;
    const FittedText f = fitText(ctx.fonts.sansBold, word, 17, style.tracking, room);
    if (!f.fitted) reportUnfitted(word, room);
    style.tracking = f.tracking;
    const float baseline = std::round(b.centreY() + ctx.fonts.sansBold.capHeight(f.size) / 2);
    drawStyledTextCentred(c, ctx.fonts.sansBold, word, b.centreX(), baseline, f.size, style);
}

// Behind a line of the table: uniform along x, so any left part of it backs a shorter field.
void rowStrip(Canvas& c, Region r) {
    c.fillRect(r.x, r.y, r.w, r.h, linearGradient({0, static_cast<float>(r.y)}, hex(0x34509a),
                                                   {0, static_cast<float>(r.y + r.h)}, hex(0x1c2c64)));
    c.fillRect(r.x, r.y, r.w, 1, hex(0xffffff, 0.22f));
    c.fillRect(r.x, r.y + r.h - 1, r.w, 1, hex(0, 0.5f));
}

Canvas panel(const Context& ctx) {
    Canvas c(sheet::kPanel.w, sheet::kPanel.h, kNavyDeep);
    drawPanel(c, {0, 0, static_cast<float>(sheet::kPanel.w), static_cast<float>(sheet::kPanel.h)});
    // A faint light from above the title.
    c.fillRect(2, 2, sheet::kPanel.w - 4, 160,
               radialGradient({256, 0}, 300, {{0, hex(0x6f8cff, 0.16f)}, {1, hex(0, 0)}}));
    const Box plate{static_cast<float>(sheet::kPlateX - sheet::kPanelX),
                    static_cast<float>(sheet::kPlateY - sheet::kPanelY), sheet::kBalancePlate.w,
                    sheet::kBalancePlate.h};
    titlePlate(c, ctx, plate, kIncome);
    // Gold hairlines leading to the plate.
    for (const float x : {12.0f, plate.right() + 8}) {
        const float w = x < plate.x ? plate.x - 8 - x : 500 - x;
        c.fillRect(static_cast<int>(x), static_cast<int>(plate.centreY()), static_cast<int>(w), 1,
                   linearGradient({x, 0}, {x + w, 0},
                                  {{0, withAlpha(kGold, x < plate.x ? 0.0f : 0.6f)},
                                   {1, withAlpha(kGold, x < plate.x ? 0.6f : 0.0f)}}));
    }

    // The well that holds the chart and the table.
    const Box well{10, kWellTop, 492, static_cast<float>(kWellBottom - kWellTop)};
    drawWell(c, well, 6);
    Path wellRim;
    wellRim.roundedRect(well.x + 0.5f, well.y + 0.5f, well.w - 1, well.h - 1, 6);
    c.stroke(wellRim, 1.0f, withAlpha(kRim, 0.35f));
    // The chart's twelve month columns, faintly divided, with a glow towards the bars' line.
    c.fillRect(14, 44, 484, 152, linearGradient({0, 44}, hex(0x1a2c66, 0.0f), {0, 196}, hex(0x2a4190, 0.35f)));
    for (int q = 0; q <= 12; ++q) {
        const int x = 22 + 39 * q - 2;
        c.fillRect(x, 46, 1, 148, hex(0x8090d0, q == 0 || q == 12 ? 0.0f : 0.12f));
    }
    for (int y = 70; y < 170; y += 25) c.fillRect(16, y, 480, 1, hex(0x8090d0, 0.07f));
    // A soft division between the chart and the table.
    c.fillRect(18, 198, 476, 1, hex(0, 0.45f));
    c.fillRect(18, 199, 476, 1, withAlpha(kRim, 0.15f));

    // The tray of the three table buttons.
    const Box tray{30, static_cast<float>(kTrayTop), 452, static_cast<float>(kTrayBottom - kTrayTop)};
    drawWell(c, tray, 6);
    for (const int x : {sheet::kIncomeButtonX, sheet::kExpenseButtonX, sheet::kBalanceButtonX}) {
        Path slot;
        slot.roundedRect(static_cast<float>(x - sheet::kPanelX - 2), static_cast<float>(sheet::kButtonY - sheet::kPanelY - 2),
                         sheet::kIncomeButton.w + 4, sheet::kIncomeButton.h + 4, 5);
        c.fill(slot, hex(0, 0.45f));
    }
    // Ring ropes along the foot of the panel.
    drawRopes(c, 14, 498, 379, 7);
    c.addGrain(0.006f, 0x5eed0b1e);
    return c;
}

Canvas makePanelRight1(const Context& ctx) {
    Canvas c(sheet::kSheetWidth, sheet::kSheetHeight, kNavyDeep);
    const Canvas body = panel(ctx);
    c.copy(body, 0, 0, sheet::kPanel.w, sheet::kPanel.h, sheet::kPanel.x, sheet::kPanel.y);
    // The other plates lie on the panel's own ground, so their corners match it where they are drawn.
    for (const Region r : {sheet::kBalancePlate, sheet::kExpensePlate})
        c.copy(body, sheet::kPlateX - sheet::kPanelX, sheet::kPlateY - sheet::kPanelY, r.w, r.h, r.x, r.y);
    // Income green, expenses red, the balance blue, as the charts colour them.
    drawButton(c, boxOf(sheet::kIncomeButton), Look::Green, false);
    drawButton(c, boxOf(sheet::kExpenseButton), Look::Red, false);
    drawButton(c, boxOf(sheet::kBalanceButton), Look::Blue, false);
    drawLabel(c, ctx.fonts.sansBold, ctx.say(kIncome), boxOf(sheet::kIncomeButton), 11, kWhite);
    drawLabel(c, ctx.fonts.sansBold, ctx.say(kExpenses), boxOf(sheet::kExpenseButton), 11, kWhite);
    drawLabel(c, ctx.fonts.sansBold, ctx.say(kBalance), boxOf(sheet::kBalanceButton), 11, kWhite);
    titlePlate(c, ctx, boxOf(sheet::kBalancePlate), kBalance);
    titlePlate(c, ctx, boxOf(sheet::kExpensePlate), kExpenses);
    rowStrip(c, sheet::kNameStrip);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.at(x, y).a = 1.0f;  // a JPEG: every pixel opaque
    return c;
}

}  // namespace

// Quality 95 without colour subsampling: thin gold rims and small labels on red and navy.
void addFinancesPanel(Catalog& catalog) {
    catalog.push_back({"gfx/PANRIGHT01.jpg", makePanelRight1, 95, Painted::PerLanguage});
}

}  // namespace artgen
