#include <gtest/gtest.h>

#include "platform/text_encoding.h"

namespace {

TEST(TextEncoding, TypedUtf8BecomesWindows1252) {
    const std::pair<std::string, std::string> cases[] = {
        {"Abc 1!", "Abc 1!"},
        {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},        // é
        {"M\xC3\xBCller", "M\xFCller"},            // ü
        {"\xE2\x82\xAC" "5", "\x80" "5"},          // € sits at 0x80
        {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"},  // curly quotes
        {"\xC5\xA0", "\x8A"},                      // Š
        {"\xE6\x97\xA5x", "x"},                    // a character 1252 lacks
        {"\xF0\x9F\x98\x80", ""},                  // outside the basic plane
        {"a\tb\x7F" "c", "abc"},                   // control characters
        {"\xC2\x85", ""},                          // a C1 control, not the 1252 ellipsis
        {"a\xC3" "b", "ab"},                       // a sequence cut short
        {"\xC0\xAF", ""},                          // overlong '/'
        {"\xED\xA0\x80", ""},                      // a surrogate
        {"\x80\xBF" "ok", "ok"},                   // stray continuation bytes
        {"\xC3", ""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(platform::utf8ToCp1252(in), want) << in;
}

TEST(TextEncoding, EveryPrintableByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) all += static_cast<char>(b);
    EXPECT_EQ(platform::utf8ToCp1252(platform::cp1252ToUtf8(all)), all);
    EXPECT_EQ(platform::cp1252ToUtf8("\x81"), "\xEF\xBF\xBD");
    EXPECT_EQ(platform::cp1252ToUtf8("line\nnext"), "line\nnext");
}

}  // namespace
