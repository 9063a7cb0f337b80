#include "fight/commentary.h"

#include <algorithm>

#include "fight/bout_state.h"
#include "platform/format.h"
#include "world/random.h"
#include "world/records.h"

namespace fight {
namespace {

using platform::formatText;

constexpr const char* kPunchNames[8] = {"jab",          "uppercut",       "low punch",  "high punch",
                                        "straight punch", "body punch", "block",      "head punch"};

bool validBoxer(int b) { return b >= 0 && b < world::kBoxerCount; }

// The name a line uses for a boxer: the surname, or the first name of a boxer known by it alone.
std::string lineName(int b) {
    if (!validBoxer(b)) return "";
    if (world::career.boxers[static_cast<size_t>(b)].nation == 9) return world::firstNameOf(b);
    return world::surnameOf(b);
}

int boxerA() { return currentFightRecord().boxerA; }
int boxerB() { return currentFightRecord().boxerB; }
int winner() { return currentFightRecord().winner; }

// The class of the fight: boxerA's, whoever the boxers screen has selected.
const char* categoryName() {
    const int b = boxerA();
    if (!validBoxer(b)) return "";
    const int c = world::career.boxers[static_cast<size_t>(b)].category;
    return c >= 1 && c <= world::kCategoryCount ? world::refs.weightCategories[static_cast<size_t>(c)].name : "";
}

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

void write(CommentLine& line, int16_t kind, const char* format, platform::FormatArgs args) {
    line.kind = kind;
    platform::formatTo(line.text, kLogTextLimit, format, args);
}

// The hand named in a punch line, from the puncher's stance: mostly the lead hand's opposite.
const char* handOf(int b) {
    const bool orthodox = validBoxer(b) && world::career.boxers[static_cast<size_t>(b)].stance == 1;
    const char* hand = orthodox ? "left" : "right";
    if (world::rnd(11) > 4) hand = orthodox ? "right" : "left";
    return hand;
}

void writeLine(CommentLine& line, int e, const char* punch, const char* hand) {
    const std::string a = lineName(boxerA()), b = lineName(boxerB()), w = lineName(winner());
    if (e >= 1 && e <= 3) {
        const int k = world::rnd(6) + 1;
        const char* format = k == 1 ? "weak %s %s by %s" : k <= 3 ? "%s %s by %s" : "powerful %s %s by %s";
        write(line, kOpponentLine, format, {hand, punch, b});
    } else if (e >= 4 && e <= 6) {
        const int k = world::rnd(6) + 1;
        const char* format = k == 1   ? "weak %s %s by %s"
                             : k == 2 ? "feeble %s %s by %s"
                             : k == 3 ? "%s %s by %s"
                             : k == 4 ? "fast %s %s by %s"
                                      : "powerful %s %s by %s";
        write(line, kPlayerLine, format, {hand, punch, a});
    } else if (e == 7) {
        write(line, kOpponentLine, "%s is knocked down!", {b});
    } else if (e == 8) {
        write(line, kPlayerLine, "%s is knocked down!", {a});
    } else if (e == 9) {
        write(line, kRefereeLine, "%s win the fight by K.O.!", {w});
    } else if (e == 10) {
        // The loser bleeds: written for each boxer who is not the winner, boxerA first.
        if (boxerA() != winner()) write(line, kRefereeLine, "%s is bleeding, the referee stops the match!", {a});
        if (boxerB() != winner()) write(line, kRefereeLine, "%s is bleeding, the referee stops the match!", {b});
    } else if (e == 11) {
        write(line, kRefereeLine, "%s win the fight by T.K.O.!", {w});
    } else if (e == 12) {
        write(line, kOpponentLine, "%s gets back up!", {b});
    } else if (e == 13) {
        write(line, kPlayerLine, "%s is ready to fight again!", {a});
    } else if (e == 14) {
        write(line, kPlayerLine, "%s is moving away from %s!", {b, a});
    } else if (e == 15) {
        write(line, kOpponentLine, "%s keeps the distance from %s", {a, b});
    }
}

// The next line. A round that writes more lines than the log holds keeps the newest: the oldest
// line drops out and the rest move up.
void advanceLog() {
    CommentLog& log = commentLog;
    if (log.count + 1 >= kLogLines) {
        std::move(log.lines.begin() + 1, log.lines.end(), log.lines.begin());
        log.lines.back() = CommentLine{};
        return;
    }
    ++log.count;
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
    add(out, formatText("%s and %s", {world::initialAndSurname(f.boxerB), world::initialAndSurname(f.boxerA)}),
        540);
    char category[128];
    platform::formatTo(category, sizeof category, text(101), {categoryName()});
    add(out, category, 560);
    return out;
}

void resetLog() {
    CommentLog& log = commentLog;
    log = CommentLog{};
    bout.continueClicked = false;
    bout.boutOver = false;
    CommentLine& first = log.lines[0];
    first.time = 180;
    write(first, kRefereeLine, "Round %d of %d starts!", {bout.roundIndex + 1, currentFightRecord().rounds});
    log.count = 1;
    log.scroll = 0;
}

TextFrame textCommentary() {
    CommentLog& log = commentLog;
    log.count = static_cast<int16_t>(std::clamp<int>(log.count, 0, kLogLines - 1));
    CommentLine& line = log.lines[static_cast<size_t>(log.count)];
    line.time = bout.roundClock;
    const int e = bout.commentEvent;
    const char* punch = kPunchNames[world::rnd(8)];
    const char* hand = "";
    if (e >= 1 && e <= 3) hand = handOf(boxerB());
    if (e >= 4 && e <= 6) hand = handOf(boxerA());
    writeLine(line, e, punch, hand);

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
    const int t = line.time < 0 ? 0 : line.time;
    return formatText("%02d:%02d", {t / 60, t % 60});
}

}  // namespace fight
