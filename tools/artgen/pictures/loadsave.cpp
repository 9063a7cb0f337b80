// gfx/LOADSAVE.jpg: the game menu's save panel, 480 by 432. The panel (300 by 400) is drawn opaque
// at (250, 100) over the career background, so it is painted on that background's own ground there
// and its rounded corners and shadow blend in. On it: the title band, the well of the ten slot rows,
// a clipboard beside the three buttons. Right of it the buttons (load, save, main menu), painted on
// the panel's ground where the game draws them; under it the selection bar. The regions, and what the
// game writes where, are in src/art/loadsave_sheet.h.
#include <cmath>

#include "art/loadsave_sheet.h"
#include "pictures/career_style.h"
#include "pictures/menu_sheet.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace artgen::loadsave {
namespace {

using namespace career;
using art::Region;
namespace ls = art::loadsave;

// The panel's own coordinates: the screen's less (250, 100).
constexpr float kX = ls::kPanelX, kY = ls::kPanelY;
constexpr Box kListWell{10, 44, 280, 210};

// A button's place on the panel.
Box onPanel(int screenY) { return {ls::kButtonX - kX, screenY - kY, 158, 33}; }

void drawClipboard(Canvas& c) {
    Path board;
    board.roundedRect(24, 266, 78, 92, 6);
    c.shadow(board, {3, 4}, 3.0f, hex(0, 0.6f));
    c.stroke(board, 2.0f, hex(0x1a0c02));
    c.fill(board, linearGradient({24, 0}, {102, 0}, {{0, hex(0x8a5a2a)}, {0.5f, hex(0xb07a3e)}, {1, hex(0x6a401a)}}));
    Path paper;
    paper.rect(32, 276, 62, 76);
    c.fill(paper, linearGradient({0, 276}, hex(0xf8f4e8), {0, 352}, hex(0xd8d0bc)));
    for (int i = 0; i < 6; ++i) c.fillRect(38, 292 + 9 * i, i == 5 ? 28 : 50, 2, hex(0x5a5040, 0.6f));
    c.fillRect(38, 284, 30, 3, kRed);
    Path clip;
    clip.roundedRect(46, 260, 34, 14, 4);
    c.stroke(clip, 1.6f, hex(0x0a0a12));
    c.fill(clip, linearGradient({0, 260}, {0, 274}, {{0, hex(0xe8ecf4)}, {1, hex(0x5a6078)}}));
    const Path star = starPath(82, 338, 9, 4);
    c.fill(star, linearGradient({0, 329}, {0, 347}, {{0, kGoldLight}, {1, kGoldDark}}));
    c.stroke(star, 1.0f, hex(0x2a1402));
}

// The painted words of the panel, in every language.
constexpr Words kTitle{"SAVE AND LOAD", "SPEICHERN UND LADEN", "SAUVEGARDER ET CHARGER", "GUARDAR Y CARGAR"};
constexpr Words kLoad{"LOAD", "LADEN", "CHARGER", "CARGAR"};
constexpr Words kSave{"SAVE", "SPEICHERN", "SAUVEGARDER", "GUARDAR"};
constexpr Words kMainMenu{"MAIN MENU", "HAUPTMENÜ", "MENU PRINCIPAL", "MENÚ PRINCIPAL"};

Canvas paintPanel(const Context& ctx) {
    const Region p = ls::kPanel;
    const Canvas career = menu::paintBackground(ctx);
    Canvas c = career.crop(static_cast<int>(kX), static_cast<int>(kY), p.w, p.h);
    const Box body{3, 2, static_cast<float>(p.w) - 6, static_cast<float>(p.h) - 8};
    Path shape;
    shape.roundedRect(body.x, body.y, body.w, body.h, 8);
    c.shadow(shape, {0, 3}, 3.0f, hex(0, 0.7f));
    drawPanel(c, body, 8);
    const Box band{body.x + 2, body.y + 2, body.w - 4, 24};
    drawTitleBand(c, band);
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(kTitle), band, 13, kWhite);
    // The ten rows, a faint stripe on every other one.
    drawWell(c, kListWell, 4);
    for (int n = 0; n < 10; n += 2)
        c.fillRect(static_cast<int>(kListWell.x + 3), 49 + 20 * n, static_cast<int>(kListWell.w - 6), 20,
                   hex(0x8098e0, 0.06f));
    for (int n = 1; n < 10; ++n)
        c.fillRect(static_cast<int>(kListWell.x + 6), 49 + 20 * n, static_cast<int>(kListWell.w - 12), 1,
                   withAlpha(kRim, 0.18f));
    // The buttons sit in a recess, so their dim look (alpha 0.8) reads darker than the lit one.
    drawWell(c, {onPanel(ls::kLoadY).x - 3, onPanel(ls::kLoadY).y - 3, 164, 105}, 6);
    drawClipboard(c);
    drawRopes(c, 14, 286, 374, 5);
    return c;
}

void drawButtons(Canvas& panel, const Context& ctx) {
    struct Art {
        int y;
        Look look;
        const Words& text;
    };
    for (const Art& a : {Art{ls::kLoadY, Look::Blue, kLoad}, Art{ls::kSaveY, Look::Green, kSave},
                         Art{ls::kMainMenuY, Look::Red, kMainMenu}}) {
        const Box b = onPanel(a.y);
        const Box body{b.x, b.y + 1, b.w, b.h - 2};
        drawButton(panel, body, a.look, false, 5);
        drawLabel(panel, ctx.fonts.condensedBold, ctx.say(a.text), body, 14, kWhite);
    }
}

Canvas selectionBar() {
    const Region r = ls::kSelectionBar;
    Canvas c(r.w, r.h);
    c.fillRect(0, 0, r.w, r.h,
               linearGradient({0, 0}, {0, static_cast<float>(r.h)}, {{0, hex(0xd8384a)}, {0.5f, kRed}, {1, hex(0x780c16)}}));
    c.fillRect(0, 0, r.w, 1, withAlpha(kGold, 0.9f));
    c.fillRect(0, r.h - 1, r.w, 1, withAlpha(kGold, 0.9f));
    c.fillRect(1, 1, r.w - 2, 1, hex(0xffffff, 0.25f));
    return c;
}

Canvas makeLoadSave(const Context& ctx) {
    Canvas panel = paintPanel(ctx);
    Canvas withButtons = panel;
    drawButtons(withButtons, ctx);
    const art::Sheet& sheet = ls::kSheet;
    Canvas picture(sheet.width, sheet.height, kNavyDeep);
    picture.copy(panel, 0, 0, ls::kPanel.w, ls::kPanel.h, ls::kPanel.x, ls::kPanel.y);
    for (const auto& [cut, y] : {std::pair{ls::kLoad, ls::kLoadY}, std::pair{ls::kSave, ls::kSaveY},
                                 std::pair{ls::kMainMenu, ls::kMainMenuY}}) {
        const Box at = onPanel(y);
        picture.copy(withButtons, static_cast<int>(at.x), static_cast<int>(at.y), cut.w, cut.h, cut.x, cut.y);
    }
    const Canvas bar = selectionBar();
    picture.copy(bar, 0, 0, bar.width(), bar.height(), ls::kSelectionBar.x, ls::kSelectionBar.y);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.at(x, y).a = 1.0f;  // a JPEG: every pixel opaque
    return picture;
}

}  // namespace
}  // namespace artgen::loadsave

namespace artgen {

void addLoadSave(Catalog& catalog) {
    catalog.push_back({"gfx/LOADSAVE.jpg", loadsave::makeLoadSave, 95, Painted::PerLanguage});
}

}  // namespace artgen
