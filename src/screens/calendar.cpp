// Until its contents are built, the calendar shows the career frame with its help lines and tutorial
// step.
#include "screens/calendar.h"

#include "screens/career_frame.h"

namespace screens {
namespace {

using shell::Help;

constexpr Help kHelp[] = {
    Help::over({45, 245, 416, 385}, {{276, 540}, {277, 560}}),
    Help::hovered(7, 12, {{278, 550}}),
    Help::hovered(13, 18, {{279, 550}}),
    Help::hovered(19, 19, {{280, 540}, {281, 560}}),
};

constexpr shell::TutorialStep kTutorial[] = {
    {8, 470, "FINAL STEP", 525, 485, 705, 0,
     "In this screen you can advance time by one month, but if you have a fight scheduled you need "
     "first to play it. To do that you have 2 options: click on the Eye icon to play the match "
     "interactively, or the Monitor icon to play it instantly.\nThis quick tutorial has ended, you "
     "now know the basics of the game, but remember that there are many other options and tricks "
     "that need to be discovered!\nClick any button to end tutorial."},
};

}  // namespace

const shell::ScreenEntry kCalendarScreen{careerFrameSetUp, careerFrameDraw, careerFrameInput, kHelp, kTutorial};

}  // namespace screens
