// The INI reader: the plain search rules the data files rely on, and the indexed lookup that must
// answer exactly like them for any file.
#include <random>

#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/ini.h"
#include "support/temp_dir.h"

namespace {
using platform::IniFile;

IniFile fromText(std::string text) {
    IniFile ini;
    ini.loadFromMemory(std::move(text));
    return ini;
}

TEST(Ini, SearchRules) {
    const IniFile ini = fromText(
        "[15]\r\nEng=fifteen\r\n[50]\r\nEng=fifty\r\n[5]\r\nEng=  five  \r\nGer=fuenf\r\n"
        "[6]\r\nEng=six\r\n[7]\r\nSpa=siete\r\nnote=a [6] inside\r\nlf=one\ntwo\r\n[8]\r\nEng=last");
    struct Case {
        const char* section;
        const char* key;
        const char* want;
    } const cases[] = {
        {"5", "Eng", "  five  "},    // [5] is not found inside [15] or [50]; spaces kept
        {"15", "Eng", "fifteen"},
        {"50", "Eng", "fifty"},
        {"6", "Spa", "siete"},       // missing from [6]: taken from the next section that has it
        {"5", "Spa", "siete"},
        {"7", "Eng", "last"},
        {"8", "Spa", ""},            // no later section has it
        {"8", "Eng", "last"},        // the value runs to the end of the file
        {"7", "lf", "one"},          // a line feed ends a value as a carriage return does
        {"4", "Eng", ""},            // no such section
        {"", "Eng", ""},             // "[]" is not in the file
        {"5", "", "  five  "},       // key "" searches "=" from the header on
        {"Eng", "x", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.getString(c.section, c.key), c.want) << "[" << c.section << "] " << c.key;
        EXPECT_EQ(ini.getStringPlain(c.section, c.key), c.want) << "[" << c.section << "] " << c.key;
    }
    EXPECT_EQ(ini.getString(6, "Eng"), "six");
    // A key is found anywhere after the header, even in a value: "[6]" inside [7]'s note is a
    // later occurrence, but the header search takes the first one.
    EXPECT_EQ(ini.getString("6", "note"), "a [6] inside");
    EXPECT_EQ(ini.getString("5", "Eng", 5), "  fi");  // cut to capacity - 1
    EXPECT_EQ(ini.getString("5", "Eng", 1), "");
    EXPECT_EQ(ini.getString("5", "Eng", 0), "");
}

TEST(Ini, LineFeedOnlyAndCarriageReturnOnlyFilesReadLikeCrLf) {
    const std::string crlf = "[1]\r\nEng=one\r\nGer=eins\r\n[2]\r\nEng= two \r\nGer=\r\n[3]\r\nEng=three";
    std::string lf = crlf, cr = crlf;
    std::erase(lf, '\r');
    std::erase(cr, '\n');
    const IniFile a = fromText(crlf), b = fromText(lf), c = fromText(cr);
    for (const char* section : {"1", "2", "3", "4"})
        for (const char* key : {"Eng", "Ger", "Spa"}) {
            EXPECT_EQ(b.getString(section, key), a.getString(section, key)) << section << key;
            EXPECT_EQ(c.getString(section, key), a.getString(section, key)) << section << key;
        }
    EXPECT_EQ(b.getString(2, "Eng"), " two ");
    EXPECT_EQ(b.getString(2, "Ger"), "");  // an empty value does not run into the next line
    EXPECT_EQ(b.getString(3, "Ger"), "");
}

TEST(Ini, Integers) {
    const IniFile ini = fromText("[1]\r\nA=42\r\nB= -17 apples\r\nC=+8\r\nD=x9\r\nE=99999999999\r\nF=\r\n");
    const std::pair<const char*, int> cases[] = {{"A", 42}, {"B", -17}, {"C", 8}, {"D", 0},
                                                 {"E", 2147483647}, {"F", 0}, {"G", 0}};
    for (auto [key, want] : cases) EXPECT_EQ(ini.getInt(1, key), want) << key;
    EXPECT_EQ(ini.getInt("2", "A"), 0);
}

TEST(Ini, MissingOrUnreadableFile) {
    support::TempDir dir;
    IniFile ini;
    EXPECT_FALSE(ini.load(dir.file("nothing.ini")));
    EXPECT_FALSE(ini.loaded());
    EXPECT_EQ(ini.getString("1", "N"), "");
    EXPECT_EQ(ini.getInt(1, "N"), 0);

    const std::string text = "[1]\r\nN=Abbott\r\n";
    ASSERT_TRUE(platform::writeFile(dir.file("names.ini"),
                                    std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    EXPECT_TRUE(ini.load(dir.file("names.ini")));
    EXPECT_EQ(ini.getString(1, "N"), "Abbott");
    EXPECT_FALSE(ini.load(dir.file("nothing.ini")));  // a failed load forgets the old file
    EXPECT_EQ(ini.getString(1, "N"), "");
}

// Files built from pieces that trouble a section index: headers inside values and inside other
// headers, keys missing from their sections, lone and doubled brackets, no CR or CR only.
std::string adversarialFile(std::mt19937& rng) {
    static const char* const pieces[] = {
        "[", "]", "[5]", "[15]", "[50]", "[1]", "[]", "[[5]]", "[5", "5]", "[a[b]", "[N=]", "\r\n", "\r",
        "\n", "N=", "Eng=", "Spa=", "=", "==", "N", "5", "1", "Eng", " ", "x", "Name", "[5]\r\nN=",
        "N=[15]", "Eng=[5]\r\n", "\r\r", "]]", "[[", "a]b[",
    };
    std::string text;
    const int count = static_cast<int>(rng() % 40);
    for (int i = 0; i < count; ++i) text += pieces[rng() % std::size(pieces)];
    if (rng() % 4 == 0) std::erase(text, '\r');  // some files without any CR
    if (rng() % 8 == 0) std::replace(text.begin(), text.end(), '\n', '\r');  // CR-only files
    return text;
}

TEST(Ini, IndexedLookupEqualsPlainSearchOnAnyFile) {
    std::vector<std::string> sections = {"", "5", "15", "50", "1", "a", "a[b", "b", "[5", "5]", "[5]",
                                         "N=", "N", "Eng", "x", "]", "[", "Name", std::string(70, '[')};
    const std::vector<std::string> keys = {"", "N", "Eng", "Spa", "=", "N=", "5", "[5]", "x", "]", "\r", "Name"};
    std::mt19937 rng(20240607);
    int compared = 0;
    for (int round = 0; round < 1500; ++round) {
        const std::string text = adversarialFile(rng);
        const IniFile ini = fromText(text);
        std::vector<std::string> queries = sections;
        // Also every bracketed token the file itself holds, and random slices of it.
        for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
            const size_t close = text.find(']', open);
            if (close != std::string::npos) queries.push_back(text.substr(open + 1, close - open - 1));
        }
        for (int i = 0; i < 4 && !text.empty(); ++i) {
            const size_t at = rng() % text.size();
            queries.push_back(text.substr(at, rng() % 6));
        }
        for (const std::string& s : queries)
            for (const std::string& k : keys) {
                for (size_t capacity : {size_t{4096}, size_t{3}}) {
                    ASSERT_EQ(ini.getString(s, k, capacity), ini.getStringPlain(s, k, capacity))
                        << "file \"" << text << "\" section \"" << s << "\" key \"" << k << "\"";
                }
                ++compared;
            }
    }
    EXPECT_GT(compared, 100000);
}

TEST(Ini, PathologicalBracketsStayCheap) {
    // Every '[' opens a candidate header up to the one ']' at the end: an index of all of them
    // would hold 200,000 long names.
    const IniFile ini = fromText(std::string(200000, '[') + "5]\r\nN=deep\r\n");
    EXPECT_EQ(ini.getString("5", "N"), "deep");
    EXPECT_EQ(ini.getString("[5", "N"), "deep");
    const std::string longName = std::string(100, '[') + "5";
    EXPECT_EQ(ini.getString(longName, "N"), ini.getStringPlain(longName, "N"));
    EXPECT_EQ(ini.getString("6", "N"), "");
}

}  // namespace
