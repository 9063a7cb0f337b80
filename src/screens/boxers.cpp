// Until its contents are built, the boxers screen shows the career frame with its help lines and
// tutorial steps.
#include "screens/boxers.h"

#include "platform/format.h"
#include "screens/career_frame.h"
#include "screens/skill_panel.h"
#include "shell/resources.h"
#include "shell/texts.h"
#include "world/records.h"

namespace screens {
namespace {

using shell::Help;
using world::career;

constexpr int16_t kProfileSkills = 1, kProfileContract = 4;

bool onContractPage() { return career.profileTab == kProfileContract; }
bool onSkillsPage() { return career.profileTab == kProfileSkills; }

// Hovering the release button works out what releasing the selected boxer costs.
void showReleaseFee() {
    const int16_t selected = career.selectedBoxer;
    if (selected >= 0 && selected < world::kBoxerCount) {
        const world::Boxer& b = career.boxers[selected];
        world::process.pendingFee = static_cast<int16_t>(b.contractMonths * (18 - b.category) / 2);
    }
    shell::font().textCentered(platform::formatText(shell::text(209), {static_cast<int>(world::process.pendingFee)}),
                               0, 800, 560);
}

constexpr std::array<Help, 10> kOwnHelp = {
    Help::hovered(7, 7, {{149, 550}}),
    Help::hovered(8, 8, {{150, 550}}),
    Help::hovered(9, 9, {{151, 540}, {152, 560}}),
    Help::hovered(10, 10, {{153, 540}, {154, 560}}),
    Help::hovered(11, 11, {{155, 550}}),
    Help::hovered(12, 12, {{156, 540}, {157, 560}}),
    Help::hovered(13, 17, {{158, 535}, {159, 550}, {160, 565}}),
    Help::hovered(19, 19, {{161, 540}, {162, 560}}, onContractPage),
    Help::hovered(20, 20, {{163, 540}}, onContractPage, showReleaseFee),
    Help::hovered(21, 21, {{164, 540}, {165, 560}}, onContractPage),
};
constexpr auto kHelp = shell::joinHelp(kOwnHelp, skillPanelHelp(onSkillsPage));

constexpr shell::TutorialStep kTutorial[] = {
    {0, 470, "QUICKSTART TUTORIAL", 525, 485, 705, 4,
     "This is a brief tutorial, you can follow it now or press F1 to quit. In future, if you want to "
     "see this tutorial again, simply press F1 while you are in this screen.\n \nNow click on the "
     "TRAINING Button on the left to set the training schedule for the current boxer."},
    {1, 470, "TRAIN YOUR BOXERS", 525, 485, 705, 4,
     "You have 25 training points to distribute for each boxer. Each training type has different "
     "effects. If you don't train your boxers, their skills will slowly go down.\nOnce assigned, "
     "training points remain set and you can come in this screen again only if you want to change "
     "the training distribution.\nWhen done click on Finances Screen."},
};

void draw() {
    drawCareerBackground();
    if (onSkillsPage()) drawSkillNames();
    finishCareerDraw();
}

}  // namespace

const shell::ScreenEntry kBoxersScreen{careerFrameSetUp, draw, careerFrameInput, kHelp, kTutorial};

}  // namespace screens
