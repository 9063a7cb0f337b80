// The status bar, the help line and the three shell overlays, read back from the headless draw log.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/screen_table.h"
#include "fight/bout_state.h"
#include "platform/format.h"
#include "screens/boxers.h"
#include "screens/career_frame.h"
#include "screens/create_manager.h"
#include "screens/finances.h"
#include "screens/pre_fight.h"
#include "screens/rankings.h"
#include "screens/tutorial.h"
#include "shell/overlays.h"
#include "shell/shell_fixture.h"
#include "shell/status_bar.h"
#include "shell/texts.h"
#include "shell/tutorial.h"

namespace shell_test {
namespace {

using namespace shell;
using world::career;

struct DrawnText {
    std::string op;
    std::string text;
    int x, y;
};

// Draws since the last mark() (the frame being drawn keeps growing between presents).
size_t marked = 0;
void mark() { marked = hl::currentFrame().size(); }
std::vector<hl::DrawOp> sinceMark() {
    const auto& ops = hl::currentFrame();
    // The log can be shorter than the mark once a new frame has begun; clamping the start then
    // yields an empty list instead of an iterator past the end.
    return std::vector<hl::DrawOp>(ops.begin() + static_cast<std::ptrdiff_t>(std::min(marked, ops.size())), ops.end());
}

std::vector<DrawnText> drawnTexts() {
    std::vector<DrawnText> out;
    for (const auto& op : sinceMark())
        if (op.kind == hl::DrawOp::Kind::Text)
            out.push_back({op.name, op.text, static_cast<int>(op.x), static_cast<int>(op.y)});
    return out;
}

// The localized texts drawn as help lines (centred across the screen), with their y.
std::vector<std::pair<int, int>> helpLines() {
    // Turns drawn strings back into text numbers, so that a failure names the line: text 47 drawn
    // at 540 becomes {47, 540}. A line with a number filled in no longer equals its text and drops
    // out; the tests look for those with drew().
    std::vector<std::pair<int, int>> out;
    for (const DrawnText& t : drawnTexts()) {
        if (t.op != "textCentered" || t.y < 480) continue;
        for (int n = 41; n < kTextCount; ++n) {
            if (t.text == text(n) && !t.text.empty()) {
                out.push_back({n, t.y});
                break;
            }
        }
    }
    return out;
}

// A negative y accepts any height.
bool drew(const std::string& s, int y = -1) {
    for (const DrawnText& t : drawnTexts())
        if (t.text == s && (y < 0 || t.y == y)) return true;
    return false;
}

class StatusBarTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        loadTexts(kEnglish);
        world::resetCareer();
        career.profileTab = 1;
        app::registerGame();
        world::process.pendingFee = 0;
        screens::createManagerView = screens::CreateManagerView{};
        buttons.hoveredButton = 0;
        buttons.mouseX = 5;
        buttons.mouseY = 5;
        mark();
    }
    // Sets the screen directly, without its set-up step, so tests fill in button visibility and
    // hovering themselves. The mark leaves just this one bar to look at.
    void show(int screen) {
        state.screenState = static_cast<int16_t>(screen);
        mark();
        drawStatusBar();
    }
    void hover(int button) { buttons.hoveredButton = static_cast<int16_t>(button); }
    void mouse(int x, int y) {
        buttons.mouseX = static_cast<int16_t>(x);
        buttons.mouseY = static_cast<int16_t>(y);
    }
};

TEST_F(StatusBarTest, BarShowsMoneyAgeRecordManagerAndDate) {
    career.money = -1234;
    career.manager.age = 47;
    career.manager.careerWins = 12;
    career.manager.careerDraws = 3;
    career.manager.careerLosses = 4;
    career.manager.nation = 7;
    world::setField(world::refs.nations[7].shortName, "ABC");
    world::setField(career.managerName, "Ada Stone");
    career.month = 2;
    career.year = 2031;
    show(kFinances);
    const auto texts = drawnTexts();
    const std::string money = platform::formatText(text(41), {-1234});
    bool moneyRight = false;
    // Right-aligned text is checked by its right edge: left edge plus width must be 765, however
    // wide the amount comes out.
    for (const DrawnText& t : texts)
        if (t.op == "textRight" && t.text == money && t.y == 512)
            moneyRight = t.x + font().textWidth(money) == 765;
    EXPECT_TRUE(moneyRight);
    EXPECT_TRUE(drew(platform::formatText(text(42), {47}), 512));
    EXPECT_TRUE(drew(platform::formatText(text(43), {12, 3, 4}), 512));
    EXPECT_TRUE(drew("Ada Stone (ABC)", 71));
    EXPECT_TRUE(drew(platform::formatText("%s %d", {shell::texts.monthAbbrev[2], 2031}), 71));
    // The help screens without a bar show only their help line.
    show(kCreateManager);
    EXPECT_FALSE(drew("Ada Stone (ABC)"));
}

TEST_F(StatusBarTest, HelpLinesFollowWhatTheMouseIsOver) {
    // In hovered, 0 means no button, so the mouse position decides; an entry of lines is a text
    // number and its y.
    struct Case {
        const char* what;
        int screen;
        int hovered;
        int x, y;
        std::vector<std::pair<int, int>> lines;
    };
    // Nothing is reset between cases, so each row gives button, mouse and screen. The career state
    // is the one from SetUp: no fight due, hence one line for navigation 1, and profile tab 1 for
    // the boxers' skill panel. At (600, 70) the manager line has help on the boxers screen but
    // none on the game menu.
    const Case cases[] = {
        {"navigation 2", kBoxers, 2, 5, 5, {{47, 540}, {48, 560}}},
        {"navigation 1, nothing due", kCalendar, 1, 5, 5, {{44, 535}}},
        {"finances button 8", kFinances, 8, 5, 5, {{199, 550}}},
        {"finances equipment list", kFinances, 0, 100, 200, {{201, 535}, {202, 550}, {203, 565}}},
        {"rankings category arrows", kRankings, 0, 100, 120, {{210, 535}, {211, 550}, {212, 565}}},
        {"market skill minimum", kMarket, 0, 100, 430, {{170, 540}, {171, 560}}},
        {"boxers skill panel on tab 1", kBoxers, 0, 300, 450, {{176, 540}, {177, 560}}},
        {"calendar play button", kCalendar, 9, 5, 5, {{278, 550}}},
        {"manager line", kBoxers, 0, 600, 70, {{53, 550}}},
        {"manager line on the game menu", kGameMenu, 0, 600, 70, {}},
        {"pre-fight portrait", kPreFight, 0, 100, 200, {{233, 555}, {234, 570}}},
        {"nothing", kRankings, 0, 5, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hover(c.hovered);
        mouse(c.x, c.y);
        show(c.screen);
        EXPECT_EQ(helpLines(), c.lines);
    }
}

TEST_F(StatusBarTest, NavigationOneShowsThreeLinesWhenAFightIsDue) {
    // The fight lies in the very next month, across the turn of the year: (2031 * 12 + 0) - (2030
    // * 12 + 11) = 1. Comparing month numbers alone would miss it.
    career.month = 11;
    career.year = 2030;
    career.boxers[10].owner = world::kPlayerStable;
    career.fights[3] = world::Fight{};
    career.fights[3].boxerA = 10;
    career.fights[3].boxerB = 20;
    career.fights[3].fightMonth = 0;
    career.fights[3].fightYear = 2031;
    hover(1);
    show(kCalendar);
    const std::vector<std::pair<int, int>> expected{{44, 535}, {45, 550}, {46, 565}};
    EXPECT_EQ(helpLines(), expected);
}

TEST_F(StatusBarTest, FeesAndOrdersComeFromTheirScreens) {
    career.profileTab = 4;
    career.selectedBoxer = 5;
    // Seven months left give 7 * 8 / 2 = 28; drawing the help line also stores this fee in
    // pendingFee, replacing the 0 from SetUp.
    career.boxers[5].contractMonths = 7;
    career.boxers[5].category = 10;
    hover(screens::ids::boxers::kRelease);
    show(kBoxers);
    EXPECT_EQ(world::process.pendingFee, 7 * 8 / 2);
    EXPECT_TRUE(drew(platform::formatText(text(209), {28}), 560));

    // Here the fee runs the other way: it is set beforehand, and the bar prints it as it stands.
    world::process.pendingFee = 150;
    hover(screens::ids::rankings::kCancelFight);
    show(kRankings);
    EXPECT_TRUE(drew(text(208), 540));
    EXPECT_TRUE(drew(platform::formatText(text(209), {150}), 560));

    fight::bout.styleOrder = 0;
    fight::bout.guardOrder = 2;
    fight::bout.cornerOrder = 0;
    hover(screens::ids::pre_fight::kGuard);
    show(kPreFight);
    const std::vector<std::pair<int, int>> guard{{243, 555}, {246, 570}};
    EXPECT_EQ(helpLines(), guard);
}

TEST_F(StatusBarTest, RankingsOkAreaHelpDependsOnTheDateArrowsShowing) {
    // The mouse stays put for both halves; the sign of the date arrow's visible field alone
    // switches between the two-line and the one-line help.
    mouse(150, 420);
    buttons.records[screens::ids::rankings::kDateEarlier].visible = 1;
    show(kRankings);
    const std::vector<std::pair<int, int>> visible{{220, 540}, {221, 560}};
    EXPECT_EQ(helpLines(), visible);
    buttons.records[screens::ids::rankings::kDateEarlier].visible = -1;
    show(kRankings);
    const std::vector<std::pair<int, int>> hidden{{222, 550}};
    EXPECT_EQ(helpLines(), hidden);
}

TEST_F(StatusBarTest, FightScreenHelpSitsOnTheRight) {
    mouse(520, 10);
    show(kFight);
    int lines = 0;
    // helpLines() drops x, so the texts are walked here. Six lines stand 20 pixels apart, from 480
    // to 580, centred between 500 and 800: a text 100 wide would start at 500 + (800 - 100 - 500)
    // / 2 = 600.
    for (const DrawnText& t : drawnTexts()) {
        for (int n = 258; n <= 263; ++n) {
            if (t.text == text(n) && t.y == 480 + 20 * (n - 258)) {
                ++lines;
                EXPECT_EQ(t.x, 500 + (800 - font().textWidth(t.text) - 500) / 2);
            }
        }
    }
    EXPECT_EQ(lines, 6);
}

TEST_F(StatusBarTest, ManagerPanelReplacesScreenHelpWithSkillHelp) {
    career.managerPanelOpen = 1;
    hover(screens::ids::finances::kExpenseTable);
    mouse(300, 250);  // the panel's second row (insight)
    show(kFinances);
    const std::vector<std::pair<int, int>> insight{{57, 535}, {58, 550}, {59, 565}};
    EXPECT_EQ(helpLines(), insight);

    career.managerPanelOpen = 0;
    screens::createManagerView.nationListOpen = false;
    hover(0);
    mouse(400, 280);  // the creation screen's first row (training)
    show(kCreateManager);
    const std::vector<std::pair<int, int>> training{{54, 535}, {55, 550}, {56, 565}};
    EXPECT_EQ(helpLines(), training);
    // The same mouse position as before: the open nation list alone takes the help away.
    screens::createManagerView.nationListOpen = true;
    show(kCreateManager);
    EXPECT_TRUE(helpLines().empty());
}

TEST_F(StatusBarTest, EventBoxShowsTheDateAndTheLinesOfItsType) {
    career.month = 5;
    career.year = 2030;
    // Event type 4 takes texts 10 to 13, at 350, 365, 380 and 395; the check on text 14 shows that
    // the list stops there.
    world::process.pendingEvent = 4;
    mark();
    drawEventBox();
    EXPECT_TRUE(drew(platform::formatText("%s %d", {shell::texts.monthAbbrev[5], 2030}), 305));
    EXPECT_TRUE(drew(text(0), 330));
    for (int n = 10; n <= 13; ++n) EXPECT_TRUE(drew(text(n), 350 + 15 * (n - 10))) << n;
    EXPECT_FALSE(drew(text(14)));
}

TEST_F(StatusBarTest, ManagerPanelDrawsOnePipPerSkillPoint) {
    // A named picture put into slot 3 makes the pips recognisable in the draw log, whatever
    // graphics the game has there; 8 * 8 * 4 is four bytes per pixel.
    platform::Image pip;
    pip.width = pip.height = 8;
    pip.rgba.assign(8 * 8 * 4, 255);
    slots[3].picture = std::make_unique<platform::KGraphic>();
    slots[3].picture->loadImage(pip, "pip");
    slots[3].width = slots[3].height = slots[3].frameWidth = slots[3].frameHeight = 8;
    career.manager.skillTraining = 3;
    career.manager.skillInsight = 1;
    career.manager.skillPersuasion = 5;
    career.manager.skillDealing = 0;
    career.manager.skillE = 2;
    mark();
    drawManagerPanel();
    int pips = 0;
    for (const auto& op : sinceMark()) {
        if (op.kind == hl::DrawOp::Kind::Picture && op.name == "pip") {
            ++pips;
            // Pips sit in steps of 12 pixels from 337, so 337, 349 and 361 pass and 343 would not.
            EXPECT_EQ(static_cast<int>(op.x - 337) % 12, 0);
        }
    }
    // 3 + 1 + 5 + 0 + 2 = 11: a skill at 0 draws nothing.
    EXPECT_EQ(pips, 11);
    EXPECT_TRUE(drew(text(34), 209));
    for (int n = 35; n <= 39; ++n) EXPECT_TRUE(drew(text(n))) << n;
}

TEST_F(StatusBarTest, TutorialShowsOnlyOnItsScreenWithNoMessagePending) {
    struct Case {
        int step;
        int screen;
        int16_t pending;
        bool shown;
    };
    // A pending message of either sign hides the panel: -1 and 12 both do so for step 0 on its own
    // screen. Steps 4 and 7 show on the rankings while step 6, between them, does not.
    const Case cases[] = {
        {0, kBoxers, 0, true},    {0, kFinances, 0, false}, {0, kBoxers, -1, false},
        {0, kBoxers, 12, false},  {2, kFinances, 0, true},  {4, kRankings, 0, true},
        {6, kRankings, 0, false}, {7, kRankings, 0, true},  {8, kCalendar, 0, true},
    };
    state.tutorialOn = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        state.tutorialStep = static_cast<int16_t>(c.step);
        state.screenState = static_cast<int16_t>(c.screen);
        world::process.pendingMessage = c.pending;
        mark();
        drawTutorial();
        EXPECT_EQ(drew(text(tutorialStep(c.step).panel.title)), c.shown);
    }
}

TEST_F(StatusBarTest, TutorialMovesOnOnlyByItsCurrentStepsEventAndOnlyWhileOn) {
    namespace tutorial = screens::tutorial;
    state.tutorialOn = true;
    // Step 4 has to ignore the events of its neighbours and a plain next click; of the events sent
    // here, just kOwnBoxerArrow takes it to 5.
    state.tutorialStep = 4;
    tutorialEvent(TutorialEvent::navigation(screens::kToRankings));  // what moved the step before on
    tutorialEvent(TutorialEvent::screen(tutorial::kOpponentChosen));  // what moves the next one on
    tutorialEvent(TutorialEvent::nextClick());
    EXPECT_EQ(state.tutorialStep, 4);
    tutorialEvent(TutorialEvent::screen(tutorial::kOwnBoxerArrow));
    EXPECT_EQ(state.tutorialStep, 5);
    // kOpponentChosen is the event step 5 waits for, so nothing but the switched-off tutorial
    // holds the step back.
    state.tutorialOn = false;
    tutorialEvent(TutorialEvent::screen(tutorial::kOpponentChosen));
    EXPECT_EQ(state.tutorialStep, 5);
}

}  // namespace
}  // namespace shell_test
