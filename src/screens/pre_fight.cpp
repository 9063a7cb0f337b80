// The corner (state 8), before every round: the three orders, the player's boxer's injuries, fitness
// and morale, the first judge's card of the rounds so far, and the two ways to start the round. The
// corner work between rounds runs when the screen is entered.
#include "screens/pre_fight.h"

#include "art/starlet_sheet.h"
#include "fight/bout_state.h"
#include "fight/simulation.h"
#include "platform/format.h"
#include "platform/graphic.h"
#include "shell/resources.h"
#include "shell/screen_kit.h"
#include "shell/slots.h"
#include "shell/state.h"
#include "shell/status_bar.h"
#include "shell/texts.h"
#include "world/records.h"

namespace screens {
namespace {

using fight::bout;
using shell::Help;
namespace sheet = art::starlet;

using namespace ids::pre_fight;  // the button ids, in the screen's header for its tests

// Text numbers.
constexpr int kTextOrderNames = 546;  // 546 + 3f + value
constexpr int kTextFitness = 89, kTextMorale = 90;
constexpr int kTextReport = 91;       // and 92
constexpr int kTextFirstRound = 93;   // and 94
constexpr int kTextCard = 95;         // the card's title; 96..98 its heads

// Gives a reference, so nextOrder can write the order back through it. An f other than 0 or 1
// means the corner order.
int16_t& order(int f) { return f == 0 ? bout.styleOrder : f == 1 ? bout.guardOrder : bout.cornerOrder; }

// The stored order as a safe index: a value outside 0..2 reads as 0 and the stored one stays as it
// is. This keeps the name texts within 546..554.
int orderValue(int f) {
    const int v = order(f);
    return v >= 0 && v <= 2 ? v : 0;
}

// The picture depends on the order's value as well as on f, so the button has to be defined again
// whenever the order changes.
void defineOrderButton(int f) {
    const art::Region at = sheet::orderButtonAt(f);
    shell::defineButton({static_cast<int16_t>(kStyle + f), sheet::orderButton(orderValue(f), f), at.x, at.y,
                         shell::slot::kStarlet});
}

void setUp() {
    if (bout.fightSpeed > 3) bout.fightSpeed = 3;
    shell::loadPicture(shell::slot::kStarlet, "gfx\\STARLET.jpg");
    for (int f = 0; f < 3; ++f) defineOrderButton(f);
    shell::defineButton({kRingView, sheet::kRingView, sheet::kRingViewAt.x, sheet::kRingViewAt.y, shell::slot::kStarlet});
    shell::defineButton({kTextView, sheet::kTextView, sheet::kTextViewAt.x, sheet::kTextViewAt.y, shell::slot::kStarlet});
    fight::cornerWork();
}

// ---- input: any click first clears the text-only choice ----

void nextOrder(int f) {
    bout.textOnly = false;
    int16_t& o = order(f);
    // Steps 0, 1, 2 and back to 0. A stored value outside that range also goes to 0, the value
    // orderValue was already showing for it.
    o = static_cast<int16_t>(o >= 2 || o < 0 ? 0 : o + 1);
    defineOrderButton(f);
}

// The click table takes functions without parameters, hence one small function for each order.
void nextStyle() { nextOrder(0); }
void nextGuard() { nextOrder(1); }
void nextCorner() { nextOrder(2); }

// Both ways of starting lead to the same fight screen; the flag, set before the change of screen,
// is all that tells them apart.
void startRound(bool textOnly) {
    bout.textOnly = textOnly;
    shell::goToScreen(shell::kFight);
}
void startInRing() { startRound(false); }
void startAsText() { startRound(true); }

constexpr shell::Click kClicks[] = {
    {kStyle, nextStyle}, {kGuard, nextGuard}, {kCorner, nextCorner}, {kRingView, startInRing}, {kTextView, startAsText},
};

void input() { shell::dispatchClick(kClicks); }

// ---- drawing ----

const platform::BitmapFont& font() { return shell::font(); }

// The name the card gives a boxer: the surname, or the first name of a boxer known by it alone.
const char* cardName(int b) {
    if (b < 0 || b >= world::kBoxerCount) return "";
    return world::career.boxers[static_cast<size_t>(b)].nation == 9 ? world::firstNameOf(b) : world::surnameOf(b);
}

void drawInjury(int k) {
    const int injury = bout.injuries[static_cast<size_t>(k)];
    const art::Region bar = sheet::injuryBarAt(k);
    art::Region left = sheet::kInjuryBar;
    // The bar piece loses one pixel of width on its right for each point of injury: 60 points cut
    // 60 pixels, and 150 or more cut 150. A negative injury leaves it whole.
    left.w = static_cast<int16_t>(left.w - (injury < 0 ? 0 : injury > 150 ? 150 : injury));
    if (left.w > 0) shell::drawSlot(shell::slot::kStarlet, left, bar.x, bar.y);
    const art::Region at = sheet::injuryAt(k);
    // Up to 40 no mark is drawn, 41 to 75 gives the hurt one and 76 upwards the severe one; the
    // values are whole numbers, so the two tests leave no gap.
    if (injury > 40 && injury < 76) shell::drawSlot(shell::slot::kStarlet, sheet::injuryHurt(k), at.x, at.y);
    if (injury > 75) shell::drawSlot(shell::slot::kStarlet, sheet::injurySevere(k), at.x, at.y);
}

void drawButtonsAndInjuries() {
    for (int id = 0; id <= kTextView; ++id) {
        const shell::ButtonRecord& r = shell::buttons.records[static_cast<size_t>(id)];
        if (id > 0 && r.visible >= 0)
            shell::drawSlotTransformed(shell::slot::kStarlet, r.sheetX, r.sheetY, r.sheetX + r.width, r.sheetY + r.height,
                                       r.x, r.y, 0.8f);
        if (id < 4) drawInjury(id);
    }
}

void drawBoxerState() {
    constexpr int kNameY[3] = {256, 389, 520};
    // For example the guard order (f = 1) at value 2 takes text 546 + 3 + 2 = 551.
    for (int f = 0; f < 3; ++f) font().textCentered(shell::text(kTextOrderNames + 3 * f + orderValue(f)), 600, 755, kNameY[f]);
    const world::Boxer& a = fight::boxerOf(1);
    // Ten points fill the well; a morale of 11 shows as full.
    auto points = [](int v) { return static_cast<float>(v < 0 ? 0 : v > 10 ? 10 : v); };
    // A full well is 142 pixels wide, from 608 to 750; a fitness of 5 fills 71 of them, to 679.
    platform::fillRect(608, 69, 608 + 14.2f * points(a.fitness), 85, 1, 0, 0, 1);
    platform::fillRect(608, 99, 608 + 14.2f * points(a.morale), 115, 1, 0, 0, 1);
    font().textCentered(shell::text(kTextFitness), 600, 755, 72);
    font().textCentered(shell::text(kTextMorale), 600, 755, 102);
    font().textCentered(shell::text(kTextReport), 600, 755, 30);
    font().textCentered(shell::text(kTextReport + 1), 600, 755, 45);
}

// The first judge's card: the last round and the total of the rounds so far, for each boxer.
void drawCard() {
    // Serves as the number of rounds already on the card: their scores are at 0 to r - 1. At 0
    // there is nothing to add up, and the first-round texts take the card's place.
    const int r = bout.roundIndex;
    if (r <= 0) {
        font().textCentered(shell::text(kTextFirstRound), 0, 800, 440);
        font().textCentered(shell::text(kTextFirstRound + 1), 0, 800, 470);
        return;
    }
    // Keeps the sum and the last - 1 index below within kMaxRounds rounds.
    const int last = r > fight::kMaxRounds ? fight::kMaxRounds : r;
    // The coloured bands go down before the names and numbers that stand on them: blue for
    // boxerA's line, red for boxerB's.
    platform::fillRect(240, 473, 555, 488, 0, 0, 0.6f, 1);
    platform::fillRect(240, 488, 555, 503, 0.6f, 0, 0, 1);
    font().textCentered(shell::text(kTextCard), 0, 800, 440);
    font().textCentered(shell::text(kTextCard + 1), 240, 350, 460);
    font().textCentered(shell::text(kTextCard + 2), 375, 475, 460);
    font().textCentered(shell::text(kTextCard + 3), 475, 575, 460);
    const world::Fight& f = fight::currentFightRecord();
    int totalA = 0, totalB = 0;
    // The second index, 0, picks the first judge. With r = 3 and scores of 10, 9 and 10 the line
    // shows 10 for the last round and 29 in total.
    for (int i = 0; i < last; ++i) totalA += bout.cardA[i][0], totalB += bout.cardB[i][0];
    font().textCentered(cardName(f.boxerA), 240, 350, 475);
    font().numberCentered(bout.cardA[last - 1][0], 375, 475, 475);
    font().numberCentered(totalA, 475, 575, 475);
    font().textCentered(cardName(f.boxerB), 240, 350, 490);
    font().numberCentered(bout.cardB[last - 1][0], 375, 475, 490);
    font().numberCentered(totalB, 475, 575, 490);
    // The round to come.
    const int shown = r > 11 ? 11 : r;
    // Any roundIndex above 11 shows picture 11, and picture 0 is not asked for, as the first round
    // has returned earlier.
    shell::drawSlot(shell::slot::kStarlet, sheet::roundNumber(shown), sheet::kRoundNumberAt.x, sheet::kRoundNumberAt.y);
}

// Later calls paint over earlier ones, so the background must come first and the hovered button
// last, over its resting picture.
void draw() {
    shell::drawSlot(shell::slot::kStarlet, sheet::kBackground, 0, 0);
    drawButtonsAndInjuries();
    drawBoxerState();
    drawCard();
    shell::drawStatusBar();
    shell::drawHoveredButton();
}

// The order buttons' second line names the order in force.
void styleLine() { shell::drawHelpLine(240 + orderValue(0), 570); }
// The help texts run in groups of four: 243 is the fixed first line and 244 to 246 go with the
// guard values 0 to 2. The style group starts at 239 and the corner group at 247.
void guardLine() { shell::drawHelpLine(244 + orderValue(1), 570); }
void cornerLine() { shell::drawHelpLine(248 + orderValue(2), 570); }

constexpr Help kHelp[] = {
    Help::over({322, 192, 487, 252}, {{228, 565}}),
    Help::over({600, 27, 755, 127}, {{229, 555}, {230, 570}}),
    Help::over({43, 19, 193, 132}, {{231, 555}, {232, 570}}),
    Help::over({43, 144, 193, 270}, {{233, 555}, {234, 570}}),
    Help::over({43, 279, 193, 398}, {{235, 555}, {236, 570}}),
    Help::over({43, 403, 193, 528}, {{237, 555}, {238, 570}}),
    Help::hovered(kStyle, kStyle, {{239, 555}}, nullptr, styleLine),
    Help::hovered(kGuard, kGuard, {{243, 555}}, nullptr, guardLine),
    Help::hovered(kCorner, kCorner, {{247, 555}}, nullptr, cornerLine),
    Help::hovered(kRingView, kRingView, {{251, 565}}),
    Help::hovered(kTextView, kTextView, {{555, 565}}),
};

}  // namespace

const shell::ScreenEntry kPreFightScreen{setUp, draw, input, kHelp};

}  // namespace screens
