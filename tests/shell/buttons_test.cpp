// Hot spots: hover detection and its sound, overlapping and hidden records, edges, the click model,
// highlights and the developer layout mode.
#include "platform/image.h"
#include "platform/input.h"
#include "screens/career_frame.h"
#include "shell/layout_file.h"
#include "shell/shell_fixture.h"

namespace shell_test {
namespace {

using namespace shell;

// Drives the hot-spot functions directly and checks what they leave in the shared buttons state,
// the sound log and the list of draw operations. A typical test defines records, sets buttonCount
// by hand above the highest id in use, and moves the mouse through hoverAt, which runs
// detectHover. It then reads hoveredButton or calls drawHoveredButton, which works from the hover
// found before, so that order matters. The click and layout tests go through frame() instead,
// where hover, input and drawing run together. Entering a screen in SetUp clears the hover state,
// so tests define their buttons afterwards.
class ButtonsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        enter(kFightResult);  // a screen without buttons of its own
    }
    // Hover detection at (x, y); true when the hover sound played.
    bool hoverAt(int x, int y) {
        hl::setMouse(x, y);
        detectHover();
        bool over = false;
        // Relies on sounds() handing back only what was played since the last call. Otherwise a
        // silent second step would still find the over.ogg of the first.
        for (const std::string& s : sounds()) over = over || s == "over.ogg";
        return over;
    }
};

TEST_F(ButtonsTest, TheHoverSoundPlaysOnlyWhenTheButtonDiffersFromTheLastOneHovered) {
    // After the id come the sheet position, size, screen position, visible, highlight and slot.
    // Button 1 therefore covers x 100 to 120 and button 2 x 200 to 220, leaving 150 free as the
    // "off" position.
    defineButton(1, 0, 0, 20, 20, 100, 100, 1, 1, 0);
    defineButton(2, 0, 0, 20, 20, 200, 100, 1, 1, 0);
    buttons.buttonCount = 3;
    struct Step {
        int x, y;
        int hovered;
        bool sound;
    };
    const Step walk[] = {
        {110, 110, 1, true},   // first hover after a set-up
        {115, 110, 1, false},  // still there
        {150, 150, 0, false},  // off
        {110, 110, 1, false},  // back to the same button: silent
        {210, 110, 2, true},   // another button
        {150, 150, 0, false},
        {110, 110, 1, true},   // and back
    };
    for (const Step& s : walk) {
        SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
        EXPECT_EQ(hoverAt(s.x, s.y), s.sound);
        EXPECT_EQ(buttons.hoveredButton, s.hovered);
    }
    // A set-up forgets the last button: the next hover sounds even on the same one.
    enter(kFightResult);
    // The set-up hid the records, so the button must be defined again before it can be hovered.
    defineButton(1, 0, 0, 20, 20, 100, 100, 1, 1, 0);
    buttons.buttonCount = 3;
    EXPECT_TRUE(hoverAt(110, 110));
}

TEST_F(ButtonsTest, OverlappingButtonsGoToTheLowestLiveId) {
    defineButton(3, 0, 0, 50, 50, 100, 100, 1, 1, 0);
    defineButton(4, 0, 0, 50, 50, 120, 120, 0, 0, 0);
    defineButton(2, 0, 0, 50, 50, 110, 110, -1, 1, 0);  // hidden: never hovered
    buttons.buttonCount = 5;
    // This point lies in all three rectangles: 2 spans 110 to 160, 3 spans 100 to 150 and 4 spans
    // 120 to 170. With 2 hidden, the lower of the remaining ids wins.
    hoverAt(130, 130);
    EXPECT_EQ(buttons.hoveredButton, 3);
    // Button 3 ends at 150, so only 4 is left among the live ones; 2 still reaches 160 but stays
    // hidden.
    hoverAt(160, 160);
    EXPECT_EQ(buttons.hoveredButton, 4);  // visible 0 is live
    buttons.buttonCount = 4;              // ids from buttonCount on are never hovered
    hoverAt(160, 160);
    EXPECT_EQ(buttons.hoveredButton, 0);
}

TEST_F(ButtonsTest, AHotSpotIncludesItsRightAndBottomEdges) {
    defineButton(1, 0, 0, 76, 75, 25, 19, 1, 1, 6);
    buttons.buttonCount = 2;
    struct Case {
        int x, y, hovered;
    };
    // The far edges are position plus size, both inclusive: 25 + 76 = 101 and 19 + 75 = 94. One
    // pixel beyond, 102 or 95, is already outside.
    const Case cases[] = {{25, 19, 1}, {101, 94, 1}, {24, 50, 0}, {102, 50, 0}, {60, 18, 0}, {60, 95, 0}};
    for (const Case& c : cases) {
        hoverAt(c.x, c.y);
        EXPECT_EQ(buttons.hoveredButton, c.hovered) << c.x << "," << c.y;
    }
    EXPECT_TRUE(pointInRect(101.0f, 94.0f, 25, 19, 101, 94));
    // The half pixel shows that coordinates are compared as floats; cut down to 101 first, the
    // point would count as inside.
    EXPECT_FALSE(pointInRect(101.5f, 94.0f, 25, 19, 101, 94));
}

TEST_F(ButtonsTest, TheHighlightIsDrawnOnlyForVisibleButtonsWithHighlightOne) {
    folder.write("gfx/sheet.tga", platform::encodeTga(platform::Image{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)}));
    ASSERT_TRUE(loadPicture(6, "gfx\\sheet.tga"));
    struct Case {
        int visible, highlight;
        bool drawn;
    };
    // Highlight decides the drawing: 1 draws with visible at 1 or 0, while 0 and 2 draw nothing.
    const Case cases[] = {{1, 1, true}, {0, 1, true}, {0, 0, false}, {1, 2, false}};
    for (const Case& c : cases) {
        defineButton(1, 10, 20, 30, 15, 300, 200, c.visible, c.highlight, 6);
        buttons.buttonCount = 2;
        hoverAt(310, 210);
        ASSERT_EQ(buttons.hoveredButton, 1);  // clickable either way
        // The frame's list keeps growing from case to case, so the test compares its growth and
        // not its absolute size.
        const size_t before = hl::currentFrame().size();
        drawHoveredButton();
        const auto& ops = hl::currentFrame();
        ASSERT_EQ(ops.size(), before + (c.drawn ? 1 : 0));
        if (!c.drawn) continue;
        const auto& op = ops.back();
        EXPECT_FALSE(op.blended);
        EXPECT_FALSE(op.transformed);
        EXPECT_EQ(op.sx1, 10);
        EXPECT_EQ(op.sy1, 20);
        // The source rectangle is stored as corners, not as a size: 10 + 30 = 40, and below 20 +
        // 15 = 35.
        EXPECT_EQ(op.sx2, 40);
        EXPECT_EQ(op.sy2, 35);
        EXPECT_EQ(op.x, 300);
        EXPECT_EQ(op.y, 200);
    }
}

TEST_F(ButtonsTest, AButtonWithAnEmptySlotIsHoveredButDrawsNothing) {
    // Visible and highlight are both 1, so the slot without a picture is the only thing that keeps
    // the draw from happening.
    defineButton(1, 0, 0, 30, 30, 300, 200, 1, 1, 40);
    buttons.buttonCount = 2;
    hoverAt(310, 210);
    EXPECT_EQ(buttons.hoveredButton, 1);
    const size_t before = hl::currentFrame().size();
    drawHoveredButton();
    EXPECT_EQ(hl::currentFrame().size(), before);
}

TEST_F(ButtonsTest, AHeldClickActsOnceAfterTheRelease) {
    int actions = 0;
    bool releasedBeforeAction = false;
    // Stands in for a screen's input handler: it acts on the click first seen, but waits for the
    // release before counting it.
    screenInputAction = [&] {
        if (buttons.leftWasDown && buttons.hoveredButton == 1) {
            waitMouseRelease();
            releasedBeforeAction = !platform::leftButtonDown();
            ++actions;
        }
    };
    defineButton(1, 0, 0, 30, 30, 300, 200, 1, 1, 0);
    buttons.buttonCount = 2;
    pressAt(310, 210);
    for (int i = 0; i < 40; ++i) steps.then([] {});  // the button stays down for 40 pumps
    const uint64_t presented = hl::framesPresented();
    frame();
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(releasedBeforeAction);
    EXPECT_GE(steps.waitingPumps, 40);
    EXPECT_EQ(hl::framesPresented(), presented + 1);  // no frame while it was held
    // Two further frames with the button up show that the click was used up and does not fire
    // again.
    frame();
    frame();
    EXPECT_EQ(actions, 1);
}

TEST_F(ButtonsTest, WaitMouseReleasePumpsAtLeastOnce) {
    hl::setButtons(false, false);
    waitMouseRelease();
    // The button is already up, yet one pump is expected: the wait pumps first and tests the
    // button afterwards.
    EXPECT_EQ(steps.waitingPumps, 1);
}

TEST_F(ButtonsTest, DefineButtonLeavesTheReservedFields) {
    buttons.records[9].reserved = {7, 8, 9};
    defineButton(9, 1, 2, 3, 4, 5, 6, 0, 1, 12);
    const ButtonRecord& b = buttons.records[9];
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces and template brackets.
    EXPECT_EQ((std::array<int, 9>{b.sheetX, b.sheetY, b.width, b.height, b.x, b.y, b.visible, b.highlight, b.slot}),
              (std::array<int, 9>{1, 2, 3, 4, 5, 6, 0, 1, 12}));
    EXPECT_EQ(b.reserved, (std::array<int16_t, 3>{7, 8, 9}));
}

TEST_F(ButtonsTest, TheNavigationBarIsARowOfSixFromItsSheet) {
    screens::defineNavigationBar();
    // Buttons are 76 wide but only 75 apart, so neighbours share an edge. Button 1 covers x 25 to
    // 101 and button 2 starts at 100; there the lower id wins.
    for (int k = 1; k <= 6; ++k) {
        const ButtonRecord& b = buttons.records[static_cast<size_t>(k)];
        EXPECT_EQ(b.sheetX, 75 * (k - 1));
        EXPECT_EQ(b.sheetY, 600);
        EXPECT_EQ(b.width, 76);
        EXPECT_EQ(b.height, 75);
        EXPECT_EQ(b.x, 75 * (k - 1) + 25);
        EXPECT_EQ(b.y, 19);
        EXPECT_EQ(b.visible, 1);
        EXPECT_EQ(b.highlight, 1);
        EXPECT_EQ(b.slot, 6);
    }
}

TEST_F(ButtonsTest, LayoutModeDragsTheHoveredButtonAndTheRightButtonSavesTheScreen) {
    settings.layoutMode = true;
    enter(kMainMenu);
    defineButton(1, 0, 0, 41, 20, 100, 100, 1, 1, 0);
    buttons.buttonCount = 3;
    // Emptied after entering, so the check below sees only input calls made by the layout-mode
    // frame.
    screenLog.inputs.clear();
    hl::setMouse(110, 110);
    hl::setButtons(true, false);
    frame();
    // Halves truncate toward zero: 41 / 2 = 20.
    EXPECT_EQ(buttons.records[1].x, 90);
    // The button is centred on the mouse: 110 - 20 / 2 = 100, which leaves y where it was.
    EXPECT_EQ(buttons.records[1].y, 100);
    EXPECT_TRUE(screenLog.inputs.empty());  // nothing else runs in layout mode
    EXPECT_FALSE(folder.exists("data/GUI1"));
    hl::setButtons(false, true);
    frame();
    ASSERT_TRUE(folder.exists("data/GUI1"));
    // The file holds buttonCount records of 24 bytes each, 72 here, although the test itself
    // defined only one button.
    EXPECT_EQ(folder.read("data/GUI1").size(), 3u * 24);
}

TEST_F(ButtonsTest, LayoutModeDrawsTheDraggedButtonHalfTransparent) {
    folder.write("gfx/sheet.tga", platform::encodeTga(platform::Image{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)}));
    ASSERT_TRUE(loadPicture(6, "gfx\\sheet.tga"));
    settings.layoutMode = true;
    defineButton(1, 4, 5, 20, 10, 300, 200, 1, 0, 6);  // no highlight: still drawn while dragged
    buttons.buttonCount = 2;
    hoverAt(305, 205);
    // The hover must be found before the draw, and the left button must be down during it:
    // together they make the draw treat button 1 as dragged.
    hl::setButtons(true, false);
    drawHoveredButton();
    const auto& op = hl::currentFrame().back();
    EXPECT_TRUE(op.transformed);
    EXPECT_FLOAT_EQ(op.alpha, 0.5f);
    EXPECT_EQ(op.sx2, 24);
    EXPECT_EQ(op.x, 300);
}

}  // namespace
}  // namespace shell_test
