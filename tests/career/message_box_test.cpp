// The message box's lines for each code, and the messages of a month advance through the real frame:
// the news box first, then the message, and the end of a career back at the main menu.
#include "career/message_box.h"

#include <filesystem>

#include "career/month_advance.h"
#include "platform/format.h"
#include "platform/system.h"
#include "shell/overlays.h"
#include "shell/program.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"
#include "shell/tutorial.h"
#include "world/message_codes.h"
#include "world/random.h"
#include "world/world_gen.h"

namespace shell_test {
namespace {

using world::career;
using world::process;

class MessageBoxTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell::loadTexts(shell::kEnglish);
        std::string error;
        world::seedRandom(7);
        ASSERT_TRUE(world::generateWorld(&error)) << error;
    }

    // Texts drawn by one call of the message box, with their x range start and y.
    std::vector<std::tuple<std::string, int, int>> drawBox(int code) {
        process.pendingMessage = static_cast<int16_t>(code);
        const size_t mark = hl::currentFrame().size();
        career::drawMessageBox();
        std::vector<std::tuple<std::string, int, int>> out;
        const auto& ops = hl::currentFrame();
        for (size_t i = mark; i < ops.size(); ++i)
            if (ops[i].kind == hl::DrawOp::Kind::Text)
                out.emplace_back(ops[i].text, static_cast<int>(ops[i].x), static_cast<int>(ops[i].y));
        return out;
    }

    bool has(const std::vector<std::tuple<std::string, int, int>>& lines, const std::string& text, int y) {
        for (const auto& [t, x, ly] : lines)
            if (t == text && ly == y) return true;
        return false;
    }

    // First name, then surname, as every text names a boxer.
    std::string name(int b) { return std::string(world::firstNameOf(b)) + " " + world::surnameOf(b); }
};

TEST_F(MessageBoxTest, LinesOfEachCodeWithTheirValues) {
    career.challengeTarget = 40;
    career.boxers[40].rank = 17;
    career.selectedBoxer = 41;
    career.boxers[41].rank = 30;
    process.redMonths = 3;
    career.eventValue = 4;
    career.manager.stable[1] = 42;
    career.messageBoxer = 43;
    career.boxers[43].age = 38;

    auto tooStrong = drawBox(msg::kOpponentTooStrong);
    EXPECT_TRUE(has(tooStrong, platform::formatText(shell::text(285), {17}), 290));
    EXPECT_TRUE(has(tooStrong, platform::formatText(shell::text(287), {25}), 320));

    auto inTheRed = drawBox(msg::kInTheRed);
    EXPECT_TRUE(has(inTheRed, platform::formatText(shell::text(316), {4}), 310));

    auto money = drawBox(msg::kEventMoney);
    const std::string gift = platform::formatText(shell::text(326), {400});
    EXPECT_TRUE(has(money, gift, 315));
    for (const auto& [t, x, y] : money) {  // lines beside the picture are centred in 360..500
        if (t == gift) {
            EXPECT_EQ(x, 360 + (500 - shell::font().textWidth(gift) - 360) / 2);
        }
    }

    career.eventValue = 1;
    auto morale = drawBox(msg::kEventMorale);
    EXPECT_TRUE(has(morale, name(42), 300));
    EXPECT_TRUE(has(drawBox(msg::kEventFitness), "CAR ACCIDENT!", 285));

    auto retired = drawBox(msg::kRetired);
    EXPECT_TRUE(has(retired, name(43), 285));
    EXPECT_TRUE(has(retired, platform::formatText(shell::text(369), {38}), 315));

    career.year = platform::currentYear() + 12;
    EXPECT_TRUE(has(drawBox(msg::kManagerRetires), platform::formatText(shell::text(404), {12}), 315));

    // The own boxer's fight in the chosen month.
    EXPECT_TRUE(has(drawBox(msg::kOwnFightThatMonth), shell::text(352), 305));

    // A code no part of the game raises draws the empty box with its title.
    auto unknown = drawBox(26);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(std::get<0>(unknown[0]), shell::text(282));
}

// A count of 1 takes its own text ("1 year", "1 month"), in every language; the fixed words of the
// messages are the player's language too.
TEST_F(MessageBoxTest, CountsOfOneAndTheWordsOfEachLanguage) {
    career.selectedBoxer = 41;
    career.boxers[41].purseShare = 20;
    struct Case {
        int language;
        const char* oneYear;
        const char* twoYears;
        const char* oneMonth;
        const char* accident;
    };
    const Case cases[] = {
        {shell::kEnglish, "You managed boxers for 1 year.", "You managed boxers for 2 years.",
         "New terms: 1 month, 20% of each purse", "CAR ACCIDENT!"},
        {shell::kGerman, "Sie waren 1 Jahr lang Manager.", "Sie waren 2 Jahre lang Manager.",
         "Neue Bedingungen: 1 Monat, 20% Anteil", "AUTOUNFALL!"},
        {shell::kFrench, "Vous avez \xe9t\xe9 manager pendant 1 an.", "Vous avez \xe9t\xe9 manager pendant 2 ans.",
         "Nouveau: 1 mois, 20% de chaque bourse", "ACCIDENT!"},
        {shell::kSpanish, "Has sido m\xe1nager durante 1 a\xf1o.", "Has sido m\xe1nager durante 2 a\xf1os.",
         "Nuevo: 1 mes, 20% de cada bolsa", "\xa1" "ACCIDENTE!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        shell::loadTexts(c.language);
        career.year = static_cast<int16_t>(platform::currentYear() + 1);
        EXPECT_TRUE(has(drawBox(msg::kManagerRetires), c.oneYear, 315));
        career.year = static_cast<int16_t>(platform::currentYear() + 2);
        EXPECT_TRUE(has(drawBox(msg::kManagerRetires), c.twoYears, 315));
        career.boxers[41].contractMonths = 1;
        EXPECT_TRUE(has(drawBox(msg::kContractRenewed), c.oneMonth, 330));
        EXPECT_TRUE(has(drawBox(msg::kEventFitness), c.accident, 285));
    }
    shell::loadTexts(shell::kEnglish);
}

// msg::kOpponentBookedThen names the stable boxer booked against the opponent in the month the rankings screen chose,
// also when another of the stable's boxers meets the same opponent in another month.
TEST_F(MessageBoxTest, BookedOpponentLineNamesTheStableBoxerOfTheChosenMonth) {
    career.challengeTarget = 50;
    for (int b : {60, 61}) career.boxers[b].owner = world::kPlayerStable;
    career.boxers[60].rank = 9;
    career.boxers[61].rank = 12;
    career.boxers[61].nation = 1;
    auto book = [](int fight, int boxer, int month) {
        world::Fight& f = career.fights[fight];
        f.boxerA = static_cast<int16_t>(boxer);
        f.boxerB = 50;
        f.fightMonth = static_cast<int16_t>(month);
        f.fightYear = 2030;
        f.winner = -1;
    };
    book(0, 61, 3);  // another month, and first in the table
    book(1, 60, 5);
    career.bookedFight = 0;  // the selected boxer's own booking does not decide
    career::messageInputs.challengeMonth = 5;
    career::messageInputs.challengeYear = 2030;
    career.boxers[60].nation = 9;
    EXPECT_TRUE(has(drawBox(msg::kOpponentBookedThen), platform::formatText("%s (rank %d)", {world::firstNameOf(60), 9}), 315));
    career.boxers[60].nation = 1;
    EXPECT_TRUE(has(drawBox(msg::kOpponentBookedThen),
                    platform::formatText("%s %s (rank %d)",
                                         {world::firstNameOf(60), world::surnameOf(60), 9}),
                    315));
    career::messageInputs.challengeMonth = 3;
    EXPECT_TRUE(has(drawBox(msg::kOpponentBookedThen),
                    platform::formatText("%s %s (rank %d)",
                                         {world::firstNameOf(61), world::surnameOf(61), 12}),
                    315));
    // Nobody booked against him then: the line stays empty; a free record with that date does not count.
    career.fights[0].boxerA = -1;
    for (const auto& [text, x, y] : drawBox(msg::kOpponentBookedThen)) EXPECT_FALSE(y == 315 && !text.empty()) << text;
    career::messageInputs = {};
}

// A month advance that raises the news box and a career-ending message needs two clicks, and the
// second one starts a new world at the main menu.
TEST_F(MessageBoxTest, NewsBoxFirstThenTheMessageThenANewWorld) {
    shell::OverlayHooks hooks;
    hooks.drawEventBox = shell::drawEventBox;
    hooks.drawMessageBox = career::drawMessageBox;
    hooks.drawManagerPanel = shell::drawManagerPanel;
    hooks.drawTutorial = shell::drawTutorial;
    shell::registerOverlays(hooks);

    struct Case {
        const char* what;
        int16_t expected;
        void (*arrange)();
    };
    const Case cases[] = {
        {"last contract", msg::kLastContractExpired, [] { career.boxers[career.manager.stable[0]].contractMonths = 1; }},
        {"bankruptcy", msg::kBankrupt, [] {
             process.redMonths = 5;
             career.money = -30000;
         }},
        {"manager retires", msg::kManagerRetires, [] {
             career.month = 11;
             career.manager.age = 60;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world::seedRandom(11);
        ASSERT_TRUE(world::generateWorld());
        process = world::ProcessState{};
        // One boxer in the stable, as a quick start leaves it.
        career.manager.stable[0] = 2400;
        career.boxers[2400].owner = world::kPlayerStable;
        career.boxers[2400].contractMonths = 12;
        career.stableCount = 1;
        world::setField(career.managerName, "Old Career");
        c.arrange();
        enter(shell::kCalendar);
        process.pendingEvent = 3;
        career::advanceMonth();
        ASSERT_EQ(process.pendingMessage, c.expected);
        ASSERT_TRUE(process.returnToMainMenu);

        frame();
        EXPECT_TRUE(hl::lastFrameHasText(shell::text(0)));     // the news box
        EXPECT_FALSE(hl::lastFrameHasText(shell::text(282)));  // not yet the message
        pressAt(400, 300);
        frame();
        EXPECT_EQ(process.pendingEvent, 0);
        EXPECT_EQ(process.pendingMessage, c.expected);
        frame();
        EXPECT_TRUE(hl::lastFrameHasText(shell::text(282)));
        pressAt(400, 300);
        frame();
        EXPECT_EQ(process.pendingMessage, 0);
        EXPECT_FALSE(process.returnToMainMenu);
        EXPECT_EQ(shell::state.screenState, shell::kMainMenu);
        EXPECT_EQ(world::fieldText(career.managerName), "New Manager");
        EXPECT_EQ(career.manager.stable[0], -1);
    }
}

}  // namespace
}  // namespace shell_test
