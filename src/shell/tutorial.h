#pragma once
// The quick-start tutorial's mechanism. The screens give one table of its steps (registerTutorial):
// each row names the screen it is shown on, its panel and the event that moves it on, and to which
// step. The shell draws the current step's panel on that screen and moves the tutorial on when the
// current row's event happens: it sees a navigation button's click and the next click itself, the
// screens report their own events through tutorialEvent. Steps move only while the tutorial is on.
#include <cstdint>
#include <span>

namespace shell {

// What moves a step on.
struct TutorialEvent {
    enum class Kind : int16_t { Navigation, NextClick, Screen };
    Kind kind;
    int16_t code;  // the navigation button, or the number of a screen's own event

    // A click on this navigation button.
    static constexpr TutorialEvent navigation(int16_t button) { return {Kind::Navigation, button}; }
    // The next click anywhere, handled as usual after the step has moved on.
    static constexpr TutorialEvent nextClick() { return {Kind::NextClick, 0}; }
    // An event a screen reports (the screens number their own).
    static constexpr TutorialEvent screen(int16_t code) { return {Kind::Screen, code}; }
    friend constexpr bool operator==(const TutorialEvent&, const TutorialEvent&) = default;
};

// A step's panel: the picture of slot 24 at (x, 235), the title text in black at (titleX, 257), the
// body (the texts bodyFirst..bodyLast joined) wrapped and centred between bodyX1 and bodyX2 from
// y 290 with the line gap.
struct TutorialPanel {
    int16_t x = 0;
    int16_t title = -1;  // -1: the step shows no panel
    int16_t titleX = 0;
    int16_t bodyX1 = 0, bodyX2 = 0;
    int16_t lineGap = 0;
    int16_t bodyFirst = -1, bodyLast = -2;

    constexpr bool shown() const { return title >= 0; }
};
inline constexpr TutorialPanel kNoPanel{};

// The tutorial starts at this step (F1, the first run) and goes back to it when it ends.
inline constexpr int16_t kTutorialStart = 0;
// A step's `next` that switches the tutorial off.
inline constexpr int16_t kTutorialEnds = -1;

struct TutorialStep {
    int16_t step;
    int16_t screen;  // the screen state it is shown on
    TutorialPanel panel;
    TutorialEvent movesOn;
    int16_t next;  // the step it moves on to, or kTutorialEnds
};

void registerTutorial(std::span<const TutorialStep> steps);
std::span<const TutorialStep> tutorialSteps();

// The row of `step` (a row with no screen and no panel when the table holds none).
const TutorialStep& tutorialStep(int step);

// While the tutorial is on and the current step moves on by `event`, it moves on.
void tutorialEvent(TutorialEvent event);

// F1: the tutorial on or off, at its first step either way.
void switchTutorial();

// The overlay: the current step's panel, on its own screen and only while no message is pending
// (not even the -1 Escape leaves).
void drawTutorial();

}  // namespace shell
