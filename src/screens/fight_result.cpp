// The result (state 10), after a watched fight or an instant result: the picture of the outcome and
// its lines. Entering it books the result once; a rebuild of the screen (F4) only draws the picture
// and the lines again. A click pays the manager's share of the purse and returns to the calendar.
#include "screens/fight_result.h"

#include <string>

#include "art/result_sheet.h"
#include "career/purse.h"
#include "fight/booking.h"
#include "fight/bout_state.h"
#include "platform/format.h"
#include "shell/device_texts.h"
#include "shell/buttons.h"
#include "shell/resources.h"
#include "shell/slots.h"
#include "shell/state.h"
#include "shell/texts.h"
#include "world/records.h"

namespace screens {
namespace {

using platform::formatText;
using world::career;

// Text numbers.
constexpr int kTextDraw = 122, kTextDrawCards = 123, kTextPurse = 124;
// Three pairs of texts are chosen by a test in draw or methodLine: win or champion, loss or title
// lost, unanimous or split.
constexpr int kTextWin = 125, kTextChampion = 126, kTextKnockOut = 127, kTextStoppage = 128;
constexpr int kTextUnanimous = 129, kTextSplit = 130, kTextLoss = 131, kTextTitleLost = 132;
constexpr int kTextContinue = 133;

void setUp() {
    // Taken before recordResult runs, so that it tells whether this fight was already booked on
    // arrival; the theme restarts just when it was not.
    const bool booked = fight::bout.bookedFight == career.currentFight;
    fight::recordResult();
    if (!booked) shell::playThemeAgain();
    // The slot is freed even if no picture name comes back, so an earlier result's picture cannot
    // stay behind the new lines.
    shell::freePicture(shell::slot::kResult);
    const std::string picture = fight::resultPicture();
    if (!picture.empty()) shell::loadPicture(shell::slot::kResult, picture);
}

void input() {
    if (!shell::buttons.leftWasDown) return;
    shell::playSound(shell::Sound::Click);
    shell::waitMouseRelease();
    career::collectPurse();
    shell::goToScreen(shell::kCalendar);
}

const platform::BitmapFont& font() { return shell::font(); }


std::string_view categoryName(int b) {
    if (!world::validBoxer(b)) return {};
    return shell::categoryName(career.boxers[static_cast<size_t>(b)].category);
}

int16_t rankOf(int b) { return world::validBoxer(b) ? career.boxers[static_cast<size_t>(b)].rank : 0; }

void line(const std::string& text, int y) { font().textCentered(text, 0, 800, y); }

// The method of a win or a loss, or the cards of a decision won by `winnerAhead`.
void methodLine(const world::Fight& f, bool winnerAhead) {
    // The cards show a third of the stored points with the remainder dropped: 343 points read as
    // 114.
    const int scoreB = f.pointsB / 3, scoreA = f.pointsA / 3;
    if (f.koRound > 0) line(formatText(shell::text(kTextKnockOut), {f.koRound}), 530);
    if (f.tkoRound > 0) line(formatText(shell::text(kTextStoppage), {f.tkoRound}), 530);
    // The decision line shares row 530 with the two stoppage lines, so it needs both rounds to be
    // 0.
    if (winnerAhead && f.koRound == 0 && f.tkoRound == 0)
        line(formatText(shell::text(f.unanimous ? kTextUnanimous : kTextSplit), {scoreB, scoreA}), 530);
}

void draw() {
    shell::drawSlot(shell::slot::kResult, art::result::kPicture, 0, 0);
    const world::Fight& f = fight::currentFightRecord();
    const char* firstA = world::firstNameOf(f.boxerA);
    const char* surA = world::surnameOf(f.boxerA);
    const std::string purse = formatText(shell::text(kTextPurse), {f.purse, career::purseCut()});
    if (f.winner == world::kDrawWinner) {
        line(formatText(shell::text(kTextDraw), {firstA, surA}), 510);
        line(formatText(shell::text(kTextDrawCards), {f.pointsB / 3, f.pointsA / 3}), 530);
        line(purse, 550);
    } else if (f.winner >= 0 && f.winner == f.boxerA) {
        char text[256];
        if (rankOf(f.boxerA) == 1)
            platform::formatTo(text, sizeof text, shell::text(kTextChampion), {firstA, surA, categoryName(f.boxerA)});
        else
            platform::formatTo(text, sizeof text, shell::text(kTextWin), {firstA, surA});
        line(text, 510);
        methodLine(f, f.pointsA > f.pointsB);
        line(purse, 550);
    } else if (f.winner >= 0 && f.winner == f.boxerB) {
        char text[256];
        if (rankOf(f.boxerB) == 1)
            platform::formatTo(text, sizeof text, shell::text(kTextTitleLost), {firstA, surA, categoryName(f.boxerA)});
        else
            platform::formatTo(text, sizeof text, shell::text(kTextLoss), {firstA, surA});
        line(text, 510);
        methodLine(f, f.pointsA < f.pointsB);
        line(purse, 550);
    }
    line(shell::helpText(kTextContinue), 580);
}

}  // namespace

namespace {
// A click anywhere goes on: the line that says so.
void focusAreas(shell::FocusAreas& areas) { areas.add({200, 576, 600, 596}); }
}  // namespace

const shell::ScreenEntry kFightResultScreen{setUp, draw, input, {}, focusAreas};

}  // namespace screens
