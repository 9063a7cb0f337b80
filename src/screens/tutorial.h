#pragma once
// The quick-start tutorial: its steps in one table (each with the screen it is shown on, its panel,
// what moves it on and to which step), run by the shell (shell/tutorial.h). The navigation bar and
// the next click are the shell's to see; the screens report the events of their own below.
#include <cstdint>
#include <span>

#include "shell/tutorial.h"

namespace screens::tutorial {

enum Event : int16_t {
    kSkillsOrTrainingTab,  // the boxers screen: the skills or the training tab clicked
    kFinancesPageOn,       // the finances: the arrow to the next page clicked
    kOwnBoxerArrow,        // the rankings: an arrow under "select one of your boxers" clicked
    kOpponentChosen,       // the rankings: a name of the list clicked while the own boxer may fight
    kFightArranged,        // the rankings: a fight booked with the OK button
    kEventCount,
};

// Tells the tutorial that the event happened; it moves on when its current step waits for it.
inline void report(Event event) { shell::tutorialEvent(shell::TutorialEvent::screen(event)); }

// The steps in order, the first where the tutorial starts (registered by the app).
std::span<const shell::TutorialStep> steps();

}  // namespace screens::tutorial
