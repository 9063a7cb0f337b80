// The boxer market: seven minimum skills and two flags filter the world's boxers into a list that
// pages and sorts; a click picks a candidate, whose skills and ceilings show as bars (stretched by the
// manager's want of insight), and the offer panel proposes years and a purse share.
#include "screens/market.h"

#include <algorithm>
#include <string>

#include "art/menu_sheet.h"
#include "art/panels_sheet.h"
#include "art/ranks_sheet.h"
#include "career/hiring.h"
#include "career/insight.h"
#include "platform/format.h"
#include "platform/graphic.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "screens/career_frame.h"
#include "screens/skill_panel.h"
#include "shell/resources.h"
#include "shell/screen_kit.h"
#include "shell/slots.h"
#include "shell/state.h"
#include "shell/texts.h"
#include "world/market.h"
#include "world/random.h"
#include "world/records.h"

namespace screens {
namespace {

using shell::Help;
using world::career;
namespace menu = art::menu;
using shell::slot::kMenu, shell::slot::kRanks;

namespace ranks = art::ranks;  // gfx/RANKS.jpg, shared with the rankings screen

enum Id : int16_t {
    kLowerFilter0 = 7, kLowerFilter1, kLowerFilter2,
    kRaiseFilter0, kRaiseFilter1, kRaiseFilter2,
    kLowerFilter3, kLowerFilter4, kLowerFilter5,
    kRaiseFilter3, kRaiseFilter4, kRaiseFilter5,
    kLowerFilter6, kRaiseFilter6,
    kReset, kSearch, kPreviousPage, kNextPage,
    kUnrankedFlag, kInterestedFlag,
    kOffer, kFewerYears, kLowerShare, kMoreYears, kHigherShare,
};

// Held down, a stepper steps 10 ms sooner each time; below 100 ms the filters wait 50 ms, the offer's
// values 100. The delay while the mouse button is up:
constexpr shell::RepeatRule kFilterRepeat{10, 100, 50};
constexpr shell::RepeatRule kOfferRepeat{10, 100, 100};
constexpr int16_t kRepeatDelayUp = 200;

struct {
    int16_t offerYears = 0;
    int16_t offerShare = 0;
    int16_t repeatDelay = kRepeatDelayUp;
    uint32_t blinkClock = 0;
} data;

constexpr int kMinSkill = 1, kMaxSkill = 100;
constexpr int kMaxYears = 5, kMaxShare = 50;

// Filter rows are 23 pixels apart: 399, 422, 445. The fourth row, rowY(3) = 468, is written as a
// plain number in the button table.
constexpr int16_t rowY(int k) { return static_cast<int16_t>(399 + 23 * k); }

// Each minus and plus pair stands on both sides of its number, for example 163 and 212 around the
// filter value centred between 180 and 210. The two flags are left out because their picture
// depends on the career data; defineFlags() adds them.
constexpr shell::ButtonDef kButtons[] = {
    {kLowerFilter0, menu::kMinus, 163, rowY(0), kMenu},
    {kLowerFilter1, menu::kMinus, 163, rowY(1), kMenu},
    {kLowerFilter2, menu::kMinus, 163, rowY(2), kMenu},
    {kRaiseFilter0, menu::kPlus, 212, rowY(0), kMenu},
    {kRaiseFilter1, menu::kPlus, 212, rowY(1), kMenu},
    {kRaiseFilter2, menu::kPlus, 212, rowY(2), kMenu},
    {kLowerFilter3, menu::kMinus, 347, rowY(0), kMenu},
    {kLowerFilter4, menu::kMinus, 347, rowY(1), kMenu},
    {kLowerFilter5, menu::kMinus, 347, rowY(2), kMenu},
    {kRaiseFilter3, menu::kPlus, 396, rowY(0), kMenu},
    {kRaiseFilter4, menu::kPlus, 396, rowY(1), kMenu},
    {kRaiseFilter5, menu::kPlus, 396, rowY(2), kMenu},
    {kLowerFilter6, menu::kMinus, 163, 468, kMenu},
    {kRaiseFilter6, menu::kPlus, 212, 468, kMenu},
    {kReset, menu::kReset, 326, 468, kMenu},
    {kSearch, menu::kSearch, 233, 468, kMenu},
    {kPreviousPage, menu::kPageLeft, 470, 469, kMenu},
    {kNextPage, menu::kPageRight, 700, 469, kMenu},
    {kOffer, menu::kOk, 325, 305, kMenu},
    {kFewerYears, menu::kMinus, 65, 302, kMenu},
    {kLowerShare, menu::kMinus, 180, 302, kMenu},
    {kMoreYears, menu::kPlus, 120, 302, kMenu},
    {kHigherShare, menu::kPlus, 260, 302, kMenu},
};

// The flag boxes show their state: defined again after every handled click.
void defineFlags() {
    shell::defineButton({kUnrankedFlag, career.marketUnrankedOnly ? ranks::kFlagOn : ranks::kFlagOff, 45, 345, kRanks});
    shell::defineButton(
        {kInterestedFlag, career.marketInterestedOnly ? ranks::kFlagOn : ranks::kFlagOff, 240, 345, kRanks});
}

// Texts.
constexpr int kTextUnrankedOnly = 75;
constexpr int kTextInterestedOnly = 76;
constexpr int kTextReputation = 77;
constexpr int kTextMinimumSkills = 78;
constexpr int kTextChartHeads = 79;  // 79..84, the first six skills of the chart
constexpr int kTextCharismaHead = 655;
constexpr int kTextCandidate = 656, kTextCandidateFirstName = 657;  // the chosen candidate in one line
constexpr int kTextYears = 85;
constexpr int kTextYearsRange = 86;
constexpr int kTextShare = 87;
constexpr int kTextShareRange = 88;

const platform::BitmapFont& font() { return shell::font(); }

// --- Clicks ---

void refuse() {
    shell::playSound(shell::Sound::Cancel);
    shell::waitMouseRelease();
}

// A filter steps while its button is held, faster and faster; standing at its limit after a step it
// sounds the refusal and waits for the release, so each press refuses once.
template <int Filter, int Delta>
void stepFilter() {
    if (!shell::repeatStep(platform::millis(), shell::state.repeatClock, data.repeatDelay, kFilterRepeat))
        return;
    if (career::stepWithin(career.marketMinSkill[Filter], Delta, kMinSkill, kMaxSkill)) refuse();
}

template <int Delta>
void stepYears() {
    if (!shell::repeatStep(platform::millis(), shell::state.repeatClock, data.repeatDelay, kOfferRepeat))
        return;
    if (career::stepWithin(data.offerYears, Delta, 0, kMaxYears)) refuse();
}

template <int Delta>
void stepShare() {
    if (!shell::repeatStep(platform::millis(), shell::state.repeatClock, data.repeatDelay, kOfferRepeat))
        return;
    if (career::stepWithin(data.offerShare, Delta, 0, kMaxShare)) refuse();
}

void onReset() {
    // Only the seven minimum skills go back to 1; the two flags stay as the player set them.
    career.marketMinSkill.fill(kMinSkill);
    career.marketLast = 0;
    world::searchMarket();
}

// Search, the two flags and the offer act on the release: the wait, then the click sound.
void afterRelease() {
    shell::waitMouseRelease();
    shell::playSound(shell::Sound::Click);
}

void onSearch() {
    afterRelease();
    world::searchMarket();
    world::sortMarket(1);
    career.marketPage = 0;
}

void onPreviousPage() {
    shell::waitMouseRelease();
    // The page turns only after the release, so holding the button turns one page. pageBack()
    // tells whether there was a page to go to, and that picks the sound.
    shell::playSound(career::pageBack(career.marketPage) ? shell::Sound::Click : shell::Sound::Cancel);
}

void onNextPage() {
    shell::waitMouseRelease();
    // The last result's index is passed along as the limit for turning forward.
    shell::playSound(career::pageForward(career.marketPage, career.marketLast) ? shell::Sound::Click
                                                                                : shell::Sound::Cancel);
}

void onUnrankedFlag() {
    afterRelease();
    career.marketUnrankedOnly = career.marketUnrankedOnly ? 0 : 1;
    world::searchMarket();
}

void onInterestedFlag() {
    afterRelease();
    career.marketInterestedOnly = career.marketInterestedOnly ? 0 : 1;
    world::searchMarket();
}

void onOffer() {
    afterRelease();
    if (career::makeOffer(data.offerYears, data.offerShare) == career::OfferOutcome::Refused)
        shell::playSound(shell::Sound::Cancel);
}

using shell::ClickMode;
constexpr shell::Click kClicks[] = {
    {kLowerFilter0, stepFilter<0, -1>, ClickMode::Own}, {kLowerFilter1, stepFilter<1, -1>, ClickMode::Own},
    {kLowerFilter2, stepFilter<2, -1>, ClickMode::Own}, {kRaiseFilter0, stepFilter<0, 1>, ClickMode::Own},
    {kRaiseFilter1, stepFilter<1, 1>, ClickMode::Own},  {kRaiseFilter2, stepFilter<2, 1>, ClickMode::Own},
    {kLowerFilter3, stepFilter<3, -1>, ClickMode::Own}, {kLowerFilter4, stepFilter<4, -1>, ClickMode::Own},
    {kLowerFilter5, stepFilter<5, -1>, ClickMode::Own}, {kRaiseFilter3, stepFilter<3, 1>, ClickMode::Own},
    {kRaiseFilter4, stepFilter<4, 1>, ClickMode::Own},  {kRaiseFilter5, stepFilter<5, 1>, ClickMode::Own},
    {kLowerFilter6, stepFilter<6, -1>, ClickMode::Own}, {kRaiseFilter6, stepFilter<6, 1>, ClickMode::Own},
    {kReset, onReset},
    {kSearch, onSearch, ClickMode::Own},
    {kPreviousPage, onPreviousPage, ClickMode::Own},
    {kNextPage, onNextPage, ClickMode::Own},
    {kUnrankedFlag, onUnrankedFlag, ClickMode::Own},
    {kInterestedFlag, onInterestedFlag, ClickMode::Own},
    {kOffer, onOffer, ClickMode::Own},
    {kFewerYears, stepYears<-1>, ClickMode::Own},
    {kLowerShare, stepShare<-1>, ClickMode::Own},
    {kMoreYears, stepYears<1>, ClickMode::Own},
    {kHigherShare, stepShare<1>, ClickMode::Own},
};

constexpr std::array<Help, 8> kOwnHelp = {
    Help::hovered(kSearch, kSearch, {{180, 550}}),
    Help::hovered(kReset, kReset, {{181, 550}}),
    Help::over({430, 100, 750, 460}, {{182, 535}, {183, 550}, {184, 565}}),
    Help::over({41, 105, 413, 116}, {{185, 535}, {186, 550}, {187, 565}}),
    Help::over({41, 342, 211, 364}, {{188, 540}, {189, 560}}),
    Help::over({238, 342, 416, 364}, {{190, 540}, {191, 560}}),
    Help::over({45, 132, 415, 255}, {{192, 535}, {193, 550}, {194, 565}}),
    Help::hovered(kOffer, kOffer, {{195, 535}, {196, 550}, {197, 565}}),
};
constexpr auto kHelp = shell::joinHelp(skillPanelHelp(), kOwnHelp);

// --- Drawing ---


// The hover band over a list row: the rankings screen's blink factor, capped at 0.3. That factor never
// falls below 0.4, so the band is a steady 0.3.
constexpr float kHoverAlpha = 0.3f;

// The skills page and the list cover much of the panels, and the panels the background: only what shows
// of each is drawn.
void drawPanels() {
    drawCareerBackgroundAround({shell::slot::kPanelLeft, shell::slot::kPanelRight2});
    drawPanelParts(art::panels::kLeftAroundMarket, art::panels::kRightAroundList);
    shell::drawSlot(kMenu, menu::kSkillsPanel, 44, 375);
    shell::drawSlot(kMenu, menu::kMarketHeader, 432, 105);
    shell::drawSlot(kMenu, menu::kPageLeftDim, 470, 469);
    shell::drawSlot(kMenu, menu::kPageRightDim, 700, 469);
    shell::drawSlot(kMenu, menu::kCandidateStrip, 44, 131);
    // Stripes are 34 pixels apart, which is two list rows of 17, so there is one stripe for every
    // two rows.
    for (int k = 0; k < 9; ++k) shell::drawSlot(kMenu, menu::kMarketStripe, 432, static_cast<float>(157 + 34 * k));

    // These bands, at 149, 175, 201 and 227, begin a grid of 26 pixels that drawFilters() carries
    // on from 253. A change of the step has to be made in both places.
    for (int k = 0; k < 4; ++k) shell::drawSlotAlpha(kRanks, ranks::kChartBand, 44, static_cast<float>(149 + 26 * k), 0.6f);
    // Four boxes on the left and three on the right make seven, one for each minimum skill.
    for (int k = 0; k < 4; ++k) shell::drawSlot(kMenu, menu::kValueBox, 180, rowY(k));
    for (int k = 0; k < 3; ++k) shell::drawSlot(kMenu, menu::kValueBox, 365, rowY(k));
    // Four lines frame the reputation text that drawFilters() writes inside them.
    platform::drawLine(44, 105, 419, 105, 1, 1, 1, 1);
    platform::drawLine(419, 105, 419, 123, 1, 1, 1, 1);
    platform::drawLine(419, 123, 44, 123, 1, 1, 1, 1);
    platform::drawLine(44, 123, 44, 105, 1, 1, 1, 1);
}

void drawButtonAlpha(int id, float alpha) {
    // Draws from the live record and not from kButtons, so it shows whatever was defined last.
    // That is how the flags appear in their current state. A record with a negative visible value
    // is skipped.
    const shell::ButtonRecord& r = shell::buttons.records[id];
    if (r.visible < 0) return;
    shell::drawSlotAlpha(r.slot, {r.sheetX, r.sheetY, r.width, r.height}, r.x, r.y, alpha);
}

void drawFilters() {
    drawButtonAlpha(kUnrankedFlag, 0.8f);
    drawButtonAlpha(kInterestedFlag, 0.8f);
    font().textLeft(shell::text(kTextUnrankedOnly), 77, 352);
    font().textLeft(shell::text(kTextInterestedOnly), 275, 352);
    font().textLeft(shell::text(kTextReputation), 50, 109);
    // The clamp keeps the index inside the ten texts used here: a reputation of 12 shows text 9
    // and a negative one shows text 0.
    const int reputation = std::clamp<int>(career.manager.reputation, 0, 9);
    font().textCentered(shell::texts.shortList5[reputation], 280, 415, 109);
    font().textCentered(shell::text(kTextMinimumSkills), 55, 402, 379);

    // Covers ids 7 to 22: the fourteen filter buttons, reset and search.
    for (int id = kLowerFilter0; id <= kSearch; ++id) drawButtonAlpha(id, 0.8f);
    // The bands lie above the filters' numbers: all of them go first, in one draw.
    for (int k = 0; k < 3; ++k) shell::drawSlotAlpha(kRanks, ranks::kChartBand, 44, static_cast<float>(253 + 26 * k), 0.6f);
    shell::drawSlotAlpha(kRanks, ranks::kChartBandTop, 44, 331, 0.6f);
    for (int k = 0; k < 3; ++k) {
        // Filters 0 to 2 fill the left column and 3 to 5 the right one; the seventh stands alone
        // in the fourth row below. The text sits 4 pixels under the top of its row, 403 against
        // rowY(0) = 399.
        font().numberCentered(career.marketMinSkill[k], 180, 210, 403 + 23 * k);
        font().numberCentered(career.marketMinSkill[k + 3], 365, 395, 403 + 23 * k);
    }
    platform::drawLine(44, 340, 419, 340, 1, 1, 1, 0.8f);
    font().numberCentered(career.marketMinSkill[6], 180, 210, 472);
}

void drawOfferPanel() {
    // Only the offer button is drawn here. The years and share buttons wait until the end of
    // draw(), so that the boxes below cannot cover them.
    drawButtonAlpha(kOffer, 0.8f);
    shell::drawSlotAlpha(kRanks, ranks::kValueBandTop, 44, 279, 0.9f);
    shell::drawSlotAlpha(kRanks, ranks::kValueBand, 44, 260, 0.9f);
    shell::drawSlotAlpha(kRanks, ranks::kYearsBox, 70, 303, 0.9f);
    shell::drawSlotAlpha(kRanks, ranks::kShareBox, 198, 303, 0.9f);
    // Short lines along the top and bottom of the years and share boxes.
    for (const int y : {303, 322}) {
        platform::drawLine(75, static_cast<float>(y), 125, static_cast<float>(y), 1, 1, 1, 1);
        platform::drawLine(198, static_cast<float>(y), 270, static_cast<float>(y), 1, 1, 1, 1);
    }
    platform::drawLine(44, 260, 419, 260, 1, 1, 1, 0.8f);
    platform::drawLine(44, 285, 419, 285, 1, 1, 1, 0.8f);
    shell::drawSlot(kRanks, ranks::kOfferTitleLeft, 138, 261);
    shell::drawSlot(kRanks, ranks::kOfferTitleRight, 270, 261);
    font().numberCentered(data.offerYears, 85, 118, 307);
    font().textCentered(platform::formatText("%d %%", {static_cast<int>(data.offerShare)}), 200, 256, 307);
}

void drawChartHeads() {
    for (int i = 0; i < 6; ++i) font().textCentered(shell::text(kTextChartHeads + i), 65 + 50 * i, 95 + 50 * i, 240);
    font().textCentered(shell::text(kTextCharismaHead), 365, 395, 240);
}

// The list's seven values in the order their hiding is drawn, with the columns they stand in.
struct ValueColumn {
    int skill, x1, x2;
};
constexpr ValueColumn kValueColumns[] = {
    {world::kPower, 568, 580},    {world::kStamina, 620, 640}, {world::kToughness, 678, 695},
    {world::kFootwork, 590, 615}, {world::kDefence, 650, 665}, {world::kSpeed, 703, 730},
    {world::kCharisma, 727, 757},
};

std::string listName(int b) {
    // Boxers of nation 9 go by firstNameOf() alone; drawCandidate() makes the same exception in
    // its title line.
    return career.boxers[b].nation == 9 ? std::string(world::firstNameOf(b)) : world::surnameAndInitial(b);
}

void drawList() {
    if (career.marketLast < 0) return;
    const int insight = career.manager.skillInsight;
    const int mx = shell::buttons.mouseX, my = shell::buttons.mouseY;
    // The rows' bands first, then every row's texts: a band lies under its own row's texts only.
    auto rowBoxer = [](int a) {
        const int i = career.marketPage + a;
        if (i > career.marketLast) return -2;  // the list ends
        if (i < 0 || i >= world::kBoxerCount) return -1;
        const int b = career.marketList[i];
        return world::validBoxer(b) ? b : -1;
    };
    for (int a = 0; a < career::kMarketRows; ++a) {
        const int b = rowBoxer(a);
        if (b == -2) break;
        if (b < 0) continue;
        const int top = 124 + 17 * a, bottom = 140 + 17 * a;
        if (!world::isRanked(career.boxers[b])) platform::fillRect(433, top, 756, bottom, 0, 0, 1, 0.5f);
        if (mx >= 433 && mx <= 755 && my >= top && my <= bottom)
            platform::fillRect(433, top, 756, bottom, 1, 1, 1, kHoverAlpha);
    }
    for (int a = 0; a < career::kMarketRows; ++a) {
        const int b = rowBoxer(a);
        if (b == -2) break;
        if (b < 0) continue;
        const world::Boxer& boxer = career.boxers[b];
        font().textLeft(listName(b), 435, 126 + 17 * a);
        // What the manager's insight lets him judge: the same values for the same boxer every frame.
        world::seedRandom(static_cast<uint32_t>(b));
        for (const ValueColumn& c : kValueColumns) {
            if (career::insightShows(insight))
                font().numberCentered(static_cast<int>(boxer.skill[c.skill]), c.x1, c.x2, 126 + 17 * a);
            else
                font().textCentered("?", c.x1, c.x2, 126 + 17 * a);
        }
        world::seedRandom(platform::millis());
    }
    font().textCentered(shell::text(kTextYears), 50, 150, 287);
    font().textCentered(shell::text(kTextYearsRange), 50, 150, 325);
    font().textCentered(shell::text(kTextShare), 150, 310, 287);
    font().textCentered(shell::text(kTextShareRange), 150, 310, 325);
    // The page numbers count pages of 19 rows although a page shows 20.
    const int pages = career.marketLast / 19;
    const int page = career.marketPage / 19 + 1;
    const std::string label = pages > 1 ? platform::formatText(shell::text(576), {page, pages})
                                        : platform::formatText(shell::text(577), {page});
    font().textCentered(label, 490, 700, 474);
}

// The candidate's skills (red) and ceilings (blue). With little insight a pair is stretched or shrunk
// by up to half, the same way every frame.
void drawCandidate() {
    const int b = career.hireCandidate;
    if (!world::validBoxer(b)) return;
    const world::Boxer& boxer = career.boxers[b];
    using world::kPower, world::kFootwork, world::kStamina, world::kDefence, world::kToughness, world::kSpeed,
        world::kCharisma;
    constexpr int kChartSkills[] = {kPower, kFootwork, kStamina, kDefence, kToughness, kSpeed, kCharisma};
    world::seedRandom(static_cast<uint32_t>(b));
    for (int i = 0; i < 7; ++i) {
        const int s = kChartSkills[i];
        const bool exact = career::insightShows(career.manager.skillInsight);
        const int w = world::rnd(10);
        const float g = exact ? 1.0f : static_cast<float>(w) / 10.0f + 0.5f;
        const auto x = static_cast<float>(65 + 50 * i);
        platform::fillRect(x, 235, x + 13, 235 - boxer.skill[s] / 1.75f * g, 1, 0, 0, 1);
        platform::fillRect(x + 17, 235, x + 30, 235 - static_cast<float>(boxer.potential[s]) / 1.75f * g, 0, 0, 1, 1);
    }
    const int c = boxer.category;
    const std::string_view category = shell::categoryName(c);
    // First name and surname, age, category.
    const std::string line =
        boxer.nation == 9
            ? platform::formatText(shell::text(kTextCandidateFirstName),
                                   {world::firstNameOf(b), static_cast<int>(boxer.age), category})
            : platform::formatText(shell::text(kTextCandidate), {world::firstNameOf(b), world::surnameOf(b),
                                                                 static_cast<int>(boxer.age), category});
    font().textCentered(line, 130, 330, 135);
    world::seedRandom(platform::millis());
}

void setUp() {
    careerFrameSetUp();
    shell::loadPicture(kRanks, "gfx\\RANKS.jpg");
    shell::defineButtons(kButtons);
    defineFlags();
}

void draw() {
    const uint32_t now = platform::millis();
    if (now - data.blinkClock > 2000) data.blinkClock = now;
    if (!platform::leftButtonDown()) data.repeatDelay = kRepeatDelayUp;
    drawPanels();
    drawFilters();
    drawOfferPanel();
    drawChartHeads();
    drawList();
    drawCandidate();
    for (int id = kFewerYears; id <= kHigherShare; ++id) drawButtonAlpha(id, 0.8f);
    drawSkillNames();
    finishCareerDraw();
}

// A click on a row picks its boxer; a row below the last result picks nobody.
bool clickList() {
    if (!shell::mouseIn(433, 124, 755, 459)) return false;
    shell::playSound(shell::Sound::Click);
    shell::waitMouseRelease();
    const int row = (shell::buttons.mouseY - 124) / 17;
    career::pickCandidate(career.marketPage, row);
    return true;
}

// A click on the list's head sorts it: by surname, or by the skill of the column.
bool clickHeader() {
    int key = 0;
    // Key 1 is the name column. The skill columns are 28 pixels wide and give keys 2 to 8: x 600
    // is 40 / 28 + 2 = 3, and the right edge at 755 is 195 / 28 + 2 = 8.
    if (shell::mouseIn(430, 100, 556, 118)) key = 1;
    else if (shell::mouseIn(560, 100, 755, 118)) key = (shell::buttons.mouseX - 560) / 28 + 2;
    if (key == 0) return false;
    shell::playSound(shell::Sound::Click);
    world::sortMarket(key);
    shell::waitMouseRelease();
    return true;
}

void input() {
    if (!shell::buttons.leftWasDown) return;
    // The first handler that takes the click ends the chain, so one click never does two things.
    if (clickList() || clickHeader() || shell::dispatchClick(kClicks)) defineFlags();
}

// The list's rows that hold a boxer, the column heads that sort it, and the page buttons on the
// triggers.
void focusAreas(shell::FocusAreas& areas) {
    for (int row = 0; row < 19; ++row) {
        const int position = career::listPosition(career.marketPage, row, career.marketLast);
        if (position < 0 || !world::validBoxer(career.marketList[position])) continue;
        const int y1 = 124 + 17 * row;
        areas.add({433, static_cast<int16_t>(y1), 755, static_cast<int16_t>(y1 + 16)});
    }
    if (career.marketLast >= 0) {
        areas.add({430, 100, 556, 118});
        for (int k = 0; k < 7; ++k)
            areas.add({static_cast<int16_t>(560 + 28 * k), 100, static_cast<int16_t>(560 + 28 * k + 27), 118});
    }
    areas.pageButton(kPreviousPage, shell::AreaRole::PageBack);
    areas.pageButton(kNextPage, shell::AreaRole::PageForward);
}

}  // namespace

const shell::ScreenEntry kMarketScreen{setUp, draw, input, kHelp, focusAreas, shell::Frame::CareerWithManagerLine};

}  // namespace screens
