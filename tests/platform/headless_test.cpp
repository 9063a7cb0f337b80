// The headless backend as tests of every screen use it: the draw log, the fake clock, scripted
// input and the order in which events reach the game.
#include <gtest/gtest.h>

#include "platform/graphic.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {
namespace headless = platform::headless;
using Kind = headless::DrawOp::Kind;
using platform::EventKind;
using platform::WindowEvent;

// Filled by record() and emptied in SetUp, so each test sees only the events delivered to its own
// window.
std::vector<WindowEvent> received;
// Stores a copy of the event, so the log stays readable after the call, whatever becomes of the
// object behind the pointer.
bool record(const WindowEvent* e) {
    received.push_back(*e);
    return true;
}

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The backend goes in before the window is created. The clock starts at 1000, the base of
        // the times checked below.
        headless::install(1000);
        received.clear();
        window_.create(800, 600, -1, true, "test");
        window_.setEventCallback(record);
    }
    void TearDown() override {
        // A scripted source is a local of the test body and is already destroyed here, so its
        // address must be dropped before anything pumps again.
        window_.setEventCallback(nullptr);
        headless::setInputSource(nullptr);
    }
    std::vector<EventKind> kinds() const {
        std::vector<EventKind> k;
        for (const WindowEvent& e : received) k.push_back(e.kind);
        return k;
    }
    platform::GameWindow window_;
};

TEST_F(HeadlessTest, DrawLogRecordsEveryOperationOfTheFrame) {
    platform::Image img;
    img.width = img.height = 2;
    // 2 x 2 pixels at 4 bytes each make 16 bytes.
    img.rgba.assign(16, 255);
    platform::KGraphic picture;
    // No file is read: the pixels come from img, and the name is what the draw log reports for the
    // picture.
    ASSERT_TRUE(picture.loadImage(img, "gfx\\STAR.tga"));

    window_.setClearColor(0.5f, 0, 0, 1);
    window_.clearScreen(true);
    window_.clearScreen(false);  // a view reset draws nothing
    platform::setColor(1, 0, 0, 0.5f);
    picture.drawOpaque(0, 0, 2, 2, 10, 20, true, false);
    picture.drawTransformed(0, 0, 1, 1, 30, 40, 90, 2, 0.25f, false, true);
    platform::setColor(1, 1, 1, 1);
    platform::fillRect(1, 2, 3, 4, 0, 0.4f, 1, 0.2f);
    platform::drawLine(5, 6, 7, 8, 1, 1, 0, 1);
    platform::SoundSample missing;
    missing.load("snd\\none.ogg", 100, false, 1);
    missing.playSound();  // silent, but noted

    const auto& ops = headless::currentFrame();
    // In order: clear, colour, two pictures, colour, rectangle, line, sound. The
    // clearScreen(false) call adds no entry, and the second setColor is ops[4].
    ASSERT_EQ(ops.size(), 8u);
    EXPECT_EQ(ops[0].kind, Kind::Clear);
    EXPECT_EQ(ops[0].r, 0.5f);
    EXPECT_EQ(ops[1].kind, Kind::Color);
    EXPECT_EQ(ops[2].kind, Kind::Picture);
    EXPECT_EQ(ops[2].name, "gfx\\STAR.tga");
    EXPECT_EQ(ops[2].x, 10);
    EXPECT_EQ(ops[2].y, 20);
    EXPECT_EQ(ops[2].sx2, 2);
    EXPECT_TRUE(ops[2].flipH);
    EXPECT_FALSE(ops[2].blended);
    EXPECT_EQ(ops[2].g, 0);  // the tint in force
    EXPECT_EQ(ops[2].a, 0.5f);
    EXPECT_TRUE(ops[3].transformed);
    EXPECT_TRUE(ops[3].blended);
    EXPECT_TRUE(ops[3].flipV);
    EXPECT_EQ(ops[3].angle, 90);
    EXPECT_EQ(ops[3].zoom, 2);
    EXPECT_EQ(ops[3].alpha, 0.25f);
    EXPECT_EQ(ops[5].kind, Kind::Rect);
    // The third and fourth arguments are the far corner, not a size: a width of 3 from x = 1 would
    // end at 4.
    EXPECT_EQ(ops[5].x2, 3);
    EXPECT_EQ(ops[5].y2, 4);
    // The rectangle carries its own colour: the tint set just before has alpha 1, yet 0.2 is
    // logged.
    EXPECT_EQ(ops[5].a, 0.2f);
    EXPECT_EQ(ops[6].kind, Kind::Line);
    EXPECT_EQ(ops[6].b, 0);
    EXPECT_EQ(ops[7].kind, Kind::Sound);
    EXPECT_EQ(headless::takeSounds(), (std::vector<std::string>{"snd\\none.ogg"}));
    // Taking the sounds empties their list, but the sound entry stays in the draw log, which still
    // holds 8 operations when the frame is presented.
    EXPECT_TRUE(headless::takeSounds().empty());

    // Presenting turns the current frame into the last one and starts an empty log, so ops is not
    // read beyond this point.
    window_.presentFrame();
    EXPECT_EQ(headless::lastFrame().size(), 8u);
    EXPECT_TRUE(headless::currentFrame().empty());
    EXPECT_EQ(headless::framesPresented(), 1u);
    picture.release();
    picture.drawOpaque(0, 0, 2, 2, 0, 0);
    EXPECT_TRUE(headless::currentFrame().empty());
    EXPECT_FALSE(platform::saveScreenshot("/nonexistent/screenshot.tga"));  // no pixels headless
}

TEST_F(HeadlessTest, FakeClockAdvancesOnlyWhenTheGameWaits) {
    EXPECT_EQ(platform::millis(), 1000u);
    window_.presentFrame();
    EXPECT_EQ(platform::millis(), 1000u + platform::kMinFrameMs);
    platform::sleepMs(100);
    // 1000 + 14 for the frame + 100 slept: the literal pins kMinFrameMs to 14.
    EXPECT_EQ(headless::clock(), 1114u);
    window_.pumpEvent();
    // A pump costs 1 ms even with no event queued, so a loop that only pumps still sees time pass.
    EXPECT_EQ(headless::clock(), 1115u);
    headless::advanceClock(5);
    EXPECT_EQ(platform::millis(), 1120u);
    headless::install(7);
    EXPECT_EQ(platform::millis(), 7u);
}

// The queue is move, a, b, move, move, c. A character ends the delivery for its frame, so the
// frames bring "move, a", then "b", then "move, move, c", and the fourth brings nothing.
TEST_F(HeadlessTest, EachFrameDeliversMovesAndAtMostOneOtherEvent) {
    headless::setMouse(10, 20);
    headless::typeChar('a');
    headless::typeChar('b');
    headless::setMouse(11, 21);
    headless::setMouse(12, 22);
    headless::typeChar('c');

    window_.presentFrame();
    EXPECT_EQ(kinds(), (std::vector{EventKind::MouseMove, EventKind::Character}));
    EXPECT_EQ(received[0].x, 10);
    EXPECT_EQ(received[1].character, 'a');
    window_.presentFrame();
    EXPECT_EQ(received.back().character, 'b');
    window_.presentFrame();
    EXPECT_EQ(received.size(), 6u);  // two moves, then 'c'
    EXPECT_EQ(received[4].y, 22);
    EXPECT_EQ(received[5].character, 'c');
    window_.presentFrame();
    EXPECT_EQ(received.size(), 6u);

    headless::typeChar('x');
    headless::typeChar('y');
    EXPECT_TRUE(window_.pumpEvent());  // one per pump
    EXPECT_EQ(received.size(), 7u);
    EXPECT_TRUE(window_.pumpEvent());
    // Two characters were queued, so the third pump finds nothing and returns false.
    EXPECT_FALSE(window_.pumpEvent());
    EXPECT_EQ(received.back().character, 'y');
    EXPECT_EQ(platform::mouseX(), 12);
    EXPECT_EQ(platform::mouseY(), 22);
}

// Releases a key after a number of pumps of a blocking wait.
class ReleaseLater : public headless::InputSource {
public:
    ReleaseLater(int key, int after) : key_(key), left_(after) {}
    void step(bool waiting) override {
        // left_ drops only on waiting pumps, and the key is released once, when it reaches 0. With
        // after = 5 that is the fifth pump, which the next line still counts.
        if (waiting && --left_ == 0) headless::setKey(key_, false);
        if (waiting) ++pumps;
    }
    int pumps = 0;

private:
    int key_, left_;
};

TEST_F(HeadlessTest, InputIsScriptedAndBlockingWaitsEnd) {
    headless::setKey(platform::key::F4, true);
    headless::setButtons(true, false);
    EXPECT_TRUE(platform::isKeyDown(platform::key::F4));
    EXPECT_FALSE(platform::isKeyDown(platform::key::F1));
    // Codes outside the key table, below 0 or from Count up, read as not pressed.
    EXPECT_FALSE(platform::isKeyDown(-1));
    EXPECT_FALSE(platform::isKeyDown(platform::key::Count));
    EXPECT_TRUE(platform::leftButtonDown());
    EXPECT_FALSE(platform::rightButtonDown());

    ReleaseLater source(platform::key::F4, 5);
    headless::setInputSource(&source);
    platform::waitKeyUp(platform::key::F4);
    EXPECT_EQ(source.pumps, 5);
    EXPECT_FALSE(platform::isKeyDown(platform::key::F4));
    EXPECT_TRUE(received.empty());  // waitKeyUp dispatches nothing
    // Tells a wait ended by the script from one the backend had to break off.
    EXPECT_FALSE(headless::inputRanDry());

    // A wait that the script never ends gives up and releases everything.
    headless::setInputSource(nullptr);
    headless::setKey(platform::key::Escape, true);
    platform::waitKeyUp(platform::key::Escape);
    EXPECT_TRUE(headless::inputRanDry());
    // The left button has been down since the start of the test, so giving up clears buttons as
    // well as keys.
    EXPECT_FALSE(platform::leftButtonDown());
}

TEST_F(HeadlessTest, WindowStateCursorAndMessages) {
    EXPECT_TRUE(headless::windowOpen());
    EXPECT_FALSE(headless::windowFullscreen());
    window_.setFullscreen(true);
    EXPECT_TRUE(headless::windowFullscreen());
    platform::hideSystemCursor();
    EXPECT_FALSE(headless::systemCursorShown());
    platform::showSystemCursor();
    EXPECT_TRUE(headless::systemCursorShown());
    EXPECT_FALSE(window_.windowClosed());
    headless::requestClose();
    EXPECT_TRUE(window_.windowClosed());
    platform::messageBox("Save", "No save folder");
    EXPECT_EQ(headless::takeMessages(), (std::vector<std::string>{"Save: No save folder"}));
    window_.close();
    EXPECT_FALSE(headless::windowOpen());
    // The year does not follow the fake clock, which stands near 1000 ms. Only a lower bound is
    // checked, so the test keeps passing in later years.
    EXPECT_GE(platform::currentYear(), 2024);
}

}  // namespace
