// The sheet's small parts: buttons, arrows, the calendar's row icons, the close mark, the shadows and
// the strip under the portrait. Buttons are drawn by the game at alpha 0.6 to 0.8 over dark panels
// and opaque while hovered, so their corners carry the panels' navy.
#include <cmath>

#include "pictures/menu_sheet.h"

namespace artgen::menu {
namespace {

using namespace career;

void place(Canvas& sheet, const Canvas& part, Region r) { sheet.copy(part, 0, 0, r.w, r.h, r.x, r.y); }

Canvas ground(int w, int h) { return Canvas(w, h, kNavyDeep); }

// The buttons' words in every language.
constexpr Words kOkWord{"OK", "OK", "OK", "OK"};
constexpr Words kSearchWord{"SEARCH", "SUCHEN", "CHERCHER", "BUSCAR"};
constexpr Words kResetWord{"RESET", "ZURÜCKSETZEN", "EFFACER", "BORRAR"};
// The small cancel button: the French and Spanish verbs alone say it in context.
constexpr Words kCancelWord{"CANCEL FIGHT", "KAMPF ABSAGEN", "ANNULER", "CANCELAR"};
constexpr Words kAdvanceWord{"ADVANCE", "WEITER", "AVANCER", "AVANZAR"};
constexpr Words kPortraitWord{"PORTRAIT", "PORTRÄT", "PORTRAIT", "RETRATO"};
constexpr Words kHistoryWord{"FIGHT HISTORY", "KAMPFBILANZ", "PALMARÈS", "HISTORIAL"};

Canvas labelled(const Context& ctx, int w, int h, Look look, const Words& text, float size) {
    Canvas c = ground(w, h);
    const Box b{0, 0, static_cast<float>(w), static_cast<float>(h)};
    drawButton(c, b, look, false, 4);
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(text), b, size, kWhite);
    return c;
}

// A tick mark inside a box of the given size around its centre.
void tick(Canvas& c, float cx, float cy, float size, Rgba colour) {
    Path mark;
    mark.moveTo(cx - size * 0.45f, cy).lineTo(cx - size * 0.12f, cy + size * 0.32f).lineTo(cx + size * 0.45f, cy - size * 0.38f);
    c.stroke(mark, size * 0.34f, hex(0x1a0a00));
    c.stroke(mark, size * 0.2f, colour);
}

Canvas stepButton(bool plus) {
    Canvas c = ground(kMinus.w, kMinus.h);
    const Box b{0, 0, static_cast<float>(kMinus.w), static_cast<float>(kMinus.h)};
    drawButton(c, b, Look::Blue, false, 3);
    // The sign from whole-pixel bars: crisp at this size.
    c.fillRect(4, 9, 10, 3, hex(0x000000, 0.45f));
    c.fillRect(4, 8, 10, 2, kWhite);
    if (plus) {
        c.fillRect(8, 4, 2, 10, kWhite);
        c.fillRect(10, 5, 1, 9, hex(0x000000, 0.3f));
    }
    return c;
}

Canvas pageArrow(bool left, bool lit) {
    Canvas c = ground(21, 21);
    const Box b{0, 0, 21, 21};
    drawButton(c, b, lit ? Look::Blue : Look::Grey, false, 4);
    if (!lit) c.fillRect(1, 1, 19, 19, hex(0x101426, 0.45f));
    const Path head = arrowHead(left ? 9.8f : 11.2f, 10.5f, 10, left);
    c.fill(head.transformed(Affine::translate(1, 1)), hex(0, 0.55f));
    c.fill(head, lit ? kGold : hex(0xaab0c8));
    return c;
}

// The close mark sits on the manager card's title band (card rows 3..14 at columns 360..370), so its
// ground is the band's red.
Canvas closeMark() {
    Canvas c(kCloseMark.w, kCloseMark.h);
    c.fillRect(0, 0, kCloseMark.w, kCloseMark.h,
               linearGradient({0, -2}, {0, 16}, {{0, hex(0xd8384a)}, {0.45f, kRed}, {1, hex(0x780c16)}}));
    Path x;
    x.moveTo(2.5f, 3).lineTo(8.5f, 9);
    x.moveTo(8.5f, 3).lineTo(2.5f, 9);
    c.stroke(x, 3.0f, hex(0x2a0206));
    c.stroke(x, 1.6f, kWhite);
    return c;
}

// The calendar rows' icons, 32 by 32: an eye (watch the fight) and a monitor (the result at once).
Canvas iconTile(bool eye) {
    Canvas c = ground(32, 32);
    const Box b{0, 0, 32, 32};
    drawButton(c, b, Look::Blue, false, 6);
    const Rgba ink = hex(0x0a0608);
    if (eye) {
        Path lids;
        lids.moveTo(4, 16).quadTo(16, 4, 28, 16).quadTo(16, 28, 4, 16).close();
        c.stroke(lids, 2.2f, ink);
        c.fill(lids, solid(hex(0xf4f4f8)));
        Path iris;
        iris.circle(16, 16, 5.6f);
        c.fill(iris, radialGradient({15, 14}, 7, {{0, hex(0x6ab0ff)}, {1, hex(0x1a4a9a)}}));
        Path pupil;
        pupil.circle(16, 16, 2.6f);
        c.fill(pupil, ink);
        Path glint;
        glint.circle(14.2f, 14.0f, 1.2f);
        c.fill(glint, kWhite);
    } else {
        Path screen;
        screen.roundedRect(5, 6, 22, 15, 2);
        c.stroke(screen, 2.2f, ink);
        c.fill(screen, linearGradient({0, 6}, hex(0x9ad0ff), {0, 21}, hex(0x2a6ac0)));
        // A result bar chart on the screen, the winner's bar gold.
        c.fillRect(9, 14, 3, 5, hex(0xffffff, 0.8f));
        c.fillRect(14, 11, 3, 8, kGold);
        c.fillRect(19, 16, 3, 3, hex(0xffffff, 0.8f));
        Path stand;
        stand.polygon({{13, 22}, {19, 22}, {21, 26}, {11, 26}});
        c.stroke(stand, 1.6f, ink);
        c.fill(stand, solid(hex(0xc8ccd8)));
    }
    return c;
}

Canvas advanceButton(const Context& ctx) {
    Canvas c = ground(kAdvance.w, kAdvance.h);
    const Box b{0, 0, static_cast<float>(kAdvance.w), static_cast<float>(kAdvance.h)};
    drawButton(c, b, Look::Green, false, 5);
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(kAdvanceWord), {4, 0, 62, b.h}, 12, kWhite);
    const Path head = arrowHead(73, 16, 14, false);
    c.fill(head.transformed(Affine::translate(1, 1)), hex(0, 0.5f));
    c.fill(head, kGold);
    return c;
}

// The in-force and talk-used cuts start two rows apart: one grey tick button of 18 rows starting a row
// below the first cut serves both, each cut missing one row of its rim.
Canvas greyTick() {
    Canvas c = ground(kInForce.w, kTalkUsed.y + kTalkUsed.h - kInForce.y);
    const Box b{0, 1, static_cast<float>(kInForce.w), 18};
    drawButton(c, b, Look::Grey, false, 4);
    tick(c, b.centreX(), b.centreY(), 11, kGold);
    return c;
}

// Shadows, drawn at alpha 0.6: black where the card covers them, fading to navy at the far edge.
Canvas shadowStrip(int w, int h, bool vertical) {
    Canvas c(w, h);
    const int n = vertical ? w : h;
    for (int i = 0; i < n; ++i) {
        const float t = vertical ? static_cast<float>(i) / static_cast<float>(std::max(1, n - 1))
                                 : std::max(0.0f, static_cast<float>(i - 4) / 4.0f);
        const Rgba colour = mix(hex(0x000000), kNavyMid, t * 0.8f);
        if (vertical)
            c.fillRect(i, 0, 1, h, colour);
        else
            c.fillRect(0, i, w, 1, colour);
    }
    return c;
}

// The portrait and fight-history buttons share a sheet row: each is painted one row short, leaving
// that row to the ground.
Canvas viewButtons(const Context& ctx) {
    Canvas c = ground(kPortraitButton.w, kHistoryButton.y + kHistoryButton.h - kPortraitButton.y);
    const Box top{0, 0, static_cast<float>(kPortraitButton.w), static_cast<float>(kPortraitButton.h - 1)};
    const Box bottom{0, static_cast<float>(kHistoryButton.y - kPortraitButton.y + 1), top.w, top.h};
    drawButton(c, top, Look::Blue, false, 4);
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(kPortraitWord), top, 10, kWhite);
    drawButton(c, bottom, Look::Blue, false, 4);
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(kHistoryWord), bottom, 10, kWhite);
    return c;
}

}  // namespace

void paintSmallParts(Canvas& sheet, const Context& ctx) {
    const Canvas views = viewButtons(ctx);
    sheet.copy(views, 0, 0, views.width(), views.height(), kPortraitButton.x, kPortraitButton.y);
    place(sheet, stepButton(false), kMinus);
    place(sheet, stepButton(true), kPlus);
    place(sheet, labelled(ctx, kSearch.w, kSearch.h, Look::Green, kSearchWord, 10.5f), kSearch);
    place(sheet, labelled(ctx, kReset.w, kReset.h, Look::Red, kResetWord, 10.5f), kReset);
    place(sheet, pageArrow(true, false), kPageLeftDim);
    place(sheet, pageArrow(false, false), kPageRightDim);
    place(sheet, pageArrow(true, true), kPageLeft);
    place(sheet, pageArrow(false, true), kPageRight);
    place(sheet, closeMark(), kCloseMark);
    place(sheet, labelled(ctx, kAction.w, kAction.h, Look::Blue, kOkWord, 11), kAction);
    const Canvas grey = greyTick();
    sheet.copy(grey, 0, 0, grey.width(), grey.height(), kInForce.x, kInForce.y);
    place(sheet, labelled(ctx, kOk.w, kOk.h, Look::Green, kOkWord, 11), kOk);
    place(sheet, labelled(ctx, kCancel.w, kCancel.h, Look::Red, kCancelWord, 10), kCancel);
    place(sheet, advanceButton(ctx), kAdvance);
    place(sheet, iconTile(true), kPlay);
    place(sheet, iconTile(false), kInstant);
    place(sheet, shadowStrip(kShadowRight.w, kShadowRight.h, true), kShadowRight);
    place(sheet, shadowStrip(kShadowBottom.w, kShadowBottom.h, false), kShadowBottom);
    Canvas strip(kNameStrip.w, kNameStrip.h, kStripColour);
    strip.fillRect(0, kNameStrip.h - 1, kNameStrip.w, 1, withAlpha(kRim, 0.5f));
    place(sheet, strip, kNameStrip);
}

}  // namespace artgen::menu
