// Recording the player's input in the play-script format.
#include <fstream>
#include <sstream>

#include "platform/input.h"
#include "shell/recorder.h"
#include "shell/shell_fixture.h"

namespace shell_test {
namespace {

using namespace shell;

// Feeds the recorder a scripted session and compares the whole text it writes, then checks that
// its calls do nothing while no recording is open. Each sample() compares the input with the last
// known state and writes only the differences, preceded by the number of samples since the
// previous change.
TEST_F(ShellTest, TheRecordingWritesEachChangeAfterTheStepsBetween) {
    const std::string path = (folder.path() / "session.play").string();
    hl::setMouse(5, 6);
    std::vector<uint8_t> prefsImage(62, 0);
    // Only bytes that are not zero are listed in the prefs line.
    prefsImage[5] = 1;
    prefsImage[60] = 1;
    ASSERT_TRUE(recorder::begin(path, 4242, prefsImage));
    recorder::sample();  // nothing changed
    recorder::sample();
    hl::setMouse(100, 200);
    hl::setButtons(true, false);
    // The third sample since begin, hence "frames 3" before the move.
    recorder::sample();
    hl::setButtons(false, false);
    hl::setKey(platform::key::F1, true);
    recorder::sample();
    hl::setKey(platform::key::F1, false);
    platform::WindowEvent typed;
    typed.kind = platform::EventKind::Character;
    typed.character = 'J';
    // The character waits for the next sample and is written after the button and key changes,
    // although it arrived before the button.
    onWindowEvent(&typed);
    hl::setButtons(false, true);
    recorder::sample();
    recorder::finish(true);
    EXPECT_FALSE(recorder::active());

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "# recorded input\n"
              "clock 4242\n"
              "prefs 5=1 60=1\n"
              "move 5 6\n"
              "frames 3\n"
              "move 100 200\n"
              "press\n"
              "frames 1\n"
              "release\n"
              "hold F1\n"
              "frames 1\n"
              "rpress\n"
              "let F1\n"
              "char 74\n"
              "quit\n");
}

TEST_F(ShellTest, NothingIsRecordedUnlessARecordingWasBegun) {
    EXPECT_FALSE(recorder::active());
    recorder::sample();
    recorder::noteChar('x');
    recorder::finish(true);
    // A file that cannot be opened leaves the recorder inactive.
    EXPECT_FALSE(recorder::begin((folder.path() / "no/such/folder/x.play").string(), 0, {}));
    EXPECT_FALSE(recorder::active());
}

}  // namespace
}  // namespace shell_test
