// gfx/text-only.png: the text-only view's commentary panel with its scroll buttons, the end labels and
// the line icons (regions in src/art/text_only_sheet.h). The panel is blended at (23, 30) over the
// ring; the game writes over it in white: the headers "Description" (centred in 28..325), "Time"
// (330..435) and "?" (440..465) with glyph tops at y 42, and twelve lines at y 76 + 30i: the text from
// x 28, the time centred in 330..435, the icon at x 440. Panel rows 0..397 are painted, the rest is
// clear so that the scroll buttons at y 430 show through.
#include <cmath>

#include "art/text_only_sheet.h"
#include "pictures/fight_room_style.h"
#include "pictures/pictures.h"

namespace artgen {
namespace {

using namespace career;
using namespace fightnight;
namespace sheet = art::text_only;

constexpr int kSheetSize = 512;

// Screen y to panel y.
constexpr float panelY(int screenY) { return static_cast<float>(screenY - sheet::kPanelAt.y); }
constexpr float panelX(int screenX) { return static_cast<float>(screenX - sheet::kPanelAt.x); }

Canvas panel() {
    const int w = sheet::kPanel.w, h = sheet::kPanelArtHeight;
    Canvas c(sheet::kPanel.w, sheet::kPanel.h);
    Path outer;
    outer.roundedRect(0.5f, 0.5f, static_cast<float>(w) - 1, static_cast<float>(h) - 1, 7);
    c.fill(outer, hex(0x02040c, 0.96f));
    Path body;
    body.roundedRect(1.5f, 1.5f, static_cast<float>(w) - 3, static_cast<float>(h) - 3, 6);
    c.fill(body, linearGradient({0, 0}, {0, static_cast<float>(h)},
                                {{0, withAlpha(kNavyTop, 0.95f)}, {0.4f, withAlpha(kNavyMid, 0.95f)}, {1, withAlpha(kNavyDeep, 0.96f)}}));
    c.stroke(body, 1.0f, withAlpha(kRim, 0.6f));

    // The header band under the three headers (glyph tops at 42, eleven rows high).
    const float bandTop = panelY(sheet::kHeaderY) - 6, bandBottom = panelY(sheet::kHeaderY) + 17;
    drawTitleBand(c, {4, bandTop, static_cast<float>(w) - 8, bandBottom - bandTop});

    // Twelve rows, every other one a shade lighter; the text sits in the middle of its row.
    for (int i = 0; i < 12; ++i) {
        const float top = panelY(sheet::kFirstRowY + sheet::kRowStep * i) - 9;
        const Rgba shade = i % 2 == 0 ? hex(0x2a4190, 0.22f) : hex(0x000000, 0.18f);
        c.fillRect(4, static_cast<int>(top), w - 8, sheet::kRowStep, shade);
        c.fillRect(4, static_cast<int>(top) + sheet::kRowStep - 1, w - 8, 1, hex(0x8098e0, 0.12f));
    }
    // Column rules between the description, the time and the icon.
    const float rowsTop = bandBottom + 2, rowsBottom = static_cast<float>(h) - 6;
    for (int x : {327, 437}) {
        const int px = static_cast<int>(panelX(x));
        c.fillRect(px, static_cast<int>(bandTop), 1, static_cast<int>(rowsBottom - bandTop), hex(0, 0.7f));
        c.fillRect(px + 1, static_cast<int>(rowsTop), 1, static_cast<int>(rowsBottom - rowsTop), withAlpha(kRim, 0.35f));
    }
    return c;
}

// A scroll button: a glossy blue bar with an arrow and its word.
// The sheet's words in every language.
constexpr Words kScrollUp{"SCROLL UP", "NACH OBEN", "MONTER", "SUBIR"};
constexpr Words kScrollDown{"SCROLL DOWN", "NACH UNTEN", "DESCENDRE", "BAJAR"};
constexpr Words kFightOverWords{"END OF FIGHT", "KAMPFENDE", "FIN DU COMBAT", "FIN DEL COMBATE"};
constexpr Words kRoundOverWords{"END OF ROUND", "RUNDENENDE", "FIN DU ROUND", "FIN DEL ASALTO"};
constexpr Words kClickOnWords{"CLICK HERE", "HIER KLICKEN", "CLIQUEZ ICI", "HAZ CLIC AQUÍ"};

Canvas scrollButton(const Context& ctx, art::Region r, bool up) {
    Canvas c(r.w, r.h);
    const Box b{1, 1, static_cast<float>(r.w) - 2, static_cast<float>(r.h) - 2};
    Path shape;
    shape.roundedRect(b.x, b.y, b.w, b.h, 6);
    c.shadow(shape, {0, 1}, 1.0f, hex(0, 0.6f));
    drawButton(c, b, Look::Blue, false, 6);
    const float ax = 24, ay = b.centreY();
    Path arrow;
    if (up)
        arrow.polygon({{ax - 10, ay + 6}, {ax, ay - 8}, {ax + 10, ay + 6}});
    else
        arrow.polygon({{ax - 10, ay - 6}, {ax + 10, ay - 6}, {ax, ay + 8}});
    c.fill(arrow.transformed(Affine::translate(1, 1)), hex(0, 0.55f));
    c.fill(arrow, kGold);
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(up ? kScrollUp : kScrollDown), {40, b.y, b.w - 44, b.h}, 15, kWhite);
    return c;
}

// An end label: gold capitals on a dark translucent plate, blended over the strip under the ring.
Canvas endLabel(const Context& ctx, art::Region r, const Words& words, float size, Rgba colour) {
    const char* text = ctx.say(words);
    Canvas c(r.w, r.h);
    Path plate;
    plate.roundedRect(0.5f, 0.5f, static_cast<float>(r.w) - 1, static_cast<float>(r.h) - 1, static_cast<float>(r.h) / 2.5f);
    c.fill(plate, hex(0x02040c, 0.78f));
    c.stroke(plate, 1.0f, withAlpha(colour, 0.8f));
    TextStyle style;
    style.fill = linearGradient({0, 0}, {0, static_cast<float>(r.h)}, {{0, lighten(colour, 0.6f)}, {0.6f, colour}, {1, darken(colour, 0.3f)}});
    style.outline = hex(0x1a0604);
    style.outlineWidth = 2.0f;
    style.tracking = 1.0f;
    // Inside the plate's rounded ends, the accents below its top edge.
    const float room = static_cast<float>(r.w) - static_cast<float>(r.h) * 0.8f;
    FittedText f = fitText(ctx.fonts.sansBold, text, size, style.tracking, room);
    auto baselineAt = [&](float s) {
        return std::round(static_cast<float>(r.h) / 2 + ctx.fonts.sansBold.capHeight(s) / 2);
    };
    while (f.fitted && baselineAt(f.size) - inkAbove(ctx.fonts.sansBold, text, f.size) < 1) {
        f.size -= 0.25f;
        if (f.size < size * 0.62f) f.fitted = false;
    }
    if (!f.fitted) reportUnfitted(text, room);
    style.tracking = f.tracking;
    drawStyledTextCentred(c, ctx.fonts.sansBold, text, static_cast<float>(r.w) / 2, baselineAt(f.size), f.size, style);
    return c;
}

// The icons beside the lines: a red glove (the opponent's lines), a blue glove (the player's boxer's
// lines), the bell (the round start and the end of the fight).
Canvas gloveIcon(art::Region r, const CornerColours& k) {
    Canvas c(r.w, r.h);
    drawCornerGlove(c, Affine::scale(0.6f, 0.6f).then(Affine::rotate(35)).then(Affine::translate(18, 15)), k);
    return c;
}

Canvas bellIcon(art::Region r) {
    Canvas c(r.w, r.h);
    drawBell(c, static_cast<float>(r.w) / 2, static_cast<float>(r.h) / 2, 24);
    return c;
}

Canvas makeTextOnlySheet(const Context& ctx) {
    Canvas s(kSheetSize, kSheetSize);
    placePart(s, panel(), sheet::kPanel.x, sheet::kPanel.y);
    placePart(s, scrollButton(ctx, sheet::kScrollUp, true), sheet::kScrollUp.x, sheet::kScrollUp.y);
    placePart(s, scrollButton(ctx, sheet::kScrollDown, false), sheet::kScrollDown.x, sheet::kScrollDown.y);
    placePart(s, endLabel(ctx, sheet::kFightOver, kFightOverWords, 15, kGold), sheet::kFightOver.x, sheet::kFightOver.y);
    placePart(s, endLabel(ctx, sheet::kRoundOver, kRoundOverWords, 13, hex(0xd8dcf0)), sheet::kRoundOver.x,
              sheet::kRoundOver.y);
    placePart(s, endLabel(ctx, sheet::kClickOn, kClickOnWords, 13, hex(0x9cf08a)), sheet::kClickOn.x, sheet::kClickOn.y);
    placePart(s, gloveIcon(sheet::kOpponentIcon, kRedCorner), sheet::kOpponentIcon.x, sheet::kOpponentIcon.y);
    placePart(s, gloveIcon(sheet::kPlayerIcon, kBlueCorner), sheet::kPlayerIcon.x, sheet::kPlayerIcon.y);
    placePart(s, bellIcon(sheet::kRefereeIcon), sheet::kRefereeIcon.x, sheet::kRefereeIcon.y);
    return s;
}

}  // namespace

void addTextOnlySheet(Catalog& catalog) {
    catalog.push_back({"gfx/text-only.png", makeTextOnlySheet, 90, Painted::PerLanguage});
}

}  // namespace artgen
