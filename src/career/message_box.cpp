#include "career/message_box.h"

#include <string>

#include "platform/format.h"
#include "platform/graphic.h"
#include "platform/system.h"
#include "art/menu_sheet.h"
#include "shell/device_texts.h"
#include "shell/resources.h"
#include "shell/slots.h"
#include "shell/texts.h"
#include "world/records.h"

namespace career {
namespace {

using world::career;

// What a line of a message shows besides a plain localized text.
enum class Arg : uint8_t {
    None,
    Text,               // the localized text as it stands
    TargetRank,         // rank of challengeTarget
    BestRank,           // rank of selectedBoxer - 5
    BookedAgainst,      // the stable boxer already booked against challengeTarget
    RedMonthsLeft,      // 7 - redMonths
    EventMoney,         // eventValue x 100
    EventBoxerName,     // name of the boxer in stable slot eventValue
    MessageBoxerName,   // name of messageBoxer
    MessageBoxerAge,
    OfferYears,
    OfferShare,
    ContractTerms,      // contractMonths and purseShare of selectedBoxer
    YearsManaged,       // year minus the system clock's year
};

struct Line {
    Arg arg;
    int16_t text;  // localized text number (or unused)
    int16_t y;
};

struct Message {
    int16_t code;
    Line lines[4];
};

constexpr Line T(int16_t n, int16_t y) { return {Arg::Text, n, y}; }

constexpr int16_t kTextCarAccident = 580;
constexpr int kTextNameRank = 581, kTextFirstNameRank = 582;         // the boxer booked against him
constexpr int kTextContractTermsOne = 617, kTextYearsManagedOne = 618;  // 358 and 404 for a count of 1
constexpr Line A(Arg a, int16_t n, int16_t y) { return {a, n, y}; }

constexpr Message kMessages[] = {
    {1, {T(283, 300), T(284, 315)}},
    {2, {A(Arg::TargetRank, 285, 290), T(286, 305), A(Arg::BestRank, 287, 320)}},
    {3, {T(288, 285), T(289, 300), T(290, 315), T(291, 330)}},
    {4, {T(292, 285), T(293, 300), T(294, 315), T(295, 330)}},
    {5, {T(296, 285), T(297, 300), A(Arg::BookedAgainst, 0, 315), T(298, 330)}},
    {6, {T(299, 285), T(300, 300), T(301, 315), T(302, 330)}},
    {7, {T(303, 285), T(304, 300), T(305, 315), T(306, 330)}},
    {8, {T(307, 300), T(308, 315)}},
    {9, {T(309, 300), T(310, 315)}},
    {10, {T(311, 300), T(312, 315)}},
    {11, {T(313, 300), T(314, 315)}},
    {12, {T(315, 290), A(Arg::RedMonthsLeft, 316, 310), T(317, 330)}},
    {13, {T(318, 290), T(319, 315)}},
    {14, {T(320, 280), T(321, 300), T(322, 315), T(323, 330)}},
    {15, {T(324, 285), T(325, 300), A(Arg::EventMoney, 326, 315), T(327, 330)}},
    {16, {T(328, 285), A(Arg::EventBoxerName, 0, 300), T(330, 315), T(331, 330)}},
    {17, {T(kTextCarAccident, 285), A(Arg::EventBoxerName, 0, 300), T(332, 315), T(333, 330)}},
    {18, {T(334, 285), A(Arg::EventBoxerName, 0, 300), T(335, 315), T(336, 330)}},
    {19, {T(337, 300), T(338, 315), T(339, 330)}},
    {20, {T(340, 290), T(341, 305), T(342, 320)}},
    {21, {T(343, 290), A(Arg::OfferYears, 344, 305), A(Arg::OfferShare, 345, 320)}},
    {22, {T(346, 285), T(347, 300), T(348, 315), T(349, 330)}},
    // The own boxer already has a fight in the chosen month: a boxer fights once a month.
    {23, {T(351, 290), T(352, 305), T(353, 320)}},
    {24, {T(355, 285), T(356, 300), T(357, 315), A(Arg::ContractTerms, 358, 330)}},
    {25, {T(359, 285), T(360, 300), T(361, 315), T(362, 330)}},
    {27, {A(Arg::MessageBoxerName, 0, 285), T(366, 300), T(367, 315)}},
    {28, {A(Arg::MessageBoxerName, 0, 285), T(368, 300), A(Arg::MessageBoxerAge, 369, 315)}},
    {29, {T(370, 285), T(371, 300), T(372, 315)}},
    {30, {T(373, 285), T(374, 300), T(375, 315)}},
    {31, {T(376, 280), T(377, 300), T(378, 315), T(379, 330)}},
    {32, {A(Arg::MessageBoxerName, 0, 285), T(380, 300), T(381, 315)}},
    {33, {T(382, 280), T(383, 300), T(384, 315), T(385, 330)}},
    {34, {T(386, 280), T(387, 300), T(388, 315), T(389, 330)}},
    {35, {T(390, 280), T(391, 300), T(392, 315), T(393, 330)}},
    {40, {T(398, 280), T(399, 300), T(400, 315), T(401, 330)}},
    {41, {T(402, 280), T(403, 300), A(Arg::YearsManaged, 404, 315), T(405, 330)}},
};

const Message* find(int code) {
    for (const Message& m : kMessages)
        if (m.code == code) return &m;
    return nullptr;
}

bool validBoxer(int b) { return b >= 0 && b < world::kBoxerCount; }

// First name and surname through localized text 329, as every other text names a boxer; a boxer
// known by his first name alone is called by it.
std::string nameOf(int b) {
    if (!validBoxer(b)) return {};
    if (career.boxers[b].nation == 9) return world::firstNameOf(b);
    return platform::formatText(shell::text(329), {world::firstNameOf(b), world::surnameOf(b)});
}

int rankOf(int b) { return validBoxer(b) ? career.boxers[b].rank : 0; }

// The stable boxer already booked against challengeTarget in the month the rankings screen chose:
// boxerA of the record against him on that date (the opponent has one fight a month).
std::string bookedAgainst() {
    const int target = career.challengeTarget;
    int mine = -1;
    for (const world::Fight& f : career.fights) {
        if (f.boxerA >= 0 && f.boxerB == target && f.fightMonth == messageInputs.challengeMonth &&
            f.fightYear == messageInputs.challengeYear) {
            mine = f.boxerA;
            break;
        }
    }
    if (!validBoxer(mine)) return {};
    if (career.boxers[mine].nation == 9)
        return platform::formatText(shell::text(kTextFirstNameRank), {world::firstNameOf(mine), rankOf(mine)});
    return platform::formatText(shell::text(kTextNameRank),
                                {world::firstNameOf(mine), world::surnameOf(mine), rankOf(mine)});
}

std::string lineText(const Line& line) {
    const char* t = shell::helpText(line.text);  // a line that says click names the controller's button
    switch (line.arg) {
        case Arg::None: return {};
        case Arg::Text: return t;
        case Arg::TargetRank: return platform::formatText(t, {rankOf(career.challengeTarget)});
        case Arg::BestRank: return platform::formatText(t, {rankOf(career.selectedBoxer) - 5});
        case Arg::BookedAgainst: return bookedAgainst();
        case Arg::RedMonthsLeft: return platform::formatText(t, {7 - world::process.redMonths});
        case Arg::EventMoney: return platform::formatText(t, {career.eventValue * 100});
        case Arg::EventBoxerName: {
            const int slot = career.eventValue;
            return slot >= 0 && slot < world::kStableSize ? nameOf(career.manager.stable[slot]) : "";
        }
        case Arg::MessageBoxerName: return nameOf(career.messageBoxer);
        case Arg::MessageBoxerAge:
            return validBoxer(career.messageBoxer)
                       ? platform::formatText(t, {static_cast<int>(career.boxers[career.messageBoxer].age)})
                       : std::string();
        case Arg::OfferYears: return platform::formatText(t, {static_cast<int>(messageInputs.offerYears)});
        case Arg::OfferShare: return platform::formatText(t, {static_cast<int>(messageInputs.offerShare)});
        case Arg::ContractTerms: {
            const int b = career.selectedBoxer;
            if (!validBoxer(b)) return {};
            const int months = career.boxers[b].contractMonths;
            return platform::formatText(shell::countText(line.text, kTextContractTermsOne, months),
                                        {months, static_cast<int>(career.boxers[b].purseShare)});
        }
        case Arg::YearsManaged: {
            const int years = career.year - platform::currentYear();
            return platform::formatText(shell::countText(line.text, kTextYearsManagedOne, years), {years});
        }
    }
    return {};
}

}  // namespace

void drawMessageBox() {
    const int code = world::process.pendingMessage;
    // The frame: the career sheet's card shadows along the right and bottom edges, then the box.
    namespace slot = shell::slot;
    shell::loadPicture(slot::kMenu, "gfx\\menu.jpg");
    shell::drawSlotAlpha(slot::kMenu, art::menu::kMessageShadowRight, 600, 255, 0.6f);
    shell::drawSlotAlpha(slot::kMenu, art::menu::kShadowBottom, 205, 345, 0.6f);
    shell::drawSlotAlpha(slot::kMenu, art::menu::kMessageShadowBottomEnd, 580, 345, 0.6f);
    platform::fillRect(200, 250, 600, 350, 1, 1, 1, 1);
    platform::fillRect(202, 252, 598, 348, 0, 0.4f, 1, 1);
    platform::fillRect(202, 252, 598, 276, 1, 1, 1, 1);
    platform::fillRect(202, 252, 598, 275, 0, 0, 0, 1);
    const platform::BitmapFont& f = shell::font();
    f.textCentered(shell::text(282), 300, 500, 257);

    const Message* m = find(code);
    if (!m) return;
    const bool picture = code >= 15 && code <= 18;
    if (picture) shell::drawSlotFrame(slot::kEvent, 205, 280, 1);
    const int x1 = picture ? 360 : 300;
    for (const Line& line : m->lines) {
        if (line.arg == Arg::None) continue;
        f.textCentered(lineText(line), x1, 500, line.y);
    }
}

}  // namespace career
