// Pictures with painted words come in every language: the build paints each once more into gfx/de,
// gfx/fr and gfx/es at the English picture's size (the screens cut the same regions from all of
// them), the English pictures stay as they were, and the game loads the player's language's picture
// where there is one.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"
#include "platform/regular_file.h"
#include "shell/shell_fixture.h"

namespace shell_test {
namespace {

// Every picture that carries painted words, with the FNV-1a digest of its English file's bytes as
// the build painted it before the other languages came (the launcher's with its row of languages;
// 0: the picture's other parts are not held here), and the language whose words are the English
// ones, if any.
struct WordPicture {
    const char* file;
    uint64_t englishDigest;
    std::string_view sameWords = "";
};
constexpr WordPicture kWordPictures[] = {
    {"launcher.png", 0xfc48e64527cd5cf3ull}, {"menu.jpg", 0xf5d302a6fd16050full},
    {"create.jpg", 0x3e091715e9271705ull},   {"mainmenu.jpg", 0x94645141b9190ce3ull},
    {"LOADSAVE.jpg", 0x50bad520298dace5ull}, {"PANRIGHT01.jpg", 0x80270abfcec59e26ull},
    {"RANKS.jpg", 0x511c9cfc8f818fd7ull},    {"STARLET.jpg", 0x655ab88d2e5e4f92ull},
    {"FIGHT.jpg", 0x3a4c3ff47c390445ull},    {"text-only.png", 0x17cfec5be220a88eull},
    {"VICTORY.jpg", 0x2aa814bf496876edull},  {"DRAW.jpg", 0xf57eb8f9112b338cull},
    {"LOST.jpg", 0x9bfdf4dee2d53d03ull},
    // The fallen fighters' sheet: only its two banners carry words.
    {"DOWN.png", 0, "de"},  // K.O. and T.K.O. in German too
};
constexpr const char* kFolders[] = {"de", "fr", "es"};

std::string runtime(const std::string& relative) { return std::string(VARNEL_RUNTIME_DIR) + "/" + relative; }

uint64_t digestOf(const std::vector<uint8_t>& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    return h;
}

TEST(LanguagePictures, EveryWordPictureExistsInEachLanguageAtTheEnglishSize) {
    for (const WordPicture& p : kWordPictures) {
        SCOPED_TRACE(p.file);
        std::vector<uint8_t> english;
        ASSERT_EQ(platform::readRegularFile(runtime(std::string("gfx/") + p.file), english, 1u << 24),
                  platform::FileStatus::Ok);
        if (p.englishDigest != 0) {
            EXPECT_EQ(digestOf(english), p.englishDigest) << "the English picture changed";
        }
        const platform::Image base = platform::loadImageFile(runtime(std::string("gfx/") + p.file));
        ASSERT_FALSE(base.empty());
        for (const char* folder : kFolders) {
            const std::string file = std::string("gfx/") + folder + "/" + p.file;
            const platform::Image own = platform::loadImageFile(runtime(file));
            ASSERT_FALSE(own.empty()) << file << " is missing";
            EXPECT_EQ(own.width, base.width) << file;
            EXPECT_EQ(own.height, base.height) << file;
            if (p.sameWords != folder) {
                EXPECT_TRUE(own.rgba != base.rgba) << file << " carries the English words";
            }
        }
    }
}

TEST(LanguagePictures, TheLanguagesFolderIsLookedInFirst) {
    struct Case {
        const char* path;
        int language;
        const char* own;
    };
    const Case cases[] = {
        {"gfx\\menu.jpg", 1, "gfx\\de\\menu.jpg"},
        {"gfx\\menu.jpg", 2, "gfx\\fr\\menu.jpg"},
        {"gfx\\menu.jpg", 3, "gfx\\es\\menu.jpg"},
        {"gfx//random01.jpg", 1, "gfx\\de\\random01.jpg"},
        {"gfx/text-only.png", 3, "gfx\\es\\text-only.png"},
        {"gfx\\menu.jpg", 0, ""},  // English lies in gfx itself
        {"gfx\\menu.jpg", 4, ""},
        {"gfx\\menu.jpg", -1, ""},
        {"data\\GUI1", 1, ""},
        {"gfxmenu.jpg", 1, ""},
        {"gfx\\", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::pictureInLanguage(c.path, c.language), c.own) << c.path << " " << c.language;
}

class LanguagePictureLoad : public ShellTest {};

TEST_F(LanguagePictureLoad, ThePlayersLanguageWinsWhereItsPictureExists) {
    platform::Image small;
    small.width = 4, small.height = 2;
    small.rgba.assign(4 * 2 * 4, 255);
    platform::Image german = small;
    german.width = 2, german.height = 4;
    folder.write("gfx/menu.jpg", platform::encodePng(small));  // the decoder reads what the bytes are
    folder.write("gfx/de/menu.jpg", platform::encodePng(german));
    folder.write("gfx/STAR.tga", platform::encodePng(small));
    struct Case {
        int language;
        const char* path;
        int width;  // of the picture the slot holds
    };
    const Case cases[] = {
        {0, "gfx\\menu.jpg", 4},
        {1, "gfx\\menu.jpg", 2},
        {2, "gfx\\menu.jpg", 4},  // no French picture: the English one
        {1, "gfx\\STAR.tga", 4},  // a picture without words
    };
    for (const Case& c : cases) {
        shell::prefs.language = static_cast<int16_t>(c.language);
        shell::freePicture(6);
        ASSERT_TRUE(shell::loadPicture(6, c.path)) << c.path;
        EXPECT_EQ(shell::slots[6].width, c.width) << c.language << " " << c.path;
    }
    shell::prefs.language = 0;
    shell::freePicture(6);
}

}  // namespace
}  // namespace shell_test
