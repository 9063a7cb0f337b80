// The formatter that every text from a data file goes through: printf's results where the texts
// use it, nothing at all where a text is malformed, and bounded output.
#include <gtest/gtest.h>

#include "platform/format.h"

namespace {
using platform::formatText;

TEST(Format, TableOfFormats) {
    const std::string name = "Smith";
    struct Case {
        std::string got;
        const char* want;
    } const cases[] = {
        {formatText("plain"), "plain"},
        {formatText("%d", {42}), "42"},
        {formatText("%i|%d", {-7, 0}), "-7|0"},
        {formatText("%5d|%-5d|%05d", {42, 42, 42}), "   42|42   |00042"},
        {formatText("%+d % d %02d", {5, 5, 7}), "+5  5 07"},
        {formatText("%u %x %X %#x", {300u, 255, 255, 255}), "300 ff FF 0xff"},
        {formatText("%ld %lld %hd %zd", {1L, 2LL, int16_t{3}, 4}), "1 2 3 4"},
        {formatText("%c%c", {'O', 'K'}), "OK"},
        {formatText("%s", {name}), "Smith"},
        {formatText("%.1s. %s", {"John", name}), "J. Smith"},
        {formatText("[%8s][%-8s][%.2s]", {"ab", "ab", "abc"}), "[      ab][ab      ][ab]"},
        {formatText("%.2f %.0f %6.1f", {3.14159, 2.5, -1.25}), "3.14 2   -1.2"},
        {formatText("%f", {1.5f}), "1.500000"},
        {formatText("100%%"), "100%"},
        {formatText("Rounds: %d", {12}), "Rounds: 12"},
        // Malformed: a missing argument prints nothing, surplus ones are ignored.
        {formatText("%d and %d", {1}), "1 and "},
        {formatText("%s", {}), ""},
        {formatText("%d", {1, 2, 3}), "1"},
        // A mismatched argument prints nothing and is used up.
        {formatText("%d|%s|%d", {"text", 5, 9}), "||9"},
        {formatText("%f|%d", {3, 4}), "|4"},
        {formatText("%c", {"x"}), ""},
        // %n, '*' and unknown conversions print nothing; '*' uses up the conversion's argument.
        {formatText("a%nb", {1}), "ab"},
        {formatText("%*d|%d", {5, 7}), "|7"},
        {formatText("%.*s|%s", {"abc", "def"}), "|def"},
        {formatText("%y%d", {3}), "3"},
        {formatText("%k%q%w"), ""},
        // A lone '%' at the end, and a conversion cut off by the end.
        {formatText("50%"), "50"},
        {formatText("50%-0"), "50"},
        {formatText("%"), ""},
        // Floats too large for a bounded buffer, and not-a-number, print nothing.
        {formatText("[%f]", {1e300}), "[]"},
        {formatText("[%f]", {0.0 / 0.0}), "[]"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(Format, HugeFieldsAreBounded) {
    EXPECT_EQ(formatText("%999999999999d", {1}).size(), 256u);
    EXPECT_EQ(formatText("%-99999s|", {"x"}).size(), 257u);
    const std::string precise = formatText("%.99999f", {1.0});
    EXPECT_EQ(precise.size(), 2u + 256u);
    // Sign, nine digits, the point and 256 decimals: the number outgrows its clamped width.
    EXPECT_EQ(formatText("%999.999f", {-123456789.0}).size(), 11u + 256u);
}

TEST(Format, FormatToCutsAndTerminates) {
    char buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), 'z');
    EXPECT_EQ(platform::formatTo(buffer, 5, "%s!", {"abcdefgh"}), 4u);
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(buffer[5], 'z');
    EXPECT_EQ(platform::formatTo(buffer, 1, "%d", {123}), 0u);
    EXPECT_STREQ(buffer, "");
    buffer[0] = 'q';
    EXPECT_EQ(platform::formatTo(buffer, 0, "%d", {123}), 0u);
    EXPECT_EQ(buffer[0], 'q');
    EXPECT_EQ(platform::formatTo(nullptr, 10, "x"), 0u);
    EXPECT_EQ(platform::formatTo(buffer, sizeof buffer, "%02d/%02d", {3, 9}), 5u);
    EXPECT_STREQ(buffer, "03/09");
}

}  // namespace
