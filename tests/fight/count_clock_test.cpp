// The referee's count, the stoppage announcement, the round clock and the bell, and the order of one
// fight-screen frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bout_fixture.h"
#include "fight/bout_frame.h"
#include "fight/fight_sound.h"
#include "fight/simulation.h"
#include "platform/timer.h"

namespace {

using fight::Action;
using fight::bout;
using fight::FightScreen;
using fight::FightSound;
using fight::fighter;
using namespace fight_test;

// The recording functions have no captures, so they report through globals, and a test must empty
// a list before it relies on its contents.
std::vector<FightScreen> entered;
void recordEnter(FightScreen s) { entered.push_back(s); }
std::vector<FightSound> sounds;
void recordSound(FightSound s) { sounds.push_back(s); }

// Runs count steps (and the knock-out declaration, as the frame does) every `stepMs` until the
// bout leaves for the result or `limit` steps have run. Returns the steps run.
int runCount(uint32_t& now, uint32_t stepMs, int limit) {
    // The time is the caller's variable, so consecutive calls continue one timeline. A return
    // equal to the limit does not tell whether the bout left on the last step or not at all; the
    // list of entered screens does.
    for (int k = 0; k < limit; ++k) {
        now += stepMs;
        if (fight::countStep(now, recordEnter)) return k + 1;
        // The declaration applies from 10 up to just below kStopped. Counts from 99 on belong to
        // the stoppage announcement and must not be treated as a knock-out.
        if (bout.refCount > 9 && bout.refCount < fight::kStopped) fight::knockOutDeclaration();
    }
    return limit;
}

// makeFixture must come first because it replaces the whole bout. Speed 6 gives the count its 720
// ms steps, and round index 3 makes the knock-out round 4.
void downedAndCounting(int downed, int16_t refCount) {
    makeFixture();
    entered.clear();
    fighter(downed).action = Action::down;
    fighter(1 - downed).action = Action::idle;
    bout.refCount = refCount;
    bout.fightSpeed = 6;
    bout.savedSpeed = 1;
    bout.roundIndex = 3;
}

TEST(Count, OneStepPer720MillisecondsToTheKnockOut) {
    for (int downed : {0, 1}) {
        downedAndCounting(downed, fight::kCountStarts);
        fight::soundHook = recordSound;
        sounds.clear();
        uint32_t now = 50000;
        bout.lastCountTick = now;
        // 720 ms is not yet more than 6 x 120.
        EXPECT_FALSE(fight::countStep(now + 720, recordEnter));
        EXPECT_EQ(bout.refCount, -1);
        for (int16_t expect = 0; expect <= 8; ++expect) {
            // 721 is the smallest whole interval over 720, and the wait restarts from the time of
            // the step just taken, so nine calls bring the count from -1 to 8.
            runCount(now, 721, 1);
            EXPECT_EQ(bout.refCount, expect);
        }
        EXPECT_FALSE(bout.boutOver);
        EXPECT_TRUE(sounds.empty());
        runCount(now, 721, 1);  // 9: the bell
        EXPECT_EQ(bout.refCount, 9);
        EXPECT_TRUE(bout.boutOver);
        EXPECT_EQ(sounds, (std::vector<FightSound>{FightSound::Crowd, FightSound::Bell}));
        // At 9 the bout is over but has no winner yet; the next step, at 10, names him.
        EXPECT_EQ(world::career.fights[0].winner, -1);
        runCount(now, 721, 1);  // 10: knocked out
        const world::Fight& f = world::career.fights[0];
        EXPECT_EQ(f.winner, downed == 1 ? kBoxerB : kBoxerA);
        EXPECT_EQ(f.koRound, 4);
        EXPECT_EQ(bout.commentEvent, 9);
        EXPECT_TRUE(entered.empty());
        // The graphics view leaves for the result when the count passes 14.
        EXPECT_EQ(runCount(now, 721, 10), 5);
        EXPECT_EQ(bout.refCount, 15);
        EXPECT_EQ(entered, std::vector<FightScreen>{FightScreen::Result});
        fight::soundHook = nullptr;
    }
}

TEST(Count, TextOnlyViewWaitsForTheClick) {
    downedAndCounting(1, 9);
    bout.textOnly = true;
    uint32_t now = 1000;
    runCount(now, 721, 200);
    // 97 stays below kStopped, so a waiting count cannot run into the stoppage announcement that
    // begins at 99. After the click, the very next step leaves.
    EXPECT_EQ(bout.refCount, 97);  // the count stops there
    EXPECT_TRUE(entered.empty());
    bout.continueClicked = true;
    EXPECT_EQ(runCount(now, 721, 5), 1);
    EXPECT_EQ(entered, std::vector<FightScreen>{FightScreen::Result});
}

TEST(Count, HeldWhileAFighterRises) {
    // A count that ran on while the rising frames play could pass 9 with nobody down.
    downedAndCounting(0, 7);
    fighter(0).action = Action::rising;
    fighter(0).frame = 12;
    uint32_t now = 5000;
    // Steps of 2000 ms are long overdue at pace 6, so an unchanged 7 shows that the rising action
    // holds the count and not the timing.
    runCount(now, 2000, 50);
    EXPECT_EQ(bout.refCount, 7);
    EXPECT_FALSE(bout.boutOver);
    EXPECT_EQ(world::career.fights[0].winner, -1);
    // The rising frames end it.
    for (int k = 0; k < 6 && fighter(0).action == Action::rising; ++k) fight::stepFighter(0);
    EXPECT_EQ(fighter(0).action, Action::idle);
    EXPECT_EQ(bout.refCount, fight::kFighting);
    runCount(now, 2000, 50);
    EXPECT_EQ(bout.refCount, fight::kFighting);
}

// The step time is the pace times 120 plus 1, so pace 2 gives 241. One millisecond less is not yet
// due; the full time takes the count from 99 to 100.
TEST(Count, StoppageIsAnnouncedAtThePlayersPace) {
    struct Case {
        int16_t pace;
        uint32_t stepMs;
    };
    for (const Case& c : {Case{1, 121}, Case{2, 241}, Case{3, 361}}) {
        makeFixture();
        entered.clear();
        bout.refCount = fight::kStopped;
        bout.fightSpeed = c.pace;
        uint32_t now = 9000;
        bout.lastCountTick = now;
        EXPECT_FALSE(fight::countStep(now + c.stepMs - 1, recordEnter));
        EXPECT_EQ(bout.refCount, 99);
        runCount(now, c.stepMs, 1);
        EXPECT_EQ(bout.refCount, 100);
        EXPECT_EQ(bout.commentEvent, 10);
        EXPECT_TRUE(bout.boutOver);
        // Between counts 100 and 104 the announcement changes from event 10 to event 11. Seven
        // more steps, 105 to 111, bring the bout to the result.
        runCount(now, c.stepMs, 4);
        EXPECT_EQ(bout.refCount, 104);
        EXPECT_EQ(bout.commentEvent, 11);
        EXPECT_TRUE(entered.empty());
        EXPECT_EQ(runCount(now, c.stepMs, 20), 7);  // 111 leaves for the result
        EXPECT_EQ(bout.refCount, 111);
        EXPECT_EQ(entered, std::vector<FightScreen>{FightScreen::Result});
    }
}

// A round at its last seconds: the clock ticks every 120 ms at pace 1.
void lateInRound(int16_t clock) {
    makeFixture();
    entered.clear();
    bout.roundClock = clock;
    bout.fightSpeed = 1;
    bout.savedSpeed = 1;
}

TEST(Clock, SecondsLastThePaceTimes120Milliseconds) {
    for (int16_t pace : {1, 2, 3, 6}) {
        lateInRound(100);
        bout.fightSpeed = pace;
        const uint32_t second = static_cast<uint32_t>(pace) * 120;
        uint32_t now = 3000;
        bout.lastClockTick = now;
        // The interval must be exceeded, not just reached: at pace 6 a step after 720 ms leaves
        // the clock at 100, and one after 721 ms takes it to 99.
        fight::clockStep(now + second, recordEnter);
        EXPECT_EQ(bout.roundClock, 100) << "pace " << pace;
        fight::clockStep(now + second + 1, recordEnter);
        EXPECT_EQ(bout.roundClock, 99) << "pace " << pace;
    }
}

// The bell rings as the clock goes from 2 to 1, here with the count at 5. It scores the round,
// restores the saved speed, advances the round index and enters the corner, yet the step returns
// false because the frame goes on.
TEST(Clock, BellAtOneSecondSavesADownedFighter) {
    lateInRound(2);
    fighter(1).action = Action::down;
    fighter(0).action = Action::idle;
    bout.refCount = 5;
    bout.fightSpeed = 6;  // the count's pace
    bout.savedSpeed = 2;
    fight::soundHook = recordSound;
    sounds.clear();
    EXPECT_FALSE(fight::clockStep(10000, recordEnter));
    EXPECT_EQ(bout.roundClock, 1);
    EXPECT_EQ(sounds.front(), FightSound::Bell);
    EXPECT_EQ(bout.fightSpeed, 2);
    EXPECT_EQ(bout.roundIndex, 1);
    EXPECT_EQ(bout.cardA[0][0] + bout.cardB[0][0], 20);  // round 1 was scored
    EXPECT_EQ(entered, std::vector<FightScreen>{FightScreen::Corner});
    EXPECT_EQ(world::career.fights[0].winner, -1);
    // The next round starts with everybody standing.
    fight::startRound();
    EXPECT_EQ(bout.refCount, fight::kFighting);
    EXPECT_EQ(bout.roundClock, 180);
    EXPECT_EQ(fighter(1).action, Action::idle);
    fight::soundHook = nullptr;
}

// With the count at 9 the clock is frozen at 2, so a bell can no longer interrupt the knock-out.
TEST(Clock, NoBellWhileTheCountIsOver) {
    lateInRound(2);
    bout.refCount = 9;
    EXPECT_FALSE(fight::clockStep(10000, recordEnter));
    EXPECT_EQ(bout.roundClock, 2);  // the clock stops once the count reaches 9
    EXPECT_TRUE(entered.empty());
}

// Index 11 is the twelfth round, the last of the fixture's default 12. Here the step returns true,
// which tells the caller to end the frame at once.
TEST(Clock, LastBellGivesTheDecisionAndTheResult) {
    lateInRound(2);
    bout.roundIndex = 11;
    EXPECT_TRUE(fight::clockStep(10000, recordEnter));
    EXPECT_EQ(entered, std::vector<FightScreen>{FightScreen::Result});
    EXPECT_EQ(world::career.fights[0].winner, world::kDrawWinner);  // nothing happened: 10-10
    EXPECT_EQ(world::career.fights[0].pointsA, 360);
}

// The bell at 1 leaves the screen alone, the clock runs on to 0, and a further step still waits.
// Once clicked, the step returns true even for the corner, unlike the graphics view, where
// entering the corner returns false.
TEST(Clock, TextOnlyViewRunsOnToZeroAndWaitsForTheClick) {
    for (bool last : {false, true}) {
        lateInRound(2);
        bout.textOnly = true;
        bout.roundIndex = last ? 11 : 4;
        uint32_t now = 10000;
        EXPECT_FALSE(fight::clockStep(now, recordEnter));  // the bell: the screen stays
        EXPECT_TRUE(entered.empty());
        EXPECT_FALSE(fight::clockStep(now += 121, recordEnter));
        EXPECT_EQ(bout.roundClock, 0);
        EXPECT_FALSE(fight::clockStep(now += 121, recordEnter));
        bout.continueClicked = true;
        EXPECT_TRUE(fight::clockStep(now += 121, recordEnter));
        EXPECT_EQ(entered, std::vector<FightScreen>{last ? FightScreen::Result : FightScreen::Corner});
    }
}

// The frame's steps and the drawing between them.
std::vector<std::string> calls;
void scene() { calls.push_back("scene"); }
void clock() { calls.push_back("clock"); }
void crowd() { calls.push_back("crowd"); }
void banners() { calls.push_back("banners"); }
void commentary() { calls.push_back("commentary"); }
void enterAndNote(FightScreen s) {
    calls.push_back(s == FightScreen::Result ? "result" : "corner");
}

fight::FrameHooks recordingHooks() {
    fight::FrameHooks h;
    h.drawScene = scene;
    h.drawClock = clock;
    h.drawCrowd = crowd;
    h.drawBanners = banners;
    h.commentary = commentary;
    h.enter = enterAndNote;
    return h;
}

// The corner appears in the middle of its list because the frame goes on drawing after it, whereas
// the result ends the frame. A count of 14 becomes 15 and 110 becomes 111, and both leave before
// the clock is drawn.
TEST(Frame, StepsAndDrawingInOrderAndTheFrameEndsWhereAStepLeaves) {
    struct Case {
        const char* what;
        int16_t refCount;
        int16_t roundClock;
        int16_t roundIndex;
        std::vector<std::string> calls;
        bool ended;
    };
    const std::vector<Case> cases = {
        {"fighting", -2, 100, 0, {"scene", "clock", "crowd", "banners", "commentary"}, false},
        {"bell of a round", -2, 2, 0, {"scene", "clock", "corner", "crowd", "banners", "commentary"},
         false},
        {"last bell", -2, 2, 11, {"scene", "clock", "result"}, true},
        {"count leaves", 14, 100, 0, {"scene", "result"}, true},
        {"stoppage leaves", 110, 100, 0, {"scene", "result"}, true},
    };
    for (const Case& c : cases) {
        makeFixture();
        fight::startRound();
        // startRound sets the count and the clock itself, so the case's own values must be written
        // after it.
        bout.refCount = c.refCount;
        bout.roundClock = c.roundClock;
        bout.roundIndex = c.roundIndex;
        bout.fightSpeed = bout.savedSpeed = 1;
        if (c.refCount >= 0 && c.refCount < fight::kStopped) fighter(1).action = Action::down;
        platform::headless::advanceClock(5000);  // every step is due
        calls.clear();
        EXPECT_EQ(fight::boutFrame(recordingHooks()), c.ended) << c.what;
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

TEST(Frame, AtMostOneTickPerFrameAndOnlyWhileTheClockRuns) {
    makeFixture();
    fight::startRound();
    bout.fightSpeed = bout.savedSpeed = 1;
    platform::headless::advanceClock(1000);
    fight::FrameHooks none;
    fight::boutFrame(none);
    const uint32_t stamp = bout.lastSimTick;
    // After a gap of 1000 ms the stamp is the present time and not the old stamp plus one 12 ms
    // tick, so missed time is dropped and not caught up.
    EXPECT_EQ(stamp, platform::millis());
    platform::headless::advanceClock(12);  // not more than 12 ms at pace 1
    fight::boutFrame(none);
    EXPECT_EQ(bout.lastSimTick, stamp);
    platform::headless::advanceClock(1);
    fight::boutFrame(none);
    EXPECT_EQ(bout.lastSimTick, stamp + 13);
    // At clock 0 the stamp stays put although 500 ms pass, which shows that the simulation stands
    // still once the round has run out.
    bout.roundClock = 0;
    platform::headless::advanceClock(500);
    fight::boutFrame(none);
    EXPECT_EQ(bout.lastSimTick, stamp + 13);
}

}  // namespace
