#pragma once
// The localized text table: the numbered texts of the chosen language from data\languages.ini, and
// the short lists the screens index directly. Many texts are format strings: format them only with
// platform::formatText / formatTo.
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

// The game's 556 texts, then texts of our own from 556 on (words the code drew in English before),
// all read the same way.
constexpr int kGameTextCount = 556;
constexpr int kTextCount = 752;  // 738..751: the controller's wording of help and message lines
constexpr int kTextSize = 128;  // 127 characters and a terminator

struct TextTable {
    char text[kTextCount][kTextSize] = {};
    char monthAbbrev[12][4] = {};    // January first, from texts 505..516
    char shortList1[6][24] = {};     // boxers screen, texts 517..522
    char shortList2[5][24] = {};     // boxers screen, texts 523..527
    char shortList3[4][24] = {};     // finances screen, texts 528..531
    char shortList4[4][24] = {};     // finances screen, texts 532..535
    char shortList5[10][24] = {};    // boxer market, texts 536..545
    char shortList6[9][24] = {};     // pre-fight, three groups of three, texts 546..554
    int16_t language = -1;           // the language the table was filled in
};

inline TextTable texts;

enum Language : int16_t { kEnglish = 0, kGerman = 1, kFrench = 2, kSpanish = 3 };

// Fills the table and the lists in the given language; any other index leaves every text empty, as
// does a missing file.
// True when the file gave the texts.
bool loadTexts(int language);
// loadTexts, and when the file gave none, one message box that names it.
void loadTextsTelling(int language);

// Localized text n, "" outside the table.
const char* text(int n);

// The text for a count: `singular` where the table's language says "1 month" (English, German and
// Spanish for 1; French for 0 and 1), else `plural`.
const char* countText(int plural, int singular, int count);

// A weight category's or a nation's name in the table's language (texts 661..677 and 678..737,
// whose English is the data files' names); in English, or where the text is empty, the data file's
// own name. "" outside 1..17 and 1..60.
std::string_view categoryName(int category);
std::string_view nationName(int nation);

// Texts first..last joined by single spaces (empty ones left out), with the escapes "\n" turned into
// line breaks and "\s" into spaces: a tutorial body longer than one text.
std::string joinedText(int first, int last);

}  // namespace shell
