/*
 * Checks how relative file names become full paths: program files resolve against one base folder
 * and the player's files against another, which falls back to a data folder when the program's own
 * cannot be written. Both bases are process-wide state, so the tests that change them save the old
 * values first and restore them at the end. The path table needs no files, whereas the fallback
 * test works in a temporary tree that it removes.
 */
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/paths.h"

namespace {

TEST(Paths, AppPathNormalisesAndResolvesAgainstTheProgramFolder) {
    const std::string saved = platform::appBase();
    platform::setAppBase("/opt/varnel");
    const std::pair<const char*, const char*> cases[] = {
        {"gfx\\font.tga", "/opt/varnel/gfx/font.tga"},
        {"gfx//random01.jpg", "/opt/varnel/gfx/random01.jpg"},
        {"save\\\\slot3", "/opt/varnel/save/slot3"},
        {"data\\/GUI1", "/opt/varnel/data/GUI1"},
        {"prefs", "/opt/varnel/prefs"},
        {"/tmp//a\\b", "/tmp/a/b"},  // an absolute name is only normalised
        {"", "/opt/varnel/"},
    };
    for (auto [in, want] : cases) EXPECT_EQ(platform::appPath(in), want) << in;

    platform::setAppBase("C:\\games\\\\varnel\\");  // the base is normalised too
    EXPECT_EQ(platform::appBase(), "C:/games/varnel/");
    // The leading backslash turns into a slash, which makes the name absolute, so the base is left
    // out.
    EXPECT_EQ(platform::appPath("\\snd\\bell.ogg"), "/snd/bell.ogg");
    EXPECT_EQ(platform::appPath("snd\\bell.ogg"), "C:/games/varnel/snd/bell.ogg");

    platform::setAppBase("");
    EXPECT_EQ(platform::appPath("gfx\\\\x.png"), "gfx/x.png");
    platform::setAppBase(saved);
}

TEST(Paths, ThePlayersFilesStayBesideAWritableProgramAndMoveToTheDataFolderOtherwise) {
    namespace fs = std::filesystem;
    const std::string savedApp = platform::appBase(), savedUser = platform::userBase();
    // The process id keeps runs going on at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("varnel-paths-" + std::to_string(::getpid()));
    fs::create_directories(root / "game");
    const std::string data = (root / "home/.local/share/varnel").string();

    EXPECT_EQ(platform::chooseUserBase((root / "game").string(), data), (root / "game").string());
    EXPECT_FALSE(fs::exists(data));
    // A folder that cannot be written (here: one that does not exist) sends them to the data folder,
    // which is made with its save folder.
    EXPECT_EQ(platform::chooseUserBase((root / "missing").string(), data), data);
    EXPECT_TRUE(fs::is_directory(data + "/save"));
    // Only the program folder is set here: chooseUserBase has stored its choice, so userPath still
    // resolves under data while appPath follows the new folder.
    platform::setAppBase((root / "missing").string());
    EXPECT_EQ(platform::userPath("save\\slot3"), data + "/save/slot3");
    EXPECT_EQ(platform::appPath("gfx\\menu.jpg"), (root / "missing/gfx/menu.jpg").string());
    // No data folder known: the program's folder all the same.
    EXPECT_EQ(platform::chooseUserBase((root / "missing").string(), ""), (root / "missing").string());

    EXPECT_EQ(platform::xdgDataFolder("/x/data", "/home/p"), "/x/data/varnel");
    // A relative first argument is ignored and the home folder is used in its place.
    EXPECT_EQ(platform::xdgDataFolder("relative", "/home/p"), "/home/p/.local/share/varnel");
    EXPECT_EQ(platform::xdgDataFolder(nullptr, "/home/p/"), "/home/p/.local/share/varnel");
    EXPECT_EQ(platform::xdgDataFolder(nullptr, nullptr), "");

    platform::setAppBase(savedApp);
    platform::setUserBase(savedUser);
    fs::remove_all(root);
}

TEST(Paths, ExecutableFolderHoldsThisTest) {
    const std::string folder = platform::executableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::exists(folder + "/platform_tests"));
}

}  // namespace
