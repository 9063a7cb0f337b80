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
    EXPECT_EQ(platform::appPath("\\snd\\bell.ogg"), "/snd/bell.ogg");
    EXPECT_EQ(platform::appPath("snd\\bell.ogg"), "C:/games/varnel/snd/bell.ogg");

    platform::setAppBase("");
    EXPECT_EQ(platform::appPath("gfx\\\\x.png"), "gfx/x.png");
    platform::setAppBase(saved);
}

TEST(Paths, ExecutableFolderHoldsThisTest) {
    const std::string folder = platform::executableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::exists(folder + "/platform_tests"));
}

}  // namespace
