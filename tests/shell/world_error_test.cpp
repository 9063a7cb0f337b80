// Data files that cannot give a world: the player is told which file, and the program ends instead
// of hanging in a draw that never finishes.
#include "shell/program.h"
#include "shell/shell_fixture.h"
#include "world/world_gen.h"

namespace shell_test {
namespace {

class WorldErrorTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::string nations;
        for (int n = 1; n <= 60; ++n)
            nations += "[" + std::to_string(n) + "]\r\nLong=Nowhere\r\nShort=NOW\r\nData1=0\r\nData2=0\r\n";
        folder.write("data/nation.ini", nations);
    }
    bool toldAboutNations() {
        for (const std::string& m : hl::takeMessages())
            if (m.find(world::kWorldErrorTitle) != std::string::npos && m.find("nation.ini") != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(WorldErrorTest, StartUpEndsWithAMessageAndNoWindow) {
    window.close();
    hl::takeMessages();
    EXPECT_EQ(shell::runProgram(), 0);
    EXPECT_TRUE(toldAboutNations());
    EXPECT_FALSE(hl::windowOpen());
}

TEST_F(WorldErrorTest, EndingACareerWithBrokenDataQuitsInsteadOfShowingTheMenu) {
    hl::takeMessages();
    EXPECT_FALSE(shell::newWorld());
    EXPECT_TRUE(toldAboutNations());
    EXPECT_TRUE(shell::state.quitRequested);
}

// Without the nations' file (missing, empty, or no data folder at all) the message says so, rather
// than what the file's weights would say.
TEST_F(WorldErrorTest, AMissingOrEmptyNationFileIsNamedAsMissing) {
    for (const char* how : {"missing", "empty", "no data folder"}) {
        SCOPED_TRACE(how);
        const std::string h = how;
        if (h == "missing") std::filesystem::remove(folder.path() / "data" / "nation.ini");
        if (h == "empty") folder.write("data/nation.ini", std::string());
        if (h == "no data folder") std::filesystem::remove_all(folder.path() / "data");
        hl::takeMessages();
        EXPECT_FALSE(shell::newWorld());
        bool told = false;
        for (const std::string& m : hl::takeMessages())
            told = told || (m.find("nation.ini is missing, empty or cannot be read") != std::string::npos &&
                            m.find("positive") == std::string::npos);
        EXPECT_TRUE(told);
    }
}

}  // namespace
}  // namespace shell_test
