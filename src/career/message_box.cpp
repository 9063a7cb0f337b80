/*
 * Draws the modal box for the code in world::process.pendingMessage. A table gives each code up to
 * four lines, each with a text number, a height and an Arg naming the value to fill in.
 * drawMessageBox paints the frame, looks the code up with find and has lineText build each string.
 * The values are read from the career record, world::process and messageInputs at drawing time, so
 * whoever raises a message must set them first and leave them alone while the box is up.
 */
#include "career/message_box.h"

#include <string>

#include "art/menu_sheet.h"
#include "platform/format.h"
#include "platform/graphic.h"
#include "platform/system.h"
#include "shell/device_texts.h"
#include "shell/resources.h"
#include "shell/slots.h"
#include "shell/texts.h"
#include "world/message_codes.h"
#include "world/records.h"

namespace career {
namespace {

using world::career;

// What a line of a message shows besides a plain localized text.
enum class Arg : uint8_t {
    // Has to stay the zero value: a message with fewer than four lines leaves the rest zeroed, and
    // drawing skips them by this.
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

// One row of the box. The kinds that show only a name, and BookedAgainst, build their string
// without this text number, so the table gives them 0.
struct Line {
    Arg arg;
    int16_t text;  // localized text number (or unused)
    int16_t y;
};

// Four lines is the limit; a longer message needs a larger array and room below the last height,
// 330, in a box that ends at 350.
struct Message {
    msg::Code code;
    Line lines[4];
};

// Shorthand for a fixed line, which keeps the table to one row a message.
constexpr Line T(int16_t n, int16_t y) { return {Arg::Text, n, y}; }

constexpr int16_t kTextCarAccident = 580;
constexpr int kTextNameRank = 581, kTextFirstNameRank = 582;         // the boxer booked against him
constexpr int kTextContractTermsOne = 617, kTextYearsManagedOne = 618;  // 358 and 404 for a count of 1
constexpr Line A(Arg a, int16_t n, int16_t y) { return {a, n, y}; }

// Searched by code, so the order of the rows is free. kTalkWentWell, for example, fills two lines
// at 300 and 315 and leaves two as None, while kStableFull fills all four from 285 to 330.
constexpr Message kMessages[] = {
    {msg::kOpponentInOwnStable, {T(283, 300), T(284, 315)}},
    {msg::kOpponentTooStrong, {A(Arg::TargetRank, 285, 290), T(286, 305), A(Arg::BestRank, 287, 320)}},
    {msg::kCategoriesDiffer, {T(288, 285), T(289, 300), T(290, 315), T(291, 330)}},
    {msg::kAlreadyBookedThisMonth, {T(292, 285), T(293, 300), T(294, 315), T(295, 330)}},
    {msg::kOpponentBookedThen, {T(296, 285), T(297, 300), A(Arg::BookedAgainst, 0, 315), T(298, 330)}},
    {msg::kNoOpponentChosen, {T(299, 285), T(300, 300), T(301, 315), T(302, 330)}},
    {msg::kStableFull, {T(303, 285), T(304, 300), T(305, 315), T(306, 330)}},
    {msg::kTalkWentWell, {T(307, 300), T(308, 315)}},
    {msg::kTalkFailed, {T(309, 300), T(310, 315)}},
    {msg::kMoraleAtTop, {T(311, 300), T(312, 315)}},
    {msg::kCannotReleaseLast, {T(313, 300), T(314, 315)}},
    {msg::kInTheRed, {T(315, 290), A(Arg::RedMonthsLeft, 316, 310), T(317, 330)}},
    {msg::kBankrupt, {T(318, 290), T(319, 315)}},
    {msg::kContractEnds, {T(320, 280), T(321, 300), T(322, 315), T(323, 330)}},
    {msg::kEventMoney, {T(324, 285), T(325, 300), A(Arg::EventMoney, 326, 315), T(327, 330)}},
    {msg::kEventMorale, {T(328, 285), A(Arg::EventBoxerName, 0, 300), T(330, 315), T(331, 330)}},
    {msg::kEventFitness, {T(kTextCarAccident, 285), A(Arg::EventBoxerName, 0, 300), T(332, 315), T(333, 330)}},
    {msg::kEventPotential, {T(334, 285), A(Arg::EventBoxerName, 0, 300), T(335, 315), T(336, 330)}},
    {msg::kNoSlotChosen, {T(337, 300), T(338, 315), T(339, 330)}},
    {msg::kOfferIncomplete, {T(340, 290), T(341, 305), T(342, 320)}},
    {msg::kSigned, {T(343, 290), A(Arg::OfferYears, 344, 305), A(Arg::OfferShare, 345, 320)}},
    {msg::kOfferRefused, {T(346, 285), T(347, 300), T(348, 315), T(349, 330)}},
    {msg::kOwnFightThatMonth, {T(351, 290), T(352, 305), T(353, 320)}},
    {msg::kContractRenewed, {T(355, 285), T(356, 300), T(357, 315), A(Arg::ContractTerms, 358, 330)}},
    {msg::kTooEarlyToRenew, {T(359, 285), T(360, 300), T(361, 315), T(362, 330)}},
    {msg::kRetirementAnnounced, {A(Arg::MessageBoxerName, 0, 285), T(366, 300), T(367, 315)}},
    {msg::kRetired, {A(Arg::MessageBoxerName, 0, 285), T(368, 300), A(Arg::MessageBoxerAge, 369, 315)}},
    {msg::kFightsLeft, {T(370, 285), T(371, 300), T(372, 315)}},
    {msg::kAlreadyFoughtThisMonth, {T(373, 285), T(374, 300), T(375, 315)}},
    {msg::kOnlyBoxerLeaves, {T(376, 280), T(377, 300), T(378, 315), T(379, 330)}},
    {msg::kContractExpired, {A(Arg::MessageBoxerName, 0, 285), T(380, 300), T(381, 315)}},
    {msg::kLastContractExpired, {T(382, 280), T(383, 300), T(384, 315), T(385, 330)}},
    {msg::kNotFitToFight, {T(386, 280), T(387, 300), T(388, 315), T(389, 330)}},
    {msg::kCannotReleaseBooked, {T(390, 280), T(391, 300), T(392, 315), T(393, 330)}},
    {msg::kManagerSixty, {T(398, 280), T(399, 300), T(400, 315), T(401, 330)}},
    {msg::kManagerRetires, {T(402, 280), T(403, 300), A(Arg::YearsManaged, 404, 315), T(405, 330)}},
};

// Gives a pointer into the constant table, or null for a code without a row, which the caller has
// to test.
const Message* find(int code) {
    for (const Message& m : kMessages)
        if (m.code == code) return &m;
    return nullptr;
}

// First name and surname through localized text 329, as every other text names a boxer; a boxer
// known by his first name alone is called by it.
std::string nameOf(int b) {
    if (!world::validBoxer(b)) return {};
    // bookedAgainst makes the same test on nation, so a change to how such a boxer is recognised
    // has to be made in both.
    if (career.boxers[b].nation == 9) return world::firstNameOf(b);
    return platform::formatText(shell::text(329), {world::firstNameOf(b), world::surnameOf(b)});
}

// An index outside the boxer table gives 0 instead of reading past the array.
int rankOf(int b) { return world::validBoxer(b) ? career.boxers[b].rank : 0; }

// The stable boxer already booked against challengeTarget in the month the rankings screen chose:
// boxerA of the record against him on that date (the opponent has one fight a month).
std::string bookedAgainst() {
    const int target = career.challengeTarget;
    // Stays -1 when no record matches, which the validBoxer test after the loop turns into an
    // empty line.
    int mine = -1;
    for (const world::Fight& f : career.fights) {
        // An emptied record has boxerA at -1 and is passed over. The month and year must both
        // match, since the opponent can have records on other dates.
        if (f.boxerA >= 0 && f.boxerB == target && f.fightMonth == messageInputs.challengeMonth &&
            f.fightYear == messageInputs.challengeYear) {
            mine = f.boxerA;
            break;
        }
    }
    if (!world::validBoxer(mine)) return {};
    // The first-name form takes two values and the full form three, so each text must hold the
    // matching placeholders.
    if (career.boxers[mine].nation == 9)
        return platform::formatText(shell::text(kTextFirstNameRank), {world::firstNameOf(mine), rankOf(mine)});
    return platform::formatText(shell::text(kTextNameRank),
                                {world::firstNameOf(mine), world::surnameOf(mine), rankOf(mine)});
}

std::string lineText(const Line& line) {
    // Looked up before the switch, so the lines with number 0 pass through here as well, though
    // their result does not use it.
    const char* t = shell::helpText(line.text);  // a line that says click names the controller's button
    switch (line.arg) {
        case Arg::None: return {};
        case Arg::Text: return t;
        case Arg::TargetRank: return platform::formatText(t, {rankOf(career.challengeTarget)});
        // A selected boxer ranked 60 shows 55.
        case Arg::BestRank: return platform::formatText(t, {rankOf(career.selectedBoxer) - 5});
        case Arg::BookedAgainst: return bookedAgainst();
        // advanceMonth raises redMonths in the same step as the message, so the first month in the
        // red shows 7 - 1 = 6 and the fifth 2. The sixth brings the bankruptcy message instead.
        case Arg::RedMonthsLeft: return platform::formatText(t, {7 - world::process.redMonths});
        // randomEvent pays eventValue * 100 into the bank, so the factor here must match: a value
        // of 3 shows 300.
        case Arg::EventMoney: return platform::formatText(t, {career.eventValue * 100});
        case Arg::EventBoxerName: {
            // For the morale, fitness and potential events eventValue is a stable slot rather than
            // an amount. The range test comes before the array is read, and an empty slot gives an
            // empty name.
            const int slot = career.eventValue;
            return slot >= 0 && slot < world::kStableSize ? nameOf(career.manager.stable[slot]) : "";
        }
        case Arg::MessageBoxerName: return nameOf(career.messageBoxer);
        case Arg::MessageBoxerAge:
            // The age is read through the index only after it has been checked; otherwise the line
            // stays empty.
            return world::validBoxer(career.messageBoxer)
                       ? platform::formatText(t, {static_cast<int>(career.boxers[career.messageBoxer].age)})
                       : std::string();
        case Arg::OfferYears: return platform::formatText(t, {static_cast<int>(messageInputs.offerYears)});
        case Arg::OfferShare: return platform::formatText(t, {static_cast<int>(messageInputs.offerShare)});
        case Arg::ContractTerms: {
            const int b = career.selectedBoxer;
            if (!world::validBoxer(b)) return {};
            const int months = career.boxers[b].contractMonths;
            // The months alone choose between text 358 and its form for one; the purse share has
            // no say in it.
            return platform::formatText(shell::countText(line.text, kTextContractTermsOne, months),
                                        {months, static_cast<int>(career.boxers[b].purseShare)});
        }
        case Arg::YearsManaged: {
            // The clock is read on each draw, so the count follows the system date and not a
            // stored starting year.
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
    // The sheet is loaded here because the box lies over whatever screen is current. The shadows
    // are drawn before the box so that it covers their inner edges.
    shell::loadPicture(slot::kMenu, "gfx\\menu.jpg");
    shell::drawSlotAlpha(slot::kMenu, art::menu::kMessageShadowRight, 600, 255, 0.6f);
    shell::drawSlotAlpha(slot::kMenu, art::menu::kShadowBottom, 205, 345, 0.6f);
    shell::drawSlotAlpha(slot::kMenu, art::menu::kMessageShadowBottomEnd, 580, 345, 0.6f);
    // Each rectangle covers part of the one before. White shows through as a border two units wide
    // around the blue, and as a line one unit high under the black title bar, between 275 and 276.
    platform::fillRect(200, 250, 600, 350, 1, 1, 1, 1);
    platform::fillRect(202, 252, 598, 348, 0, 0.4f, 1, 1);
    platform::fillRect(202, 252, 598, 276, 1, 1, 1, 1);
    platform::fillRect(202, 252, 598, 275, 0, 0, 0, 1);
    const platform::BitmapFont& f = shell::font();
    f.textCentered(shell::text(282), 300, 500, 257);

    const Message* m = find(code);
    // The frame and title are already painted, so an unknown code still leaves a box on the
    // screen.
    if (!m) return;
    // Relies on the four event codes being consecutive, with no other message between them.
    const bool picture = code >= msg::kEventMoney && code <= msg::kEventPotential;  // the events' pictures
    // The picture was put into this slot by randomEvent when it raised the message; nothing is
    // loaded for it here.
    if (picture) shell::drawSlotFrame(slot::kEvent, 205, 280, 1);
    // With a picture on the left the text area starts at 360 instead of 300, which moves its
    // centre from 400 to 430.
    const int x1 = picture ? 360 : 300;
    for (const Line& line : m->lines) {
        if (line.arg == Arg::None) continue;
        f.textCentered(lineText(line), x1, 500, line.y);
    }
}

}  // namespace career
