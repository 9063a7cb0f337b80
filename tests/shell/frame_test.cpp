// The frame loop and the screen state machine: navigation bar, Escape and the game menu, the global
// keys, overlays and their clicks.
#include "platform/image.h"
#include "platform/input.h"
#include "shell/program.h"
#include "shell/shell_fixture.h"
#include "world/message_codes.h"

namespace shell_test {
namespace {

using namespace shell;
namespace key = platform::key;

// The centre of navigation button k.
int navX(int k) { return 75 * (k - 1) + 25 + 38; }
// One height serves every bar click, since only x tells the buttons apart: navX(1) is 63 and
// navX(6) is 438, 75 pixels for each button.
constexpr int kNavY = 50;

// Every test here drives whole frames through the fixture and reads the outcome from the shell's
// shared state, the world records and screenLog, which notes the set-ups, inputs and overlays that
// ran.
class FrameTest : public ShellTest {
protected:
    // Presses the key for one frame. The release is queued before frame() is called, because a key
    // that makes the loop wait for its release would otherwise hold that frame for ever.
    void tapKey(int k) {
        hl::setKey(k, true);
        steps.then([k] { hl::setKey(k, false); });
        frame();
    }
};

TEST_F(FrameTest, NavigationBarLeadsToEveryCareerScreen) {
    struct Case {
        int button;
        int target;
    };
    const Case cases[] = {{1, kCalendar}, {2, kBoxers}, {3, kFinances}, {4, kRankings}, {5, kMarket}};
    // Six starting screens times five buttons. Some pairs lead a screen to itself, and these must
    // go through the same change with the same results.
    for (int from : {kBoxers, kFinances, kRankings, kMarket, kCalendar, kGameMenu}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("from " + std::to_string(from) + " button " + std::to_string(c.button));
            state.previousScreen = kBoxers;  // the game menu shows the bar only when not opened from the main menu
            enter(from);
            frame();
            // The settling frame has logged input of its own; clearing it here leaves the log with
            // what the click's frame adds.
            screenLog.inputs.clear();
            sounds();
            pressAt(navX(c.button), kNavY);
            frame();
            EXPECT_EQ(state.screenState, c.target);
            EXPECT_EQ(state.previousScreen, from);
            EXPECT_FALSE(state.menuToggled);
            // A single entry proves two things: the old screen's input did not run on this click,
            // and the new one's ran once.
            EXPECT_EQ(sounds().back(), "click.ogg");
            // The new screen's input runs in the same frame, with the click still down and nothing hovered.
            ASSERT_EQ(screenLog.inputs, std::vector<int>{c.target});
            EXPECT_TRUE(screenLog.lastInputLeftWasDown);
            EXPECT_EQ(screenLog.lastInputHovered, 0);
        }
    }
}

TEST_F(FrameTest, NavigationButtonSixOpensTheGameMenuAndEndsTheStep) {
    enter(kRankings);
    frame();
    // Emptied after the settling frame, so the empty log at the end means that no screen's input
    // ran in the click's frame, unlike buttons 1 to 5, where the target's input still follows.
    screenLog.inputs.clear();
    pressAt(navX(6), kNavY);
    frame();
    EXPECT_EQ(state.screenState, kGameMenu);
    EXPECT_EQ(state.previousScreen, kRankings);
    EXPECT_TRUE(state.menuToggled);
    EXPECT_TRUE(screenLog.inputs.empty());
}

TEST_F(FrameTest, NavigationBarAdvancesTheTutorialOnlyFromItsStep) {
    struct Case {
        bool on;
        int button, from, to;
    };
    // Button 1 moves step 7 to 8, button 3 moves 1 to 2 and button 4 moves 3 to 4. The same
    // buttons at a neighbouring step, and buttons 2 and 5, leave the step alone. The last two rows
    // repeat matching pairs with the tutorial off, where nothing may move.
    const Case cases[] = {
        {true, 1, 7, 8}, {true, 3, 1, 2}, {true, 4, 3, 4},  // the three steps the bar moves on
        {true, 1, 6, 6}, {true, 3, 2, 2}, {true, 4, 4, 4}, {true, 2, 1, 1}, {true, 5, 3, 3},
        {false, 1, 7, 7}, {false, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + " step " + std::to_string(c.from));
        // The click of the round before has left for another screen, so each row starts again from
        // the boxers screen.
        enter(kBoxers);
        frame();
        state.tutorialOn = c.on;
        state.tutorialStep = static_cast<int16_t>(c.from);
        pressAt(navX(c.button), kNavY);
        frame();
        EXPECT_EQ(state.tutorialStep, c.to);
        EXPECT_EQ(state.tutorialOn, c.on);
    }
}

TEST_F(FrameTest, EscapeOpensTheGameMenuAndASecondEscapeReturns) {
    enter(kFinances);
    frame();
    tapKey(key::Escape);
    EXPECT_EQ(state.screenState, kGameMenu);
    EXPECT_EQ(state.previousScreen, kFinances);
    EXPECT_TRUE(state.menuToggled);
    EXPECT_GT(steps.waitingPumps, 0);  // it waited for the key's release

    // The count is taken while the menu is open, so the increase of one belongs to the return
    // alone.
    const int finances = screenLog.setUps[kFinances];
    tapKey(key::Escape);
    EXPECT_EQ(state.screenState, kFinances);
    EXPECT_FALSE(state.menuToggled);
    EXPECT_EQ(screenLog.setUps[kFinances], finances + 1);  // rebuilt
}

// A click inside the game menu stores it as the previous screen; Escape still goes back to the screen
// the menu was opened from, and F4's rebuild of the menu does not change that.
TEST_F(FrameTest, AfterAClickInsideTheGameMenuEscapeStillReturns) {
    enter(kBoxers);
    frame();
    tapKey(key::Escape);
    ASSERT_EQ(state.screenState, kGameMenu);
    pressAt(300, 200);  // empty space: overwrites previousScreen
    frame();
    EXPECT_EQ(state.previousScreen, kGameMenu);
    tapKey(key::F4);
    // Read after F4, so that the rebuild of the menu cannot be mistaken for a set-up of the boxers
    // screen.
    const int boxers = screenLog.setUps[kBoxers];
    tapKey(key::Escape);
    EXPECT_EQ(state.screenState, kBoxers);
    EXPECT_FALSE(state.menuToggled);
    EXPECT_EQ(screenLog.setUps[kBoxers], boxers + 1);
    // Reached by the closing branch after a load, the menu returns to where that Escape was pressed.
    state.menuToggled = true;
    state.previousScreen = kGameMenu;
    // The player is on the boxers screen here with both values pointing at the menu. This press
    // therefore opens the menu although the flag says it is being closed, and the next one must
    // find the boxers screen again instead of leading from the menu to itself.
    tapKey(key::Escape);
    ASSERT_EQ(state.screenState, kGameMenu);
    tapKey(key::Escape);
    EXPECT_EQ(state.screenState, kBoxers);
}

TEST_F(FrameTest, LeavingTheMenuByLoadingKeepsMenuToggledSet) {
    enter(kRankings);
    frame();
    tapKey(key::Escape);
    // The menu's load button (id 7 and up: no navigation-bar branch) lands on the boxers screen.
    screenInputAction = [] {
        // The hook runs with each screen's input, so it acts only in the menu and only on a click
        // over button 7; without these conditions it would change the screen on frames without a
        // click.
        if (state.screenState == kGameMenu && buttons.leftWasDown && buttons.hoveredButton == 7) goToScreen(kBoxers);
    };
    pressAt(620, 320);
    frame();
    ASSERT_EQ(state.screenState, kBoxers);
    EXPECT_TRUE(state.menuToggled);
    screenInputAction = nullptr;
    tapKey(key::Escape);  // takes the closing branch
    // The rankings screen is still the stored previous screen, because a click on button 7 does
    // not overwrite it. Escape on the boxers screen thus leads to rankings, not to the menu.
    EXPECT_EQ(state.screenState, kRankings);
    EXPECT_FALSE(state.menuToggled);
}

TEST_F(FrameTest, EscapeDoesNothingOnTheMenuCreateAndFightScreens) {
    for (int screen : {kMainMenu, kCreateManager, kPreFight, kFight, kFightResult}) {
        SCOPED_TRACE(screen);
        enter(screen);
        frame();
        // A copy of all the set-up counts, so the comparison also catches a screen that was built
        // and left again within the frame.
        const auto before = screenLog.setUps;
        // A waiting message shows that Escape skips the closing of popups here too, not just the
        // opening of the menu.
        world::process.pendingMessage = msg::kCategoriesDiffer;
        tapKey(key::Escape);
        EXPECT_EQ(state.screenState, screen);
        EXPECT_EQ(screenLog.setUps, before);
        EXPECT_EQ(world::process.pendingMessage, msg::kCategoriesDiffer);
        // Nothing on these screens has to wait for the release, so the key is let go by hand and
        // the next screen starts with Escape up.
        hl::setKey(key::Escape, false);
    }
}

TEST_F(FrameTest, EscapeClosesThePopupsInTheSamePressThatOpensTheMenu) {
    enter(kMarket);
    frame();
    world::process.pendingMessage = msg::kInTheRed;
    world::process.pendingEvent = 4;
    world::career.managerPanelOpen = 1;
    tapKey(key::Escape);
    // Escape leaves -1 here, while closing a message with a click leaves 0. Both count as no
    // message when the overlays are drawn.
    EXPECT_EQ(world::process.pendingMessage, -1);
    EXPECT_EQ(world::process.pendingEvent, 0);
    EXPECT_EQ(world::career.managerPanelOpen, 0);
    EXPECT_EQ(state.screenState, kGameMenu);
}

TEST_F(FrameTest, F1SwitchesTheTutorialAndRestartsIt) {
    enter(kBoxers);
    state.tutorialStep = 5;
    tapKey(key::F1);
    EXPECT_TRUE(state.tutorialOn);
    EXPECT_EQ(state.tutorialStep, 0);
    EXPECT_GT(steps.waitingPumps, 0);
    // A step other than 0 is set again, so the second press shows that switching off resets the
    // step as well.
    state.tutorialStep = 3;
    tapKey(key::F1);
    EXPECT_FALSE(state.tutorialOn);
    EXPECT_EQ(state.tutorialStep, 0);
}

TEST_F(FrameTest, F4RebuildsTheScreenAndKeepsCachedPictures) {
    // Four by four pixels of four bytes each make the 64 bytes of the picture.
    folder.write("gfx/menu.tga", platform::encodeTga(platform::Image{4, 4, std::vector<uint8_t>(64, 255)}));
    enter(kCalendar);
    ASSERT_TRUE(loadPicture(6, "gfx\\menu.tga"));
    buttons.records[7].x = 123;  // moved by hand: the set-up defines it again
    const int before = screenLog.setUps[kCalendar];
    tapKey(key::F4);
    EXPECT_EQ(state.screenState, kCalendar);
    EXPECT_EQ(screenLog.setUps[kCalendar], before + 1);
    EXPECT_EQ(buttons.records[7].x, 600);
    EXPECT_TRUE(slots[6].picture);
}

// A held F11 switches once, when it goes down; the frames go on while it is held, and the next
// press switches back. The change is never stored.
TEST_F(FrameTest, F11SwitchesOncePerPressWithoutStoringIt) {
    enter(kBoxers);
    prefs.windowed = 1;
    hl::setKey(key::F11, true);
    const uint64_t presented = hl::framesPresented();
    // Ten is an even number on purpose of the check: a switch on every frame would end with
    // windowed back at 1 and fail below.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(hl::framesPresented(), presented + 10);  // no wait for the release
    EXPECT_EQ(prefs.windowed, 0);
    EXPECT_TRUE(hl::windowFullscreen());
    hl::setKey(key::F11, false);
    // A frame with the key up has to pass before the next press, or the loop would see one long
    // press and not switch back.
    frame();
    EXPECT_TRUE(hl::windowFullscreen());
    hl::setKey(key::F11, true);
    frame();
    EXPECT_EQ(prefs.windowed, 1);
    EXPECT_FALSE(hl::windowFullscreen());
    hl::setKey(key::F11, false);
    frame();
    EXPECT_FALSE(folder.exists("prefs"));
}

TEST_F(FrameTest, AClickOnEmptySpaceWaitsAndOverwritesPreviousScreen) {
    for (int screen : {kBoxers, kFinances, kRankings, kMarket, kCalendar, kGameMenu}) {
        SCOPED_TRACE(screen);
        // The stored screen must differ from the one entered, or the check after the click could
        // not tell an overwrite from a value left alone.
        state.previousScreen = kMainMenu == screen ? kBoxers : kMainMenu;
        enter(screen);
        frame();
        const int pumps = steps.waitingPumps;
        const uint64_t presented = hl::framesPresented();
        pressAt(300, 400);
        frame();
        EXPECT_EQ(state.previousScreen, screen);
        EXPECT_EQ(state.screenState, screen);
        EXPECT_GT(steps.waitingPumps, pumps);
        EXPECT_EQ(hl::framesPresented(), presented + 1);  // nothing was drawn while the button was down
    }
}

TEST_F(FrameTest, AClickOnButtonSevenOrMoreLeavesPreviousScreen) {
    state.previousScreen = kBoxers;
    enter(kFinances);
    frame();
    pressAt(620, 320);
    frame();
    EXPECT_EQ(state.previousScreen, kBoxers);
    EXPECT_EQ(screenLog.lastInputHovered, 7);
}

TEST_F(FrameTest, AnOpenOverlayTakesTheClick) {
    enter(kBoxers);
    frame();
    struct Case {
        int16_t event, message;
        bool panel;
    };
    // Each row has the panel open and takes away one overlay above it. With event 3 and message 5
    // the click clears the event and keeps the 5; with message 5 alone it clears the message and
    // keeps the panel; the last row closes the panel.
    const Case cases[] = {{3, 5, true}, {0, 5, true}, {0, 0, true}};
    for (const Case& c : cases) {
        world::process.pendingEvent = c.event;
        world::process.pendingMessage = c.message;
        world::career.managerPanelOpen = c.panel ? 1 : 0;
        screenLog.inputs.clear();
        pressAt(620, 320);
        hl::setButtons(true, false);
        frame();  // the draw step reads the button
        // Exactly one overlay closes per click, in this order.
        if (c.event) {
            EXPECT_EQ(world::process.pendingEvent, 0);
            EXPECT_EQ(world::process.pendingMessage, c.message);
        } else if (c.message) {
            EXPECT_EQ(world::process.pendingMessage, 0);
            EXPECT_EQ(world::career.managerPanelOpen, 1);
        } else {
            EXPECT_EQ(world::career.managerPanelOpen, 0);
        }
        // The click is used up by the overlay, so button 7 under the pointer never reaches the
        // screen's input.
        EXPECT_TRUE(screenLog.inputs.empty());
        // The button goes up for a full frame, so that the next row's click is a new press and not
        // the old one still held.
        hl::setButtons(false, false);
        frame();
    }
}

TEST_F(FrameTest, ClosingAMessageWithReturnToMainMenuGoesToTheMainMenu) {
    enter(kCalendar);
    frame();
    world::process.pendingMessage = msg::kBankrupt;
    world::process.returnToMainMenu = true;
    // Only the button's state is set, without a press at a position: the draw step closes the
    // message by that state wherever the pointer is.
    hl::setButtons(true, false);
    frame();
    EXPECT_EQ(state.screenState, kMainMenu);
    EXPECT_FALSE(world::process.returnToMainMenu);
    EXPECT_EQ(world::process.pendingMessage, 0);
}

TEST_F(FrameTest, TheManagerLineOpensAndClosesThePanelOnFourScreens) {
    for (int screen : {kBoxers, kFinances, kRankings, kMarket, kCalendar, kGameMenu}) {
        SCOPED_TRACE(screen);
        // A panel left open by the round before would take the click as an overlay and close, so
        // each screen starts with it shut.
        world::career.managerPanelOpen = 0;
        enter(screen);
        frame();
        pressAt(kManagerLineX2, kManagerLineY1);  // the corner is inside
        frame();
        const bool opens = screen == kBoxers || screen == kFinances || screen == kRankings || screen == kMarket;
        EXPECT_EQ(world::career.managerPanelOpen, opens ? 1 : 0);
    }
}

TEST_F(FrameTest, AScreenThatChangesTheScreenSkipsTheManagerLine) {
    enter(kBoxers);
    frame();
    screenInputAction = [] {
        // The rankings screen has a manager line as well, so a check made after the change would
        // still open the panel; the closed panel shows that the frame's remaining click handling
        // was dropped.
        if (state.screenState == kBoxers) goToScreen(kRankings);
    };
    pressAt(500, 70);
    frame();
    EXPECT_EQ(state.screenState, kRankings);
    EXPECT_EQ(world::career.managerPanelOpen, 0);
}

TEST_F(FrameTest, TheTutorialsLastStepEndsWithTheNextClick) {
    enter(kCalendar);
    frame();
    state.tutorialOn = true;
    // Step 8 needs no particular button: any click ends the tutorial, here one on button 7, and
    // sets the step back to 0.
    state.tutorialStep = 8;
    pressAt(620, 320);
    frame();
    EXPECT_FALSE(state.tutorialOn);
    EXPECT_EQ(state.tutorialStep, 0);
    EXPECT_EQ(screenLog.lastInputHovered, 7);  // the click is handled as usual
}

TEST_F(FrameTest, OverlaysDrawInTheirOrderAndTheNewsBoxAlone) {
    OverlayHooks hooks;
    hooks.drawEventBox = [] { screenLog.overlays.push_back("event"); };
    hooks.drawMessageBox = [] { screenLog.overlays.push_back("message"); };
    hooks.drawManagerPanel = [] { screenLog.overlays.push_back("panel"); };
    hooks.drawTutorial = [] { screenLog.overlays.push_back("tutorial"); };
    registerOverlays(hooks);
    struct Case {
        int16_t event, message;
        bool panel, tutorial;
        std::vector<std::string> drawn;
    };
    // An event suppresses everything else, even with all four pending. Without one, the others are
    // drawn from message to tutorial, and both -1 and 0 mean that there is no message.
    const Case cases[] = {
        {2, 5, true, true, {"event"}},
        {0, 5, true, true, {"message", "panel", "tutorial"}},
        {0, -1, false, true, {"tutorial"}},
        {0, 0, true, false, {"panel"}},
        {0, 0, false, false, {}},
    };
    for (const Case& c : cases) {
        world::process.pendingEvent = c.event;
        world::process.pendingMessage = c.message;
        world::career.managerPanelOpen = c.panel ? 1 : 0;
        state.tutorialOn = c.tutorial;
        screenLog.overlays.clear();
        // Drawing is called directly instead of through a frame, so no input step can change the
        // pending values between setting them and reading the log.
        drawScreen();
        EXPECT_EQ(screenLog.overlays, c.drawn);
    }
}

TEST_F(FrameTest, SetUpResetsHoverHidesButtonsAndFreesPicturesOnlyForMenuAndCreate) {
    folder.write("gfx/p.tga", platform::encodeTga(platform::Image{2, 2, std::vector<uint8_t>(16, 255)}));
    for (int screen = 1; screen <= kScreenCount; ++screen) {
        SCOPED_TRACE(screen);
        // Loaded again in each round, because the main menu and the new-manager screen empty the
        // slot.
        loadPicture(20, "gfx\\p.tga");
        buttons.hoveredButton = 3;
        buttons.previousHovered = 3;
        defineButton(30, 0, 0, 5, 5, 0, 0, 1, 1, 0);
        state.previousScreen = kBoxers;
        enter(screen);
        EXPECT_EQ(buttons.hoveredButton, 0);
        EXPECT_EQ(buttons.previousHovered, -1);
        EXPECT_EQ(buttons.records[30].visible, -1);
        EXPECT_EQ(buttons.records[30].width, 5);  // only the visibility is reset
        EXPECT_EQ(static_cast<bool>(slots[20].picture), screen != kMainMenu && screen != kCreateManager);
        // Each screen is entered once in this loop, so a count other than 1 would mean a set-up
        // that ran twice or one that set up another screen.
        EXPECT_EQ(screenLog.setUps[static_cast<size_t>(screen)], 1);
    }
}

TEST_F(FrameTest, TheGameMenuOpenedFromTheMainMenuHasNoNavigationBar) {
    state.previousScreen = kMainMenu;
    enter(kGameMenu);
    // Button 1 stands for the whole bar: -1 is hidden and 1 is shown, decided by the previous
    // screen at the moment of set-up.
    EXPECT_EQ(buttons.records[1].visible, -1);
    state.previousScreen = kBoxers;
    enter(kGameMenu);
    EXPECT_EQ(buttons.records[1].visible, 1);
}

TEST_F(FrameTest, QuitRequestedEndsTheLoopBeforeDrawing) {
    enter(kMainMenu);
    state.quitRequested = false;
    EXPECT_TRUE(frame());
    state.quitRequested = true;
    // The count is taken after the frame that did run, so an equal count proves that the refused
    // frame presented nothing.
    const uint64_t presented = hl::framesPresented();
    EXPECT_FALSE(frame());
    EXPECT_EQ(hl::framesPresented(), presented);
}

TEST_F(FrameTest, TheSystemPointerShowsOnlyOffTheClientAreaAndOnItsFirstRowAndColumn) {
    enter(kBoxers);
    state.quitRequested = false;
    struct Case {
        int x, y;
        bool shown;
    };
    // The pointer is hidden from 1 to 799 across and from 1 to 599 down. Zero still counts as
    // outside on either axis, as do 800, 600 and negative positions.
    const Case cases[] = {{400, 300, false}, {0, 300, true}, {400, 0, true}, {1, 1, false},
                          {799, 599, false}, {800, 300, true}, {-5, 300, true}, {400, 600, true}};
    for (const Case& c : cases) {
        hl::setMouse(c.x, c.y);
        frame();
        EXPECT_EQ(hl::systemCursorShown(), c.shown) << c.x << "," << c.y;
    }
}

TEST_F(FrameTest, TheCursorIsTheHandOverALiveButtonWithItsShadowUnderneath) {
    auto pixel = platform::Image{32, 32, std::vector<uint8_t>(32 * 32 * 4, 255)};
    for (const char* name : {"gfx/pointer.tga", "gfx/Pointer2.tga", "gfx/Pointer_s.tga"})
        folder.write(name, platform::encodeTga(pixel));
    // The cursors are loaded only after their files have been written to the test's folder.
    loadCursors();
    enter(kBoxers);
    state.quitRequested = false;
    for (bool over : {false, true}) {
        // The point 610, 310 lies on button 7 and 300, 400 on empty space, so the two rounds
        // differ only in what is under the pointer.
        const int x = over ? 610 : 300, y = over ? 310 : 400;
        hl::setMouse(x, y);
        frame();
        const auto& ops = hl::lastFrame();
        // The size is unsigned, so with fewer than two operations the index below would wrap round
        // to a huge number; the assertion stops the test first.
        ASSERT_GE(ops.size(), 2u);
        const auto& shadow = ops[ops.size() - 2];
        // The cursor must be the very last operation, so that it covers everything, with its
        // shadow directly before it and two pixels to the right.
        const auto& cursor = ops.back();
        EXPECT_TRUE(endsWith(shadow.name, "Pointer_s.tga"));
        EXPECT_TRUE(shadow.transformed);
        EXPECT_FLOAT_EQ(shadow.alpha, 0.5f);
        EXPECT_FLOAT_EQ(shadow.x, static_cast<float>(x + 2));
        EXPECT_TRUE(endsWith(cursor.name, over ? "Pointer2.tga" : "pointer.tga"));
        EXPECT_TRUE(cursor.blended);
        EXPECT_FLOAT_EQ(cursor.x, static_cast<float>(x));
    }
}

}  // namespace
}  // namespace shell_test
