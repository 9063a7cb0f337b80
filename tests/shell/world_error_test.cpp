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

}  // namespace
}  // namespace shell_test
