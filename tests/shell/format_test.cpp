// Localized texts are format strings: the one formatter they go through, with the conversions the
// texts use and the malformed ones a translation might bring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/format.h"

namespace {

using platform::FormatArg;

struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

std::string run(const Case& c) {
    switch (c.args.size()) {
        case 0: return platform::formatText(c.format);
        case 1: return platform::formatText(c.format, {c.args[0]});
        case 2: return platform::formatText(c.format, {c.args[0], c.args[1]});
        default: return platform::formatText(c.format, {c.args[0], c.args[1], c.args[2]});
    }
}

TEST(LocalizedFormats, TheConversionsTheTextsUse) {
    const Case cases[] = {
        {"$ %d", {1500}, "$ 1500"},
        {"%d-%d-%d", {12, 0, -3}, "12-0--3"},
        {"Age: %d", {int16_t{-32768}}, "Age: -32768"},
        {"%s %s", {"Anna", "Berg"}, "Anna Berg"},
        {"%.1s. %s", {"Michael", "Stone"}, "M. Stone"},
        {"%.1s", {""}, ""},
        {"%.2f", {3.14159}, "3.14"},
        {"%.2f", {2.5f}, "2.50"},
        {"%02d:%02d", {3, 7}, "03:07"},
        {"%02d", {123}, "123"},
        {"100%%", {}, "100%"},
        {"%d%%", {45}, "45%"},
        {"%5d|%-5d|", {42, 42}, "   42|42   |"},
        {"no conversions", {7}, "no conversions"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c), c.expected) << c.format;
}

TEST(LocalizedFormats, MalformedFormatsPrintNothingForTheBadConversion) {
    const Case cases[] = {
        {"%d and %d", {5}, "5 and "},            // missing argument
        {"%s", {}, ""},
        {"%d", {"text"}, ""},                     // mismatched kind
        {"%s!", {17}, "!"},
        {"%d %s", {"a", "b"}, " b"},             // the bad one still uses up its argument
        {"%n%d", {9}, "9"},                       // %n writes nothing and takes no argument
        {"%*d", {4, 5}, ""},                      // '*' is never honoured
        {"%.*s|", {2, "abc"}, "|"},
        {"%q|%d", {3}, "|3"},                     // unknown conversion: nothing, no argument used
        {"end %", {1}, "end "},                   // a lone '%' at the end
        {"%", {}, ""},
        {"%ld %hd", {7, 8}, "7 8"},               // length modifiers are ignored
    };
    for (const Case& c : cases) EXPECT_EQ(run(c), c.expected) << c.format;
}

TEST(LocalizedFormats, OutputIsBoundedByTheDestination) {
    char small[8];
    EXPECT_EQ(platform::formatTo(small, sizeof small, "%s and more", {"abcdefgh"}), 7u);
    EXPECT_STREQ(small, "abcdefg");
    char exact[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(platform::formatTo(exact, 1, "%d", {12345}), 0u);
    EXPECT_EQ(exact[0], '\0');
    EXPECT_EQ(exact[1], 'x');
    // Huge widths and precisions are clamped instead of filling memory.
    EXPECT_LE(platform::formatText("%999999d", {1}).size(), 300u);
    EXPECT_LE(platform::formatText("%.999999f", {1.0}).size(), 600u);
    EXPECT_EQ(platform::formatText("%f", {1e300}), "");
}

}  // namespace
