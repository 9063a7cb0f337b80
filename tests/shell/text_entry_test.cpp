// The text field: typed characters, confirmation, Backspace and the length and width limits.
#include <cstring>
#include <string>

#include "platform/input.h"
#include "shell/shell_fixture.h"

namespace shell_test {
namespace {

using namespace shell;

class TextEntryTest : public ShellTest {
protected:
    // Feeds one character through the window's callback and the field.
    bool typeChar(uint8_t c) {
        // A character takes two stages: onWindowEvent() leaves it in textEntry.pendingChar, and
        // editText() applies it to the buffer. The result is true when the entry was confirmed.
        platform::WindowEvent e;
        e.kind = platform::EventKind::Character;
        e.character = c;
        onWindowEvent(&e);
        return editText(buffer);
    }
    void typeText(const std::string& s) {
        // Expects no confirmation, so the string must not contain '0', which confirms the field.
        for (char c : s) EXPECT_FALSE(typeChar(static_cast<uint8_t>(c)));
    }
    // The length is bounded by the buffer, so a missing terminator cannot lead the read past its
    // end.
    std::string content() const { return std::string(buffer, strnlen(buffer, kTextFieldSize)); }
    // The length is the insert position and is given apart from the text: length 0 with a
    // non-empty text stands for an old value in which nothing has been typed yet. The whole buffer
    // is cleared so that no characters of an earlier case remain behind the terminator.
    void set(const char* text, int length) {
        std::memset(buffer, 0, sizeof buffer);
        std::strcpy(buffer, text);
        textEntry.textLength = static_cast<int16_t>(length);
    }

    char buffer[kTextFieldSize] = {};
};

TEST_F(TextEntryTest, TheFirstKeyReplacesTheOldTextExceptOnTheCreateManagerScreen) {
    struct Case {
        int screen;
        const char* typed;
        const char* result;
    };
    // On the create-manager screen the two letters overwrite positions 0 and 1 and the rest of
    // "Johnathan" stays. Elsewhere the first letter ends the string behind itself. The insert
    // position is 2 both times.
    const Case cases[] = {{kBoxers, "Bo", "Bo"}, {kCreateManager, "Bo", "Bohnathan"}};
    for (const Case& c : cases) {
        state.screenState = static_cast<int16_t>(c.screen);
        set("Johnathan", 0);
        typeText(c.typed);
        EXPECT_EQ(content(), c.result);
        EXPECT_EQ(textEntry.textLength, 2);
    }
}

TEST_F(TextEntryTest, ReturnOrATypedZeroConfirms) {
    state.screenState = kBoxers;
    set("Ann", 3);
    EXPECT_TRUE(typeChar('0'));
    EXPECT_EQ(content(), "Ann");
    EXPECT_EQ(textEntry.textLength, 0);

    set("Ann", 3);
    hl::setKey(platform::key::Return, true);
    // Runs at the first pump of the wait inside editText() and lets go of the key there.
    steps.then([] { hl::setKey(platform::key::Return, false); });
    EXPECT_TRUE(editText(buffer));  // no character needed while Return is held
    EXPECT_FALSE(platform::isKeyDown(platform::key::Return));  // it waited for the release
    EXPECT_EQ(textEntry.textLength, 0);
    EXPECT_EQ(content(), "Ann");

    // The carriage return itself leaves nothing pending.
    set("Ann", 3);
    // Return is no longer held, so the character alone neither confirms nor changes the text.
    EXPECT_FALSE(typeChar('\r'));
    EXPECT_EQ(content(), "Ann");
    EXPECT_EQ(textEntry.textLength, 3);
}

TEST_F(TextEntryTest, BackspaceShortensAndOnAnEmptyFieldWritesATerminatorOnly) {
    state.screenState = kBoxers;
    set("Abc", 3);
    typeChar(8);
    EXPECT_EQ(content(), "Ab");
    EXPECT_EQ(textEntry.textLength, 2);
    set("xyz", 0);
    typeChar(8);
    EXPECT_EQ(content(), "");
    // The position stays at 0 and does not become negative.
    EXPECT_EQ(textEntry.textLength, 0);
}

TEST_F(TextEntryTest, AfterTwentyCharactersEachKeyReplacesTheTwentyFirst) {
    state.screenState = kBoxers;
    set("", 0);
    typeText(std::string(20, 'i'));  // 4 pixels each: width is no limit here
    EXPECT_EQ(textEntry.textLength, 20);
    // With the position at 20 the letter goes to index 20 and the position does not advance, so
    // the next letter lands on the same index.
    typeText("l");
    typeText("t");
    EXPECT_EQ(content(), std::string(20, 'i') + "t");
    EXPECT_EQ(textEntry.textLength, 20);
    // Moves the position from 20 to 19 and ends the string there, which removes the extra letter
    // and one more with it.
    typeChar(8);
    EXPECT_EQ(content(), std::string(19, 'i'));
}

TEST_F(TextEntryTest, AFieldOf221PixelsOrMoreTakesNoFurtherCharacter) {
    state.screenState = kBoxers;
    set("", 0);
    // Each W is 12 pixels wide, so 18 of them stay below 221 and one more is accepted.
    typeText(std::string(18, 'W'));  // 216 pixels
    EXPECT_EQ(textEntry.textLength, 18);
    typeText("W");  // 228 pixels: kept, but the insert position stays on it
    EXPECT_EQ(content(), std::string(19, 'W'));
    EXPECT_EQ(textEntry.textLength, 18);
    typeText("ii");
    EXPECT_EQ(content(), std::string(19, 'W'));
    EXPECT_EQ(textEntry.textLength, 18);
    // The position was 18 with 19 letters stored, so ending the string at 17 takes away two
    // letters at once.
    typeChar(8);
    EXPECT_EQ(content(), std::string(17, 'W'));
}

TEST_F(TextEntryTest, CharactersOutsideTheFontTakeNoWidth) {
    state.screenState = kBoxers;
    set("", 0);
    typeText(std::string(18, 'W'));
    typeText("#");  // no glyph: stored, and the field stays under the limit
    EXPECT_EQ(content(), std::string(18, 'W') + "#");
    // The width is still 216, so the position advances to 19, where a W in the same place would
    // have left it at 18.
    EXPECT_EQ(textEntry.textLength, 19);
}

// Only one character can be pending, and the next event of any kind drops it, so the field has to
// read it before then. The callback returns false for a character and for a null event, and true
// for the mouse and key events here.
TEST_F(TextEntryTest, EveryWindowEventClearsThePendingCharacter) {
    platform::WindowEvent typed;
    typed.kind = platform::EventKind::Character;
    typed.character = 'q';
    EXPECT_FALSE(onWindowEvent(&typed));
    EXPECT_EQ(textEntry.pendingChar, 'q');
    platform::WindowEvent moved;
    moved.kind = platform::EventKind::MouseMove;
    EXPECT_TRUE(onWindowEvent(&moved));
    EXPECT_EQ(textEntry.pendingChar, 0);
    onWindowEvent(&typed);
    platform::WindowEvent key;
    key.kind = platform::EventKind::Key;
    EXPECT_TRUE(onWindowEvent(&key));
    EXPECT_EQ(textEntry.pendingChar, 0);
    onWindowEvent(&typed);
    EXPECT_FALSE(onWindowEvent(nullptr));
    EXPECT_EQ(textEntry.pendingChar, 0);
}

}  // namespace
}  // namespace shell_test
