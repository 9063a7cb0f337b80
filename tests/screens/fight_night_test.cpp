// The fight night screens with their real set-ups and inputs: the calendar's due fights and advance,
// the view chosen before every round, the pace during a count, the result booked once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "fight/bout_state.h"
#include "fight/commentary.h"
#include "platform/headless/headless.h"
#include "platform/paths.h"
#include "screens/calendar.h"
#include "screens/fight.h"
#include "screens/fight_result.h"
#include "screens/pre_fight.h"
#include "shell/buttons.h"
#include "shell/resources.h"
#include "shell/screen_frame.h"
#include "shell/state.h"
#include "shell/texts.h"
#include "world/random.h"
#include "world/records.h"

namespace {

using fight::bout;
using world::career;

// Indices into the boxer table. kA and kA + 1 form the player's stable and kB is the opponent; a
// fight's winner holds the same index, so winner = kA means the player's boxer won.
constexpr int kA = 10, kB = 20;

// The tests drive the real screen entries over process-wide state: bout, career, world::process
// and the shell's button table. SetUp rebuilds all of it and can be run again within a test, which
// ResultLines does for its cases.
class FightNight : public ::testing::Test {
protected:
    void SetUp() override {
        // Pictures are freed by the backend that loaded them.
        shell::freeAllPictures();
        platform::headless::install(1000);
        shell::resetShellState();
        shell::buttons = shell::ButtonTable{};
        world::resetCareer();
        world::process = world::ProcessState{};
        bout = fight::BoutState{};
        // The fixed seed makes the random draws repeat from run to run. Tests that depend on a
        // draw still check a range or a total, not one exact outcome.
        world::seedRandom(7);
        // The slot numbers must agree with the shell's screen constants: tests enter a screen by
        // its constant, and click() looks up the entry by the current screen number.
        shell::ScreenTable table{};
        table[8] = screens::kPreFightScreen;
        table[9] = screens::kFightScreen;
        table[10] = screens::kFightResultScreen;
        table[11] = screens::kCalendarScreen;
        shell::registerScreens(table);
        career.year = 2030;
        career.month = 4;
        // The rank equals the index (10, 20, 11), so nobody starts as champion at rank 1. Twelve
        // contract months keep the calendar's contract warning quiet until a test lowers them.
        for (int b : {kA, kB, kA + 1}) {
            world::Boxer& x = world::boxer(b);
            x.category = 6;
            x.rank = static_cast<int16_t>(b);
            x.skill.fill(40);
            x.fitness = 8;
            x.morale = 5;
            x.contractMonths = 12;
        }
        // Membership of the stable is held in three places: the boxer's owner, the manager's
        // stable slots and stableCount. A test that changes the stable has to change all three
        // together.
        world::boxer(kA).owner = world::kPlayerStable;
        world::boxer(kA + 1).owner = world::kPlayerStable;
        career.manager.stable[0] = kA;
        career.manager.stable[1] = kA + 1;
        career.stableCount = 2;
    }
    void TearDown() override {
        shell::freeAllPictures();
        shell::registerScreens(shell::ScreenTable{});
    }

    // Overwrites slot f with a fresh fight, so a winner left from an earlier use is gone. Months
    // count from 0, so December is 11. The returned reference lets a test mark the fight as
    // resolved.
    world::Fight& book(int f, int a, int month, int year, int16_t rounds = 10) {
        world::Fight& x = career.fights[static_cast<size_t>(f)];
        x = world::Fight{};
        x.boxerA = static_cast<int16_t>(a);
        x.boxerB = kB;
        x.fightMonth = static_cast<int16_t>(month);
        x.fightYear = static_cast<int16_t>(year);
        x.rounds = rounds;
        x.purse = 500;
        return x;
    }

    // A click on button id as the input step sees it.
    void click(int id) {
        // The hover and the press are set directly, so no mouse position or drawn frame is needed.
        // The press is dropped afterwards, or the screen this click opened would see it at its
        // next input.
        shell::buttons.hoveredButton = static_cast<int16_t>(id);
        shell::buttons.leftWasDown = true;
        shell::screenEntry(shell::state.screenState).input();
        shell::buttons.leftWasDown = false;
    }

    // Negative entries are empty slots and are skipped; the remaining fight indices keep the order
    // of the calendar's rows.
    std::vector<int16_t> listed() const {
        std::vector<int16_t> out;
        for (int16_t f : career.calendarFights)
            if (f >= 0) out.push_back(f);
        return out;
    }
};

// Due means exactly one month ahead, with the year carried over: from 11/2030 a fight in 0/2031 is
// due, while 0/2030 is not, although its month number matches.
TEST_F(FightNight, TheCalendarListsTheFightsDueNextMonthAcrossDecember) {
    struct Case {
        int month, year;  // the calendar
        int fightMonth, fightYear;
        bool due;
    };
    const Case cases[] = {
        {4, 2030, 5, 2030, true},  {4, 2030, 4, 2030, false}, {4, 2030, 6, 2030, false},
        {4, 2030, 5, 2031, false}, {11, 2030, 0, 2031, true}, {11, 2030, 0, 2030, false},
        {11, 2030, 11, 2030, false}, {10, 2030, 11, 2030, true}, {0, 2031, 1, 2031, true},
    };
    for (const Case& c : cases) {
        career.month = c.month;
        career.year = c.year;
        // The same slot is booked again on every pass, so the list can hold nothing but fight 3.
        book(3, kA, c.fightMonth, c.fightYear);
        shell::goToScreen(shell::kCalendar);
        EXPECT_EQ(listed(), c.due ? std::vector<int16_t>{3} : std::vector<int16_t>{})
            << c.month << "/" << c.year << " " << c.fightMonth << "/" << c.fightYear;
        // Button 7 starts the first listed fight, so it must be hidden when the list is empty.
        EXPECT_EQ(shell::buttons.records[7].visible, c.due ? 1 : -1);
    }
}

TEST_F(FightNight, OnlyUnfoughtFightsOfTheStableAreDueSixAtATime) {
    book(0, kA, 5, 2030);
    book(1, kA, 5, 2030).winner = kA;          // already fought
    book(2, kB, 5, 2030);                      // boxerA not in the stable
    // Odd slots go to kA and even ones to kA + 1, so both boxers of the stable are covered. With
    // fight 0 that makes eight due fights for six rows, leaving 8 and 9 over.
    for (int f = 3; f < 10; ++f) book(f, f % 2 ? kA : kA + 1, 5, 2030);
    shell::goToScreen(shell::kCalendar);
    EXPECT_EQ(listed(), (std::vector<int16_t>{0, 3, 4, 5, 6, 7}));
    // Resolved fights leave the list, and the ones beyond the sixth move up.
    career.fights[0].winner = kA;
    // A lost fight is as resolved as a won one. Without 0 and 3 exactly six remain, 4 to 9.
    career.fights[3].winner = kB;
    shell::goToScreen(shell::kCalendar);
    EXPECT_EQ(listed(), (std::vector<int16_t>{4, 5, 6, 7, 8, 9}));
}

TEST_F(FightNight, TheAdvanceWaitsForTheDueFightsAndWarnsOfAContractOnce) {
    book(0, kA, 5, 2030);
    // The contract is already running out while the fight is still due, so the first click also
    // shows which check comes first: message 29 for the fight, not 14 for the contract.
    world::boxer(kA + 1).contractMonths = 1;
    shell::goToScreen(shell::kCalendar);
    click(19);
    EXPECT_EQ(world::process.pendingMessage, 29);
    EXPECT_EQ(career.month, 4);

    career.fights[0].winner = kA;
    // Entering the calendar again rebuilds its list of due fights, which is now empty and no
    // longer holds the advance back.
    shell::goToScreen(shell::kCalendar);
    world::process.pendingMessage = 0;
    click(19);
    EXPECT_EQ(world::process.pendingMessage, 14);
    EXPECT_EQ(career.month, 4);
    // Clicked again without re-entering the screen: the warning has been given, so this click
    // moves the month on.
    world::process.pendingMessage = 0;
    click(19);
    EXPECT_EQ(career.month, 5);
    EXPECT_GE(world::process.pendingEvent, 1);
    EXPECT_LE(world::process.pendingEvent, 9);
}

TEST_F(FightNight, TheOnlyBoxersContractGetsItsOwnWarning) {
    career.manager.stable[1] = -1;
    world::boxer(kA + 1).owner = world::kFreeAgent;
    // With a single boxer in the stable the same expiring contract gives message 31 in place of
    // 14.
    career.stableCount = 1;
    world::boxer(kA).contractMonths = 1;
    shell::goToScreen(shell::kCalendar);
    click(19);
    EXPECT_EQ(world::process.pendingMessage, 31);
}

TEST_F(FightNight, TheMonthsNewFightsAreListedRightAfterTheAdvance) {
    // Two months ahead, so not due in month 4 but due as soon as the calendar shows month 5.
    book(0, kA, 6, 2030);
    shell::goToScreen(shell::kCalendar);
    EXPECT_EQ(listed(), std::vector<int16_t>{});
    click(19);
    ASSERT_EQ(career.month, 5);
    // There is no goToScreen in between: the advance itself must refresh the list, or the next
    // click would pass over a due fight.
    EXPECT_EQ(listed(), std::vector<int16_t>{0});
    click(19);
    EXPECT_EQ(world::process.pendingMessage, 29);
    EXPECT_EQ(career.month, 5);
}

TEST_F(FightNight, PlayStartsTheFightInTheCorner) {
    book(0, kA, 5, 2030);
    career.fightBooked[0] = 1;
    // Values left as if by an earlier bout. The limit of 3 checked below holds only if starting a
    // fight clears them before the corner adds its own.
    bout.injuries = {50, 50, 50, 50};
    shell::goToScreen(shell::kCalendar);
    click(7);
    EXPECT_EQ(shell::state.screenState, shell::kPreFight);
    EXPECT_EQ(career.currentFight, 0);
    EXPECT_EQ(career.fightBooked[0], 0);
    EXPECT_EQ(bout.roundIndex, 0);
    // The corner work has run: the pools are full, the careful corner's small injuries added.
    EXPECT_FLOAT_EQ(bout.fighters[0].punch, 80);
    for (int16_t injury : bout.injuries) EXPECT_LE(injury, 3);
}

TEST_F(FightNight, TheViewIsChosenBeforeEveryRound) {
    book(0, kA, 5, 2030, 8);
    fight::beginFight(0);
    shell::goToScreen(shell::kPreFight);
    click(5);  // the text-only view
    EXPECT_EQ(shell::state.screenState, shell::kFight);
    EXPECT_TRUE(bout.textOnly);
    EXPECT_EQ(shell::buttons.buttonCount, 6);
    shell::goToScreen(shell::kPreFight);
    click(2);  // an order button clears the choice
    // textOnly is still true from the click on button 5, so this shows that the order button
    // resets it.
    EXPECT_FALSE(bout.textOnly);
    EXPECT_EQ(bout.guardOrder, 1);
    // The chosen order is shown by a different part of the picture sheet: the source column moves
    // from 312 by 155 to 467.
    EXPECT_EQ(shell::buttons.records[2].sheetX, 312 + 155);
    click(4);  // the graphics view
    EXPECT_EQ(shell::state.screenState, shell::kFight);
    EXPECT_FALSE(bout.textOnly);
    EXPECT_EQ(shell::buttons.buttonCount, 4);
    EXPECT_EQ(bout.roundClock, 180);
}

TEST_F(FightNight, ThePaceIsIgnoredDuringACountOrAStoppage) {
    book(0, kA, 5, 2030);
    fight::beginFight(0);
    shell::goToScreen(shell::kPreFight);
    click(4);
    ASSERT_EQ(shell::state.screenState, shell::kFight);
    // Four values that differ from kFighting, among them a negative one, a running count and two
    // high ones; the pace must stay locked for all of them.
    for (int16_t count : {int16_t{-1}, int16_t{4}, int16_t{99}, int16_t{105}}) {
        bout.refCount = count;
        // The two speeds differ from each other and from what button 3 would set (1), so a write
        // to either would show.
        bout.fightSpeed = 6;
        bout.savedSpeed = 2;
        // Empties the list of recorded sounds, so that the check after the click sees only what
        // the click itself played.
        platform::headless::takeSounds();
        click(3);
        EXPECT_EQ(bout.fightSpeed, 6) << count;
        EXPECT_EQ(bout.savedSpeed, 2) << count;
        EXPECT_TRUE(platform::headless::takeSounds().empty()) << count;
    }
    bout.refCount = fight::kFighting;
    // Buttons and speeds run in opposite directions: button 3 sets speed 1 and button 1 sets speed
    // 3. Starting from 3 makes the first click a visible change.
    bout.fightSpeed = bout.savedSpeed = 3;
    click(3);
    EXPECT_EQ(bout.fightSpeed, 1);
    EXPECT_EQ(bout.savedSpeed, 1);
    click(1);
    EXPECT_EQ(bout.fightSpeed, 3);
}

// The pace button of the chosen pace stays lit (opaque), the other two at 0.8, also while a count runs.
TEST_F(FightNight, TheChosenPaceButtonStaysLit) {
    // The game's pictures, as the build painted them.
    const std::string base = platform::appBase();
    platform::setAppBase(VARNEL_RUNTIME_DIR);
    book(0, kA, 5, 2030);
    fight::beginFight(0);
    shell::goToScreen(shell::kPreFight);
    click(4);
    ASSERT_EQ(shell::state.screenState, shell::kFight);
    // Finds the pace buttons by their place in the sheet and on the screen; for k = 2 that is
    // source x 208 and screen x 712. The -1 start value makes a button that was not drawn fail the
    // comparison, and a later draw in the same frame overrides an earlier one.
    auto paceAlphas = [] {
        std::vector<float> alphas(3, -1);
        for (const platform::headless::DrawOp& op : platform::headless::currentFrame())
            for (int k = 0; k < 3; ++k)
                if (op.kind == platform::headless::DrawOp::Kind::Picture && op.sx1 == k * 100 + 8 && op.sy1 == 645 &&
                    op.x == k * 100 + 512 && op.y == 428)
                    alphas[static_cast<size_t>(k)] = op.alpha;
        return alphas;
    };
    struct Case {
        int button;
        std::vector<float> alphas;
    };
    for (const Case& c : {Case{3, {0.8f, 0.8f, 1.0f}}, Case{2, {0.8f, 1.0f, 0.8f}}, Case{1, {1.0f, 0.8f, 0.8f}}}) {
        // Clicks on the pace are ignored unless the bout is in this state.
        bout.refCount = fight::kFighting;
        click(c.button);
        shell::screenEntry(shell::state.screenState).draw();
        EXPECT_EQ(paceAlphas(), c.alphas) << c.button;
    }
    shell::freeAllPictures();
    platform::setAppBase(base);
}

// A log line wider than the description column breaks at a space into two lines within its row;
// one that fits stays whole at the row's place. No word is lost.
TEST_F(FightNight, ALongLogLineTakesTwoLinesOfItsRow) {
    shell::loadFont();
    book(0, kA, 5, 2030);
    fight::beginFight(0);
    shell::goToScreen(shell::kPreFight);
    click(5);
    ASSERT_EQ(shell::state.screenState, shell::kFight);
    ASSERT_TRUE(bout.textOnly);
    const char* bleeding = "Jacot-Descombes is bleeding, the referee stops the match!";
    const char* punch = "powerful right straight punch by Van der Heijden";
    const char* shortLine = "jab by Kell";
    fight::CommentLog& log = fight::commentLog;
    const char* texts[3] = {bleeding, punch, shortLine};
    for (int i = 0; i < 3; ++i) {
        // Slot 0 is left alone; slots 1 to 3 are expected at y 106, 136 and 166, one row every 30
        // pixels.
        fight::CommentLine& line = log.lines[static_cast<size_t>(i + 1)];
        std::snprintf(line.text, sizeof line.text, "%s", texts[i]);
        line.kind = fight::kRefereeLine;
    }
    log.count = 4;
    log.scroll = 0;
    // The frame already holds earlier drawing, so only operations recorded from this index on are
    // examined.
    const size_t before = platform::headless::currentFrame().size();
    // The log as the frame draws it, without the bout's step writing into it.
    bout.roundClock = 100;
    shell::screenEntry(shell::kFight).draw();
    const auto& ops = platform::headless::currentFrame();
    std::vector<std::tuple<std::string, int, int>> drawn;
    for (size_t i = before; i < ops.size(); ++i)
        if (ops[i].kind == platform::headless::DrawOp::Kind::Text && ops[i].name == "textLeft" && ops[i].x == 28)
            drawn.emplace_back(ops[i].text, static_cast<int>(ops[i].x), static_cast<int>(ops[i].y));
    using Drawn = std::tuple<std::string, int, int>;
    auto has = [&](const Drawn& d) { return std::find(drawn.begin(), drawn.end(), d) != drawn.end(); };
    // A broken line sits 7 pixels above and below its row's place, here at 99 and 113, so it stays
    // clear of the next row at 136.
    EXPECT_TRUE(has(Drawn{"Jacot-Descombes is bleeding, the", 28, 106 - 7}));
    EXPECT_TRUE(has(Drawn{"referee stops the match!", 28, 106 + 7}));
    EXPECT_TRUE(has(Drawn{"powerful right straight punch by Van", 28, 136 - 7}));
    EXPECT_TRUE(has(Drawn{"der Heijden", 28, 136 + 7}));
    EXPECT_TRUE(has(Drawn{"jab by Kell", 28, 166}));
    // The description column runs from x 28 to 325, which leaves 297 pixels for a line.
    for (const Drawn& d : drawn) EXPECT_LE(shell::font().textWidth(std::get<0>(d)), 325 - 28) << std::get<0>(d);
    shell::releaseFont();
}

TEST_F(FightNight, TheResultIsBookedOnceAndThePurseCollectedOnce) {
    book(0, kA, 5, 2030);
    world::boxer(kA).purseShare = 20;
    career.money = 100;
    shell::goToScreen(shell::kCalendar);
    click(13);  // the instant result
    ASSERT_EQ(shell::state.screenState, shell::kFightResult);
    const world::Fight& f = career.fights[0];
    ASSERT_NE(f.winner, -1);
    // Who wins depends on the simulated bout, so the test adds up wins, losses and draws: one
    // booking raises the sum by exactly one whatever the outcome.
    const int results = career.manager.careerWins + career.manager.careerLosses + career.manager.careerDraws;
    EXPECT_EQ(results, 1);
    shell::setUpScreen();  // F4 rebuilds the screen
    EXPECT_EQ(career.manager.careerWins + career.manager.careerLosses + career.manager.careerDraws, 1);
    shell::buttons.leftWasDown = true;
    shell::screenEntry(shell::kFightResult).input();
    EXPECT_EQ(shell::state.screenState, shell::kCalendar);
    // The purse of 500 comes in and the boxer's 20 percent, 100, goes out, so 100 becomes 500. The
    // sum does not depend on who won.
    EXPECT_EQ(career.money, 100 + 500 - 100);
    EXPECT_EQ(listed(), std::vector<int16_t>{});
}

// The result screen's lines for each way a fight ends, after the booking (a champion beaten or
// beating the player's boxer changes the first line).
TEST_F(FightNight, ResultLines) {
    platform::setAppBase(VARNEL_RUNTIME_DIR);
    shell::loadTexts(shell::kEnglish);
    // Known names replace the data's own at the indices the cases use. They are set once before
    // the loop, so the resets in SetUp must leave these reference tables alone.
    world::setField(world::refs.firstNames[1].name, "Arlo");
    world::setField(world::refs.surnames[1].name, "Kell");
    world::setField(world::refs.weightCategories[6].name, "Welter");
    struct Case {
        int16_t winner;  // kA, kB or a draw
        int16_t ko, tko;
        int16_t pointsA, pointsB;
        uint8_t unanimous;
        int16_t rankB;
        std::vector<std::string> lines;
    };
    // A positive koRound or tkoRound names the round; with neither, the judges decide. The cards
    // show a third of the points, rounded down: 290 gives 96 and 280 gives 93. An opponent at rank
    // 1 turns the first line into a title result.
    const Case cases[] = {
        {kA, 3, 0, 0, 0, 0, 20, {"Arlo Kell wins the fight!", "Knockout in round 3."}},
        {kA, -1, 7, 0, 0, 0, 20, {"Arlo Kell wins the fight!", "Technical knockout in round 7."}},
        {kA, 0, 0, 300, 270, 1, 20,
         {"Arlo Kell wins the fight!", "Unanimous decision. Cards: opponent 90, your boxer 100"}},
        {kB, 0, 0, 280, 290, 0, 20, {"Arlo Kell loses the fight.", "Split decision. Cards: opponent 96, your boxer 93"}},
        {world::kDrawWinner, 0, 0, 300, 300, 0, 20,
         {"Arlo Kell: the fight ends in a draw.", "Judges' cards: opponent 100, your boxer 100"}},
        {kA, 0, 0, 300, 280, 0, 1, {"Arlo Kell is the Welter champion!", "Split decision."}},
        {kB, 2, 0, 0, 0, 0, 1, {"Arlo Kell loses the Welter title fight.", "Knockout in round 2."}},
    };
    for (const Case& c : cases) {
        // Run by hand so that one case's booking, which alters records and ranks, does not reach
        // the next.
        SetUp();
        platform::setAppBase(VARNEL_RUNTIME_DIR);
        world::boxer(kA).firstName = 1;
        world::boxer(kA).surname = 1;
        world::boxer(kA).purseShare = 20;
        // Has to be in place before the result screen is entered, because entering books the fight
        // and the title lines depend on this rank.
        world::boxer(kB).rank = c.rankB;
        world::Fight& f = book(0, kA, 5, 2030);
        f.winner = c.winner;
        f.koRound = c.ko;
        f.tkoRound = c.tko;
        f.pointsA = c.pointsA;
        f.pointsB = c.pointsB;
        f.unanimous = c.unanimous;
        career.currentFight = 0;
        shell::goToScreen(shell::kFightResult);
        const size_t before = platform::headless::currentFrame().size();
        shell::screenEntry(shell::kFightResult).draw();
        const auto& ops = platform::headless::currentFrame();
        std::vector<std::string> drawn;
        for (size_t i = before; i < ops.size(); ++i)
            if (ops[i].kind == platform::headless::DrawOp::Kind::Text) drawn.push_back(ops[i].text);
        ASSERT_EQ(drawn.size(), 4u) << c.lines[0];
        EXPECT_EQ(drawn[0], c.lines[0]);
        // Compares just the beginning, so a case may leave out the cards, as the champion's "Split
        // decision." does. A drawn line that is shorter than expected still fails.
        EXPECT_EQ(drawn[1].substr(0, c.lines[1].size()), c.lines[1]);
        // The same for a win, a loss and a draw: 20 percent of 500 is 100.
        EXPECT_EQ(drawn[2], "Purse: 500 $, of which your boxer gets 100 $");
        EXPECT_EQ(drawn[3], "Click to continue");
    }
}

}  // namespace
