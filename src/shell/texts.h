#pragma once
// The localized text table: 556 numbered texts of the chosen language from data\languages.ini, and
// the short lists the screens index directly. Many texts are format strings: format them only with
// platform::formatText / formatTo.
#include <cstdint>

namespace shell {

constexpr int kTextCount = 556;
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

}  // namespace shell
