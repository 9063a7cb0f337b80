#pragma once
#include "shell/screen_kit.h"
// The three overlays drawScreen puts over the whole screen: the month-event news box, the manager
// panel and the quick-start tutorial panel.

namespace shell {

void drawEventBox();
void drawManagerPanel();
void drawTutorial();

// Moves the tutorial from step `from` to step `to`, only while it is on and exactly at `from`.
void advanceTutorial(int from, int to);

// The tutorial step `step` as some screen's table holds it (an empty step when none does).
const TutorialStep& tutorialStep(int step);

}  // namespace shell
