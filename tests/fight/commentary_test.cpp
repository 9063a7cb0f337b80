// The commentator: the graphics view's lines per event, the text-only view's log and its limits.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "bout_fixture.h"
#include "fight/commentary.h"

namespace {

using fight::bout;
using fight::commentLog;
using namespace fight_test;

// Localized texts: the graphics view's as their numbers with the conversions the real texts take,
// the text-only log's in English.
const char* fakeText(int n) {
    // The map is static because the function returns pointers into its strings; they stay valid
    // between calls once the first call has filled it.
    static std::map<int, std::string> texts;
    if (texts.empty()) {
        // Each of these texts is its own number, so an expected line such as "104" tells which
        // text was chosen.
        for (int k = 99; k <= 133; ++k) texts[k] = std::to_string(k);
        for (int k : {101, 102, 103, 105, 106, 108, 109, 111, 114, 117, 120}) texts[k] += "=%s";
        for (int k : {115, 121}) texts[k] += "=%d";
        texts[100] += "=%d/%d";
        const char* log[] = {"%s and %s", "Round %d of %d starts!", "Weak %s by %s", "Feeble %s by %s",
                             "%s by %s", "Fast %s by %s", "Powerful %s by %s", "%s is knocked down!",
                             "%s wins the fight by K.O.!", "%s is bleeding, the referee stops the match!",
                             "%s wins the fight by T.K.O.!", "%s gets back up!", "%s is ready to fight again!",
                             "%s is moving away from %s!", "%s keeps the distance from %s"};
        // The order of the array fixes the numbers: 584 starts the round, 585 to 589 are the punch
        // forms and 590 is the knock-down.
        for (int k = 0; k < 15; ++k) texts[583 + k] = log[k];
        const char* punches[8] = {"jab", "uppercut", "low punch", "high punch", "straight punch", "body punch",
                                  "block", "head punch"};
        // Left and right hands alternate from 598 to 613; the uppercut, k = 1, has 600 for the
        // left and 601 for the right.
        for (int k = 0; k < 8; ++k) {
            texts[598 + 2 * k] = std::string("left ") + punches[k];
            texts[599 + 2 * k] = std::string("right ") + punches[k];
        }
    }
    auto it = texts.find(n);
    // A number without a text gives an empty string, so callers can always format the result.
    return it == texts.end() ? "" : it->second.c_str();
}

// The names go into the shared reference tables and the boxer only holds their indexes, so two
// boxers need different indexes to keep different names.
void named(int boxer, int16_t first, int16_t sur, const char* firstName, const char* surname) {
    world::setField(world::refs.firstNames[static_cast<size_t>(first)].name, firstName);
    world::setField(world::refs.surnames[static_cast<size_t>(sur)].name, surname);
    world::boxer(boxer).firstName = first;
    world::boxer(boxer).surname = sur;
    world::boxer(boxer).nation = 3;
}

// Sets the values the expected lines rest on: roundIndex 3 is shown as round 4 of 10, and a clock
// of 100 as 01:40. Tests set the winner themselves where a line depends on it.
void fixture() {
    FixtureOptions o;
    o.rounds = 10;
    makeFixture(o);
    named(kBoxerA, 1, 1, "Arlo", "Kell");
    named(kBoxerB, 2, 2, "Bram", "Stone");
    world::setField(world::refs.weightCategories[kCategory].name, "Welter");
    world::setField(world::refs.weightCategories[2].name, "Cruiser");
    world::career.selectedBoxer = -1;
    bout.roundIndex = 3;
    bout.roundClock = 100;
    bout.textOnly = true;
}

struct Line {
    std::string text;
    int y;
    // The defaulted comparison lets whole vectors of lines be compared in one EXPECT_EQ, text and
    // height together.
    bool operator==(const Line&) const = default;
};

std::vector<Line> lines(const fight::ShownLines& s) {
    std::vector<Line> out;
    // Only the first count entries are copied; what the rest of the array holds does not matter.
    for (int i = 0; i < s.count; ++i) out.push_back({s.lines[static_cast<size_t>(i)].text, s.lines[static_cast<size_t>(i)].y});
    return out;
}

// GoogleTest finds this by argument-dependent lookup and uses it to print lines readably when a
// comparison fails.
void PrintTo(const Line& l, std::ostream* os) { *os << "{" << l.text << ", " << l.y << "}"; }

TEST(GraphicCommentary, LinesOfEveryEvent) {
    fixture();
    world::career.fights[0].winner = kBoxerB;
    struct Case {
        int event;
        std::vector<Line> expected;
    };
    const std::vector<Line> status = {{"100=4/10", 520}, {"B. Stone and A. Kell", 540}, {"101=Welter", 560}};
    // Events 1 to 3 name Stone first and 4 to 6 Kell, but the closing texts are not mirrored: 104,
    // 107, 110 against 104, 104, 107. Events 9 to 11 name the winner, here Stone, and 9 and 11 add
    // the round as roundIndex + 1.
    const Case cases[] = {
        {0, status},
        {1, {{"102=Stone", 520}, {"103=Kell", 540}, {"104", 560}}},
        {2, {{"105=Stone", 520}, {"106=Kell", 540}, {"107", 560}}},
        {3, {{"108=Stone", 520}, {"109=Kell", 540}, {"110", 560}}},
        {4, {{"102=Kell", 520}, {"103=Stone", 540}, {"104", 560}}},
        {5, {{"105=Kell", 520}, {"106=Stone", 540}, {"104", 560}}},
        {6, {{"108=Kell", 520}, {"109=Stone", 540}, {"107", 560}}},
        {7, {{"111=Stone", 530}, {"112", 560}}},
        {8, {{"111=Kell", 530}, {"112", 560}}},
        {9, {{"113", 520}, {"114=Stone", 540}, {"115=4", 560}}},
        {10, {{"116", 520}, {"117=Stone", 540}, {"118", 560}}},
        {11, {{"119", 520}, {"120=Stone", 540}, {"121=4", 560}}},
        {12, {}},
        {15, {}},
        {-1, {}},
    };
    const uint32_t before = world::randomState();
    for (const Case& c : cases) EXPECT_EQ(lines(fight::graphicLines(c.event, fakeText)), c.expected) << c.event;
    EXPECT_EQ(world::randomState(), before) << "the graphics view draws nothing from the generator";
}

TEST(GraphicCommentary, TheCategoryIsBoxerAsWhoeverIsSelected) {
    fixture();
    EXPECT_EQ(fight::statusLines(fakeText).lines[2].text, "101=Welter");
    // Another stable boxer of another class selected on the boxers screen names nothing of his.
    world::boxer(40).category = 2;
    // Boxer 40 is outside the fight and in category 2, so a line taken from the selection would
    // read Cruiser.
    world::career.selectedBoxer = 40;
    EXPECT_EQ(fight::statusLines(fakeText).lines[2].text, "101=Welter");
}

// Nation and surname index are changed together, so the test covers the pair and not either one
// alone. The first name then replaces both the plain surname and the form with an initial.
TEST(GraphicCommentary, ABoxerKnownByHisFirstNameIsCalledByIt) {
    fixture();
    world::boxer(kBoxerB).nation = 9;
    world::boxer(kBoxerB).surname = 0;
    EXPECT_EQ(fight::graphicLines(1, fakeText).lines[0].text, "102=Bram");
    EXPECT_EQ(fight::statusLines(fakeText).lines[1].text, "Bram and A. Kell");
}

// One frame of the text-only view with event e pending; the line it wrote.
fight::CommentLine logged(int e) {
    // The reset leaves the round's opening line at index 0, so the event's line lands at index 1.
    // It is returned as a copy, which the next reset cannot change.
    fight::resetLog(fakeText);
    bout.commentEvent = static_cast<int16_t>(e);
    fight::textCommentary(fakeText);
    return commentLog.lines[1];
}

TEST(TextCommentary, LinesOfTheEventsWithoutPunches) {
    fixture();
    world::career.fights[0].winner = kBoxerA;
    struct Case {
        int event;
        int16_t kind;
        const char* text;
    };
    // Kind 0 goes with boxer A, 1 with boxer B and 2 with the end of the fight. In events 14 and
    // 15 it follows the boxer named second, not the one who opens the sentence.
    const Case cases[] = {
        {7, 1, "Stone is knocked down!"},
        {8, 0, "Kell is knocked down!"},
        {9, 2, "Kell wins the fight by K.O.!"},
        {10, 2, "Stone is bleeding, the referee stops the match!"},
        {11, 2, "Kell wins the fight by T.K.O.!"},
        {12, 1, "Stone gets back up!"},
        {13, 0, "Kell is ready to fight again!"},
        {14, 0, "Stone is moving away from Kell!"},
        {15, 1, "Kell keeps the distance from Stone"},
    };
    for (const Case& c : cases) {
        const fight::CommentLine line = logged(c.event);
        EXPECT_EQ(line.kind, c.kind) << c.event;
        EXPECT_STREQ(line.text, c.text) << c.event;
        EXPECT_EQ(line.time, 100);
        EXPECT_EQ(commentLog.count, 2);
        // The event is used up once written; otherwise the next frame would log it again.
        EXPECT_EQ(bout.commentEvent, -1);
    }
    // Event 10 names the loser, unlike 9 and 11, so changing the winner changes who is bleeding.
    world::career.fights[0].winner = kBoxerB;
    EXPECT_STREQ(logged(10).text, "Kell is bleeding, the referee stops the match!");
}

// A punch line: hand, punch name and puncher, with the draws in their order.
TEST(TextCommentary, PunchLinesAndTheirDraws) {
    fixture();
    world::boxer(kBoxerA).stance = 1;
    world::boxer(kBoxerB).stance = 0;
    const char* punches[8] = {"jab", "uppercut", "low punch", "high punch", "straight punch", "body punch", "block",
                              "head punch"};
    int powerful[2] = {0, 0};
    constexpr int kTries = 1200;
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < kTries; ++k) {
            // Cycles through the three events of each side: 1, 2, 3 for Stone's punches and 4, 5,
            // 6 for Kell's.
            const int e = side == 0 ? 1 + k % 3 : 4 + k % 3;
            fight::resetLog(fakeText);
            bout.commentEvent = static_cast<int16_t>(e);
            // Taken just before the commentary runs, so that it starts from the same state. The
            // draws must follow in this order: punch, hand, form.
            Lookahead ahead;
            const char* punch = punches[ahead.rnd(8)];
            const bool orthodox = side == 1;  // boxerA's stance is 1
            // Values 5 to 10 of 0 to 10 pick the favoured hand, six chances in eleven: the right
            // for stance 1, the left for stance 0.
            const char* hand = orthodox ? (ahead.rnd(11) > 4 ? "right" : "left") : (ahead.rnd(11) > 4 ? "left" : "right");
            const int form = ahead.rnd(6) + 1;
            std::string prefix;
            // The same form reads differently by side. Form 4 is "Powerful" for Stone but "Fast"
            // for Kell, and form 2 is plain for Stone but "Feeble" for Kell.
            if (side == 0) prefix = form == 1 ? "Weak " : form >= 4 ? "Powerful " : "";
            else prefix = form == 1 ? "Weak " : form == 2 ? "Feeble " : form == 4 ? "Fast " : form >= 5 ? "Powerful " : "";
            powerful[side] += prefix == "Powerful ";
            fight::textCommentary(fakeText);
            std::string expected = prefix + hand + " " + punch + " by " + (side == 0 ? "Stone" : "Kell");
            // Without a prefix the line starts with the hand and needs the capital. The cast
            // matters because toupper is undefined for negative char values.
            expected[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(expected[0])));  // "Left jab by"
            ASSERT_EQ(commentLog.lines[1].text, expected);
            EXPECT_EQ(commentLog.lines[1].kind, side == 0 ? 1 : 0);
            // Each draw advances the state one step, so equality here means the line cost exactly
            // three draws.
            ASSERT_EQ(world::randomState(), ahead.state);
        }
    }
    // The opponent's punches are powerful 3 times in 6, the player's boxer's 2 times in 6.
    EXPECT_NEAR(powerful[0] / double(kTries), 0.5, 0.06);
    // A third of 1200 is 400, and the tolerance allows 72 either way. The fixture seeds the
    // generator with 1, so the counts are the same on each run.
    EXPECT_NEAR(powerful[1] / double(kTries), 1.0 / 3.0, 0.06);
}

// The log's words come from the texts, and a line begins with a capital in Windows-1252 too:
// a Spanish opening mark keeps its place before the capital.
const char* frenchText(int n) {
    // All five punch forms share one text and so do all sixteen punches, so the expected line does
    // not depend on the draws and no lookahead is needed.
    static std::map<int, std::string> texts;
    if (texts.empty()) {
        texts = {{584, "\xa1le round %d sur %d commence!"}, {590, "%s est au tapis!"}};
        for (int k = 585; k <= 589; ++k) texts[k] = "%s sign\xe9 %s";
        for (int k = 598; k < 614; ++k) texts[k] = "\xe9norme coup";
    }
    auto it = texts.find(n);
    return it == texts.end() ? "" : it->second.c_str();
}

TEST(TextCommentary, LinesInAnotherLanguageBeginWithACapital) {
    fixture();
    fight::resetLog(frenchText);
    EXPECT_STREQ(commentLog.lines[0].text, "\xa1Le round 4 sur 10 commence!");
    bout.commentEvent = 4;
    fight::textCommentary(frenchText);
    // The small letter \xe9 becomes \xc9, which a conversion limited to ASCII would leave as it
    // was.
    EXPECT_STREQ(commentLog.lines[1].text, "\xc9norme coup sign\xe9 Kell");
    bout.commentEvent = 8;
    fight::textCommentary(frenchText);
    EXPECT_STREQ(commentLog.lines[2].text, "Kell est au tapis!");
}

TEST(TextCommentary, TheRoundStartsWithItsLine) {
    fixture();
    // The log and flags are filled with leftovers first, so the checks below prove that the reset
    // clears them.
    commentLog.count = 40;
    commentLog.scroll = 20;
    commentLog.lines[30].kind = 1;
    bout.continueClicked = bout.boutOver = true;
    fight::resetLog(fakeText);
    EXPECT_STREQ(commentLog.lines[0].text, "Round 4 of 10 starts!");
    EXPECT_EQ(commentLog.lines[0].kind, 2);
    // The opening line carries the full 180 seconds, although the fixture's clock stands at 100.
    EXPECT_EQ(commentLog.lines[0].time, 180);
    // Kind -1 marks an entry with no line in it.
    EXPECT_EQ(commentLog.lines[30].kind, -1);
    EXPECT_EQ(commentLog.count, 1);
    EXPECT_EQ(commentLog.scroll, 0);
    EXPECT_FALSE(bout.continueClicked);
    EXPECT_FALSE(bout.boutOver);
}

TEST(TextCommentary, CrowdNoiseWritesNothingButShowsTheStatusLines) {
    fixture();
    fight::resetLog(fakeText);
    bout.commentEvent = 0;
    const fight::TextFrame frame = fight::textCommentary(fakeText);
    EXPECT_TRUE(frame.statusLines);
    EXPECT_EQ(commentLog.count, 1);
    EXPECT_EQ(commentLog.lines[1].kind, -1);
    // Event 0 stays pending, unlike the events that write a line and are then set to -1.
    EXPECT_EQ(bout.commentEvent, 0);

    // No status lines during a count, after the final bell or at the end of the round.
    bout.refCount = 5;
    EXPECT_FALSE(fight::textCommentary(fakeText).statusLines);
    // The count is put back to fighting so that the next refusal can come only from the clock at
    // 0.
    bout.refCount = fight::kFighting;
    bout.roundClock = 0;
    EXPECT_FALSE(fight::textCommentary(fakeText).statusLines);
}

TEST(TextCommentary, TheNewestLineStaysInView) {
    fixture();
    fight::resetLog(fakeText);
    for (int k = 0; k < 14; ++k) {
        // Set again on each pass, because the call before has cleared it.
        bout.commentEvent = 7;
        fight::textCommentary(fakeText);
    }
    EXPECT_EQ(commentLog.count, 15);
    // The scroll is count - 11, here 15 - 11 = 4, so the twelve rows end with the still empty
    // entry 15.
    EXPECT_EQ(commentLog.scroll, 4);  // lines 4..15 shown: the newest, 14, among them
    EXPECT_TRUE(fight::scrollLogUp());
    // After the step up to 3 the view is already at the lower limit, 15 - 12 = 3, so the first
    // call refuses and the second is not made.
    EXPECT_FALSE(fight::scrollLogDown() && fight::scrollLogDown());
    EXPECT_EQ(commentLog.scroll, 3);  // down stops at count - 12
    fight::resetLog(fakeText);
    // A single line fits the view, so there is nowhere to scroll in either direction.
    EXPECT_FALSE(fight::scrollLogUp());
    EXPECT_FALSE(fight::scrollLogDown());
}

TEST(TextCommentary, ALongRoundKeepsTheNewestHundredLines) {
    fixture();
    fight::resetLog(fakeText);
    for (int k = 0; k < 250; ++k) {
        // The clock changes with k, so the time on a stored line tells which pass wrote it.
        bout.roundClock = static_cast<int16_t>(180 - k % 180);
        bout.commentEvent = static_cast<int16_t>(k % 2 ? 7 : 8);
        fight::textCommentary(fakeText);
        ASSERT_LT(commentLog.count, fight::kLogLines);
    }
    // 251 lines were written; the log holds the last 99 and the line being written.
    EXPECT_EQ(commentLog.count, 99);
    EXPECT_STREQ(commentLog.lines[98].text, "Stone is knocked down!");  // k = 249
    EXPECT_EQ(commentLog.lines[98].time, 180 - 249 % 180);
    EXPECT_STREQ(commentLog.lines[97].text, "Kell is knocked down!");
    EXPECT_NE(std::string(commentLog.lines[0].text), "Round 4 of 10 starts!");
    // Of the passes 0 to 249 the last 99 are 151 to 249, so the oldest line kept has time 180 -
    // 151 = 29.
    EXPECT_EQ(commentLog.lines[0].time, 180 - 151 % 180);
    EXPECT_EQ(commentLog.lines[99].kind, -1);
    // The same rule as in a short round, count - 11, gives 88 here.
    EXPECT_EQ(commentLog.scroll, 99 - 11);
}

TEST(TextCommentary, AfterTheFinalBellTheLastLineFollowsTheFinalEvent) {
    fixture();
    world::career.fights[0].winner = kBoxerA;
    fight::resetLog(fakeText);
    // With the bout over the log works differently: the line after the opening one is rewritten by
    // each call, the count stays at 1 and the event is not cleared. That is why event 11 replaces
    // the text of event 10 below.
    bout.boutOver = true;
    bout.refCount = 100;
    bout.commentEvent = 10;
    fight::TextFrame frame = fight::textCommentary(fakeText);
    EXPECT_STREQ(commentLog.lines[1].text, "Stone is bleeding, the referee stops the match!");
    EXPECT_EQ(frame.endLabel, fight::EndLabel::FightOver);
    bout.commentEvent = 11;
    frame = fight::textCommentary(fakeText);
    EXPECT_EQ(commentLog.count, 1);
    EXPECT_STREQ(commentLog.lines[1].text, "Kell wins the fight by T.K.O.!");
    EXPECT_EQ(bout.commentEvent, 11);
    EXPECT_FALSE(frame.statusLines);
}

TEST(TextCommentary, EndLabels) {
    fixture();
    fight::resetLog(fakeText);
    EXPECT_EQ(fight::textCommentary(fakeText).endLabel, fight::EndLabel::None);
    bout.roundClock = 0;
    EXPECT_EQ(fight::textCommentary(fakeText).endLabel, fight::EndLabel::RoundOver);
    // The clock is still at 0, so the recorded winner alone, here a draw, turns the label from
    // RoundOver to FightOver.
    world::career.fights[0].winner = world::kDrawWinner;
    EXPECT_EQ(fight::textCommentary(fakeText).endLabel, fight::EndLabel::FightOver);
    bout.roundClock = 50;
    // With time left on the clock, a count of 10 and a winner are enough to end the fight.
    bout.refCount = 10;
    world::career.fights[0].winner = kBoxerB;
    EXPECT_EQ(fight::textCommentary(fakeText).endLabel, fight::EndLabel::FightOver);
}

// The longest names fit the longest line; the time shows minutes and seconds.
TEST(TextCommentary, LongestLineAndTime) {
    fixture();
    world::career.fights[0].winner = kBoxerB;
    // Surname 1 is Kell's, and with B as winner event 10 names him. Of the 26 letters 19 remain in
    // the line.
    world::setField(world::refs.surnames[1].name, "Abcdefghijklmnopqrstuvwxyz");
    const fight::CommentLine line = logged(10);
    EXPECT_STREQ(line.text, "Abcdefghijklmnopqrs is bleeding, the referee stops the match!");
    EXPECT_LT(std::string(line.text).size(), size_t(fight::kLogTextLimit));
    // 100 seconds are one minute and 40; the 5 seconds below show that both parts are padded to
    // two digits.
    EXPECT_EQ(fight::logTime(line), "01:40");
    fight::CommentLine late;
    late.time = 5;
    EXPECT_EQ(fight::logTime(late), "00:05");
}

}  // namespace
