// The rankings screen: the ranking of one weight category, 20 places to a page, and on the left the
// arrangement of a fight: one of the stable's boxers, an opponent from the list, the month.
#include "screens/rankings.h"

#include "art/menu_sheet.h"
#include "art/panels_sheet.h"
#include "art/ranks_sheet.h"
#include "career/arranging.h"
#include "career/message_box.h"
#include "career/purse.h"
#include "platform/format.h"
#include "platform/graphic.h"
#include "platform/timer.h"
#include "screens/career_frame.h"
#include "screens/tutorial.h"
#include "shell/resources.h"
#include "shell/screen_kit.h"
#include "shell/state.h"
#include "shell/texts.h"
#include "world/records.h"

namespace screens {
namespace {

using shell::Help;
using world::career;
namespace menu = art::menu;
namespace ranks = art::ranks;
namespace slot = shell::slot;
namespace arranging = career::arranging;

constexpr int kTextOpponent = 658, kTextOpponentFirstName = 659;  // the chosen opponent in one line

using namespace ids::rankings;  // the button ids, in the screen's header for its tests

// The list: 20 rows of 17 pixels from y 124, x 433..756 (the mouse counts to 755).
constexpr int kListX1 = 433, kListX2 = 756, kListMouseX2 = 755, kListY1 = 124, kListY2 = 459, kRowHeight = 17;
constexpr uint32_t kBlinkCycle = 2000;  // ms: the selected boxer's name brightens, then fades

struct {
    int16_t page = 0;  // first position shown: 0, 20, 40, 60 or 80
    arranging::Date date;  // for the next fight to be arranged
    uint32_t blinkClock = 0;
} data;

int selectedSlot() { return career.selectedSlot >= 0 && career.selectedSlot < world::kStableSize ? career.selectedSlot : 0; }

// The two tests read the flag that drawBookedFight sets, so they follow the state of the last
// draw. They choose between the help for the date and the help for the booked panel, which lie
// over the same area.
bool dateArrowsShown() { return shell::buttons.records[kDateEarlier].visible > 0; }
bool dateArrowsHidden() { return shell::buttons.records[kDateEarlier].visible == -1; }

// The cancellation penalty of the booked fight, as the screen worked it out.
void showCancelFee() {
    // The fee is half the purse, stored by drawBookedFight whenever it finds the booking's record.
    shell::font().textCentered(platform::formatText(shell::text(209), {static_cast<int>(world::process.pendingFee)}),
                               0, 800, 560);
}

constexpr Help kHelp[] = {
    Help::hovered(kOk, kOk, {{204, 540}, {205, 560}}),
    Help::hovered(kPreviousPage, kPreviousPage, {{206, 550}}),
    Help::hovered(kNextPage, kNextPage, {{207, 550}}),
    Help::hovered(kCancelFight, kCancelFight, {{208, 540}}, nullptr, showCancelFee),
    Help::over({71, 109, 390, 131}, {{210, 535}, {211, 550}, {212, 565}}),
    Help::over({98, 179, 365, 202}, {{213, 535}, {214, 550}, {215, 565}}),
    Help::over({45, 215, 416, 269}, {{216, 540}, {217, 560}}),
    Help::over({45, 315, 416, 367}, {{218, 540}, {219, 560}}),
    Help::over({98, 407, 365, 435}, {{220, 540}, {221, 560}}, dateArrowsShown),
    Help::over({65, 407, 218, 435}, {{222, 550}}, dateArrowsHidden),
    Help::over({245, 407, 400, 435}, {{223, 540}, {224, 560}}, dateArrowsHidden),
    Help::over({430, 100, 750, 460}, {{225, 535}, {226, 550}, {227, 565}}),
};

// The left arrows step the category on and the boxer and the date back; the right ones the other way.
constexpr shell::ButtonDef kButtons[] = {
    {kNextCategory, ranks::kArrowLeftLit, ranks::kCategoryLeftSpot.x, ranks::kCategoryLeftSpot.y, slot::kRanks},
    {kPreviousCategory, ranks::kArrowRightLit, ranks::kCategoryRightSpot.x, ranks::kCategoryRightSpot.y, slot::kRanks},
    {kPreviousBoxer, ranks::kArrowLeftLit, ranks::kBoxerLeftSpot.x, ranks::kBoxerLeftSpot.y, slot::kRanks},
    {kNextBoxer, ranks::kArrowRightLit, ranks::kBoxerRightSpot.x, ranks::kBoxerRightSpot.y, slot::kRanks},
    {kDateEarlier, ranks::kArrowLeftLit, ranks::kDateLeftSpot.x, ranks::kDateLeftSpot.y, slot::kRanks},
    {kDateLater, ranks::kArrowRightLit, ranks::kDateRightSpot.x, ranks::kDateRightSpot.y, slot::kRanks},
    {kOk, menu::kOk, 190, 460, slot::kMenu},
    {kPreviousPage, menu::kPageLeft, 470, 469, slot::kMenu},
    {kNextPage, menu::kPageRight, 700, 469, slot::kMenu},
    {kCancelFight, menu::kCancel, 190, 460, slot::kMenu, -1},
};

// Months count from 0, so 0 is the first abbreviation and 11 the last. Any other month leaves the
// name empty and only the year shows.
std::string monthAndYear(int month, int year) {
    const char* name = month >= 0 && month < 12 ? shell::texts.monthAbbrev[month] : "";
    return platform::formatText("%s %d", {name, year});
}

// Shows the selected boxer's category at his rank.
void followSelectedBoxer() {
    const int b = career.manager.stable[selectedSlot()];
    if (world::validBoxer(b)) career.rankingsCategory = career.boxers[b].category;
    if (career.rankingsCategory < 1 || career.rankingsCategory > world::kCategoryCount) career.rankingsCategory = 1;
    arranging::rebuildRankingsList();
    if (world::validBoxer(b)) data.page = arranging::pageForRank(career.boxers[b].rank, data.page);
}

void setUp() {
    careerFrameSetUp();
    arranging::openRankings();
    shell::loadPicture(slot::kSkillPoint, "gfx\\SKILLPOINT.tga");
    shell::loadPicture(slot::kRanks, "gfx\\RANKS.jpg");
    shell::loadPicture(slot::kPanelLeft, "gfx\\PANLEFT01.jpg");
    shell::loadPicture(slot::kPanelRight2, "gfx\\PANRIGHT02.jpg");
    shell::defineButtons(kButtons);
    data.date = arranging::firstDate();
    // The page stays where it was when the first boxer is unranked (no page shows his rank).
    followSelectedBoxer();
}

// ---- Drawing -------------------------------------------------------------------------------------

const platform::BitmapFont& font() { return shell::font(); }
void centred(std::string_view text, int x1, int x2, int y) { font().textCentered(text, x1, x2, y); }

// 0.4 .. 1: up over the first second of the cycle, down over the second.
float blinkFactor() {
    // At 250 ms the ramp gives 0.25, raised to 0.4; at 700 ms it gives 0.7, at 1500 ms 0.5. Past
    // 2000 ms it would turn negative, and the lower limit holds it at 0.4 until draw restarts the
    // clock.
    const uint32_t t = platform::millis() - data.blinkClock;
    float f = t <= 1000 ? static_cast<float>(t) / 1000.0f : 1.0f - static_cast<float>(t - 1000) / 1000.0f;
    if (f < 0.4f) f = 0.4f;
    return f;
}

void drawList() {
    const float f = blinkFactor();
    for (int e = 0; e < arranging::kPageRows; ++e) {
        const int p = data.page + e;
        if (p >= world::kRankedLimit) break;
        const int b = career.rankingsList[p];
        if (!world::validBoxer(b)) continue;
        const world::Boxer& boxer = career.boxers[b];
        const float y1 = static_cast<float>(kListY1 + kRowHeight * e), y2 = y1 + 16;
        if (boxer.owner == world::kPlayerStable) {
            if (b == career.selectedBoxer)
                platform::fillRect(kListX1, y1, kListX2, y2, f, 0, 0, 1);
            else
                platform::fillRect(kListX1, y1, kListX2, y2, 0.3f, 0.3f, 0.3f, 1);
        }
        if (shell::mouseIn(kListX1, static_cast<int>(y1), kListMouseX2, static_cast<int>(y2)))
            platform::fillRect(kListX1, y1, kListX2, y2, 0, 0, 0, 1);
        if (b == career.challengeTarget) platform::fillRect(kListX1, y1, kListX2, y2, 0, f, 0, 1);
        const int y = 126 + kRowHeight * e;
        font().numberCentered(boxer.rank, 435, 470, y);
        font().textLeft(world::surnameAndInitial(b), 485, y);
        font().numberCentered(boxer.wins, 630, 638, y);
        font().numberCentered(boxer.draws, 665, 675, y);
        font().numberCentered(boxer.losses, 700, 717, y);
        font().numberCentered(boxer.koWins, 732, 747, y);
    }
    centred(platform::formatText(shell::text(576), {data.page / 19 + 1, 5}), 490, 700, 474);  // "Showing page %d/%d"
}

// The six skill labels and values of a boxer at three rows from y; hidden values show "?".
void drawSkills(const world::Boxer& b, int y, const std::array<bool, 6>& shown) {
    constexpr int kLabels[6] = {67, 68, 69, 70, 71, 72};
    using world::kPower, world::kStamina, world::kToughness, world::kFootwork, world::kDefence, world::kSpeed;
    constexpr int kSkills[6] = {kPower, kStamina, kToughness, kFootwork, kDefence, kSpeed};
    for (int i = 0; i < 6; ++i) {
        const bool left = i < 3;
        const int row = y + 14 * (i % 3);
        font().textLeft(shell::text(kLabels[i]), left ? 80 : 250, row);
        const std::string value =
            shown[i] ? platform::formatText("%d", {static_cast<int>(b.skill[kSkills[i]])}) : std::string("?");
        centred(value, left ? 180 : 365, left ? 219 : 395, row);
    }
}

void drawOwnBoxer() {
    if (!world::validBoxer(career.selectedBoxer)) return;
    const world::Boxer& b = career.boxers[career.selectedBoxer];
    centred(world::displayName(career.selectedBoxer), 130, 330, 189);
    centred(monthAndYear(data.date.month, data.date.year), 130, 334, 419);
    centred(shell::text(b.fitness < 3 ? 350 : 74), 130, 334, 215);
    drawSkills(b, 232, {true, true, true, true, true, true});
}

void drawOpponent() {
    const int t = career.challengeTarget;
    if (!world::validBoxer(t)) return;
    const world::Boxer& b = career.boxers[t];
    const bool nationKnown = b.nation >= 1 && b.nation <= world::kNationCount;
    const std::string_view nation = nationKnown ? shell::nationName(b.nation) : "";
    // First name and surname, age, nation.
    const std::string line =
        b.nation == 9 ? platform::formatText(shell::text(kTextOpponentFirstName),
                                             {world::firstNameOf(t), static_cast<int>(b.age), nation})
                      : platform::formatText(shell::text(kTextOpponent), {world::firstNameOf(t), world::surnameOf(t),
                                                                          static_cast<int>(b.age), nation});
    centred(line, 130, 330, 316);
    drawSkills(b, 331, arranging::insightPattern(t, career.manager.skillInsight, platform::millis()));
}

// While the selected boxer has a fight booked, the booked panel takes the date's place and the cancel
// button OK's.
void drawBookedFight() {
    shell::ButtonRecord* records = shell::buttons.records.data();
    records[kDateEarlier].visible = records[kDateLater].visible = records[kOk].visible = 1;
    records[kCancelFight].visible = -1;
    // The panel and the cancel stand for the fight this month's booking made (found before the last
    // frame's answer is cleared: a loaded career knows it from there). A booking whose record cannot
    // be found shows an empty panel, and cancelling it does nothing.
    const bool booked = arranging::bookedThisMonth(career.selectedBoxer);
    const int found = booked ? arranging::bookedFightOf(career.selectedBoxer) : -1;
    career.bookedFight = -1;
    if (!booked) return;
    records[kDateEarlier].visible = records[kDateLater].visible = records[kOk].visible = -1;
    records[kCancelFight].visible = 1;
    shell::drawSlot(slot::kRanks, ranks::kBookedPanel, ranks::kBookedPanelX, ranks::kBookedPanelY);
    if (found < 0) return;
    career.bookedFight = static_cast<int16_t>(found);
    const world::Fight& f = career.fights[found];
    world::process.pendingFee = career::cancelFee(found);
    career.challengeTarget = f.boxerB;
    centred(monthAndYear(f.fightMonth, f.fightYear), 65, 218, 418);
    font().textRight(platform::formatText("%d $", {static_cast<int>(f.purse)}), 360, 418);
}

// The challenge panel and the list cover most of the panels, and the panels the background: only what
// shows of each is drawn.
void draw() {
    drawCareerBackgroundAround({slot::kPanelLeft, slot::kPanelRight2});
    drawPanelParts(art::panels::kLeftAroundChallenge, art::panels::kRightAroundList);
    shell::drawSlot(slot::kRanks, ranks::kChallengePanel, ranks::kChallengePanelX, ranks::kChallengePanelY);
    if (career.rankingsCategory >= 1 && career.rankingsCategory <= world::kCategoryCount)
        centred(shell::categoryName(career.rankingsCategory), 101, 361, 118);
    shell::drawSlot(slot::kMenu, menu::kRankingsHeader, 432, 105);
    for (int id = kOk; id <= kCancelFight; ++id) {
        const shell::ButtonRecord& r = shell::buttons.records[id];
        if (r.visible > 0)
            shell::drawSlotTransformed(r.slot, r.sheetX, r.sheetY, r.sheetX + r.width, r.sheetY + r.height, r.x, r.y,
                                       0.8f);
    }
    for (int k = 0; k < 9; ++k) shell::drawSlot(slot::kMenu, menu::kRankingsStripe, 432, static_cast<float>(157 + 34 * k));
    drawList();
    if (platform::millis() - data.blinkClock > kBlinkCycle) data.blinkClock = platform::millis();
    drawOwnBoxer();
    drawOpponent();
    drawBookedFight();
    finishCareerDraw();
}

// ---- Input ---------------------------------------------------------------------------------------

void refuse(msg::Code message) {
    shell::playSound(shell::Sound::Cancel);
    shell::waitMouseRelease();
    if (message != msg::kNone) world::process.pendingMessage = message;
}

void clickList() {
    const msg::Code refusal = arranging::listClickRefusal(career.selectedSlot, career.selectedBoxer);
    if (refusal != msg::kNone) {
        refuse(refusal);
        return;
    }
    shell::playSound(shell::Sound::Click);
    shell::waitMouseRelease();
    const msg::Code refused = arranging::chooseOpponent(data.page + (shell::buttons.mouseY - kListY1) / kRowHeight);
    if (refused != msg::kNone) {
        world::process.pendingMessage = refused;
        shell::playSound(shell::Sound::Cancel);
    }
    tutorial::report(tutorial::kOpponentChosen);
}

void nextCategory() {
    career.rankingsCategory = arranging::nextCategory(career.rankingsCategory);
    arranging::rebuildRankingsList();
}

void previousCategory() {
    career.rankingsCategory = arranging::previousCategory(career.rankingsCategory);
    arranging::rebuildRankingsList();
}

// The other boxers of the stable; the list follows the new one.
void moveBoxer(int step) {
    tutorial::report(tutorial::kOwnBoxerArrow);
    const int to = career.selectedSlot + step;
    if (!arranging::ownSlotSelectable(to)) {
        refuse(msg::kNone);
        return;
    }
    shell::playSound(shell::Sound::Click);
    shell::waitMouseRelease();
    arranging::selectOwnSlot(to);
    followSelectedBoxer();
}

void previousBoxer() { moveBoxer(-1); }
void nextBoxer() { moveBoxer(1); }

void dateStep(bool (*step)(arranging::Date&)) {
    shell::playSound(step(data.date) ? shell::Sound::Click : shell::Sound::Cancel);
    shell::waitMouseRelease();
}

void dateEarlier() { dateStep(arranging::stepEarlier); }
void dateLater() { dateStep(arranging::stepLater); }

void arrange() {
    const msg::Code refusal = arranging::okRefusal(career.selectedBoxer, career.challengeTarget, data.date);
    if (refusal != msg::kNone) {
        // The opponent-booked message names the boxer already booked against him on this date.
        career::messageInputs.challengeMonth = data.date.month;
        career::messageInputs.challengeYear = data.date.year;
        world::process.pendingMessage = refusal;
        shell::playSound(shell::Sound::Cancel);
        return;
    }
    if (arranging::book(career.selectedBoxer, career.challengeTarget, data.date) < 0) {
        shell::playSound(shell::Sound::Cancel);  // every fight record is in use
        return;
    }
    tutorial::report(tutorial::kFightArranged);
}

// Works like dateStep, on the page start: a false result means there is no further page that way.
void pageStep(bool (*step)(int16_t&)) {
    shell::playSound(step(data.page) ? shell::Sound::Click : shell::Sound::Cancel);
    shell::waitMouseRelease();
}

void previousPage() { pageStep(arranging::pageBack); }
void nextPage() { pageStep(arranging::pageOn); }

void cancelFight() {
    shell::playSound(shell::Sound::Cancel);
    shell::waitMouseRelease();
    arranging::cancel(career.bookedFight, career.selectedBoxer);
}

using shell::Click, shell::ClickMode;

// The handlers marked ClickMode::Own play their own sound and wait for the mouse button to be
// released. The category handlers do neither, and arrange only sounds a refusal.
constexpr Click kClicks[] = {
    {kNextCategory, nextCategory},
    {kPreviousCategory, previousCategory},
    {kPreviousBoxer, previousBoxer, ClickMode::Own},
    {kNextBoxer, nextBoxer, ClickMode::Own},
    {kDateEarlier, dateEarlier, ClickMode::Own},
    {kDateLater, dateLater, ClickMode::Own},
    {kOk, arrange},
    {kPreviousPage, previousPage, ClickMode::Own},
    {kNextPage, nextPage, ClickMode::Own},
    {kCancelFight, cancelFight, ClickMode::Own},
};

void input() {
    // The list is no button, so it is tested by its rectangle first. The return keeps the same
    // click from also reaching the button table.
    if (shell::buttons.leftWasDown && shell::mouseIn(kListX1, kListY1, kListMouseX2, kListY2)) {
        clickList();
        return;
    }
    shell::dispatchClick(kClicks);
}

// The list's rows that hold a boxer, and the page buttons on the triggers.
void focusAreas(shell::FocusAreas& areas) {
    for (int e = 0; e < arranging::kPageRows; ++e) {
        const int p = data.page + e;
        if (p >= world::kRankedLimit || !world::validBoxer(career.rankingsList[p])) continue;
        const int y1 = kListY1 + kRowHeight * e;
        areas.add({kListX1, static_cast<int16_t>(y1), kListMouseX2, static_cast<int16_t>(y1 + 16)});
    }
    areas.pageButton(kPreviousPage, shell::AreaRole::PageBack);
    areas.pageButton(kNextPage, shell::AreaRole::PageForward);
}

}  // namespace

const shell::ScreenEntry kRankingsScreen{setUp, draw, input, kHelp, focusAreas, shell::Frame::CareerWithManagerLine};

}  // namespace screens
