// Until its contents are built, the rankings screen shows the career frame with its help lines and
// tutorial steps.
#include "screens/rankings.h"

#include "platform/format.h"
#include "screens/career_frame.h"
#include "shell/resources.h"
#include "shell/texts.h"
#include "world/records.h"

namespace screens {
namespace {

using shell::Help;

constexpr int16_t kOk = 11;  // hidden while the selected boxer has a fight booked

bool okShown() { return shell::buttons.records[kOk].visible > 0; }
bool okHidden() { return shell::buttons.records[kOk].visible == -1; }

// The cancellation penalty of the booked fight, as the screen worked it out.
void showCancelFee() {
    shell::font().textCentered(platform::formatText(shell::text(209), {static_cast<int>(world::process.pendingFee)}),
                               0, 800, 560);
}

constexpr Help kHelp[] = {
    Help::hovered(13, 13, {{204, 540}, {205, 560}}),
    Help::hovered(14, 14, {{206, 550}}),
    Help::hovered(15, 15, {{207, 550}}),
    Help::hovered(16, 16, {{208, 540}}, nullptr, showCancelFee),
    Help::over({71, 109, 390, 131}, {{210, 535}, {211, 550}, {212, 565}}),
    Help::over({98, 179, 365, 202}, {{213, 535}, {214, 550}, {215, 565}}),
    Help::over({45, 215, 416, 269}, {{216, 540}, {217, 560}}),
    Help::over({45, 315, 416, 367}, {{218, 540}, {219, 560}}),
    Help::over({98, 407, 365, 435}, {{220, 540}, {221, 560}}, okShown),
    Help::over({65, 407, 218, 435}, {{222, 550}}, okHidden),
    Help::over({245, 407, 400, 435}, {{223, 540}, {224, 560}}, okHidden),
    Help::over({430, 100, 750, 460}, {{225, 535}, {226, 550}, {227, 565}}),
};

constexpr shell::TutorialStep kTutorial[] = {
    {4, 70, "RANKINGS SCREEN", 125, 85, 305, 0,
     "Here you can do 2 things: see the rankings of the 17 different weight categories, and also "
     "arrange a new fight. To browse the categories now, click on the arrows in the top-left part of "
     "screen. You can change the currently displayed page using the arrows on bottom-right.\nWhen "
     "done, click on the left/right arrow under Select one of your boxers text to automatically "
     "center the ranking display to one of your boxers."},
    {5, 70, "RANKINGS SCREEN", 125, 85, 305, 0,
     "The red flashing name is one of your boxers. Click on any blue name to challenge that boxer. The "
     "rank difference of the 2 boxers must be 5 positions maximum. Once you click on a name, you'll "
     "see the opponent statistics in this part of the screen (this tutorial windows will close).\n"
     "After that, choose a date and click on OK button and the tutorial will show you the last "
     "steps. "},
    // Step 6 waits for the fight to be arranged: nothing is shown.
    {7, 470, "FIGHT SET!", 525, 485, 705, 4,
     "Very good, now you have scheduled a fight on the date shown in the left part of the screen. At "
     "this point you can choose to arrange more fights with your other boxers, or go directly to the "
     "Next Month screen to play this fight. Go in Next Month screen now to finish the tutorial."},
};

}  // namespace

const shell::ScreenEntry kRankingsScreen{careerFrameSetUp, careerFrameDraw, careerFrameInput, kHelp, kTutorial};

}  // namespace screens
