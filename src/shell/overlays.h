#pragma once
// The three overlays drawScreen puts over the whole screen: the month-event news box, the manager
// panel and the quick-start tutorial panel.

namespace shell {

void drawEventBox();
void drawManagerPanel();
void drawTutorial();

// Moves the tutorial from step `from` to step `to`, only while it is on and exactly at `from`.
void advanceTutorial(int from, int to);

// The tutorial step table: the screen each step is shown on (0: none) and its fixed English texts.
struct TutorialStep {
    int screen;
    int panelX;
    const char* title;
    int titleX;
    int bodyX1, bodyX2;
    int lineGap;
    const char* body;
};
const TutorialStep& tutorialStep(int step);
constexpr int kTutorialSteps = 9;

}  // namespace shell
