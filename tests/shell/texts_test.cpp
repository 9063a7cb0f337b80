// The localized text table and the lists cut from it.
#include <cstring>
#include <string>

#include "shell/shell_fixture.h"
#include "shell/texts.h"

namespace shell_test {
namespace {

using namespace shell;

// Each test writes a small languages.ini, calls loadTexts for one language and reads the result
// back through text(), the lists in texts, joinedText or countText. All of these depend on the
// last load, so the file has to be written before loadTexts.
class TextsTest : public ShellTest {
protected:
    void file(const std::string& text) { folder.write("data/languages.ini", text); }
};

TEST_F(TextsTest, ASectionHeaderMatchesOnlyWithItsBrackets) {
    // [15] and [50] stand before [5] on purpose: a search for "5]" would stop in [15] and one for
    // "[5" in [50].
    file("[15]\r\nEng=fifteen\r\n[50]\r\nEng=fifty\r\n[5]\r\nEng=five\r\n[1]\r\nEng=one\r\n");
    loadTexts(kEnglish);
    EXPECT_STREQ(text(5), "five");
    EXPECT_STREQ(text(15), "fifteen");
    EXPECT_STREQ(text(50), "fifty");
    EXPECT_STREQ(text(1), "one");
    // A number without a section gives an empty string, not a null pointer, which EXPECT_STREQ
    // would tell apart.
    EXPECT_STREQ(text(2), "");
}

TEST_F(TextsTest, AKeyMissingFromItsSectionIsTakenFromALaterOne) {
    file("[7]\r\nEng=seven\r\nGer=sieben\r\n[8]\r\nEng=eight\r\nSpa=ocho\r\n");
    loadTexts(kSpanish);
    // [7] has no Spa line, so the search runs on past the [8] header and finds ocho there.
    EXPECT_STREQ(text(7), "ocho");
    EXPECT_STREQ(text(8), "ocho");
    loadTexts(kGerman);
    EXPECT_STREQ(text(7), "sieben");
    EXPECT_STREQ(text(8), "");  // nothing after [8]
}

TEST_F(TextsTest, TheValueRunsToTheCarriageReturnSpacesIncluded) {
    file("[3]\r\nFre=  avec espaces  \r\nEng=x\r\n[4]\r\nFre=%d dollars");
    loadTexts(kFrench);
    EXPECT_STREQ(text(3), "  avec espaces  ");
    EXPECT_STREQ(text(4), "%d dollars");  // the end of the file ends it too
}

TEST_F(TextsTest, LineFeedOnlyFilesReadExactlyLikeCrLfOnes) {
    // What an editor or a checkout with other line-end settings makes of the file.
    const std::string crlf = "[0]\r\nEng=first\r\nGer=erste\r\n[1]\r\nEng=\r\nGer=leer\r\n[505]\r\nEng=January\r\n";
    file(crlf);
    loadTexts(kEnglish);
    // A copy by value, because the second loadTexts fills the same global table again.
    const TextTable fromCrLf = texts;
    std::string lf = crlf;
    std::erase(lf, '\r');
    file(lf);
    loadTexts(kEnglish);
    EXPECT_STREQ(text(0), "first");  // not "first\nGer=erste\n[1]..."
    // A key that is present but empty counts as found: the search must not go on to January in
    // [505].
    EXPECT_STREQ(text(1), "");
    EXPECT_STREQ(texts.monthAbbrev[0], "Jan");
    // Compares raw bytes, so fields and slots not checked above must match as well.
    EXPECT_EQ(std::memcmp(&texts, &fromCrLf, sizeof texts), 0);
}

TEST_F(TextsTest, LongValuesAreCutToTheirSlot) {
    const std::string longValue(300, 'x');
    file("[10]\r\nEng=" + longValue + "\r\n[11]\r\nEng=next\r\n");
    loadTexts(kEnglish);
    EXPECT_EQ(std::string(text(10)), std::string(127, 'x'));
    // The neighbour of the cut text is intact, so the 300 characters did not run on into it.
    EXPECT_STREQ(text(11), "next");
}

TEST_F(TextsTest, TheListsTakeTheFirstCharactersOfTheirTexts) {
    std::string ini;
    const char* months[] = {"January", "February", "Mar", "Ap", "May", "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (int i = 0; i < 12; ++i) ini += "[" + std::to_string(505 + i) + "]\r\nEng=" + months[i] + "\r\n";
    // Every text carries its own number, so a list that starts one place off shows at once.
    for (int n = 517; n <= 554; ++n) ini += "[" + std::to_string(n) + "]\r\nEng=item" + std::to_string(n) + "\r\n";
    ini = std::string("[536]\r\nEng=") + std::string(40, 'w') + "\r\n" + ini;  // found before the later [536]
    file(ini);
    loadTexts(kEnglish);
    const char* abbreviations[] = {"Jan", "Feb", "Mar", "Ap", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i) EXPECT_STREQ(texts.monthAbbrev[i], abbreviations[i]);
    EXPECT_STREQ(texts.shortList1[0], "item517");
    // With consecutive numbers the list starts at 523, and 523 + 4 = 527.
    EXPECT_STREQ(texts.shortList2[4], "item527");
    EXPECT_STREQ(texts.shortList3[0], "item528");
    EXPECT_STREQ(texts.shortList4[3], "item535");
    // 40 characters are cut to 23; "item536" here would mean that the later section had won.
    EXPECT_EQ(std::string(texts.shortList5[0]), std::string(23, 'w'));
    EXPECT_STREQ(texts.shortList5[9], "item545");
    EXPECT_STREQ(texts.shortList6[8], "item554");
}

TEST_F(TextsTest, AnUnknownLanguageOrAMissingFileLeavesEverythingEmpty) {
    file("[0]\r\nEng=zero\r\n[505]\r\nEng=January\r\n");
    loadTexts(kEnglish);
    EXPECT_STREQ(text(0), "zero");
    // 4 is not a known language; the load must also clear the "zero" left by the one before.
    loadTexts(4);
    EXPECT_STREQ(text(0), "");
    EXPECT_STREQ(texts.monthAbbrev[0], "");
    std::filesystem::remove(folder.path() / "data/languages.ini");
    loadTexts(kEnglish);
    EXPECT_STREQ(text(0), "");
    EXPECT_STREQ(text(-1), "");
    // Valid numbers end at kTextCount - 1; one outside at either end gives an empty string.
    EXPECT_STREQ(text(kTextCount), "");
}

// The game's own file fills every text of the table in every language, the last of our own too.
TEST_F(TextsTest, TheGamesFileFillsTheWholeTable) {
    // No file() call here, so loadTexts reads the languages.ini already in place.
    for (int language : {kEnglish, kGerman, kFrench, kSpanish}) {
        loadTexts(language);
        EXPECT_EQ(texts.language, language);
        EXPECT_STRNE(text(kGameTextCount), "") << language;
        EXPECT_STRNE(text(kTextCount - 1), "") << language;
    }
    loadTexts(4);
    EXPECT_EQ(texts.language, -1);
}

// A tutorial body of several texts: joined by single spaces, empty texts left out, "\n" a line
// break and "\s" a space; any other backslash stays.
TEST_F(TextsTest, JoinedTextsAndTheirEscapes) {
    // The doubled backslash puts two characters, a backslash and an n, into the file; the real
    // line end follows them.
    file("[20]\r\nEng=First line.\\n\r\n[21]\r\nEng=\\nSecond\r\n[22]\r\nEng=\r\n[23]\r\nEng=end.\\s\r\n"
         "[24]\r\nEng=a\\b\r\n");
    loadTexts(kEnglish);
    // Text 22 is empty and adds no space of its own, so one space stands between "Second" and
    // "end."; the last space comes from "\s".
    EXPECT_EQ(joinedText(20, 23), "First line.\n \nSecond end. ");
    EXPECT_EQ(joinedText(24, 24), "a\\b");
    EXPECT_EQ(joinedText(22, 22), "");
    // The range includes both ends, and a first number above the last gives nothing.
    EXPECT_EQ(joinedText(23, 20), "");
}

// "1 month" where the count is 1; French says "0 an" too.
TEST_F(TextsTest, ACountOfOneTakesItsOwnText) {
    file("[30]\r\nEng=%d months\r\nFre=%d ans\r\n[31]\r\nEng=%d month\r\nFre=%d an\r\n");
    struct Case {
        int language, count;
        const char* expected;
    };
    // In English only exactly 1 takes the second text, so 0 and -1 stay plural; in French 0 takes
    // it too.
    const Case cases[] = {{kEnglish, 1, "%d month"}, {kEnglish, 0, "%d months"}, {kEnglish, 2, "%d months"},
                          {kEnglish, -1, "%d months"}, {kFrench, 1, "%d an"}, {kFrench, 0, "%d an"},
                          {kFrench, 2, "%d ans"}};
    for (const Case& c : cases) {
        // countText is given no language and goes by the loaded one, so each case loads first. The
        // %d comes back unfilled.
        loadTexts(c.language);
        EXPECT_STREQ(countText(30, 31, c.count), c.expected) << c.language << " " << c.count;
    }
}

}  // namespace
}  // namespace shell_test
