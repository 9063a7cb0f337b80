// The calendar (state 11): the stable's fights due next month, each played in the ring or resolved at
// once, and the button that turns the month once none is left. The left half sums up the manager's
// career: the manager card, the recent form, the record and the titles.
#include "screens/calendar.h"

#include <string>

#include "art/menu_sheet.h"
#include "career/fight_night.h"
#include "platform/format.h"
#include "platform/graphic.h"
#include "screens/career_frame.h"
#include "shell/resources.h"
#include "shell/screen_kit.h"
#include "shell/slots.h"
#include "shell/state.h"
#include "shell/texts.h"
#include "world/records.h"

namespace screens {
namespace {

using platform::formatText;
using shell::Help;
using world::career;

using namespace ids::calendar;  // the button ids, in the screen's header for its tests

// One row per stable slot; the drawing, the buttons and the help ranges all count with it.
constexpr int kRows = world::kStableSize;

// Text numbers.
constexpr int kTextNoFight = 134;
constexpr int kTextManager = 135;
constexpr int kTextSkillNames = 35;  // 35..39
constexpr int kTextAllDone = 136;    // and 137
constexpr int kTextForm = 138;       // and 139
constexpr int kTextRecord = 140;
constexpr int kTextWon = 141;
constexpr int kTextLost = 142;
constexpr int kTextTitles = 143;     // 144 won, 145 lost
constexpr int kTextEarnings = 146;
constexpr int kTextSixty = 147;      // 148 the year
constexpr int kTextRounds = 571;
constexpr int kTextEndingHeads = 572;  // 572..575: KO, TKO, unanimous, split
constexpr int kTextFormWin = 652, kTextFormLoss = 653, kTextFormDraw = 654;  // "W", "L", "D"

// A row's offset from the first one. It equals the panel height, so rows touch: row 2 is 128 lower
// and its panel runs from 235 to 299.
int rowY(int k) { return 64 * k; }


// Shared by setUp and draw, so the button is clicked exactly where it is drawn.
const shell::ButtonDef kAdvanceButton{kAdvance, art::menu::kAdvance, 339, 462, shell::slot::kMenu};

// These positions are repeated in drawRows; move them in both places, or the pictures and the
// click areas part.
void defineRowButtons(int k) {
    const int16_t y = static_cast<int16_t>(124 + rowY(k));
    shell::defineButton({static_cast<int16_t>(kPlayFirst + k), art::menu::kPlay, 434, y, shell::slot::kMenu});
    shell::defineButton({static_cast<int16_t>(kInstantFirst + k), art::menu::kInstant, 724, y, shell::slot::kMenu});
}

// The frame comes first: it loads the menu sheet the buttons below take their pictures from, and
// defines the navigation bar ahead of the screen's own buttons.
void setUp() {
    careerFrameSetUp();
    shell::loadPicture(shell::slot::kSkillPoint, "gfx\\SKILLPOINT.tga");
    shell::defineButton(kAdvanceButton);
    // Has to run before the loop, which reads the list it brings up to date. A row without a fight
    // holds -1 and gets no buttons.
    career::listDueFights();
    for (int k = 0; k < kRows; ++k)
        if (career.calendarFights[static_cast<size_t>(k)] != -1) defineRowButtons(k);
}

// ---- input ----

void loadCalendarPicture() { shell::loadPicture(shell::slot::kCalendar, "gfx\\CALENDAR.jpg"); }

// When pressAdvance returns false the screen stays as it is. The picture loader is handed over as
// a callback, so it is not run from here.
void advance() {
    if (!career::pressAdvance(loadCalendarPicture)) return;
    // The new month's due fights are listed at once: a stale list would let the next click turn the
    // month past them.
    shell::setUpScreen();
}

// A row outside the list gives the same -1 as an empty one, so callers have a single case to
// handle.
int rowFight(int k) { return k >= 0 && k < kRows ? career.calendarFights[static_cast<size_t>(k)] : -1; }

// The row's fight is handed on even when it is -1; the screen changes only if playDueFight accepts
// it.
void play(int k) {
    if (!career::playDueFight(rowFight(k))) return;
    shell::goToScreen(shell::kPreFight);
}

// The same guard as play, but an accepted fight leads straight to the result screen.
void instant(int k) {
    if (!career::resolveDueFight(rowFight(k))) return;
    shell::goToScreen(shell::kFightResult);
}

// The click table calls its functions without arguments, so the row number is fixed as a template
// argument, one function per row.
template <int K>
void playRow() {
    play(K);
}
template <int K>
void instantRow() {
    instant(K);
}

// Written out for six rows. If kRows grew, the new rows would be drawn but their buttons would
// have no action here, and the id ranges 7..12 and 13..18 would need room too.
constexpr shell::Click kClicks[] = {
    {kAdvance, advance},
    {kPlayFirst + 0, playRow<0>},       {kPlayFirst + 1, playRow<1>},       {kPlayFirst + 2, playRow<2>},
    {kPlayFirst + 3, playRow<3>},       {kPlayFirst + 4, playRow<4>},       {kPlayFirst + 5, playRow<5>},
    {kInstantFirst + 0, instantRow<0>}, {kInstantFirst + 1, instantRow<1>}, {kInstantFirst + 2, instantRow<2>},
    {kInstantFirst + 3, instantRow<3>}, {kInstantFirst + 4, instantRow<4>}, {kInstantFirst + 5, instantRow<5>},
};

void input() { shell::dispatchClick(kClicks); }

// ---- drawing ----

const platform::BitmapFont& font() { return shell::font(); }

// An invalid boxer gives an empty text, which keeps the array from being indexed out of range.
std::string_view categoryName(int boxer) {
    if (!world::validBoxer(boxer)) return {};
    return shell::categoryName(career.boxers[static_cast<size_t>(boxer)].category);
}

// "F. Surname - F. Surname"; a boxer known by his first name alone shows it whole.
std::string pairing(const world::Fight& f) {
    // Nation 9 is what marks a boxer shown by his first name. The number is checked first because
    // it indexes the boxers.
    const bool aAlone = world::validBoxer(f.boxerA) && career.boxers[static_cast<size_t>(f.boxerA)].nation == 9;
    const bool bAlone = world::validBoxer(f.boxerB) && career.boxers[static_cast<size_t>(f.boxerB)].nation == 9;
    const char *firstA = world::firstNameOf(f.boxerA), *surA = world::surnameOf(f.boxerA);
    const char *firstB = world::firstNameOf(f.boxerB), *surB = world::surnameOf(f.boxerB);
    if (aAlone) return formatText(" %s - %.1s. %s", {firstA, firstB, surB});
    if (bAlone) return formatText("%.1s. %s - %s", {firstA, surA, firstB});
    return formatText("%.1s. %s - %.1s. %s", {firstA, surA, firstB, surB});
}

// Each row gets its panel, then either the no-fight text or the two buttons and three lines:
// category above, the pairing in the middle, rounds below.
void drawRows() {
    for (int k = 0; k < kRows; ++k) {
        const int y = rowY(k);
        platform::fillRect(433, static_cast<float>(107 + y), 757, static_cast<float>(171 + y), 1, 1, 1, 0.2f);
        const int f = rowFight(k);
        // Besides the -1 of an empty row, this stops a number past the end of the fights.
        if (f < 0 || f >= world::kFightCount) {
            font().textCentered(shell::text(kTextNoFight), 433, 757, 133 + y);
            continue;
        }
        const world::Fight& fight = career.fights[static_cast<size_t>(f)];
        shell::drawSlot(shell::slot::kMenu, art::menu::kPlay, 434, static_cast<float>(124 + y));
        shell::drawSlot(shell::slot::kMenu, art::menu::kInstant, 724, static_cast<float>(124 + y));
        font().textCentered(pairing(fight), 433, 757, 133 + y);
        font().textCentered(categoryName(fight.boxerA), 433, 757, 114 + y);
        font().textCentered(formatText(shell::text(kTextRounds), {fight.rounds}), 433, 757, 150 + y);
    }
}

void drawManagerCard() {
    const int16_t nation = career.manager.nation;
    // Nations are numbered from 1 to kNationCount inclusive; anything else leaves the short name
    // empty.
    const char* shortName = nation >= 1 && nation <= world::kNationCount ? world::refs.nations[nation].shortName : "";
    // A long name is shortened to the card; the nation stays.
    font().textCentered(shell::fitNameToWidth(formatText(shell::text(kTextManager),
                                                         {world::fieldText(career.managerName), shortName}),
                                              425 - 47 - 8),
                        47, 425, 109);
    const world::Manager& m = career.manager;
    // The order has to match the names in texts 35..39 and the heights in rows, since one index
    // serves all three.
    const int16_t skills[5] = {m.skillTraining, m.skillInsight, m.skillPersuasion, m.skillDealing, m.skillE};
    const int rows[5] = {129, 147, 166, 184, 202};
    for (int i = 0; i < 5; ++i) {
        font().textLeft(shell::text(kTextSkillNames + i), 55, rows[i] + 2);
        // At most 20 points are drawn, the last at 160 + 12 * 19 = 388, which stays on the card.
        for (int s = 0; s < skills[i] && s < 20; ++s) shell::drawSlotFrame(shell::slot::kSkillPoint, static_cast<float>(160 + 12 * s), static_cast<float>(rows[i]), 2);
    }
    font().textCentered(shell::text(kTextAllDone), 40, 330, 465);
    font().textCentered(shell::text(kTextAllDone + 1), 40, 330, 480);
}

// The last ten results, oldest first, as boxes: W green, L red, D blue.
void drawForm() {
    font().textCentered(shell::text(kTextForm), 36, 430, 234);
    font().textCentered(shell::text(kTextForm + 1), 36, 430, 255);
    int k = 0;
    for (int16_t r : career.recentResults) {
        // Other values are passed over before k is raised, so they leave no gap between the boxes.
        if (r < 1 || r > 3) continue;
        ++k;
        // Boxes are 30 wide with 5 between them: the first spans 65 to 95, a tenth 380 to 410.
        const float x1 = static_cast<float>(30 + 35 * k), x2 = static_cast<float>(60 + 35 * k);
        const char* letter = shell::text(r == 1 ? kTextFormWin : r == 2 ? kTextFormLoss : kTextFormDraw);
        if (r == 1) {
            platform::fillRect(x1, 273, x2, 295, 0.0f, 0.45f, 0.1f, 1);
            platform::fillRect(x1 + 2, 275, x2 - 2, 283, 0.35f, 0.85f, 0.35f, 1);
        } else if (r == 2) {
            platform::fillRect(x1, 273, x2, 295, 0.8f, 0.1f, 0.1f, 1);
        } else {
            platform::fillRect(x1, 273, x2, 295, 0.15f, 0.3f, 0.9f, 1);
        }
        font().textCentered(letter, static_cast<int>(x1), static_cast<int>(x2), 279);
    }
}

// Wins and losses by how they ended: knock-out, stoppage, unanimous and split decision.
struct Endings {
    // Indexed by ending, in the same order as the heading texts from kTextEndingHeads and the
    // columns of drawRecord.
    int won[4] = {};
    int lost[4] = {};
};

// Counts from boxerA's side: his win goes to won, a win of boxerB to lost. Fights without a valid
// boxerA, without a result or drawn are left out.
Endings countEndings() {
    Endings e;
    for (const world::Fight& f : career.fights) {
        if (!world::validBoxer(f.boxerA) || f.winner < 0 || f.winner == world::kDrawWinner) continue;
        // The first ending that applies wins: koRound 0 with tkoRound 5 gives 1, and the unanimous
        // flag matters only when both rounds are 0.
        const int how = f.koRound > 0 ? 0 : f.tkoRound > 0 ? 1 : f.unanimous ? 2 : 3;
        if (f.winner == f.boxerA) ++e.won[how];
        else if (f.winner == f.boxerB) ++e.lost[how];
    }
    return e;
}

void drawRecord() {
    font().textCentered(shell::text(kTextRecord), 36, 430, 303);
    // Five edges bound four columns: ending 1 is centred between 230 and 290.
    const int columns[5] = {170, 230, 290, 360, 425};
    for (int i = 0; i < 4; ++i) font().textCentered(shell::text(kTextEndingHeads + i), columns[i], columns[i + 1], 327);
    const Endings e = countEndings();
    // The totals are the manager's own counters, while the four columns beside them are counted
    // from the fight list at each drawing.
    font().textLeft(formatText(shell::text(kTextWon), {static_cast<int>(career.manager.careerWins)}), 55, 350);
    font().textLeft(formatText(shell::text(kTextLost), {static_cast<int>(career.manager.careerLosses)}), 55, 370);
    for (int i = 0; i < 4; ++i) {
        font().numberCentered(e.won[i], columns[i], columns[i + 1], 350);
        font().numberCentered(e.lost[i], columns[i], columns[i + 1], 370);
    }
    font().textLeft(shell::text(kTextTitles), 55, 400);
    font().textLeft(shell::text(kTextTitles + 1), 200, 400);
    font().numberCentered(career.manager.titlesWon, 260, 290, 400);
    font().textLeft(shell::text(kTextTitles + 2), 300, 400);
    font().numberCentered(career.manager.titlesLost, 360, 390, 400);
    font().textLeft(shell::text(kTextEarnings), 55, 420);
    font().textRight(formatText("%d $", {static_cast<int>(career.careerEarnings)}), 400, 420);
    font().textLeft(shell::text(kTextSixty), 55, 440);
    // The year in which the manager turns 60: at age 40 in 2000 it shows 2020.
    font().textRight(formatText(shell::text(kTextSixty + 1), {career.year - career.manager.age + 60}), 400, 440);
}

// The background goes first because it would cover the rest; the status bar and the hovered
// button's highlight go last, on top of the rows.
void draw() {
    drawCareerBackground();
    shell::drawSlot(shell::slot::kMenu, art::menu::kAdvance, kAdvanceButton.x, kAdvanceButton.y);
    drawRows();
    drawManagerCard();
    drawForm();
    drawRecord();
    finishCareerDraw();
}

constexpr Help kHelp[] = {
    Help::over({45, 245, 416, 385}, {{276, 540}, {277, 560}}),
    Help::hovered(kPlayFirst, kPlayFirst + kRows - 1, {{278, 550}}),
    Help::hovered(kInstantFirst, kInstantFirst + kRows - 1, {{279, 550}}),
    Help::hovered(kAdvance, kAdvance, {{280, 540}, {281, 560}}),
};

}  // namespace

const shell::ScreenEntry kCalendarScreen{setUp, draw, input, kHelp, nullptr, shell::Frame::Career};

}  // namespace screens
