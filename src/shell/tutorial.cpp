/*
 * Runs the tutorial as a small state machine over a table of steps that the screens register. The
 * position lives in `state.tutorialStep`; tutorialEvent compares an event with the current row and
 * follows its `next`, while drawTutorial reads the same row to show its panel.
 */
#include "shell/tutorial.h"

#include "platform/graphic.h"
#include "shell/resources.h"
#include "shell/slots.h"
#include "shell/state.h"
#include "shell/texts.h"
#include "world/message_codes.h"
#include "world/records.h"

namespace shell {
namespace {

// A view only: the registered array must outlive its use here.
std::span<const TutorialStep> table{};

const TutorialStep* find(int step) {
    for (const TutorialStep& t : table)
        if (t.step == step) return &t;
    // With duplicate step numbers the first row wins.
    return nullptr;
}

}  // namespace

void registerTutorial(std::span<const TutorialStep> steps) { table = steps; }

std::span<const TutorialStep> tutorialSteps() { return table; }

const TutorialStep& tutorialStep(int step) {
    static constexpr TutorialStep kNoStep{-1, 0, kNoPanel, TutorialEvent::nextClick(), kTutorialEnds};
    const TutorialStep* t = find(step);
    return t ? *t : kNoStep;
}

void tutorialEvent(TutorialEvent event) {
    if (!state.tutorialOn) return;
    const TutorialStep* t = find(state.tutorialStep);
    if (!t || !(t->movesOn == event)) return;
    // The row is looked up once, so one event moves at most one step.
    if (t->next == kTutorialEnds) {
        state.tutorialOn = false;
        state.tutorialStep = kTutorialStart;
    } else {
        state.tutorialStep = t->next;
    }
}

void switchTutorial() {
    state.tutorialOn = !state.tutorialOn;
    state.tutorialStep = kTutorialStart;
}

void drawTutorial() {
    if (world::process.pendingMessage != msg::kNone) return;
    const TutorialStep* t = find(state.tutorialStep);
    if (!t || t->screen != state.screenState || !t->panel.shown()) return;
    const TutorialPanel& panel = t->panel;
    loadPicture(slot::kTutorial, "gfx\\tutorial.jpg");
    drawSlotFrame(slot::kTutorial, static_cast<float>(panel.x), 235, 1);
    platform::setColor(0, 0, 0, 1);
    font().textLeft(text(panel.title), panel.titleX, 257);
    font().textWrapped(joinedText(panel.bodyFirst, panel.bodyLast), panel.bodyX1, panel.bodyX2, 290, 2, 0,
                       panel.lineGap);
    // Puts white back after the black text, for whatever is drawn next.
    platform::setColor(1, 1, 1, 1);
}

}  // namespace shell
