// The boxer market through the real frame: filters held down and their limits, the page arrows,
// header sorting, picking a candidate, the insight pattern and making an offer.
#include "screens/market.h"

#include <algorithm>

#include "shell/program.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"
#include "world/market.h"
#include "world/message_codes.h"
#include "world/random.h"

namespace shell_test {
namespace {

using world::career;

class MarketScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell::loadTexts(shell::kEnglish);
        shell::ScreenTable table{};
        table[shell::kMarket] = screens::kMarketScreen;
        shell::registerScreens(table);
        world::resetCareer();
        world::refs = world::ReferenceTables{};
        const char* const surnames[] = {"", "Cole", "Adams", "Brook", "Diaz"};
        for (int i = 1; i <= 4; ++i) world::setField(world::refs.surnames[i].name, surnames[i]);
        world::setField(world::refs.firstNames[1].name, "Sam");
        // Forty-five boxers with skills; everyone else stays below the minimum of 1.
        for (int i = 0; i < 45; ++i) {
            world::Boxer& b = career.boxers[100 + i];
            b.surname = static_cast<int16_t>(1 + i % 4);
            b.firstName = 1;
            b.nation = 1;
            b.category = 5;
            b.rank = static_cast<int16_t>(i % 3 == 0 ? 130 : 10 + i);
            b.age = 24;
            for (int s = 0; s < world::kSkillCount; ++s) {
                b.skill[s] = static_cast<float>(10 + (i * (s + 3)) % 80);
                b.potential[s] = 95;
            }
        }
        career.marketMinSkill.fill(1);
        career.manager.stable.fill(-1);
        world::searchMarket();
        enter(shell::kMarket);
        frame();
    }

    void click(int x, int y) {
        pressAt(x, y);
        frame();
        frame();
    }
    // Holds the button down over (x, y) for n frames, then lets go.
    void hold(int x, int y, int frames) {
        pressAt(x, y);
        for (int i = 0; i < frames; ++i) frame();
        hl::setButtons(false, false);
        frame();
    }
    int count(const std::vector<std::string>& sounds, const std::string& name) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
};

TEST_F(MarketScreenTest, HoldingAFilterStepsFasterAndEachPressAtTheLimitRefusesOnce) {
    career.marketMinSkill[0] = 4;
    sounds();
    hold(170, 405, 200);  // lower filter 0
    EXPECT_EQ(career.marketMinSkill[0], 1);
    std::vector<std::string> heard = sounds();
    EXPECT_EQ(count(heard, "canc.ogg"), 1);
    EXPECT_EQ(count(heard, "click.ogg"), 0);  // the steps make no sound of their own
    for (int press = 0; press < 3; ++press) {
        hold(170, 405, 60);
        EXPECT_EQ(count(sounds(), "canc.ogg"), 1) << "press " << press;
    }
    EXPECT_EQ(career.marketMinSkill[0], 1);

    // Held down, a filter climbs faster and faster: from 1 to 100 in far fewer than 100 delays of
    // 200 ms (the delay shrinks to 50 ms), and stops there with one refusal.
    career.marketMinSkill[4] = 1;  // filter 4, raised by button 17 at (396, 422)
    hold(400, 428, 600);
    EXPECT_EQ(career.marketMinSkill[4], 100);
    EXPECT_EQ(count(sounds(), "canc.ogg"), 1);
}

TEST_F(MarketScreenTest, ResetSearchAndPagesWithTheirRefusals) {
    ASSERT_EQ(career.marketLast, 44);
    click(275, 475);  // search: sorted by surname
    EXPECT_STREQ(world::surnameOf(career.marketList[0]), "Adams");
    EXPECT_EQ(career.marketPage, 0);
    sounds();
    click(475, 475);  // back from the first page
    EXPECT_EQ(career.marketPage, 0);
    EXPECT_EQ(count(sounds(), "canc.ogg"), 1);
    click(705, 475);
    click(705, 475);
    EXPECT_EQ(career.marketPage, 40);
    EXPECT_EQ(count(sounds(), "click.ogg"), 2);
    EXPECT_TRUE(hl::lastFrameHasText("Showing page 3/2"));  // 19 rows a page, as the label counts
    click(705, 475);  // 60 is past the last entry
    EXPECT_EQ(career.marketPage, 40);
    EXPECT_EQ(count(sounds(), "canc.ogg"), 1);
    // Raising a filter and searching narrows the list; reset brings everyone back.
    career.marketMinSkill[0] = 60;
    click(275, 475);
    EXPECT_LT(career.marketLast, 44);
    EXPECT_EQ(career.marketPage, 0);
    click(370, 475);
    EXPECT_EQ(career.marketLast, 44);
    for (int16_t v : career.marketMinSkill) EXPECT_EQ(v, 1);
}

TEST_F(MarketScreenTest, HeaderClicksSortBySkillHighestFirstAndBySurname) {
    // The columns, 28 pixels wide from x 560: skills 0, 3, 2, 4, 1, 6, 5.
    const int columnSkill[] = {0, 3, 2, 4, 1, 6, 5};
    for (int c = 0; c < 7; ++c) {
        click(560 + 28 * c + 10, 110);
        const int s = columnSkill[c];
        for (int i = 0; i + 1 < career.marketLast; ++i)
            ASSERT_GE(career.boxers[career.marketList[i]].skill[s], career.boxers[career.marketList[i + 1]].skill[s])
                << "column " << c << " at " << i;
    }
    click(480, 110);
    for (int i = 0; i + 1 < career.marketLast; ++i)
        ASSERT_LE(std::string(world::surnameOf(career.marketList[i])),
                  std::string(world::surnameOf(career.marketList[i + 1])));
}

TEST_F(MarketScreenTest, ARowPicksItsBoxerAndARowBelowTheListPicksNobody) {
    click(500, 124 + 17 * 3 + 5);
    EXPECT_EQ(career.hireCandidate, career.marketList[3]);
    EXPECT_TRUE(hl::lastFrameHasText("Sam " + std::string(world::surnameOf(career.marketList[3])) + ", age 24"));
    // A short list: its fifth row and below are empty.
    career.marketMinSkill[0] = 85;
    world::searchMarket();
    ASSERT_LT(career.marketLast, 4);
    const int16_t before = career.hireCandidate;
    click(500, 124 + 17 * 10 + 5);
    EXPECT_EQ(career.hireCandidate, before);
}

// The "?" of each value comes from draws seeded by the boxer's index: the same every frame.
TEST_F(MarketScreenTest, TheInsightPatternStaysFromFrameToFrame) {
    career.manager.skillInsight = 4;  // d = 3..7: some values show, some do not
    auto marks = [] {
        std::string pattern;
        for (const hl::DrawOp& op : hl::lastFrame())
            if (op.kind == hl::DrawOp::Kind::Text && op.x >= 560 && op.y >= 126 && op.y < 460)
                pattern += op.text == "?" ? '?' : '#';
        return pattern;
    };
    frame();
    const std::string first = marks();
    EXPECT_NE(first.find('?'), std::string::npos);
    EXPECT_NE(first.find('#'), std::string::npos);
    hl::advanceClock(777);
    frame();
    EXPECT_EQ(marks(), first);
}

TEST_F(MarketScreenTest, OfferStepsStopAtTheirLimitsAndAnIncompleteOfferIsMessage20) {
    click(330, 310);  // no candidate, nothing offered
    EXPECT_EQ(world::process.pendingMessage, msg::kOfferIncomplete);
    world::process.pendingMessage = 0;
    frame();
    sounds();
    hold(125, 308, 400);  // more years
    hold(265, 308, 600);  // higher share
    std::vector<std::string> heard = sounds();
    EXPECT_EQ(count(heard, "canc.ogg"), 2);
    EXPECT_TRUE(hl::lastFrameHasText("50 %"));
    frame();
    // Six boxers: every offer is msg::kStableFull.
    for (int i = 0; i < 6; ++i) {
        career.manager.stable[i] = static_cast<int16_t>(2000 + i);
        career.boxers[2000 + i].owner = world::kPlayerStable;
    }
    career.stableCount = 6;
    click(500, 130);
    ASSERT_GE(career.hireCandidate, 0);
    click(330, 310);
    EXPECT_EQ(world::process.pendingMessage, msg::kStableFull);
}

}  // namespace
}  // namespace shell_test
