#include "shell/status_bar.h"

#include <algorithm>

#include "platform/format.h"
#include "shell/buttons.h"
#include "shell/device_texts.h"
#include "art/menu_sheet.h"
#include "shell/resources.h"
#include "shell/slots.h"
#include "shell/screen_frame.h"
#include "shell/screen_kit.h"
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

constexpr int16_t kNone = -1;
constexpr int kHeaderX = 500, kDateRight = 754, kHeaderGap = 10;  // the career header's line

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

// Short rows are padded with kNone, so callers pass the full row width and the padding draws
// nothing.
void drawLines(const Line* lines, int count) {
    for (int i = 0; i < count; ++i)
        if (lines[i].text != kNone) drawHelpLine(lines[i].text, lines[i].y);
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
    if (hovered >= kNavFirst && hovered <= kNavLast) {
        drawSlot(slot::kMenu, art::menu::navLabel(hovered), art::menu::kLabelSpot.x, art::menu::kLabelSpot.y);
        drawLines(kNavigationHelp[hovered - kNavFirst], 2);
        if (hovered == kNavCalendar && world::firstDueFight() >= 0) {
            drawHelpLine(45, 550);
            drawHelpLine(46, 565);
        }
    }
    const int16_t nation = career.manager.nation;
    const char* shortName =
        nation >= 1 && nation <= world::kNationCount ? world::refs.nations[nation].shortName : "";
    const int month = career.month >= 0 && career.month < 12 ? career.month : 0;
    const std::string date =
        platform::formatText("%s %d", {texts.monthAbbrev[month], static_cast<int>(career.year)});
    // The manager's line ends a gap before the date: a long name is shortened, his nation stays.
    const int room = kDateRight - std::max(0, f.textWidth(date)) - kHeaderGap - kHeaderX;
    f.textLeft(fitNameToWidth(platform::formatText("%s (%s)", {world::fieldText(career.managerName),
                                                               std::string_view(shortName)}),
                              room, -1),
               kHeaderX, 71, -1);
    f.textRight(date, kDateRight, 71);
    if (mouseIn(kManagerLineX1, kManagerLineY1, kManagerLineX2, kManagerLineY2) && screen != kGameMenu)
        drawHelpLine(53, 550);
}

// The manager panel's skill rows (training, insight, persuasion, dealing, E).
void drawManagerSkillHelp() {
    // Rows lie 18 pixels apart: row 0 spans y 227 to 242 and row 4 spans 299 to 314. Between two
    // rows no help is drawn.
    for (int i = 0; i < 5; ++i)
        if (mouseIn(224, 227 + 18 * i, 610, 242 + 18 * i)) drawLines(kManagerSkillHelp[i], 3);
}

}  // namespace

void drawHelpLine(int textNumber, int y) {
    if (textNumber < 0) return;
    font().textCentered(helpText(textNumber), 0, 800, y);
}

void drawStatusBar() {
    const int screen = state.screenState;
    // The game menu opened from the main menu (to load a career) has no career to show.
    const bool noCareer = screen == kGameMenu && state.menuOpenedFrom == kMainMenu;
    if (isCareerScreen(screen) && !noCareer) drawBar(screen);
    // The open manager panel explains its own rows instead of the screen.
    if (career.managerPanelOpen) {
        drawManagerSkillHelp();
        return;
    }
    drawHelp(screenEntry(screen).help);
}

}  // namespace shell
