// Until its contents are built, the finances screen shows the career frame with its help lines and
// tutorial steps.
#include "screens/finances.h"

#include "screens/career_frame.h"

namespace screens {
namespace {

using shell::Help;

constexpr Help kHelp[] = {
    Help::hovered(7, 7, {{198, 550}}),
    Help::hovered(8, 8, {{199, 550}}),
    Help::hovered(9, 9, {{200, 550}}),
    Help::over({45, 109, 243, 490}, {{201, 535}, {202, 550}, {203, 565}}),
};

constexpr shell::TutorialStep kTutorial[] = {
    {2, 470, "FINANCES", 525, 485, 705, 4,
     "The equipment that your boxers have at their disposal will greatly influence their progresses. "
     "If you have enough money is always a good idea to invest in a better one. But be careful not to "
     "spend too much! \nNow click on right arrow in top-left corner to learn about Sponsors."},
    {3, 470, "FINANCES", 525, 485, 705, 4,
     "You must always keep an eye on money. If your bank account goes in red, the game ends. To "
     "prevent this, you can look at the various offers from sponsors. \nDepending on your boxers "
     "charisma, you can get offers here and earn a bit of money.\nNow head to Rankings Screen."},
};

}  // namespace

const shell::ScreenEntry kFinancesScreen{careerFrameSetUp, careerFrameDraw, careerFrameInput, kHelp, kTutorial};

}  // namespace screens
