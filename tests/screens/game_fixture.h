#pragma once
// The real game's screens in the headless shell: its pictures and layout files as the build wrote
// them, the English texts, a world of seed 11 and a quick-started career.
#include <filesystem>
#include <string>

#include "app/screen_table.h"
#include "career/career_start.h"
#include "fight/bout_state.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace shell_test {

class QuickStartedGameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::filesystem::create_directory_symlink(std::string(VARNEL_RUNTIME_DIR) + "/gfx", folder.path() / "gfx");
        // The layout files of the main menu and the new-manager screen.
        for (const char* layout : {"GUI1", "GUI2"})
            std::filesystem::copy_file(std::string(VARNEL_RUNTIME_DIR) + "/data/" + layout,
                                       folder.path() / "data" / layout,
                                       std::filesystem::copy_options::overwrite_existing);
        shell::loadTexts(shell::kEnglish);
        app::registerGame();
        world::seedRandom(11);
        ASSERT_TRUE(world::generateWorld());
        career::quickStart();
    }
    // Fight night: fight 0, this month, the stable's first boxer against its second, begun.
    static world::Fight& beginDueFight() {
        world::Fight& f = world::career.fights[0];
        f = world::Fight{};
        f.boxerA = world::career.manager.stable[0];
        f.boxerB = world::career.manager.stable[1];
        f.fightMonth = world::career.month;
        f.fightYear = world::career.year;
        f.rounds = 8;
        f.purse = 100;
        fight::beginFight(0);
        return f;
    }
};

}  // namespace shell_test
