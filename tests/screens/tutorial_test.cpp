// The quick-start tutorial's table against the game it is registered with: every step once, reached
// from the start and leading to the end; each step shown on the screen the player is on when it
// comes; each panel on its picture with its words; every event a screen reports waited for once.
#include <set>

#include "app/screen_table.h"
#include "screens/career_frame.h"
#include "screens/tutorial.h"
#include "shell/screen_frame.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"
#include "shell/tutorial.h"

namespace shell_test {
namespace {

using shell::TutorialEvent, shell::TutorialStep;
using Kind = TutorialEvent::Kind;

constexpr int kPanelWidth = 260;  // gfx/tutorial.jpg

class TutorialTableTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell::loadTexts(shell::kEnglish);
        app::registerGame();
    }
};

TEST_F(TutorialTableTest, EveryStepHasOneRowAndTheStepsLeadFromTheStartToTheEnd) {
    const auto table = shell::tutorialSteps();
    ASSERT_FALSE(table.empty());
    std::set<int> rows;
    for (const TutorialStep& t : table) EXPECT_TRUE(rows.insert(t.step).second) << "step " << t.step << " twice";
    // The steps a state may hold are kTutorialStart and the ones after it, without a gap.
    EXPECT_EQ(*rows.begin(), shell::kTutorialStart);
    EXPECT_EQ(*rows.rbegin(), shell::kTutorialStart + static_cast<int>(table.size()) - 1);

    std::set<int> reached;
    int step = shell::kTutorialStart;
    while (step != shell::kTutorialEnds && reached.size() <= table.size()) {
        ASSERT_TRUE(rows.count(step)) << "a step leads to " << step << ", which has no row";
        ASSERT_TRUE(reached.insert(step).second) << "the steps lead back to " << step;
        step = shell::tutorialStep(step).next;
    }
    EXPECT_EQ(step, shell::kTutorialEnds);
    EXPECT_EQ(reached, rows);
}

TEST_F(TutorialTableTest, EachStepIsShownWhereThePlayerIsWhenItComes) {
    for (const TutorialStep& t : shell::tutorialSteps()) {
        SCOPED_TRACE("step " + std::to_string(t.step));
        EXPECT_TRUE(shell::screenEntry(t.screen).draw);
        EXPECT_TRUE(shell::isCareerScreen(t.screen));
        if (t.next == shell::kTutorialEnds) continue;
        const int nextScreen = shell::tutorialStep(t.next).screen;
        if (t.movesOn.kind != Kind::Navigation) {
            // A screen's event, or a click: the next step is on the same screen.
            EXPECT_EQ(nextScreen, t.screen);
            continue;
        }
        // A navigation button: the next step is on the screen the button leads to.
        int leadsTo = -1;
        for (const shell::NavigationTarget& n : screens::navigationTargets())
            if (n.button == t.movesOn.code) leadsTo = n.screen;
        EXPECT_EQ(leadsTo, nextScreen);
    }
}

TEST_F(TutorialTableTest, EachPanelLiesOnItsPictureWithItsWords) {
    int panels = 0;
    for (const TutorialStep& t : shell::tutorialSteps()) {
        SCOPED_TRACE("step " + std::to_string(t.step));
        const shell::TutorialPanel& p = t.panel;
        if (!p.shown()) continue;
        ++panels;
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x + kPanelWidth, 800);
        EXPECT_GT(p.titleX, p.x);
        EXPECT_LT(p.titleX, p.x + kPanelWidth);
        EXPECT_GT(p.bodyX1, p.x);
        EXPECT_LT(p.bodyX1, p.bodyX2);
        EXPECT_LT(p.bodyX2, p.x + kPanelWidth);
        EXPECT_STRNE(shell::text(p.title), "");
        EXPECT_LE(p.bodyFirst, p.bodyLast);
        for (int n = p.bodyFirst; n <= p.bodyLast; ++n) EXPECT_STRNE(shell::text(n), "") << "text " << n;
    }
    EXPECT_GT(panels, 0);
}

TEST_F(TutorialTableTest, EveryEventTheScreensReportIsWaitedForByOneStep) {
    for (int16_t e = 0; e < screens::tutorial::kEventCount; ++e) {
        int waiting = 0;
        for (const TutorialStep& t : shell::tutorialSteps()) waiting += t.movesOn == TutorialEvent::screen(e);
        EXPECT_EQ(waiting, 1) << "event " << e;
    }
}

}  // namespace
}  // namespace shell_test
