// Until its contents are built, the game menu shows the career frame.
#include "screens/game_menu.h"

#include "screens/career_frame.h"

namespace screens {

const shell::ScreenEntry kGameMenuScreen{careerFrameSetUp, careerFrameDraw, careerFrameInput};

}  // namespace screens
