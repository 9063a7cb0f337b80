// The data files we ship in data/: layout, line ends, character set, lengths and counts.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/ini.h"

namespace {

// Binary mode keeps CR and LF as they stand on disk; text mode on Windows would hide the pair the
// layout check looks for. A file that cannot be opened comes back as an empty string, which
// readBack reports.
std::string readData(const std::string& name) {
    std::ifstream in(std::string(VARNEL_SOURCE_DIR "/data/") + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Section {
    int number = 0;
    std::vector<std::pair<std::string, std::string>> values;  // key, value in file order
};

// Reads the file line by line, the strict way a person would: "[n]" headers numbered 1, 2, ... in
// order, each followed by exactly the given keys in the given order.
std::vector<Section> parseStrictly(const std::string& text, const std::vector<std::string>& keys) {
    std::vector<Section> sections;
    size_t at = 0;
    size_t line = 0;
    // Starting at keys.size() means "section complete", so the first header does not complain
    // about a section before it. The same state recurs after the last key of each section, and any
    // further line that is not a header is then refused.
    size_t keyIndex = keys.size();
    while (at < text.size()) {
        ++line;
        size_t end = text.find("\r\n", at);
        // Without a line end there is no next position to move to, so the rest of the text is left
        // unread after this failure.
        if (end == std::string::npos) {
            ADD_FAILURE() << "line " << line << " does not end with CR LF";
            break;
        }
        const std::string l = text.substr(at, end - at);
        at = end + 2;
        if (!l.empty() && l.front() == '[') {
            // A header is only due when the section before it has had all its keys. This is an
            // expectation, not a stop: the parse goes on and can report later lines too.
            EXPECT_EQ(keyIndex, keys.size()) << "line " << line << ": section " << sections.size() << " lacks keys";
            const int next = static_cast<int>(sections.size()) + 1;
            EXPECT_EQ(l, "[" + std::to_string(next) + "]") << "line " << line;
            // The section takes the number its place demands, not the one read. If "[7]" stands
            // where "[3]" is due, the line fails once and the following sections are still counted
            // 4, 5 and so on.
            sections.push_back({next, {}});
            keyIndex = 0;
            continue;
        }
        if (sections.empty() || keyIndex >= keys.size()) {
            ADD_FAILURE() << "line " << line << " is outside the layout: " << l;
            continue;
        }
        // The index moves on even if the key turns out wrong, so one bad line does not shift the
        // rest. With Long, Short, Data1, Data2 and a misspelt Short, the next line is still
        // compared with Data1, and the section ends with three values. Callers must therefore
        // check values.size() before indexing.
        const std::string& key = keys[keyIndex++];
        // The key must start the line and be followed directly by "=", with no blanks between. For
        // key N the first two characters have to be "N="; whatever follows is the value, which may
        // be empty.
        if (l.compare(0, key.size() + 1, key + "=") != 0) {
            ADD_FAILURE() << "line " << line << ": expected key " << key << ", got " << l;
            continue;
        }
        sections.back().values.emplace_back(key, l.substr(key.size() + 1));
    }
    // An empty text passes here because keyIndex was never reset; readBack catches that case
    // itself.
    EXPECT_EQ(keyIndex, keys.size()) << "the last section lacks keys";
    return sections;
}

// Every line ends with CR LF, no CR or LF stands alone, and the lookup rules of the game's INI
// reader find exactly the values of the strict reading.
std::vector<Section> readBack(const std::string& name, const std::vector<std::string>& keys) {
    SCOPED_TRACE(name);
    const std::string text = readData(name);
    EXPECT_FALSE(text.empty()) << "missing or empty";
    // parseStrictly splits only at the CR LF pair, so a lone LF would stay hidden inside a line
    // there. This scan finds it and gives its byte position.
    for (size_t i = 0; i < text.size(); ++i) {
        const bool loneCr = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
        const bool loneLf = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
        EXPECT_FALSE(loneCr || loneLf) << "a lone line end at byte " << i;
    }
    std::vector<Section> sections = parseStrictly(text, keys);
    platform::IniFile ini;
    ini.loadFromMemory(text);
    // Only values the strict reading accepted are compared, each looked up by section number and
    // key; a line already refused causes no second failure here.
    for (const Section& s : sections)
        for (const auto& [key, value] : s.values)
            EXPECT_EQ(ini.getString(s.number, key), value) << "[" << s.number << "] " << key;
    return sections;
}

// Letters, the accented letters the font draws, space, apostrophe, hyphen and full stop.
bool nameCharacter(unsigned char c) {
    // The parameter is unsigned because plain char may be signed: a byte such as 0xFC would then
    // be negative and match none of the values below.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    for (unsigned char ok : {' ', '\'', '-', '.'})
        if (c == ok) return true;
    // Each accented letter is a single byte. A file saved as UTF-8 fails, since the lead byte 0xC3
    // of such letters is not in this set.
    for (unsigned char ok : {0xFC, 0xF6, 0xE4, 0xDC, 0xD6, 0xC4, 0xE0, 0xE8, 0xEC, 0xF2, 0xF9})
        if (c == ok) return true;
    return false;
}

// 1..19 characters (the field has 20 bytes with the terminator), of the drawable set, starting with
// a letter, without stray spaces.
void expectGoodName(const std::string& name, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_TRUE(!name.empty() && name.size() <= 19) << "'" << name << "' has " << name.size() << " characters";
    // The unary plus turns the byte into an int, so the message shows a number instead of an
    // unprintable character.
    for (char c : name) EXPECT_TRUE(nameCharacter(static_cast<unsigned char>(c))) << "'" << name << "' has byte " << +static_cast<unsigned char>(c);
    // The length check above does not end the function, and front() and back() on an empty string
    // are undefined.
    if (name.empty()) return;
    EXPECT_NE(name.front(), ' ');
    EXPECT_NE(name.back(), ' ');
    EXPECT_EQ(name.find("  "), std::string::npos) << name;
    // The allowed set also holds punctuation, so the three marks are excluded here and the space
    // above; what is left to start a name is a letter.
    EXPECT_TRUE(nameCharacter(static_cast<unsigned char>(name.front())) && name.front() != '\'' && name.front() != '-' &&
                name.front() != '.')
        << name;
}

TEST(DataFilesTest, NameListsHoldTheirExactCountsOfGoodNames) {
    const std::pair<const char*, int> lists[] = {
        {"chinese-name.ini", 19},      {"east-name.ini", 62},        {"east-surname.ini", 87},
        {"english-name.ini", 19},      {"english-surname.ini", 3589}, {"french-name.ini", 19},
        {"french-surname.ini", 509},   {"german-name.ini", 19},      {"german-surname.ini", 462},
        {"holland-name.ini", 42},      {"holland-surname.ini", 59},  {"italian-name.ini", 169},
        {"italian-surname.ini", 249},  {"japanese-name.ini", 19},    {"japanese-surname.ini", 29},
        {"spanish-name.ini", 19},      {"spanish-surname.ini", 637},
    };
    for (const auto& [file, count] : lists) {
        SCOPED_TRACE(file);
        const std::vector<Section> sections = readBack(file, {"N"});
        EXPECT_EQ(sections.size(), static_cast<size_t>(count));
        std::set<std::string> seen;
        for (const Section& s : sections) {
            // A section whose key line was refused has no value to look at; parseStrictly has
            // already reported it.
            if (s.values.empty()) continue;
            const std::string& name = s.values[0].second;
            expectGoodName(name, "[" + std::to_string(s.number) + "]");
            // The insert gives false when the name is already in the set. The set is new for each
            // file, so the same name may occur in two lists.
            EXPECT_TRUE(seen.insert(name).second) << "'" << name << "' appears twice";
        }
    }
}

TEST(DataFilesTest, SixtyNationsWithCodesAndWeights) {
    const std::vector<Section> sections = readBack("nation.ini", {"Long", "Short", "Data1", "Data2"});
    ASSERT_EQ(sections.size(), 60u);
    std::set<std::string> names;
    std::set<std::string> codes;
    bool light = false;
    bool heavy = false;
    for (const Section& s : sections) {
        // The accesses up to values[3] need all four keys; an incomplete section has already
        // failed in parseStrictly.
        if (s.values.size() != 4) continue;
        SCOPED_TRACE(testing::Message() << "nation " << s.number);
        const std::string& longName = s.values[0].second;
        const std::string& code = s.values[1].second;
        expectGoodName(longName, "Long");
        EXPECT_TRUE(names.insert(longName).second) << longName << " twice";
        EXPECT_EQ(code.size(), 3u) << code;
        for (char c : code) EXPECT_TRUE(c >= 'A' && c <= 'Z') << code;
        EXPECT_TRUE(codes.insert(code).second) << code << " twice";
        for (int k : {2, 3}) {
            const std::string& weight = s.values[k].second;
            // One or two digits and nothing else: a sign, a blank or an empty value is refused.
            // This has to come before stoi, which throws on text without a number, hence the
            // ASSERT below that ends the test.
            const bool plainNumber = weight.size() >= 1 && weight.size() <= 2 &&
                                     weight.find_first_not_of("0123456789") == std::string::npos;
            ASSERT_TRUE(plainNumber) << s.values[k].first << "=" << weight;
            const int w = std::stoi(weight);
            // Two digits still allow up to 99, so the upper bound needs its own check; the weights
            // run from 0 to 10.
            EXPECT_LE(w, 10) << s.values[k].first;
            (k == 2 ? light : heavy) |= w > 0;
        }
    }
    EXPECT_TRUE(light) << "some nation must supply the light categories (Data1)";
    EXPECT_TRUE(heavy) << "some nation must supply the heavy categories (Data2)";
}

TEST(DataFilesTest, SeventeenCategoriesHeaviestFirst) {
    const std::pair<const char*, int> expected[] = {
        {"Heavyweight", 250},       {"Cruiserweight", 200},      {"Light Heavyweight", 175},
        {"Super Middleweight", 168}, {"Middleweight", 160},       {"Super Welterweight", 154},
        {"Welterweight", 147},      {"Super Lightweight", 140},  {"Lightweight", 135},
        {"Super Featherweight", 130}, {"Featherweight", 126},    {"Super Bantamweight", 122},
        {"Bantamweight", 118},      {"Super Flyweight", 115},    {"Flyweight", 112},
        {"Light Flyweight", 108},   {"Minimumweight", 105},
    };
    const std::vector<Section> sections = readBack("weights.ini", {"N", "W"});
    ASSERT_EQ(sections.size(), 17u);
    // The ASSERT on the size guards this indexing. The position is part of the test: section 1
    // must be Heavyweight with 250 and section 17 Minimumweight with 105.
    for (size_t i = 0; i < 17; ++i) {
        if (sections[i].values.size() != 2) continue;
        EXPECT_EQ(sections[i].values[0].second, expected[i].first);
        // Comparing text, not numbers, also refuses other spellings of the same limit, such as
        // "0250".
        EXPECT_EQ(sections[i].values[1].second, std::to_string(expected[i].second));
        expectGoodName(sections[i].values[0].second, "category name");
    }
}

}  // namespace
