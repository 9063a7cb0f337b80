// Until its contents are built, the boxer market shows the career frame with its help lines.
#include "screens/market.h"

#include "screens/career_frame.h"
#include "screens/skill_panel.h"

namespace screens {
namespace {

using shell::Help;

constexpr std::array<Help, 8> kOwnHelp = {
    Help::hovered(22, 22, {{180, 550}}),
    Help::hovered(21, 21, {{181, 550}}),
    Help::over({430, 100, 750, 460}, {{182, 535}, {183, 550}, {184, 565}}),
    Help::over({41, 105, 413, 116}, {{185, 535}, {186, 550}, {187, 565}}),
    Help::over({41, 342, 211, 364}, {{188, 540}, {189, 560}}),
    Help::over({238, 342, 416, 364}, {{190, 540}, {191, 560}}),
    Help::over({45, 132, 415, 255}, {{192, 535}, {193, 550}, {194, 565}}),
    Help::hovered(27, 27, {{195, 535}, {196, 550}, {197, 565}}),
};
constexpr auto kHelp = shell::joinHelp(skillPanelHelp(), kOwnHelp);

void draw() {
    drawCareerBackground();
    drawSkillNames();
    finishCareerDraw();
}

}  // namespace

const shell::ScreenEntry kMarketScreen{careerFrameSetUp, draw, careerFrameInput, kHelp};

}  // namespace screens
