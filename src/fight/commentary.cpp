#include "fight/commentary.h"

#include <algorithm>

#include "fight/bout_state.h"
#include "platform/format.h"
#include "world/random.h"
#include "world/records.h"

namespace fight {
namespace {

using platform::formatText;

// The text-only log's words, localized texts of our own.
constexpr int kTextPair = 583;          // "%s and %s": the two boxers under the ring
constexpr int kTextRoundStarts = 584;   // "Round %d of %d starts!"
constexpr int kTextWeak = 585, kTextFeeble = 586, kTextPlain = 587, kTextFast = 588, kTextPowerful = 589;
constexpr int kTextKnockedDown = 590, kTextWinsByKnockOut = 591, kTextBleeding = 592;
constexpr int kTextWinsByStoppage = 593, kTextGetsUp = 594, kTextReady = 595, kTextMovesAway = 596;
constexpr int kTextKeepsDistance = 597;
// The punches, in the order they are drawn: jab, uppercut, low, high, straight, body punch, block,
// head punch; each thrown with the left hand (598 + 2 x punch), then with the right.
constexpr int kTextPunches = 598;
constexpr int kTextCategories = 660;  // + category 1..17

bool validBoxer(int b) { return b >= 0 && b < world::kBoxerCount; }

// The name a line uses for a boxer: the surname, or the first name of a boxer known by it alone.
std::string lineName(int b) {
    // A winner of -1 ends up here too and gives an empty name instead of an index outside the
    // boxers.
    if (!validBoxer(b)) return "";
    if (world::career.boxers[static_cast<size_t>(b)].nation == 9) return world::firstNameOf(b);
    return world::surnameOf(b);
}

int boxerA() { return currentFightRecord().boxerA; }
int boxerB() { return currentFightRecord().boxerB; }
int winner() { return currentFightRecord().winner; }

// The class of the fight: boxerA's, whoever the boxers screen has selected; its name in the player's
// language (text 660 + category), else the data file's.
std::string categoryName(TextLookup text) {
    const int b = boxerA();
    if (!validBoxer(b)) return "";
    const int c = world::career.boxers[static_cast<size_t>(b)].category;
    if (c < 1 || c > world::kCategoryCount) return "";
    const char* t = text(kTextCategories + c);
    return *t ? t : std::string(world::fieldText(world::refs.weightCategories[static_cast<size_t>(c)].name));
}

// Does not check for room: ShownLines holds three lines, so one event may add three at most.
void add(ShownLines& out, std::string text, int y) {
    out.lines[static_cast<size_t>(out.count)] = {std::move(text), static_cast<int16_t>(y)};
    ++out.count;
}

// A punch line in the graphics view: the puncher, the one who takes it, the closing remark.
void punchLines(ShownLines& out, TextLookup text, int first, int closing, int puncher, int receiver) {
    add(out, formatText(text(first), {lineName(puncher)}), 520);
    add(out, formatText(text(first + 1), {lineName(receiver)}), 540);
    add(out, text(closing), 560);
}

// A log line begins with a capital, also when it begins with a punch ("Left jab by ..."): the first
// letter, after a Spanish opening mark, is raised in Windows-1252.
void capitalize(char* text) {
    unsigned char* c = reinterpret_cast<unsigned char*>(text);
    while (*c == 0xA1 || *c == 0xBF) ++c;  // ¡ ¿
    if (*c >= 'a' && *c <= 'z') *c = static_cast<unsigned char>(*c - 'a' + 'A');
    else if (*c >= 0xE0 && *c <= 0xFE && *c != 0xF7) *c = static_cast<unsigned char>(*c - 0x20);
    else if (*c == 0x9C) *c = 0x8C;  // œ
}

void write(CommentLine& line, int16_t kind, const char* format, platform::FormatArgs args) {
    line.kind = kind;
    platform::formatTo(line.text, kLogTextLimit, format, args);
    capitalize(line.text);
}

// The hand of a punch line, from the puncher's stance: mostly the lead hand's opposite. True for the
// right hand.
bool rightHandOf(int b) {
    const bool orthodox = validBoxer(b) && world::career.boxers[static_cast<size_t>(b)].stance == 1;
    bool right = !orthodox;
    if (world::rnd(11) > 4) right = orthodox;
    return right;
}

void writeLine(CommentLine& line, int e, const char* punch, TextLookup text) {
    const std::string a = lineName(boxerA()), b = lineName(boxerB()), w = lineName(winner());
    if (e >= 1 && e <= 3) {
        const int k = world::rnd(6) + 1;
        const int format = k == 1 ? kTextWeak : k <= 3 ? kTextPlain : kTextPowerful;
        write(line, kOpponentLine, text(format), {punch, b});
    } else if (e >= 4 && e <= 6) {
        const int k = world::rnd(6) + 1;
        const int format = k == 1   ? kTextWeak
                           : k == 2 ? kTextFeeble
                           : k == 3 ? kTextPlain
                           : k == 4 ? kTextFast
                                    : kTextPowerful;
        write(line, kPlayerLine, text(format), {punch, a});
    } else if (e == 7) {
        write(line, kOpponentLine, text(kTextKnockedDown), {b});
    } else if (e == 8) {
        write(line, kPlayerLine, text(kTextKnockedDown), {a});
    } else if (e == 9) {
        write(line, kRefereeLine, text(kTextWinsByKnockOut), {w});
    } else if (e == 10) {
        // The loser bleeds: written for each boxer who is not the winner, boxerA first.
        if (boxerA() != winner()) write(line, kRefereeLine, text(kTextBleeding), {a});
        if (boxerB() != winner()) write(line, kRefereeLine, text(kTextBleeding), {b});
    } else if (e == 11) {
        write(line, kRefereeLine, text(kTextWinsByStoppage), {w});
    } else if (e == 12) {
        write(line, kOpponentLine, text(kTextGetsUp), {b});
    } else if (e == 13) {
        write(line, kPlayerLine, text(kTextReady), {a});
    } else if (e == 14) {
        write(line, kPlayerLine, text(kTextMovesAway), {b, a});
    } else if (e == 15) {
        write(line, kOpponentLine, text(kTextKeepsDistance), {a, b});
    }
}

// The next line. A round that writes more lines than the log holds keeps the newest: the oldest
// line drops out and the rest move up.
void advanceLog() {
    CommentLog& log = commentLog;
    // count is the index of the line being written, so at 99 the array is full. The lines then
    // move up one, the last is blanked for the next event, and count and scroll stay put.
    if (log.count + 1 >= kLogLines) {
        std::move(log.lines.begin() + 1, log.lines.end(), log.lines.begin());
        log.lines.back() = CommentLine{};
        return;
    }
    ++log.count;
    // Keeps the line being written in the last of the 12 rows: count 12 gives scroll 1, rows
    // 1..12. A player who has scrolled up stays the same number of lines behind.
    if (log.count > 11) ++log.scroll;
}

}  // namespace

ShownLines graphicLines(int e, TextLookup text) {
    ShownLines out;
    const int a = boxerA(), b = boxerB();
    switch (e) {
        case 0: return statusLines(text);
        case 1: punchLines(out, text, 102, 104, b, a); break;
        case 2: punchLines(out, text, 105, 107, b, a); break;
        case 3: punchLines(out, text, 108, 110, b, a); break;
        case 4: punchLines(out, text, 102, 104, a, b); break;
        // Texts 105 and 106 name puncher and receiver, but the closing remark is 104, not the 107
        // that event 2 uses with the same pair.
        case 5: punchLines(out, text, 105, 104, a, b); break;
        case 6: punchLines(out, text, 108, 107, a, b); break;
        case 7:
        case 8:
            add(out, formatText(text(111), {lineName(e == 7 ? b : a)}), 530);
            add(out, text(112), 560);
            break;
        case 9:
            add(out, text(113), 520);
            add(out, formatText(text(114), {lineName(winner())}), 540);
            add(out, formatText(text(115), {bout.roundIndex + 1}), 560);
            break;
        case 10:
            add(out, text(116), 520);
            add(out, formatText(text(117), {lineName(winner())}), 540);
            add(out, text(118), 560);
            break;
        case 11:
            add(out, text(119), 520);
            add(out, formatText(text(120), {lineName(winner())}), 540);
            add(out, formatText(text(121), {bout.roundIndex + 1}), 560);
            break;
        default: break;
    }
    return out;
}

ShownLines statusLines(TextLookup text) {
    ShownLines out;
    const world::Fight& f = currentFightRecord();
    add(out, formatText(text(100), {bout.roundIndex + 1, f.rounds}), 520);
    add(out, formatText(text(kTextPair), {world::initialAndSurname(f.boxerB), world::initialAndSurname(f.boxerA)}),
        540);
    char category[128];
    platform::formatTo(category, sizeof category, text(101), {categoryName(text)});
    add(out, category, 560);
    return out;
}

void resetLog(TextLookup text) {
    CommentLog& log = commentLog;
    log = CommentLog{};
    bout.continueClicked = false;
    bout.boutOver = false;
    CommentLine& first = log.lines[0];
    first.time = 180;
    write(first, kRefereeLine, text(kTextRoundStarts), {bout.roundIndex + 1, currentFightRecord().rounds});
    log.count = 1;
    log.scroll = 0;
}

TextFrame textCommentary(TextLookup text) {
    CommentLog& log = commentLog;
    log.count = static_cast<int16_t>(std::clamp<int>(log.count, 0, kLogLines - 1));
    CommentLine& line = log.lines[static_cast<size_t>(log.count)];
    line.time = bout.roundClock;
    const int e = bout.commentEvent;
    const int punch = world::rnd(8);
    bool right = false;
    if (e >= 1 && e <= 3) right = rightHandOf(boxerB());
    if (e >= 4 && e <= 6) right = rightHandOf(boxerA());
    writeLine(line, e, text(kTextPunches + 2 * punch + (right ? 1 : 0)), text);

    TextFrame frame;
    frame.statusLines = !bout.boutOver && e < 7 && bout.roundClock > 0 && (bout.refCount < 0 || bout.refCount > 11);
    if (e > 0 && !bout.boutOver) {
        advanceLog();
        bout.commentEvent = -1;
    }
    if (bout.roundClock == 0 || bout.refCount > 9)
        frame.endLabel = winner() != -1 ? EndLabel::FightOver : EndLabel::RoundOver;
    return frame;
}

bool scrollLogUp() {
    if (commentLog.scroll <= 0) return false;
    --commentLog.scroll;
    return true;
}

bool scrollLogDown() {
    if (commentLog.scroll >= commentLog.count - kLogRowsShown) return false;
    ++commentLog.scroll;
    return true;
}

std::string logTime(const CommentLine& line) {
    // A negative time shows as 00:00; 125 seconds gives 02:05.
    const int t = line.time < 0 ? 0 : line.time;
    return formatText("%02d:%02d", {t / 60, t % 60});
}

}  // namespace fight
