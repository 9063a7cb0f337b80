// The whole program with hostile things in place of its files: named pipes (which used to hold up
// start-up in open()), and a preferences file that cannot be written (reported once, not dropped).
#include <sys/stat.h>

#include <cerrno>

#include "platform/regular_file.h"
#include "screens/launcher.h"
#include "shell/program.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"
#include "support/watchdog.h"
#include "world/world_gen.h"

namespace shell_test {
namespace {

using namespace shell;

class OutsideFiles : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        window.close();
        setWindow(nullptr);
        registerScreens(ScreenTable{ScreenEntry{}, ScreenEntry{}, ScreenEntry{}, ScreenEntry{}, screens::kLauncherScreen});
        steps.closeWhenDone = true;
        std::filesystem::create_directories(folder.path() / "gfx");
        std::filesystem::create_directories(folder.path() / "snd");
        hl::takeMessages();
    }
    void TearDown() override {
        platform::setWriteFault({});
        ShellTest::TearDown();
    }
    void pipeAt(const std::string& relative) {
        std::filesystem::remove(folder.path() / relative);
        ASSERT_EQ(::mkfifo((folder.path() / relative).c_str(), 0644), 0) << relative;
    }
    // Starts the game from the launcher and plays two frames of the main menu.
    bool reachesTheMainMenu() {
        bool reached = false;
        steps.then([] {
            hl::setMouse(190, 280);
            hl::setButtons(true, false);
        });
        steps.then([] { hl::setButtons(false, false); });
        steps.then([] {});
        steps.then([&] { reached = state.screenState == kMainMenu && hl::windowOpen(); });
        EXPECT_EQ(runProgram(), 0);
        return reached;
    }
    std::vector<std::string> messagesWith(const std::string& part) {
        std::vector<std::string> found;
        for (const std::string& m : hl::takeMessages())
            if (m.find(part) != std::string::npos) found.push_back(m);
        return found;
    }

    support::Watchdog watchdog{60};
};

TEST_F(OutsideFiles, NamedPipesInPlaceOfTheGameFilesDoNotHoldUpStartUp) {
    folder.write("data/languages.ini", std::string("[406]\r\nEng=New career\r\n"));
    for (const char* name : {"prefs", "data/languages.ini", "data/GUI1", "gfx/launcher.png", "gfx/font.tga",
                             "gfx/pointer.tga", "snd/click.ogg", "snd/theme.ogg"})
        pipeAt(name);
    EXPECT_TRUE(reachesTheMainMenu());
    EXPECT_STREQ(text(406), "");  // the pipe gave no texts
    // The preferences could not be stored in place of the pipe: said once, and the pipe is left.
    const std::vector<std::string> told = messagesWith("Can't save the preferences");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("not a regular file"), std::string::npos) << told[0];
    EXPECT_TRUE(std::filesystem::is_fifo(folder.path() / "prefs"));
}

TEST_F(OutsideFiles, ANamedPipeForTheNationsEndsWithTheWorldMessage) {
    pipeAt("data/nation.ini");
    EXPECT_EQ(runProgram(), 0);
    const std::vector<std::string> told = messagesWith(world::kWorldErrorTitle);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("nation.ini"), std::string::npos) << told[0];
    EXPECT_FALSE(hl::windowOpen());
}

TEST_F(OutsideFiles, PreferencesThatCannotBeWrittenAreReportedOnceAndTheGameGoesOn) {
    // A folder in the way (root can write anywhere else), then a write-protected program folder.
    std::filesystem::create_directories(folder.path() / "prefs" / "x");
    EXPECT_TRUE(reachesTheMainMenu());
    std::vector<std::string> told = messagesWith("Can't save the preferences");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(folder.path().string() + "/prefs"), std::string::npos) << told[0];
    std::filesystem::remove_all(folder.path() / "prefs");

    platform::WriteFault readOnly;
    readOnly.openError = EROFS;
    platform::setWriteFault(readOnly);
    steps = Steps{};
    steps.closeWhenDone = true;
    EXPECT_TRUE(reachesTheMainMenu());
    told = messagesWith("Can't save the preferences");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Read-only file system"), std::string::npos) << told[0];
    EXPECT_FALSE(folder.exists("prefs"));

    // Written without trouble, nothing is said.
    platform::setWriteFault({});
    steps = Steps{};
    steps.closeWhenDone = true;
    EXPECT_TRUE(reachesTheMainMenu());
    EXPECT_TRUE(messagesWith("preferences").empty());
    EXPECT_EQ(folder.read("prefs").size(), kPrefsSize);
}

}  // namespace
}  // namespace shell_test
