#pragma once
// The commentator. The simulation only sets bout.commentEvent; these functions turn the latest event
// into words. The graphics view shows three localized lines about the latest event under the ring;
// the text-only view keeps a scrolling log of localized lines, each with the round time and an icon.
// Nothing here draws: the fight screen draws what these functions give it.
#include <array>
#include <cstdint>
#include <string>

namespace fight {

// Localized text n (the shell's table); the fight library does not know the shell.
using TextLookup = const char* (*)(int n);

constexpr int kLogLines = 100;
constexpr int kLogTextLimit = 64;  // a line's text, terminator included
constexpr int kLogRowsShown = 12;

// The icon of a log line.
enum LineKind : int16_t {
    kEmptyLine = -1,
    kPlayerLine = 0,    // about the player's boxer, or his punches
    kOpponentLine = 1,  // about the opponent, or his punches
    kRefereeLine = 2,   // the round start and the end of the fight
};

struct CommentLine {
    char text[100] = {};
    int16_t kind = kEmptyLine;
    int16_t time = 0;  // the round clock (seconds left) when the line was written
};

struct CommentLog {
    std::array<CommentLine, kLogLines> lines{};
    int16_t count = 0;   // the line being written
    int16_t scroll = 0;  // the first line shown
};

inline CommentLog commentLog;

struct ShownLine {
    std::string text;
    int16_t y = 0;
};
// Up to three lines, each centred in 100..500 at its y.
struct ShownLines {
    std::array<ShownLine, 3> lines{};
    int count = 0;
};

// The graphics view's lines for event e (0..11); none for other events. The event stays until the
// next one, so these lines stay on screen as long as nothing else happens.
ShownLines graphicLines(int e, TextLookup text);
// The status lines: the round, the two boxers, the weight category of the fight (boxerA's).
ShownLines statusLines(TextLookup text);

// The text-only view's log at every round start: emptied, then the round's first line.
void resetLog(TextLookup text);

enum class EndLabel : uint8_t { None, FightOver, RoundOver };
struct TextFrame {
    bool statusLines = false;  // draw statusLines() this frame
    EndLabel endLabel = EndLabel::None;
};

// One frame of the text-only view: the time of the line being written, the punch name and hand drawn,
// the event's line written, the log advanced. Returns what the screen draws besides the log.
TextFrame textCommentary(TextLookup text);

// The scroll buttons: one line up or down while there is more to see.
bool scrollLogUp();
bool scrollLogDown();

// "%02d:%02d": minutes and seconds of a line's time.
std::string logTime(const CommentLine& line);

}  // namespace fight
