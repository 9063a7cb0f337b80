// The font's text operations, read back from the headless draw log: every glyph is one blended
// picture draw whose source rectangle tells which character it is.
#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/graphic.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "support/temp_dir.h"

namespace {
using platform::GlyphRecord;
namespace headless = platform::headless;

// Glyph i sits at x = 16 i on the sheet. 'A' comes first: its height (11) spaces wrapped lines.
constexpr int16_t kCell = 16;
// Corners are inclusive: glyphAt(1, 'B', 9, 11) covers x 16 to 24 and y 0 to 10. The code passes
// through uint8_t so that a character above 127 cannot become negative where char is signed.
constexpr GlyphRecord glyphAt(int i, char code, int advance, int height) {
    return {static_cast<int16_t>(static_cast<uint8_t>(code)), static_cast<int16_t>(i * kCell), 0,
            static_cast<int16_t>(i * kCell + advance - 1), static_cast<int16_t>(height - 1),
            static_cast<int16_t>(advance), static_cast<int16_t>(height)};
}
// The heights differ on purpose: ',' is 12 and '-' is 13, so line spacing taken from any glyph but
// the first or one equally high would show. Each index must match the glyph's place in the table,
// because drawnLines() computes it back from the sheet position.
constexpr GlyphRecord kTable[] = {
    glyphAt(0, 'A', 10, 11), glyphAt(1, 'B', 9, 11), glyphAt(2, ' ', 8, 8),  glyphAt(3, '.', 4, 11),
    glyphAt(4, '!', 4, 11),  glyphAt(5, ',', 5, 12), glyphAt(6, '-', 7, 13), glyphAt(7, '2', 9, 11),
    glyphAt(8, '4', 9, 11),  {0, 0, 0, 0, 0, 0, 0},
};
// Leaves out the all-zero record at the end, giving 9 glyphs and a sheet 144 pixels wide.
constexpr int kGlyphs = static_cast<int>(std::size(kTable)) - 1;

// A run of glyphs at one y, with x taken from the first of them.
struct Line {
    std::string text;
    int x, y;
    bool operator==(const Line&) const = default;
};
// Lets a failed comparison print its lines readably.
std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << "{\"" << l.text << "\", " << l.x << ", " << l.y << "}";
}

class FontTest : public ::testing::Test {
protected:
    // The headless platform is installed before the font is loaded. The sheet is plain opaque
    // white, since the tests tell glyphs apart by source rectangle and not by pixels.
    void SetUp() override {
        headless::install(0);
        platform::Image sheet;
        sheet.width = kCell * kGlyphs, sheet.height = 16;
        sheet.rgba.assign(static_cast<size_t>(sheet.width * sheet.height * 4), 255);
        sheetPath_ = dir_.file("font.tga");
        ASSERT_TRUE(platform::writeFile(sheetPath_, platform::encodeTga(sheet)));
        ASSERT_TRUE(font_.load(sheetPath_, kTable));
    }

    // The glyphs drawn since the last call, grouped into lines of equal y.
    std::vector<Line> drawnLines() {
        std::vector<Line> lines;
        const auto& ops = headless::currentFrame();
        for (; seen_ < ops.size(); ++seen_) {
            const headless::DrawOp& op = ops[seen_];
            if (op.kind != headless::DrawOp::Kind::Picture) continue;
            EXPECT_EQ(op.name, sheetPath_);
            EXPECT_TRUE(op.blended);
            // Reverses glyphAt(): a source x of 32 is index 2, the space.
            const GlyphRecord& g = kTable[static_cast<int>(op.sx1) / kCell];
            // The drawn rectangle ends one past the inclusive corner in the table.
            EXPECT_EQ(op.sx2, g.x2 + 1);
            EXPECT_EQ(op.sy2, g.y2 + 1);
            const int x = static_cast<int>(op.x), y = static_cast<int>(op.y);
            // Only a change of y starts a line, so an empty line leaves no entry and appears just
            // as a larger step in y.
            if (lines.empty() || lines.back().y != y) lines.push_back({"", x, y});
            lines.back().text += static_cast<char>(g.code);
        }
        return lines;
    }
    // Every glyph's x in drawing order.
    std::vector<int> glyphXs() {
        // Shares seen_ with drawnLines(): whichever runs first uses up the draws, so a test calls
        // one of them per text.
        std::vector<int> xs;
        const auto& ops = headless::currentFrame();
        for (; seen_ < ops.size(); ++seen_)
            if (ops[seen_].kind == headless::DrawOp::Kind::Picture) xs.push_back(static_cast<int>(ops[seen_].x));
        return xs;
    }
    // Searches the whole frame backwards and ignores seen_. Returns null when no text was logged,
    // so callers assert before using it.
    const headless::DrawOp* lastText() const {
        const auto& ops = headless::currentFrame();
        for (auto it = ops.rbegin(); it != ops.rend(); ++it)
            if (it->kind == headless::DrawOp::Kind::Text) return &*it;
        return nullptr;
    }

    support::TempDir dir_;
    std::string sheetPath_;
    platform::BitmapFont font_;
    size_t seen_ = 0;
};

// Spacing is added after every known glyph, the last included: "AB" with 2 is 10 + 2 + 9 + 2 = 23.
// Unknown characters add neither advance nor spacing, so "#" is 0, while an empty text gives -1.
// The literal "A\xE9" "B" is split because B would otherwise be read as another hex digit.
TEST_F(FontTest, WidthIsTheSumOfAdvancesAndSkipsUnknownCharacters) {
    const std::tuple<const char*, int, int> cases[] = {
        {"", 0, -1},      {"", 3, -1},     {"A", 0, 10},       {"AB", 0, 19},
        {"AB", 2, 23},    {"A B", 0, 27},  {"A#B", 0, 19},     {"A\xE9" "B", 0, 19},
        {"#", 0, 0},      {"#", 5, 0},     {"A;B_", 1, 21},
    };
    for (auto [text, spacing, want] : cases) EXPECT_EQ(font_.textWidth(text, spacing), want) << text << " " << spacing;
    EXPECT_EQ(font_.glyph('A'), &kTable[0]);
    EXPECT_EQ(font_.glyph('#'), nullptr);
    EXPECT_EQ(font_.firstGlyphHeight(), 11);
}

TEST_F(FontTest, LeftRightAndCentredPlacement) {
    font_.textLeft("A#B", 100, 50);
    EXPECT_EQ(drawnLines(), (std::vector<Line>{{"AB", 100, 50}}));
    font_.textLeft("AB", 100, 50, 3);
    EXPECT_EQ(glyphXs(), (std::vector<int>{100, 113}));

    font_.textRight("AB", 200, 5);  // ends at x
    EXPECT_EQ(glyphXs(), (std::vector<int>{181, 191}));
    font_.textRight("AB", 200, 5, 2);
    // The trailing spacing counts in the width: 200 - 23 = 177, then 177 + 10 + 2 = 189.
    EXPECT_EQ(glyphXs(), (std::vector<int>{177, 189}));

    font_.textCentered("AB", 100, 200, 9);  // 100 + (200 - 19 - 100) / 2
    EXPECT_EQ(drawnLines(), (std::vector<Line>{{"AB", 140, 9}}));
    // Too wide for x1..x2: starts left of x1; the halving truncates toward zero (-5 / 2 = -2).
    font_.textCentered("AAAAA,", 0, 50, 9);
    EXPECT_EQ(drawnLines(), (std::vector<Line>{{"AAAAA,", -2, 9}}));
    font_.textCentered("AAAAAAAAAA", 100, 150, 9);
    // 100 wide in a space of 50: 100 + (150 - 100 - 100) / 2 = 75.
    EXPECT_EQ(drawnLines(), (std::vector<Line>{{"AAAAAAAAAA", 75, 9}}));

    // Counting all draw operations also catches a logged text, which drawnLines() would skip.
    const size_t before = headless::currentFrame().size();
    font_.textCentered("", 0, 100, 9);
    EXPECT_EQ(headless::currentFrame().size(), before);  // nothing at all for an empty text

    font_.numberCentered(-42, 0, 100, 7);  // "-42" is 25 wide
    EXPECT_EQ(drawnLines(), (std::vector<Line>{{"-42", 37, 7}}));
    ASSERT_NE(lastText(), nullptr);
    EXPECT_EQ(lastText()->text, "-42");
}

// Widths add up until they reach x2 - x1, and the cut falls on the next character, which is
// dropped. In "AAAAAAA" at width 25 the sum reaches 30 after three letters, so the fourth is lost
// and "AAA" remains. If a break lies earlier in the line the cut moves back to it, provided two
// characters stay: "AAA AAA" at width 50 reaches 58 at the sixth character and returns to the
// space.
TEST_F(FontTest, WrappedTextCutRules) {
    struct Case {
        const char* what;
        std::string text;
        int x1, x2, align, spacing, lineGap;
        std::vector<Line> want;
    };
    // y starts at 100; lines are lineGap + 11 apart.
    const Case cases[] = {
        {"fits: one textLeft line whatever the alignment", "AB AB", 10, 100, 1, 0, 2, {{"AB AB", 10, 100}}},
        {"cut moved back to the space", "AAA AAA", 30, 80, 0, 0, 2, {{"AAA", 30, 100}, {"AAA", 30, 113}}},
        {"a word reaching the width exactly keeps its last letter", "AAA AAA", 0, 30, 0, 0, 2,
         {{"AAA", 0, 100}, {"AAA", 0, 113}}},
        {"a long word is cut and loses the letter at the cut", "AAAAAAA", 0, 25, 0, 0, 2,
         {{"AAA", 0, 100}, {"AAA", 0, 113}}},
        {"no move back that would keep fewer than two characters", "A AAAA", 0, 25, 0, 0, 2,
         {{"A A", 0, 100}, {"AA", 0, 113}}},
        {"a carriage return ends the line early", "AA\rAAAAAA", 0, 35, 0, 0, 5,
         {{"AA", 0, 100}, {"AAAA", 0, 116}, {"A", 0, 132}}},
        {"CR LF leaves an empty line", "AA\r\nAA", 0, 30, 0, 0, 2, {{"AA", 0, 100}, {"AA", 0, 126}}},
        {"'.' is a break and is dropped", "AA.AAAA", 0, 45, 0, 0, 2, {{"AA", 0, 100}, {"AAAA", 0, 113}}},
        {"'!' is a break and is dropped", "AA!AAAA", 0, 45, 0, 0, 2, {{"AA", 0, 100}, {"AAAA", 0, 113}}},
        {"',' is a break and is dropped", "AA,AAAA", 0, 45, 0, 0, 2, {{"AA", 0, 100}, {"AAAA", 0, 113}}},
        {"right alignment ends at x2 + spacing", "AAA AAA", 0, 50, 1, 1, 0, {{"AAA", 18, 100}, {"AAA", 18, 111}}},
        {"centred in x1..x2", "AAA AAA", 10, 60, 2, 0, -1, {{"AAA", 20, 100}, {"AAA", 20, 110}}},
        {"skipped characters take no width", "A#A#A# A#A", 0, 40, 0, 0, 2, {{"AAA", 0, 100}, {"AA", 0, 113}}},
        {"no width at all draws nothing and ends", "AB", 10, 10, 0, 0, 2, {}},
    };
    for (const Case& c : cases) {
        font_.textWrapped(c.text, c.x1, c.x2, 100, c.align, c.spacing, c.lineGap);
        EXPECT_EQ(drawnLines(), c.want) << c.what;
        ASSERT_NE(lastText(), nullptr);
        // The log holds the whole text, not its lines. This also applies when no glyph is drawn;
        // otherwise the last case would find the text of the one before it.
        EXPECT_EQ(lastText()->text, c.text) << c.what;
    }
    // Right-aligned glyphs themselves, with spacing 1: 18, 29, 40 and the last ends at 51.
    font_.textWrapped("AAA AAA", 0, 50, 100, 1, 1, 0);
    EXPECT_EQ(glyphXs(), (std::vector<int>{18, 29, 40, 18, 29, 40}));
}

TEST_F(FontTest, GlyphsAreDrawnInTheCurrentColour) {
    platform::setColor(0, 0, 0, 1);
    font_.textLeft("AB", 0, 0);
    // Back to white before the check, so the black found below must have been recorded when the
    // glyphs were drawn.
    platform::setColor(1, 1, 1, 1);
    int glyphs = 0;
    for (const headless::DrawOp& op : headless::currentFrame())
        if (op.kind == headless::DrawOp::Kind::Picture) {
            ++glyphs;
            EXPECT_EQ(op.r, 0);
            EXPECT_EQ(op.a, 1);
        }
    // Without this count the loop would also pass if nothing had been drawn.
    EXPECT_EQ(glyphs, 2);
}

}  // namespace
