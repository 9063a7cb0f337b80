#include "shell/status_bar.h"

#include "platform/format.h"
#include "shell/buttons.h"
#include "shell/resources.h"
#include "shell/screen_frame.h"
#include "shell/state.h"
#include "shell/texts.h"
#include "world/calendar.h"
#include "world/records.h"

namespace shell {
namespace {

using world::career;

struct Line {
    int16_t text;
    int16_t y;
};

// What makes a screen-help entry apply, beyond its screen.
enum class When : uint8_t { Hovered, Over };
enum class Extra : uint8_t {
    None,
    ProfileTab4,       // the boxers screen's contract page
    SkillPanel,        // the boxers screen's skill page, or the market (screen 7)
    Button11Visible,   // the rankings screen while its OK button is up
    Button11Hidden,
    ContractFee,       // works out the release fee and shows it
    ShowFee,           // shows the fee the rankings screen worked out
    StyleOrder,        // the last line's text moves with the fight's orders
    GuardOrder,
    CornerOrder,
};

struct ScreenHelp {
    int8_t screen;
    When when;
    int16_t a, b, c, d;  // hovered ids a..b, or the rectangle (a, b)-(c, d)
    Extra extra;
    Line lines[3];
};

constexpr int16_t kNone = 0;

// Screen help, drawn in table order: every entry whose condition holds draws its lines.
constexpr ScreenHelp kScreenHelp[] = {
    {3, When::Hovered, 7, 7, 0, 0, Extra::None, {{149, 550}}},
    {3, When::Hovered, 8, 8, 0, 0, Extra::None, {{150, 550}}},
    {3, When::Hovered, 9, 9, 0, 0, Extra::None, {{151, 540}, {152, 560}}},
    {3, When::Hovered, 10, 10, 0, 0, Extra::None, {{153, 540}, {154, 560}}},
    {3, When::Hovered, 11, 11, 0, 0, Extra::None, {{155, 550}}},
    {3, When::Hovered, 12, 12, 0, 0, Extra::None, {{156, 540}, {157, 560}}},
    {3, When::Hovered, 13, 17, 0, 0, Extra::None, {{158, 535}, {159, 550}, {160, 565}}},
    {3, When::Hovered, 19, 19, 0, 0, Extra::ProfileTab4, {{161, 540}, {162, 560}}},
    {3, When::Hovered, 20, 20, 0, 0, Extra::ContractFee, {{163, 540}}},
    {3, When::Hovered, 21, 21, 0, 0, Extra::ProfileTab4, {{164, 540}, {165, 560}}},
    {3, When::Over, 51, 399, 228, 414, Extra::SkillPanel, {{166, 540}, {167, 560}}},
    {3, When::Over, 230, 399, 408, 414, Extra::SkillPanel, {{168, 540}, {169, 560}}},
    {3, When::Over, 51, 420, 228, 439, Extra::SkillPanel, {{170, 540}, {171, 560}}},
    {3, When::Over, 230, 420, 408, 439, Extra::SkillPanel, {{172, 540}, {173, 560}}},
    {3, When::Over, 51, 445, 228, 460, Extra::SkillPanel, {{174, 540}, {175, 560}}},
    {3, When::Over, 230, 445, 408, 460, Extra::SkillPanel, {{176, 540}, {177, 560}}},
    {3, When::Over, 51, 465, 228, 482, Extra::SkillPanel, {{178, 540}, {179, 560}}},
    {7, When::Hovered, 22, 22, 0, 0, Extra::None, {{180, 550}}},
    {7, When::Hovered, 21, 21, 0, 0, Extra::None, {{181, 550}}},
    {7, When::Over, 430, 100, 750, 460, Extra::None, {{182, 535}, {183, 550}, {184, 565}}},
    {7, When::Over, 41, 105, 413, 116, Extra::None, {{185, 535}, {186, 550}, {187, 565}}},
    {7, When::Over, 41, 342, 211, 364, Extra::None, {{188, 540}, {189, 560}}},
    {7, When::Over, 238, 342, 416, 364, Extra::None, {{190, 540}, {191, 560}}},
    {7, When::Over, 45, 132, 415, 255, Extra::None, {{192, 535}, {193, 550}, {194, 565}}},
    {7, When::Hovered, 27, 27, 0, 0, Extra::None, {{195, 535}, {196, 550}, {197, 565}}},
    {5, When::Hovered, 7, 7, 0, 0, Extra::None, {{198, 550}}},
    {5, When::Hovered, 8, 8, 0, 0, Extra::None, {{199, 550}}},
    {5, When::Hovered, 9, 9, 0, 0, Extra::None, {{200, 550}}},
    {5, When::Over, 45, 109, 243, 490, Extra::None, {{201, 535}, {202, 550}, {203, 565}}},
    {6, When::Hovered, 13, 13, 0, 0, Extra::None, {{204, 540}, {205, 560}}},
    {6, When::Hovered, 14, 14, 0, 0, Extra::None, {{206, 550}}},
    {6, When::Hovered, 15, 15, 0, 0, Extra::None, {{207, 550}}},
    {6, When::Hovered, 16, 16, 0, 0, Extra::ShowFee, {{208, 540}}},
    {6, When::Over, 71, 109, 390, 131, Extra::None, {{210, 535}, {211, 550}, {212, 565}}},
    {6, When::Over, 98, 179, 365, 202, Extra::None, {{213, 535}, {214, 550}, {215, 565}}},
    {6, When::Over, 45, 215, 416, 269, Extra::None, {{216, 540}, {217, 560}}},
    {6, When::Over, 45, 315, 416, 367, Extra::None, {{218, 540}, {219, 560}}},
    {6, When::Over, 98, 407, 365, 435, Extra::Button11Visible, {{220, 540}, {221, 560}}},
    {6, When::Over, 65, 407, 218, 435, Extra::Button11Hidden, {{222, 550}}},
    {6, When::Over, 245, 407, 400, 435, Extra::Button11Hidden, {{223, 540}, {224, 560}}},
    {6, When::Over, 430, 100, 750, 460, Extra::None, {{225, 535}, {226, 550}, {227, 565}}},
    {8, When::Over, 322, 192, 487, 252, Extra::None, {{228, 565}}},
    {8, When::Over, 600, 27, 755, 127, Extra::None, {{229, 555}, {230, 570}}},
    {8, When::Over, 43, 19, 193, 132, Extra::None, {{231, 555}, {232, 570}}},
    {8, When::Over, 43, 144, 193, 270, Extra::None, {{233, 555}, {234, 570}}},
    {8, When::Over, 43, 279, 193, 398, Extra::None, {{235, 555}, {236, 570}}},
    {8, When::Over, 43, 403, 193, 528, Extra::None, {{237, 555}, {238, 570}}},
    {8, When::Hovered, 1, 1, 0, 0, Extra::StyleOrder, {{239, 555}, {240, 570}}},
    {8, When::Hovered, 2, 2, 0, 0, Extra::GuardOrder, {{243, 555}, {244, 570}}},
    {8, When::Hovered, 3, 3, 0, 0, Extra::CornerOrder, {{247, 555}, {248, 570}}},
    {8, When::Hovered, 4, 4, 0, 0, Extra::None, {{251, 565}}},
    {8, When::Hovered, 5, 5, 0, 0, Extra::None, {{555, 565}}},
    {11, When::Over, 45, 245, 416, 385, Extra::None, {{276, 540}, {277, 560}}},
    {11, When::Hovered, 7, 12, 0, 0, Extra::None, {{278, 550}}},
    {11, When::Hovered, 13, 18, 0, 0, Extra::None, {{279, 550}}},
    {11, When::Hovered, 19, 19, 0, 0, Extra::None, {{280, 540}, {281, 560}}},
};

// Navigation help for hovered buttons 1..6.
constexpr Line kNavigationHelp[6][2] = {
    {{44, 535}, {kNone, 0}}, {{47, 540}, {48, 560}}, {{49, 550}, {kNone, 0}},
    {{50, 550}, {kNone, 0}}, {{51, 550}, {kNone, 0}}, {{52, 550}, {kNone, 0}},
};

// The manager-skill rows' help (training, insight, persuasion, dealing, E).
constexpr Line kManagerSkillHelp[5][3] = {
    {{54, 535}, {55, 550}, {56, 565}}, {{57, 535}, {58, 550}, {59, 565}},
    {{60, 535}, {61, 550}, {62, 565}}, {{63, 535}, {64, 550}, {kNone, 0}},
    {{65, 535}, {66, 550}, {kNone, 0}},
};

bool isStatusBarScreen(int s) { return s == 3 || s == 5 || s == 6 || s == 7 || s == 11 || s == 12; }

int orderOf(int which) { return helpInputs.fightOrder ? helpInputs.fightOrder(which) : 0; }

void drawLines(const Line* lines, int count) {
    for (int i = 0; i < count; ++i)
        if (lines[i].text != kNone) drawHelpLine(lines[i].text, lines[i].y);
}

void drawFee(int y) {
    font().textCentered(platform::formatText(text(209), {static_cast<int>(helpInputs.pendingFee)}), 0,
                        800, y);
}

bool applies(const ScreenHelp& h, int screen) {
    if (h.extra == Extra::SkillPanel) {
        if (!((screen == 3 && career.profileTab == 1) || screen == 7)) return false;
    } else if (h.screen != screen) {
        return false;
    }
    if (h.extra == Extra::ProfileTab4 || h.extra == Extra::ContractFee)
        if (career.profileTab != 4) return false;
    const ButtonRecord& ok = buttons.records[11];
    if (h.extra == Extra::Button11Visible && ok.visible <= 0) return false;
    if (h.extra == Extra::Button11Hidden && ok.visible != -1) return false;
    if (h.when == When::Hovered) return buttons.hoveredButton >= h.a && buttons.hoveredButton <= h.b;
    return mouseIn(h.a, h.b, h.c, h.d);
}

void drawScreenHelp(int screen) {
    for (const ScreenHelp& h : kScreenHelp) {
        if (!applies(h, screen)) continue;
        for (int i = 0; i < 3; ++i) {
            Line line = h.lines[i];
            if (line.text == kNone) continue;
            const bool last = i == 2 || h.lines[i + 1].text == kNone;
            if (last && h.extra == Extra::StyleOrder) line.text = static_cast<int16_t>(240 + orderOf(0));
            if (last && h.extra == Extra::GuardOrder) line.text = static_cast<int16_t>(244 + orderOf(1));
            if (last && h.extra == Extra::CornerOrder) line.text = static_cast<int16_t>(248 + orderOf(2));
            drawHelpLine(line.text, line.y);
        }
        if (h.extra == Extra::ContractFee) {
            const int16_t selected = career.selectedBoxer;
            if (selected >= 0 && selected < world::kBoxerCount) {
                const world::Boxer& b = career.boxers[selected];
                helpInputs.pendingFee = static_cast<int16_t>(b.contractMonths * (18 - b.category) / 2);
            }
            drawFee(560);
        }
        if (h.extra == Extra::ShowFee) drawFee(560);
    }
}

// The fight screen's help sits on the right, centred in 500..800.
void drawFightHelp() {
    auto line = [](int n, int y) { font().textCentered(text(n), 500, 800, y); };
    const int hovered = buttons.hoveredButton;
    if (hovered >= 1 && hovered <= 3) {
        line(252, 510);
        line(252 + hovered, 530);
    }
    if (mouseIn(500, 129, 800, 159)) {
        line(256, 510);
        line(257, 530);
    }
    if (mouseIn(500, 5, 800, 125))
        for (int k = 0; k < 6; ++k) line(258 + k, 480 + 20 * k);
    if (mouseIn(500, 160, 550, 415) || mouseIn(650, 160, 700, 415))
        for (int k = 0; k < 5; ++k) line(264 + k, 490 + 20 * k);
    if (mouseIn(551, 160, 600, 415) || mouseIn(701, 160, 750, 415))
        for (int k = 0; k < 4; ++k) line(269 + k, 500 + 20 * k);
    if (mouseIn(601, 160, 649, 415) || mouseIn(751, 160, 800, 415))
        for (int k = 0; k < 3; ++k) line(273 + k, 510 + 20 * k);
}

void drawBar(int screen) {
    const platform::BitmapFont& f = font();
    f.textRight(platform::formatText(text(41), {static_cast<int>(career.money)}), 765, 512);
    f.textLeft(platform::formatText(text(42), {static_cast<int>(career.manager.age)}), 38, 512);
    f.textLeft(platform::formatText(text(43), {static_cast<int>(career.manager.careerWins),
                                               static_cast<int>(career.manager.careerDraws),
                                               static_cast<int>(career.manager.careerLosses)}),
               165, 512);
    const int hovered = buttons.hoveredButton;
    if (hovered >= 1 && hovered <= 6) {
        drawSlotOpaque(6, 800, 33 * (hovered - 1), 999, 33 * hovered, 522, 25);
        drawLines(kNavigationHelp[hovered - 1], 2);
        if (hovered == 1 && world::firstDueFight() >= 0) {
            drawHelpLine(45, 550);
            drawHelpLine(46, 565);
        }
    }
    const int16_t nation = career.manager.nation;
    const char* shortName =
        nation >= 1 && nation <= world::kNationCount ? world::refs.nations[nation].shortName : "";
    f.textLeft(platform::formatText("%s (%s)", {world::fieldText(career.managerName),
                                                std::string_view(shortName)}),
               500, 71, -1);
    const int month = career.month >= 0 && career.month < 12 ? career.month : 0;
    f.textRight(platform::formatText("%s %d", {texts.monthAbbrev[month], static_cast<int>(career.year)}),
                754, 71);
    if (mouseIn(kManagerLineX1, kManagerLineY1, kManagerLineX2, kManagerLineY2) && screen != kGameMenu)
        drawHelpLine(53, 550);
}

void drawManagerSkillHelp(int screen) {
    const bool panel = career.managerPanelOpen != 0;
    if (!panel && !(screen == kCreateManager && !helpInputs.nationListOpen)) return;
    for (int i = 0; i < 5; ++i) {
        const bool over = panel ? mouseIn(224, 227 + 18 * i, 610, 242 + 18 * i)
                                : mouseIn(380, 272 + 30 * i, 730, 301 + 30 * i);
        if (over) drawLines(kManagerSkillHelp[i], 3);
    }
}

void drawSkillNames() {
    const platform::BitmapFont& f = font();
    f.textLeft(text(67), 55, 403);
    f.textLeft(text(68), 55, 426);
    f.textLeft(text(69), 55, 449);
    f.textLeft(text(70), 240, 403);
    f.textLeft(text(71), 240, 426);
    f.textLeft(text(72), 240, 449);
    f.textLeft(text(73), 55, 472);
}

}  // namespace

void drawHelpLine(int textNumber, int y) {
    if (textNumber < 0) return;
    font().textCentered(text(textNumber), 0, 800, y);
}

void drawStatusBar() {
    const int screen = state.screenState;
    if (isStatusBarScreen(screen)) drawBar(screen);
    drawManagerSkillHelp(screen);
    if ((screen == kBoxers && career.profileTab == 1) || screen == kMarket) drawSkillNames();
    if (career.managerPanelOpen) return;
    if (screen == kFight) {
        drawFightHelp();
        return;
    }
    drawScreenHelp(screen);
}

}  // namespace shell
