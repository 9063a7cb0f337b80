// Until its contents are built, the pre-fight screen holds only its help lines.
#include "screens/pre_fight.h"

#include "fight/bout_state.h"
#include "shell/status_bar.h"

namespace screens {
namespace {

using shell::Help;

// The order buttons' second line names the order in force.
void styleLine() { shell::drawHelpLine(240 + fight::bout.styleOrder, 570); }
void guardLine() { shell::drawHelpLine(244 + fight::bout.guardOrder, 570); }
void cornerLine() { shell::drawHelpLine(248 + fight::bout.cornerOrder, 570); }

constexpr Help kHelp[] = {
    Help::over({322, 192, 487, 252}, {{228, 565}}),
    Help::over({600, 27, 755, 127}, {{229, 555}, {230, 570}}),
    Help::over({43, 19, 193, 132}, {{231, 555}, {232, 570}}),
    Help::over({43, 144, 193, 270}, {{233, 555}, {234, 570}}),
    Help::over({43, 279, 193, 398}, {{235, 555}, {236, 570}}),
    Help::over({43, 403, 193, 528}, {{237, 555}, {238, 570}}),
    Help::hovered(1, 1, {{239, 555}}, nullptr, styleLine),
    Help::hovered(2, 2, {{243, 555}}, nullptr, guardLine),
    Help::hovered(3, 3, {{247, 555}}, nullptr, cornerLine),
    Help::hovered(4, 4, {{251, 565}}),
    Help::hovered(5, 5, {{555, 565}}),
};

}  // namespace

const shell::ScreenEntry kPreFightScreen{nullptr, nullptr, nullptr, kHelp};

}  // namespace screens
