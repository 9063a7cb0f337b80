#include "screens/tutorial.h"

#include "screens/career_frame.h"
#include "shell/state.h"

namespace screens::tutorial {
namespace {

using shell::kBoxers, shell::kCalendar, shell::kFinances, shell::kRankings;
using shell::TutorialEvent, shell::TutorialPanel;

enum Step : int16_t {
    kWelcome = shell::kTutorialStart,
    kTrainYourBoxers,
    kEquipment,
    kSponsors,
    kRankingsScreen,
    kChallenge,
    kChooseTheDate,  // no panel: the player sees the opponent's panel until the fight is arranged
    kFightSet,
    kFinalStep,
};

// The panel on the right half of the content area, or on its left half where the right one shows
// what the step is about (the rankings' list): the title text, the line gap, the body's texts.
constexpr TutorialPanel right(int16_t title, int16_t lineGap, int16_t bodyFirst, int16_t bodyLast) {
    return {470, title, 525, 485, 705, lineGap, bodyFirst, bodyLast};
}
constexpr TutorialPanel left(int16_t title, int16_t lineGap, int16_t bodyFirst, int16_t bodyLast) {
    return {70, title, 125, 85, 305, lineGap, bodyFirst, bodyLast};
}

constexpr TutorialEvent screen(Event event) { return TutorialEvent::screen(event); }
constexpr TutorialEvent navigation(NavButton button) { return TutorialEvent::navigation(button); }

// step, its screen, its panel, what moves it on, the step it moves on to.
constexpr shell::TutorialStep kSteps[] = {
    {kWelcome, kBoxers, right(619, 4, 620, 622), screen(kSkillsOrTrainingTab), kTrainYourBoxers},
    {kTrainYourBoxers, kBoxers, right(623, 4, 624, 626), navigation(kToFinances), kEquipment},
    {kEquipment, kFinances, right(627, 4, 628, 630), screen(kFinancesPageOn), kSponsors},
    {kSponsors, kFinances, right(627, 4, 631, 633), navigation(kToRankings), kRankingsScreen},
    {kRankingsScreen, kRankings, left(634, 0, 635, 638), screen(kOwnBoxerArrow), kChallenge},
    {kChallenge, kRankings, left(634, 0, 639, 642), screen(kOpponentChosen), kChooseTheDate},
    {kChooseTheDate, kRankings, shell::kNoPanel, screen(kFightArranged), kFightSet},
    {kFightSet, kRankings, right(643, 4, 644, 646), navigation(kToCalendar), kFinalStep},
    {kFinalStep, kCalendar, right(647, 0, 648, 651), TutorialEvent::nextClick(), shell::kTutorialEnds},
};

}  // namespace

std::span<const shell::TutorialStep> steps() { return kSteps; }

}  // namespace screens::tutorial
