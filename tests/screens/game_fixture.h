#pragma once
// The real game's screens in the headless shell: its pictures and layout files as the build wrote
// them, the English texts, a world of seed 11 and a quick-started career.
#include <filesystem>
#include <string>

#include "app/screen_table.h"
#include "career/career_start.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"
#include "world/random.h"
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
};

}  // namespace shell_test
