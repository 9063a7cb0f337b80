// The profile pages, the list headers and stripes, the stable rows and the boxers screen's column of
// views and pages. Coordinates inside a part are relative to its top-left corner; the notes give the
// screen places the game draws over.
#include <cmath>

#include "pictures/menu_sheet.h"

namespace artgen::menu {
namespace {

using namespace career;

// A part is painted on its own canvas and copied to its region.
void place(Canvas& sheet, const Canvas& part, Region r) { sheet.copy(part, 0, 0, r.w, r.h, r.x, r.y); }

// The frame every profile page shares: navy body, the red title band of kPanelTitleHeight rows (the
// game centres the page's title in it, tops of the glyphs 4 rows down), a dark edge.
Canvas profilePage() {
    Canvas c(375, 118, kNavyDeep);
    c.fillRect(0, 0, 375, 118, kInk);
    c.fillRect(1, 1, 373, 116, linearGradient({0, 0}, {0, 118}, {{0, kNavyTop}, {0.6f, kNavyMid}, {1, kNavyDeep}}));
    drawTitleBand(c, {1, 1, 373, kPanelTitleHeight - 1});
    c.fillRect(1, 117 - 1, 373, 1, withAlpha(kRim, 0.35f));
    return c;
}

// A skill track: the game paints the ceiling and the skill as red bars from its left end, 18 rows high,
// and writes the skill's name over it in white from 5 pixels in.
void track(Canvas& c, int x, int y, int w) {
    c.fillRect(x, y, w, 18, linearGradient({0, static_cast<float>(y)}, hex(0x02030a), {0, static_cast<float>(y + 18)},
                                           hex(0x0a1030)));
    c.fillRect(x, y, w, 1, hex(0, 0.8f));
    // Faint marks every 15 pixels, ten skill points apart.
    for (int m = x + 15; m < x + w; m += 15) c.fillRect(m, y + 14, 1, 3, hex(0x6070b0, 0.35f));
}

// A value box: the game centres a number in it, tops of the glyphs 4 rows down.
void valueBox(Canvas& c, int x, int y, int w, int h) {
    c.fillRect(x, y, w, h, hex(0x8a96c8));
    c.fillRect(x + 1, y + 1, w - 2, h - 2, linearGradient({0, static_cast<float>(y)}, hex(0x1a2860),
                                                          {0, static_cast<float>(y + h)}, hex(0x0a1234)));
    c.fillRect(x + 1, y + 1, w - 2, 1, hex(0, 0.5f));
}

// A row strip behind a line of text; uniform along x, so any left part of it can back another row.
void rowStrip(Canvas& c, int x, int y, int w, int h) {
    c.fillRect(x, y, w, h, linearGradient({0, static_cast<float>(y)}, hex(0x2c4284), {0, static_cast<float>(y + h)},
                                          hex(0x1c2c64)));
    c.fillRect(x, y, w, 1, hex(0xffffff, 0.16f));
    c.fillRect(x, y + h - 1, w, 1, hex(0, 0.45f));
}

// Skills page, at (44, 375): left column x0 = 50 (local 6), right x0 = 234 (local 190); rows at
// y 400, 423, 446 (and 469 on the left, charisma); value boxes at 201..229 and 385..412.
Canvas skillsPage() {
    Canvas c = profilePage();
    for (int row = 0; row < 4; ++row) {
        const int y = 25 + 23 * row;
        track(c, 6, y, 151);
        valueBox(c, 157, y - 1, 28, 19);
        if (row < 3) {
            track(c, 190, y, 151);
            valueBox(c, 341, y - 1, 28, 19);
        }
    }
    rowStrip(c, 190, 94, 179, 18);  // the stance line
    return c;
}

// Training page, at (44, 375): three rows at y 399 + 23k of two training types each, a minus button,
// a value box and a plus button per type (the buttons are drawn by the game), "points left" at
// (60, 472) and the reset button at (327, 468).
Canvas trainingPage() {
    Canvas c = profilePage();
    for (int k = 0; k < 3; ++k) {
        const int y = 24 + 23 * k;
        rowStrip(c, 6, y, 183, 20);
        rowStrip(c, 190, y, 181, 20);
        valueBox(c, 137, y, 31, 20);
        valueBox(c, 321, y, 31, 20);
    }
    Path well;
    well.roundedRect(8, 93, 150, 20, 4);
    c.fill(well, hex(0, 0.35f));
    return c;
}

// Personal page, at (44, 375): four lines of text, tops at y 403, 426, 449, 472, each on a strip.
Canvas personalPage() {
    Canvas c = profilePage();
    for (int j = 0; j < 4; ++j) rowStrip(c, 6, 25 + 23 * j, 363, 16);
    return c;
}

// Condition page, at (44, 375), and the manager card, at (224, 205): the game lays its rows over a
// plain body (row strips from the personal page, skill-point icons, buttons).
Canvas conditionPage() {
    Canvas c = profilePage();
    c.fillRect(1, kPanelTitleHeight, 373, 118 - kPanelTitleHeight - 1,
               radialGradient({187, 20}, 260, {{0, hex(0x6f8cff, 0.10f)}, {1, hex(0, 0)}}));
    return c;
}

// List header and rows: rows of kListRowHeight, the last row of each a dark separator; even rows
// lighter than odd ones. The stripe cut repeats rows 0..1 of the list below the header.
void listRows(Canvas& c, int top, int rows, int width, const int* columns, int columnCount) {
    for (int i = 0; i < rows; ++i) {
        const int y = top + i * kListRowHeight;
        const bool even = i % 2 == 0;
        c.fillRect(0, y, width, kListRowHeight - 1,
                   linearGradient({0, static_cast<float>(y)}, even ? hex(0x22367a) : hex(0x152252),
                                  {0, static_cast<float>(y + kListRowHeight)}, even ? hex(0x1c2e6a) : hex(0x111c46)));
        c.fillRect(0, y + kListRowHeight - 1, width, 1, hex(0x050818));
        for (int k = 0; k < columnCount; ++k) c.fillRect(columns[k], y, 1, kListRowHeight - 1, hex(0x8090d0, 0.10f));
    }
}

struct Head {
    Words text;
    float centre;  // -1: left-aligned at left
    float left;
    float room;    // the widest the word may be
};

Canvas listHeader(const Context& ctx, int width, const Head* heads, int headCount, const int* columns, int columnCount) {
    // Rows: head band 0..17, separator 18, then list rows from 19 on (two and a bit).
    Canvas c(width, 54, kNavyDeep);
    drawTitleBand(c, {0, 0, static_cast<float>(width), kListHeadHeight});
    c.fillRect(0, kListHeadHeight, width, 1, hex(0x050818));
    for (int k = 0; k < columnCount; ++k) c.fillRect(columns[k], 2, 1, kListHeadHeight - 4, hex(0xffffff, 0.22f));
    for (int i = 0; i < headCount; ++i) {
        const Head& h = heads[i];
        const float baseline = 13;
        const char* text = ctx.say(h.text);
        if (h.centre >= 0) {
            const FittedText f = fitHintedText(ctx.fonts.condensedBold, text, 9.5f, 0, h.room);
            if (!f.fitted) reportUnfitted(text, h.room);
            drawHintedTextCentred(c, ctx.fonts.condensedBold, text, h.centre + 1, baseline + 1, f.size, hex(0, 0.6f));
            drawHintedTextCentred(c, ctx.fonts.condensedBold, text, h.centre, baseline, f.size, hex(0xfff4d8));
        } else {
            const FittedText f = fitHintedText(ctx.fonts.condensedBold, text, 9.5f, 1, h.room);
            if (!f.fitted) reportUnfitted(text, h.room);
            const int tracking = static_cast<int>(f.tracking);
            drawHintedText(c, ctx.fonts.condensedBold, text, h.left + 1, baseline + 1, f.size, hex(0, 0.6f), tracking);
            drawHintedText(c, ctx.fonts.condensedBold, text, h.left, baseline, f.size, hex(0xfff4d8), tracking);
        }
    }
    listRows(c, kListHeadHeight + 1, 3, width, columns, columnCount);
    return c;
}

}  // namespace

void paintProfilePanels(Canvas& sheet, const Context&) {
    place(sheet, skillsPage(), kSkillsPanel);
    place(sheet, trainingPage(), kTrainingPanel);
    place(sheet, personalPage(), kPersonalPanel);
    place(sheet, conditionPage(), kConditionPanel);
}

void paintListHeaders(Canvas& sheet, const Context& ctx) {
    // Rankings, at (432, 105): rank centred in 435..470, name from 485, wins, draws, losses and
    // knock-out wins centred at 634, 670, 708 and 740.
    const Head rankings[] = {
        {{"RANK", "RANG", "RANG", "PUESTO"}, 20.5f, 0, 38},
        {{"NAME", "NAME", "NOM", "NOMBRE"}, -1, 53, 185 - 53 - 4},
        {{"W", "S", "V", "V"}, 202, 0, 32},
        {{"D", "U", "N", "E"}, 238, 0, 32},
        {{"L", "N", "D", "D"}, 276.5f, 0, 32},
        {{"KO", "KO", "KO", "KO"}, 307.5f, 0, 28},
    };
    const int rankingsColumns[] = {41, 185, 221, 256, 292};
    Canvas r = listHeader(ctx, kRankingsHeader.w, rankings, 6, rankingsColumns, 5);
    sheet.copy(r, 0, 0, kRankingsHeader.w, kRankingsStripe.y + kRankingsStripe.h - kRankingsHeader.y, kRankingsHeader.x,
               kRankingsHeader.y);
    // Market, at (432, 105): the name sorts by surname (a click on 430..556); the skill columns are
    // 28 pixels wide from x 560, power, footwork, stamina, defence, toughness, speed, charisma.
    const Head market[] = {
        {{"NAME", "NAME", "NOM", "NOMBRE"}, -1, 4, 120},
        {{"POW", "KRA", "PUI", "PEG"}, 142, 0, 26},
        {{"FWK", "BEI", "MOB", "MOV"}, 170, 0, 26},
        {{"STA", "AUS", "END", "AGU"}, 198, 0, 26},
        {{"DEF", "DEC", "DEF", "DEF"}, 226, 0, 26},
        {{"TGH", "HÄR", "RES", "DUR"}, 254, 0, 26},
        {{"SPD", "SCH", "VIT", "VEL"}, 282, 0, 26},
        {{"CHA", "CHA", "CHA", "CAR"}, 310, 0, 26},
    };
    const int marketColumns[] = {128, 156, 184, 212, 240, 268, 296};
    Canvas m = listHeader(ctx, kMarketHeader.w, market, 8, marketColumns, 7);
    sheet.copy(m, 0, 0, kMarketHeader.w, kMarketStripe.y + kMarketStripe.h - kMarketHeader.y, kMarketHeader.x,
               kMarketHeader.y);
}

// Stable rows, at (434, 110 + 65r), drawn at alpha 0.8: the game writes the name from (450, 122),
// the rank centred in 703..742 at y 122, and wins, draws, losses, knock-outs and value at y 144.
void paintStableRows(Canvas& sheet, const Context&) {
    const Rgba groupColours[3] = {hex(0xd8303c), hex(0xe8a020), hex(0x30b0a0)};  // heavy, middle, light
    for (int g = 1; g <= 3; ++g) {
        const Region r = stableRow(g);
        Canvas c(r.w, r.h, kNavyDeep);
        Path card;
        card.roundedRect(1, 1, static_cast<float>(r.w - 2), static_cast<float>(r.h - 2), 6);
        c.fill(card, kInk);
        Path body;
        body.roundedRect(2, 2, static_cast<float>(r.w - 4), static_cast<float>(r.h - 4), 5);
        c.fill(body, linearGradient({0, 2}, {0, static_cast<float>(r.h - 2)},
                                    {{0, hex(0x2a4090)}, {0.45f, hex(0x1a2a68)}, {1, hex(0x0e1842)}}));
        c.stroke(body, 1.0f, withAlpha(kRim, 0.6f));
        const Rgba band = groupColours[g - 1];
        Path stripe;
        stripe.roundedRect(4, 5, 6, static_cast<float>(r.h - 10), 2);
        c.fill(stripe, linearGradient({0, 5}, lighten(band, 0.3f), {0, static_cast<float>(r.h - 5)}, darken(band, 0.4f)));
        // A divider between the name line and the numbers.
        c.fillRect(14, 29, 248, 1, hex(0, 0.45f));
        c.fillRect(14, 30, 248, 1, hex(0xffffff, 0.10f));
        // The rank box.
        Path rank;
        rank.roundedRect(266, 7, 45, 20, 3);
        c.fill(rank, hex(0x04071a, 0.85f));
        c.stroke(rank, 1.0f, withAlpha(kGold, 0.8f));
        place(sheet, c, r);
    }
}

// The column between the portrait and the stable list, at (303, 110): "view" buttons at local
// (10, 35) and (10, 65), the four page tabs at local (7, 129 + 30k); the lit tabs and the buttons are
// separate regions.
void paintTabColumn(Canvas& sheet, const Context& ctx) {
    Canvas c(kTabColumn.w, kTabColumn.h, kNavyDeep);
    drawPanel(c, {0, 0, static_cast<float>(kTabColumn.w), static_cast<float>(kTabColumn.h)}, 0);
    const float cx = static_cast<float>(kTabColumn.w) / 2;
    auto caption = [&](const Words& words, float baseline) {
        const char* text = ctx.say(words);
        const float room = static_cast<float>(kTabColumn.w) - 8;
        const FittedText f = fitHintedText(ctx.fonts.condensedBold, text, 9, 1, room);
        if (!f.fitted) reportUnfitted(text, room);
        const int tracking = static_cast<int>(f.tracking);
        drawHintedTextCentred(c, ctx.fonts.condensedBold, text, cx + 1, baseline + 1, f.size, hex(0, 0.7f), tracking);
        drawHintedTextCentred(c, ctx.fonts.condensedBold, text, cx, baseline, f.size, withAlpha(kGold, 0.9f), tracking);
        c.fillRect(14, static_cast<int>(baseline) + 4, kTabColumn.w - 28, 1, withAlpha(kRed, 0.8f));
    };
    caption({"VIEW", "ANSICHT", "VUE", "VISTA"}, 24);
    caption({"PROFILE", "PROFIL", "PROFIL", "PERFIL"}, 118);
    for (const Region& b : {kPortraitScreen, kHistoryScreen}) {
        const Box well{static_cast<float>(b.x - kTabColumnScreenX - 1), static_cast<float>(b.y - kTabColumnScreenY - 1),
                       static_cast<float>(b.w + 2), static_cast<float>(b.h + 1)};
        drawWell(c, well, 4);
    }
    const Words tabs[4] = {
        {"SKILLS", "FÄHIGKEITEN", "QUALITÉS", "HABILIDADES"},
        {"TRAINING", "TRAINING", "ENTRAÎNEMENT", "ENTRENO"},
        {"PERSONAL", "PERSÖNLICH", "PERSONNEL", "PERSONAL"},
        {"CONDITION", "ZUSTAND", "CONDITION", "ESTADO"},
    };
    for (int k = 0; k < 4; ++k) {
        const Region t = tabScreen(k);
        const Box b{static_cast<float>(t.x - kTabColumnScreenX), static_cast<float>(t.y - kTabColumnScreenY),
                    static_cast<float>(t.w), static_cast<float>(t.h)};
        // The lit tab: the same shape on the column's own background.
        Canvas lit(t.w, t.h, kNavyDeep);
        lit.copy(c, static_cast<int>(b.x), static_cast<int>(b.y), t.w, t.h, 0, 0);
        drawButton(c, b, Look::Blue, false, 5);
        drawLabel(c, ctx.fonts.condensedBold, ctx.say(tabs[k]), b, 10.5f, hex(0xdce2f4));
        const Box lb{0, 0, b.w, b.h};
        drawButton(lit, lb, Look::Red, true, 5);
        drawLabel(lit, ctx.fonts.condensedBold, ctx.say(tabs[k]), lb, 10.5f, kWhite);
        place(sheet, lit, tabLit(k));
    }
    place(sheet, c, kTabColumn);
}

}  // namespace artgen::menu
