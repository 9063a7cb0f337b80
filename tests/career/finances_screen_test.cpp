// The finances screen through the real frame: the page and choice arrows, buying a level, accepting
// an offer, the marker of the choice in force and the tutorial step its arrow moves on.
#include "screens/finances.h"

#include "career/accounts.h"
#include "shell/program.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"

namespace shell_test {
namespace {

using world::career;

constexpr int16_t kBuy = 14, kInForce = 15;

class FinancesScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell::loadTexts(shell::kEnglish);
        shell::ScreenTable table{};
        table[shell::kFinances] = screens::kFinancesScreen;
        shell::registerScreens(table);
        world::resetCareer();
        world::refs = world::ReferenceTables{};
        const char* const surnames[] = {"", "Adams", "Brook", "Cole"};
        for (int i = 1; i <= 3; ++i) {
            world::setField(world::refs.surnames[i].name, surnames[i]);
            world::setField(world::refs.firstNames[i].name, "Sam");
            world::Boxer& b = career.boxers[20 + i];
            b.surname = static_cast<int16_t>(i);
            b.firstName = static_cast<int16_t>(i);
            b.nation = 1;
            b.owner = world::kPlayerStable;
            career.manager.stable[i - 1] = static_cast<int16_t>(20 + i);
        }
        career.stableCount = 3;
        career.month = 4;
        career.money = 500;
        career.equipmentPrices = {6, 14, 30, 70};
        career.servicePrices = {4, 22, 48};
        // Slot 1 has an offer of 120 dollars over 6 months from a sports drink; the others none.
        career.sponsorAmount[1] = 120;
        career.sponsorMonths[1] = 6;
        career.sponsorKind[1] = 3;
        enter(shell::kFinances);
        frame();
    }

    void click(int x, int y) {
        pressAt(x, y);
        frame();
        frame();
    }
    void nextPage() { click(230, 115); }
    void previousPage() { click(45, 115); }
    void nextChoice() { click(230, 325); }
    void buy() { click(140, 448); }
    bool drawn(int text) { return hl::lastFrameHasText(shell::text(text)); }
    int16_t visible(int id) { return shell::buttons.records[id].visible; }
    // The sounds of the clicks, without the hover sounds on the way.
    std::vector<std::string> clickSounds() {
        std::vector<std::string> out;
        for (const std::string& s : sounds())
            if (s != "over.ogg") out.push_back(s);
        return out;
    }
};

TEST_F(FinancesScreenTest, PageArrowsWrapBothWays) {
    EXPECT_TRUE(drawn(450));  // equipment
    previousPage();
    EXPECT_TRUE(drawn(480));  // service, from equipment backwards
    nextPage();
    EXPECT_TRUE(drawn(450));  // equipment, from service forwards
    nextPage();
    EXPECT_TRUE(drawn(466));  // sponsors
}

TEST_F(FinancesScreenTest, BuyingALevelSwapsTheButtonForTheMarkerAndSetsThisMonthsCost) {
    EXPECT_EQ(visible(kBuy), -1);  // level 0 shown and in force
    EXPECT_EQ(visible(kInForce), 1);
    nextChoice();
    nextChoice();
    EXPECT_TRUE(drawn(460));  // level 2, "Modern gym"
    EXPECT_TRUE(hl::lastFrameHasText("Cost: 30 $ a month"));
    EXPECT_EQ(visible(kBuy), 1);
    EXPECT_EQ(visible(kInForce), -1);
    sounds();
    buy();
    EXPECT_EQ(clickSounds(), std::vector<std::string>{"click.ogg"});
    EXPECT_EQ(career.equipmentLevel, 2);
    EXPECT_EQ(career.monthExpense[4][1], 30);
    EXPECT_EQ(visible(kBuy), -1);
    EXPECT_EQ(visible(kInForce), 1);
    // Clicking the marker does nothing.
    buy();
    EXPECT_EQ(career.equipmentLevel, 2);
    // The service page: its own level, its own column.
    previousPage();
    nextChoice();
    buy();
    EXPECT_EQ(career.serviceLevel, 1);
    EXPECT_EQ(career.monthExpense[4][2], 22);
}

TEST_F(FinancesScreenTest, AcceptingAnOfferPaysItAtOnceAndTheOfferPageCyclesTheStable) {
    nextPage();
    EXPECT_TRUE(hl::lastFrameHasText("Adams S."));
    EXPECT_TRUE(drawn(469));  // slot 0: no offer
    nextChoice();
    EXPECT_TRUE(hl::lastFrameHasText("Brook S."));
    EXPECT_TRUE(drawn(473));
    EXPECT_TRUE(hl::lastFrameHasText("120 $ in total"));
    EXPECT_TRUE(hl::lastFrameHasText("for 6 months"));
    EXPECT_EQ(visible(kBuy), 1);
    buy();
    EXPECT_EQ(career.money, 620);
    EXPECT_EQ(career.monthIncome[4][1], 120);
    EXPECT_EQ(career.sponsorActive[1], 1);
    EXPECT_EQ(visible(kBuy), -1);
    EXPECT_TRUE(drawn(467));  // the contract runs
    EXPECT_TRUE(hl::lastFrameHasText("6 months left"));
    EXPECT_TRUE(hl::lastFrameHasText("Cash: 620"));
    nextChoice();
    EXPECT_TRUE(hl::lastFrameHasText("Cole S."));
    nextChoice();
    EXPECT_TRUE(hl::lastFrameHasText("Adams S."));  // three boxers: slots 0, 1, 2, then 0 again
}

// An offer or a contract of one month says "1 month", in every language.
TEST_F(FinancesScreenTest, OneMonthOfASponsorIsOneMonth) {
    struct Case {
        int language;
        const char* offer;
        const char* left;
    };
    const Case cases[] = {{shell::kEnglish, "for 1 month", "1 month left"},
                          {shell::kGerman, "f\xfcr 1 Monat", "noch 1 Monat"},
                          {shell::kFrench, "pour 1 mois", "encore 1 mois"},
                          {shell::kSpanish, "durante 1 mes", "queda 1 mes"}};
    career.sponsorMonths[1] = 1;
    nextPage();
    nextChoice();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        shell::loadTexts(c.language);
        career.sponsorActive[1] = 0;
        frame();
        EXPECT_TRUE(hl::lastFrameHasText(c.offer));
        EXPECT_FALSE(hl::lastFrameHasText(std::string(c.offer) + "s"));
        career.sponsorActive[1] = 1;
        frame();
        EXPECT_TRUE(hl::lastFrameHasText(c.left));
    }
    shell::loadTexts(shell::kEnglish);
    nextChoice();
    nextChoice();  // the offer page shows slot 0 again, as the next test expects
}

TEST_F(FinancesScreenTest, AcceptWithoutAnOfferIsRefusedAndPaysNothing) {
    nextPage();
    ASSERT_TRUE(drawn(469));
    sounds();
    buy();
    EXPECT_EQ(clickSounds(), std::vector<std::string>{"canc.ogg"});
    EXPECT_EQ(career.sponsorActive[0], 0);
    EXPECT_EQ(career.money, 500);
    EXPECT_EQ(career.monthIncome[4][1], 0);
}

TEST_F(FinancesScreenTest, TheTutorialMovesOnWithTheNextPageArrowOnlyFromItsStep) {
    shell::state.tutorialOn = true;
    shell::state.tutorialStep = 2;
    previousPage();
    EXPECT_EQ(shell::state.tutorialStep, 2);
    nextPage();
    EXPECT_EQ(shell::state.tutorialStep, 3);
    nextPage();
    EXPECT_EQ(shell::state.tutorialStep, 3);
}

TEST_F(FinancesScreenTest, TheTablesShowTheirRowsAndAZeroYearDrawsFlatBars) {
    career.monthIncome[4][0] = 40;
    career.monthIncome[3][0] = 25;
    frame();
    EXPECT_TRUE(hl::lastFrameHasText("40 $"));
    EXPECT_TRUE(hl::lastFrameHasText("25 $"));
    EXPECT_TRUE(drawn(500));
    click(500, 452);  // expenses
    EXPECT_TRUE(drawn(503));
    click(650, 452);  // balance
    EXPECT_TRUE(drawn(504));
    EXPECT_FALSE(drawn(503));
    // Every month 0: nothing divides by zero, no bar has height.
    career.monthIncome[4][0] = career.monthIncome[3][0] = 0;
    click(350, 452);  // income
    for (const hl::DrawOp& op : hl::lastFrame()) {
        if (op.kind == hl::DrawOp::Kind::Rect && op.x >= 272 && op.x2 <= 740 && op.y2 < 275) {
            EXPECT_GE(op.y2, 269.0f) << op.x;
        }
    }
}

}  // namespace
}  // namespace shell_test
