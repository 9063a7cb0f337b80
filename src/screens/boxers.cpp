// The boxers screen: the stable on the right, the selected boxer's portrait or fight history on the
// left, and below it one of four pages: skills, training, personal data, condition and contract.
#include "screens/boxers.h"

#include "art/menu_sheet.h"
#include "art/panels_sheet.h"
#include "career/stable.h"
#include "platform/format.h"
#include "platform/graphic.h"
#include "platform/timer.h"
#include "screens/career_frame.h"
#include "screens/skill_panel.h"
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
namespace slot = shell::slot;
namespace stable = career::stable;

using namespace ids::boxers;  // the button ids, in the screen's header for its tests

// Values of career.profileTab. They follow the order of the tab buttons, because selectTab turns a
// button id into a page by subtracting kTabSkills and adding 1.
constexpr int16_t kProfileSkills = 1, kProfileTraining = 2, kProfilePersonal = 3, kProfileContract = 4;
constexpr int16_t kRepeatStart = 200;  // ms between the first steps of a held training button

// What the screen remembers between frames. setUp leaves historyShown alone, so the choice between
// portrait and history outlasts a new entry to the screen; repeatDelay goes back to its start in
// draw whenever the left button is up.
struct {
    bool historyShown = false;
    int16_t repeatDelay = kRepeatStart;
} data;

// The stored slot may be -1 or out of range; slot 0 stands in for it then, so the result can
// always index the stable and the training arrays.
int selectedSlot() { return career.selectedSlot >= 0 && career.selectedSlot < world::kStableSize ? career.selectedSlot : 0; }
bool onSkillsPage() { return career.profileTab == kProfileSkills; }
bool onTrainingPage() { return career.profileTab == kProfileTraining; }
bool onPersonalPage() { return career.profileTab == kProfilePersonal; }
bool onContractPage() { return career.profileTab == kProfileContract; }

// Hovering the release button works out what releasing the selected boxer costs.
void showReleaseFee() {
    world::process.pendingFee = stable::releaseFee(career.selectedBoxer);
    shell::font().textCentered(platform::formatText(shell::text(209), {static_cast<int>(world::process.pendingFee)}),
                               0, 800, 560);
}

// The last entries share one area of the screen, so each names the page it belongs to: the
// personal page's rectangle covers the six training ones, and without the page test both would
// apply. The size is written out and has to grow with the list.
constexpr std::array<Help, 18> kOwnHelp = {
    Help::hovered(kPortraitView, kPortraitView, {{149, 550}}),
    Help::hovered(kHistoryView, kHistoryView, {{150, 550}}),
    Help::hovered(kTabSkills, kTabSkills, {{151, 540}, {152, 560}}),
    Help::hovered(kTabTraining, kTabTraining, {{153, 540}, {154, 560}}),
    Help::hovered(kTabPersonal, kTabPersonal, {{155, 550}}),
    Help::hovered(kTabContract, kTabContract, {{156, 540}, {157, 560}}),
    Help::hovered(kFirstRow, kFirstRow + 4, {{158, 535}, {159, 550}, {160, 565}}),
    Help::hovered(kTalk, kTalk, {{161, 540}, {162, 560}}, onContractPage),
    Help::hovered(kRelease, kRelease, {{163, 540}}, onContractPage, showReleaseFee),
    Help::hovered(kRenew, kRenew, {{164, 540}, {165, 560}}, onContractPage),
    // The pages' own lines: the stance, the training types, the personal data.
    Help::over({230, 465, 408, 482}, {{427, 550}}, onSkillsPage),
    Help::over({49, 397, 225, 412}, {{430, 550}}, onTrainingPage),
    Help::over({49, 421, 225, 439}, {{431, 550}}, onTrainingPage),
    Help::over({49, 444, 225, 460}, {{432, 550}}, onTrainingPage),
    Help::over({233, 397, 416, 412}, {{433, 550}}, onTrainingPage),
    Help::over({233, 421, 416, 439}, {{434, 550}}, onTrainingPage),
    Help::over({233, 444, 416, 460}, {{435, 550}}, onTrainingPage),
    Help::over({44, 374, 414, 489}, {{442, 540}, {443, 560}}, onPersonalPage),
};
// Joined at compile time. The skill panel's lines get the same page test as the stance line, since
// the panel is shown on the skills page only.
constexpr auto kHelp = shell::joinHelp(kOwnHelp, skillPanelHelp(onSkillsPage));

// ---- Buttons -------------------------------------------------------------------------------------

constexpr shell::ButtonDef kViewButtons[] = {
    {kPortraitView, menu::kPortraitButton, menu::kPortraitScreen.x, menu::kPortraitScreen.y, slot::kMenu},
    {kHistoryView, menu::kHistoryButton, menu::kHistoryScreen.x, menu::kHistoryScreen.y, slot::kMenu},
};

// Rows at y 399, 422 and 445. drawTrainingPage writes its names and numbers 4 pixels lower, from
// 403, with the same step, so a change here has to be made there too.
constexpr int16_t kTrainingRowY = 399, kTrainingRowStep = 23;

// Each of the four columns takes three consecutive ids, one per row, and holdTraining works out
// the training type and direction from the id alone. The gaps between a minus and its plus, such
// as 163 to 212, hold the planned number.
void defineTrainingButtons() {
    for (int k = 0; k < 3; ++k) {
        const auto y = static_cast<int16_t>(kTrainingRowY + kTrainingRowStep * k);
        const auto id = [k](int first) { return static_cast<int16_t>(first + k); };
        shell::defineButton({id(kLowerFirst), menu::kMinus, 163, y, slot::kMenu});
        shell::defineButton({id(kRaiseFirst), menu::kPlus, 212, y, slot::kMenu});
        shell::defineButton({id(kLowerSecond), menu::kMinus, 347, y, slot::kMenu});
        shell::defineButton({id(kRaiseSecond), menu::kPlus, 396, y, slot::kMenu});
    }
    shell::defineButton({kReset, menu::kReset, 327, 468, slot::kMenu});
}

// Looks up the month's use for the selected slot, so it has to run again whenever the selection or
// that use changes: selectRow and talk both call it for this reason.
void defineTalkButton() {
    const bool used = stable::talkUsed(selectedSlot());
    shell::defineButton({kTalk, used ? menu::kTalkUsed : menu::kAction, 326, 434, slot::kMenu, 1,
                         static_cast<int16_t>(used ? 0 : 1)});
}

void defineContractButtons() {
    defineTalkButton();
    shell::defineButton({kRelease, menu::kAction, 142, 470, slot::kMenu});
    shell::defineButton({kRenew, menu::kAction, 326, 470, slot::kMenu});
}

// One row button per boxer of the stable, from the top, in slot order.
void defineStableRows() {
    // Counts boxers, not slots. With a stable of 5, -1, 9 the rows 0 and 1 stand for slots 0 and 2
    // and lie at y 110 and 175. drawStableList and selectRow skip the same negative entries, and
    // the three must agree.
    int row = 0;
    for (int16_t b : career.manager.stable) {
        if (b < 0) continue;
        // An entry that is not negative but is no valid boxer still gets a row, in group 3,
        // without reading career.boxers; leaving it out would shift the later rows against the
        // drawing.
        const int group = world::validBoxer(b) ? stable::rowGroup(career.boxers[b].category) : 3;
        shell::defineButton({static_cast<int16_t>(kFirstRow + row), menu::stableRow(group), 434,
                             static_cast<int16_t>(110 + 65 * row), slot::kMenu});
        ++row;
    }
}

// The page's buttons replace the other page's: the rows are the last buttons but the page's own.
void definePageButtons() {
    // Everything from kFirstRow up goes, so the rows must be defined again even when the stable
    // has not changed. The skills and personal pages add no buttons after them.
    shell::dropButtonsFrom(kFirstRow);
    defineStableRows();
    if (onTrainingPage()) defineTrainingButtons();
    else if (onContractPage()) defineContractButtons();
}

// The slot is emptied before the validity test, so with no valid boxer it stays empty and draw
// fills the frame with white. Portrait 7 is read from gfx\boxer07.jpg.
void loadPortrait() {
    shell::freePicture(slot::kPortrait);
    if (!world::validBoxer(career.selectedBoxer)) return;
    const int portrait = career.boxers[career.selectedBoxer].portrait;
    shell::loadPicture(slot::kPortrait, platform::formatText("gfx\\boxer%02d.jpg", {portrait}));
}

// ---- Set-up --------------------------------------------------------------------------------------

void setUp() {
    shell::stopTheme();
    // Each visit opens on the skills page, which has no buttons of its own; that is why defining
    // the stable rows below is enough here. Opening on the training or contract page would need
    // definePageButtons instead.
    career.profileTab = kProfileSkills;
    shell::state.gameInProgress = true;
    careerFrameSetUp();
    shell::loadPicture(slot::kSkillPoint, "gfx\\SKILLPOINT.tga");
    shell::loadPicture(slot::kTutorial, "gfx\\tutorial.jpg");
    // The panels stay loaded from the start of the career; a career entered another way loads them here.
    shell::loadPicture(slot::kPanelLeft, "gfx\\PANLEFT01.jpg");
    shell::loadPicture(slot::kPanelRight2, "gfx\\PANRIGHT02.jpg");
    shell::defineButtons(kViewButtons);
    // The four tab ids have to be consecutive from kTabSkills, in the order of the page numbers.
    for (int k = 0; k < 4; ++k) {
        const art::Region at = menu::tabScreen(k);
        shell::defineButton({static_cast<int16_t>(kTabSkills + k), menu::tabLit(k), at.x, at.y, slot::kMenu});
    }
    defineStableRows();
    // No boxer selected (after the month advance or a fight): the first slot's, boxer and slot together.
    if (career.selectedBoxer == -1 && career.manager.stable[0] >= 0) {
        career.selectedBoxer = career.manager.stable[0];
        career.selectedSlot = 0;
    }
    // A selection stored apart (a career saved so): the slot follows the boxer shown, or both go to the
    // first slot when he is no longer in the stable.
    if (career.selectedBoxer >= 0 && career.manager.stable[selectedSlot()] != career.selectedBoxer) {
        // With boxer 12 selected, slot 0 stored and a stable of 7, 12, the search gives slot 1.
        // When he is not found the slot stays 0, so the test after the loop fails and the first
        // slot's boxer is taken, which may be -1 in an empty slot.
        int16_t slot = 0;
        for (int s = 0; s < world::kStableSize; ++s)
            if (career.manager.stable[static_cast<size_t>(s)] == career.selectedBoxer) slot = static_cast<int16_t>(s);
        if (career.manager.stable[static_cast<size_t>(slot)] != career.selectedBoxer)
            career.selectedBoxer = career.manager.stable[0];
        career.selectedSlot = slot;
    }
    // The portrait slot is emptied first: the boxer may have changed since it was last loaded.
    loadPortrait();
}

// ---- Drawing -------------------------------------------------------------------------------------

const platform::BitmapFont& font() { return shell::font(); }

void centred(std::string_view text, int x1, int x2, int y) { font().textCentered(text, x1, x2, y); }

// The strip and the name lie over the portrait's lower edge, so the portrait has to be drawn
// first. The name is empty when no valid boxer is selected.
void drawPortrait(const std::string& name) {
    shell::drawSlotFrame(slot::kPortrait, 45, 110, 1);
    shell::drawSlotAlpha(slot::kMenu, menu::kNameStrip, 45, 349, 0.6f);
    centred(name, 45, 300, 351);
}

void drawHistory(const std::string& name) {
    platform::fillRect(45, 110, 301, 366, 0, 0, 0, 1);
    platform::fillRect(45, 110, 301, 128, 1, 1, 1, 0.5f);
    centred(name, 45, 300, 115);
    stable::HistoryRow rows[stable::kHistoryRows];
    const int count = stable::historyRows(career.selectedBoxer, rows);
    // Each row's band goes under both its lines, so the date line is not tinted by it.
    for (int r = 0; r < count; ++r) {
        // Bands are 25 pixels high at a step of 26, which leaves a black line between them: row 0
        // covers 131 to 156, row 1 covers 157 to 182. A ninth row ends at 364, just inside the
        // frame's 366.
        const int y = 26 * r;
        switch (rows[r].outcome) {
            case stable::Outcome::Win: platform::fillRect(45, 131 + y, 301, 156 + y, 0, 0.8f, 0, 0.6f); break;
            case stable::Outcome::Loss: platform::fillRect(45, 131 + y, 301, 156 + y, 1, 0, 0, 0.6f); break;
            case stable::Outcome::Draw: platform::fillRect(45, 131 + y, 301, 156 + y, 0, 0, 0.6f, 0.6f); break;
        }
        centred(rows[r].date, 45, 300, 132 + y);
        centred(rows[r].result, 45, 300, 144 + y);
    }
}

// Draws seven tracks in two columns, each with a dark bar for the potential and a brighter one for
// the present skill over it. The eighth place, at the lower right, holds the stance.
void drawSkillsPage(const world::Boxer& b) {
    shell::drawSlot(slot::kMenu, menu::kSkillsPanel, 44, 375);
    centred(shell::text(424), 55, 402, 379);
    struct Track {
        int skill, x0, y;
    };
    using world::kPower, world::kToughness, world::kStamina, world::kFootwork, world::kDefence, world::kCharisma,
        world::kSpeed;
    constexpr Track kTracks[7] = {{kPower, 50, 400},    {kStamina, 50, 423}, {kToughness, 50, 446},
                                  {kFootwork, 234, 400}, {kDefence, 234, 423}, {kSpeed, 234, 446},
                                  {kCharisma, 50, 469}};
    // Scales only the potential bars, by a factor that depends on the manager's skillInsight; the
    // skill bars and the numbers are shown unscaled.
    const float q = stable::ceilingFactor(career.manager.skillInsight);
    // Every bar first, then the numbers: a bar lies in its own row, left of its number.
    for (const Track& t : kTracks) {
        const float x0 = static_cast<float>(t.x0), y = static_cast<float>(t.y);
        // One point is 1.5 pixels. With a factor of 1, a potential of 80 gives a bar 121 pixels
        // wide and a skill of 60 covers the first 90 of them. The skill bar must come second, or
        // the dark one would hide it.
        platform::fillRect(x0, y, x0 + 1 + static_cast<float>(b.potential[t.skill]) * 1.5f * q, y + 18, 0.4f, 0, 0, 1);
        platform::fillRect(x0, y, x0 + b.skill[t.skill] * 1.5f, y + 18, 0.7f, 0, 0, 1);
    }
    for (const Track& t : kTracks) {
        const bool left = t.x0 == 50;
        // The cast cuts off a fraction instead of rounding: 57.9 is shown as 57.
        font().numberCentered(static_cast<int>(b.skill[t.skill]), left ? 202 : 385, left ? 229 : 412, t.y + 3);
    }
    centred(shell::text(b.stance == 0 ? 425 : 426), 234, 406, 472);
    drawSkillNames();
}

void drawTrainingPage() {
    // One checked slot is used for the points left and the plan, the same one the training buttons
    // change.
    const int s = selectedSlot();
    shell::drawSlot(slot::kMenu, menu::kTrainingPanel, 44, 375);
    centred(shell::text(428), 55, 405, 379);
    font().textLeft(platform::formatText(shell::text(429), {static_cast<int>(career.trainingPointsLeft[s])}), 60, 472);
    // The picture and position come from the button records, so the buttons must be defined before
    // this page is drawn; selectTab does that as it changes the page. The loop also relies on the
    // ids running without a gap from kLowerFirst to kReset.
    for (int id = kLowerFirst; id <= kReset; ++id) {
        const shell::ButtonRecord& r = shell::buttons.records[id];
        shell::drawSlotTransformed(slot::kMenu, r.sheetX, r.sheetY, r.sheetX + r.width, r.sheetY + r.height, r.x, r.y,
                                   0.8f);
    }
    // Types 0 to 2 stand in the left column and 3 to 5 in the right, the numbering holdTraining
    // uses for the same rows.
    for (int k = 0; k < 3; ++k) {
        const int y = 403 + kTrainingRowStep * k;
        centred(shell::texts.shortList1[k], 80, 130, y);
        font().numberCentered(career.trainingPlan[s][k], 180, 214, y);
        centred(shell::texts.shortList1[k + 3], 260, 320, y);
        font().numberCentered(career.trainingPlan[s][k + 3], 364, 398, y);
    }
}

void drawPersonalPage(const world::Boxer& b) {
    shell::drawSlot(slot::kMenu, menu::kPersonalPanel, 44, 375);
    centred(shell::text(436), 55, 405, 379);
    // Nations count from 1. A number outside the table gives an empty name instead of a lookup.
    const bool nationKnown = b.nation >= 1 && b.nation <= world::kNationCount;
    const std::string_view nation = nationKnown ? shell::nationName(b.nation) : "";
    centred(platform::formatText(shell::text(437), {nation}), 55, 405, 403);
    centred(shell::text(438), 50, 95, 426);
    font().numberCentered(b.age, 100, 120, 426);
    centred(shell::text(439), 110, 215, 426);
    centred(platform::formatText("%d cm", {static_cast<int>(b.height)}), 200, 260, 426);
    centred(shell::text(440), 250, 340, 426);
    constexpr int kTextWeight = 660;  // "%.1f kgs"
    // The weight is kept in pounds and converted only for display: 154 becomes 69.9 kg.
    centred(platform::formatText(shell::text(kTextWeight), {static_cast<double>(b.weight) / 2.20462262}), 350, 400, 426);
    centred(shell::text(441), 0, 285, 449);
    if (b.descriptor >= 0 && b.descriptor < 5) centred(shell::texts.shortList2[b.descriptor], 285, 365, 449);
    // Categories count from 1 too, and the whole line is left out for a number outside the table.
    // The limit is passed both in kilograms and in pounds, for example 66.7 and 147.
    if (b.category >= 1 && b.category <= world::kCategoryCount) {
        const world::WeightCategory& w = world::refs.weightCategories[b.category];
        centred(platform::formatText(shell::text(570),
                                     {shell::categoryName(b.category), static_cast<double>(w.limit) / 2.20462262,
                                      static_cast<int>(w.limit)}),
                55, 405, 472);
    }
}

void drawContractPage(const world::Boxer& b) {
    shell::drawSlot(slot::kMenu, menu::kConditionPanel, 44, 375);
    for (int y : {399, 417, 453}) shell::drawSlotAlpha(slot::kMenu, menu::kRowStrip, 52, static_cast<float>(y), 0.7f);
    centred(shell::text(444), 50, 420, 379);
    centred(shell::text(89), 50, 190, 402);
    // One point icon per step of fitness, 18 pixels apart. The second bound keeps the row at ten
    // icons, the last at x 354; zero or less draws none. Morale below works alike, with room for
    // eleven.
    for (int c = 0; c < b.fitness && c < 10; ++c) shell::drawSlotFrame(slot::kSkillPoint, 192 + 18 * c, 399, 2);
    centred(shell::text(90), 50, 190, 419);
    for (int c = 0; c < b.morale && c < 11; ++c) shell::drawSlotFrame(slot::kSkillPoint, 192 + 18 * c, 417, 2);
    font().textLeft(shell::text(445), 65, 437);
    centred(shell::text(446), 50, 190, 455);
    centred(platform::formatText(shell::countText(447, 616, b.contractMonths),
                                 {static_cast<int>(b.contractMonths), static_cast<int>(b.purseShare)}),
            200, 410, 455);
    font().textLeft(shell::text(448), 65, 473);
    font().textLeft(shell::text(449), 245, 473);
    // Reading the records means the talk button appears here in its used or unused picture without
    // a second test. It needs kTalk to kRenew to be consecutive and defined by definePageButtons.
    for (int id = kTalk; id <= kRenew; ++id) {
        const shell::ButtonRecord& r = shell::buttons.records[id];
        shell::drawSlotTransformed(slot::kMenu, r.sheetX, r.sheetY, r.sheetX + r.width, r.sheetY + r.height, r.x, r.y,
                                   0.8f);
    }
}

// Drawn after the hovered button's highlight: the hovered row keeps its opaque band, the others lie at
// alpha 0.8 on the panel, and the texts go over both. Every band goes first, then every text: a row's
// texts lie on its own band only.
void drawStableList() {
    int row = 0;
    for (int16_t b : career.manager.stable) {
        if (b < 0) continue;
        const int id = kFirstRow + row;
        const shell::ButtonRecord& r = shell::buttons.records[id];
        // The hovered row's band is already on the screen from finishCareerDraw; drawing it again
        // would put a translucent copy over it.
        if (shell::buttons.hoveredButton != id)
            shell::drawSlotTransformed(slot::kMenu, r.sheetX, r.sheetY, r.sheetX + r.width, r.sheetY + r.height, r.x,
                                       r.y, 0.8f);
        ++row;
    }
    row = 0;
    for (int16_t b : career.manager.stable) {
        if (b < 0) continue;
        // An entry that is no valid boxer keeps its band but gets no texts, and row still advances
        // below so that the next boxer's texts meet his own band.
        if (world::validBoxer(b)) {
            const world::Boxer& boxer = career.boxers[b];
            const bool nationKnown = boxer.nation >= 1 && boxer.nation <= world::kNationCount;
            const char* nation = nationKnown ? world::refs.nations[boxer.nation].shortName : "";
            const int y = 65 * row;
            font().textLeft(platform::formatText("%s (%s)", {world::displayName(b), std::string_view(nation)}), 450,
                            122 + y);
            font().numberCentered(boxer.rank, 703, 742, 122 + y);
            centred(platform::formatText(shell::text(559), {static_cast<int>(boxer.wins)}), 459, 475, 144 + y);
            centred(platform::formatText(shell::text(560), {static_cast<int>(boxer.draws)}), 510, 539, 144 + y);
            centred(platform::formatText(shell::text(561), {static_cast<int>(boxer.losses)}), 580, 586, 144 + y);
            centred(platform::formatText(shell::text(562), {static_cast<int>(boxer.koWins)}), 630, 647, 144 + y);
            font().textLeft(platform::formatText("$ %d", {static_cast<int>(boxer.value)}), 675, 144 + y);
        }
        ++row;
    }
}

// A portrait covers the white frame's inside, (45, 110)-(301, 366), as the history's black does.
bool portraitFillsFrame() {
    // The inside measures 256 by 256 pixels. Only a loaded picture at frame 0 and at least that
    // large hides all of it; for anything else draw must paint the white behind it.
    const shell::PictureSlot& p = shell::slots[slot::kPortrait];
    return p.picture && p.frame == 0 && p.frameWidth >= 256 && p.frameHeight >= 256;
}

// The portrait, the tab column and the profile page cover much of the left panel, and the panels the
// background: only what shows of each is drawn.
void draw() {
    const bool selected = world::validBoxer(career.selectedBoxer);
    // False without a valid boxer or with a page number outside 1 to 4. No page panel covers the
    // lower left then, so the part of the left panel under it has to be drawn.
    const bool pageShown = selected && career.profileTab >= kProfileSkills && career.profileTab <= kProfileContract;
    drawCareerBackgroundAround({slot::kPanelLeft, slot::kPanelRight2});
    drawPanelParts(art::panels::kLeftAroundProfile, {});
    if (!pageShown) drawPanelParts(std::span(&art::panels::kLeftUnderPage, 1), {});
    shell::drawSlotFrame(slot::kPanelRight2, art::panels::kRightX, art::panels::kRightY, 1);
    // With the inside covered, four strips one pixel wide are enough for the border. Otherwise the
    // full white rectangle is painted, and it shows wherever the portrait does not reach.
    if (data.historyShown || portraitFillsFrame()) {
        platform::fillRect(44, 109, 302, 110, 1, 1, 1, 1);
        platform::fillRect(44, 366, 302, 367, 1, 1, 1, 1);
        platform::fillRect(44, 110, 45, 366, 1, 1, 1, 1);
        platform::fillRect(301, 110, 302, 366, 1, 1, 1, 1);
    } else {
        platform::fillRect(44, 109, 302, 367, 1, 1, 1, 1);
    }
    const std::string name = selected ? world::displayName(career.selectedBoxer) : std::string();
    if (data.historyShown)
        drawHistory(name);
    else
        drawPortrait(name);

    shell::drawSlot(slot::kMenu, menu::kTabColumn, menu::kTabColumnScreenX, menu::kTabColumnScreenY);
    // A page number out of range lights the first tab, although the switch below then draws no
    // page.
    const int tab = career.profileTab >= 1 && career.profileTab <= 4 ? career.profileTab - 1 : 0;
    shell::drawSlot(slot::kMenu, menu::tabLit(tab), menu::tabScreen(tab).x, menu::tabScreen(tab).y);
    shell::drawSlotAlpha(slot::kMenu, menu::kPortraitButton, menu::kPortraitScreen.x, menu::kPortraitScreen.y, 0.6f);
    shell::drawSlotAlpha(slot::kMenu, menu::kHistoryButton, menu::kHistoryScreen.x, menu::kHistoryScreen.y, 0.6f);

    if (selected) {
        const world::Boxer& b = career.boxers[career.selectedBoxer];
        switch (career.profileTab) {
            case kProfileSkills: drawSkillsPage(b); break;
            case kProfileTraining: drawTrainingPage(); break;
            case kProfilePersonal: drawPersonalPage(b); break;
            case kProfileContract: drawContractPage(b); break;
            default: break;
        }
    }
    // This has to stay before drawStableList, whose texts and translucent bands go over the
    // highlight.
    finishCareerDraw();
    drawStableList();
    // Once the left button is up, the next hold of a training button begins again at the slow 200
    // ms step.
    if (!shell::buttons.leftWasDown) data.repeatDelay = kRepeatStart;
}

// ---- Input ---------------------------------------------------------------------------------------

void selectRow() {
    // Turns the row back into a slot by counting the filled ones. For row 1 in a stable of 5, -1,
    // 9, slot 0 is compared as row 0, slot 1 is skipped and slot 2 matches. Boxer and slot are set
    // together; with no match the selection stays.
    const int r = shell::buttons.hoveredButton - kFirstRow;
    int row = 0;
    for (int s = 0; s < world::kStableSize; ++s) {
        if (career.manager.stable[s] < 0) continue;
        if (row++ != r) continue;
        career.selectedBoxer = career.manager.stable[s];
        career.selectedSlot = static_cast<int16_t>(s);
        break;
    }
    loadPortrait();
    // Of the contract page's buttons only this one depends on the boxer, so the others need no new
    // definition.
    if (onContractPage()) defineTalkButton();
}

void showPortrait() { data.historyShown = false; }
void showHistory() { data.historyShown = true; }

void selectTab() {
    const int id = shell::buttons.hoveredButton;
    career.profileTab = static_cast<int16_t>(id - kTabSkills + 1);
    // Has to follow the change of profileTab, which decides the buttons that are defined.
    definePageButtons();
    if (id == kTabSkills || id == kTabTraining) tutorial::report(tutorial::kSkillsOrTrainingTab);
}

void holdTraining() {
    // Four rows of three: lower types 0..2, raise 0..2, lower 3..5, raise 3..5.
    const int id = shell::buttons.hoveredButton;
    // The arithmetic below is valid only for the twelve ids from kLowerFirst to kRaiseSecond + 2;
    // any other button is ignored.
    if (id < kLowerFirst || id > kRaiseSecond + 2) return;
    // The second raise button of the last group is 10 above kLowerFirst: 10 % 3 is 1, plus 3 gives
    // type 4, raised. The last button of the third group is 8 above: 2 plus 3 gives type 5,
    // lowered.
    const int type = (id - kLowerFirst) % 3 + (id >= kLowerSecond ? 3 : 0);
    const bool raise = id >= kRaiseSecond || (id >= kRaiseFirst && id < kLowerSecond);
    // The time, the repeat clock and the current delay go along because the call is made for a
    // held button, and stepping depends on how long it has been down. Only a RefusedAloud result
    // makes a sound here.
    const stable::Held held =
        stable::holdTraining(selectedSlot(), type, raise, platform::millis(), shell::state.repeatClock, data.repeatDelay);
    if (held == stable::Held::RefusedAloud) shell::playSound(shell::Sound::Cancel);
}

void resetPlan() { stable::resetTraining(selectedSlot()); }

// Once a month per boxer; the used button does nothing.
void talk() {
    // Returns before the sound and the wait, so a used button stays silent as well.
    if (stable::talkUsed(selectedSlot())) return;
    shell::playSound(shell::Sound::Click);
    shell::waitMouseRelease();
    world::process.pendingMessage = stable::talk(selectedSlot());
    // The talk may have used up the month, so the button is defined again to show it at once.
    defineTalkButton();
}

// The press is waited out first, so it is over before the screen changes. A refusal leaves its
// message and keeps the screen. Success enters this screen anew, where setUp rebuilds the rows and
// replaces a selection that is no longer in the stable.
void release() {
    shell::waitMouseRelease();
    const msg::Code refusal = stable::release(selectedSlot());
    if (refusal != msg::kNone) {
        world::process.pendingMessage = refusal;
        shell::playSound(shell::Sound::Cancel);
        return;
    }
    shell::playSound(shell::Sound::Click);
    shell::goToScreen(shell::kBoxers);
}

// Takes the boxer, not the slot as talk and release do. When there is nothing to say, a message
// already pending is left in place.
void renew() {
    const msg::Code message = stable::renew(career.selectedBoxer);
    if (message != msg::kNone) world::process.pendingMessage = message;
}

using shell::Click, shell::ClickMode;

// Buttons that work on every page. All tabs share one handler and all rows another; both read the
// hovered id to tell which was meant.
constexpr Click kClicks[] = {
    {kPortraitView, showPortrait},     {kHistoryView, showHistory},
    {kTabSkills, selectTab},           {kTabTraining, selectTab},
    {kTabPersonal, selectTab},         {kTabContract, selectTab},
    {kFirstRow, selectRow},            {kFirstRow + 1, selectRow},
    {kFirstRow + 2, selectRow},        {kFirstRow + 3, selectRow},
    {kFirstRow + 4, selectRow},        {kFirstRow + 5, selectRow},
};

// The twelve step buttons use ClickMode::Own because holdTraining does its own timing and sound
// while the button is down. The reset is a plain click.
constexpr Click kTrainingClicks[] = {
    {kLowerFirst, holdTraining, ClickMode::Own},      {kLowerFirst + 1, holdTraining, ClickMode::Own},
    {kLowerFirst + 2, holdTraining, ClickMode::Own},  {kRaiseFirst, holdTraining, ClickMode::Own},
    {kRaiseFirst + 1, holdTraining, ClickMode::Own},  {kRaiseFirst + 2, holdTraining, ClickMode::Own},
    {kLowerSecond, holdTraining, ClickMode::Own},     {kLowerSecond + 1, holdTraining, ClickMode::Own},
    {kLowerSecond + 2, holdTraining, ClickMode::Own}, {kRaiseSecond, holdTraining, ClickMode::Own},
    {kRaiseSecond + 1, holdTraining, ClickMode::Own}, {kRaiseSecond + 2, holdTraining, ClickMode::Own},
    {kReset, resetPlan},
};

// talk and release play their own sound, which depends on the outcome, and wait for the mouse
// themselves, hence ClickMode::Own. renew does neither and is left to the default mode.
constexpr Click kContractClicks[] = {
    {kTalk, talk, ClickMode::Own},
    {kRelease, release, ClickMode::Own},
    {kRenew, renew},
};

// The page's own table is tried only when no common button took the click, so a click on a tab
// cannot also act on the page it has just opened.
void input() {
    if (shell::dispatchClick(kClicks)) return;
    if (onTrainingPage()) shell::dispatchClick(kTrainingClicks);
    if (onContractPage()) shell::dispatchClick(kContractClicks);
}

}  // namespace

// The screen's one link to the shell; the functions it names are local to this file and are
// reached through it.
const shell::ScreenEntry kBoxersScreen{setUp, draw, input, kHelp, nullptr, shell::Frame::CareerWithManagerLine};

}  // namespace screens
