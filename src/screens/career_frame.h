#pragma once
#include "shell/screen_frame.h"

namespace screens {

// The frame every career screen shares: the common sheet's background, the navigation bar, the
// status bar and help line. Career screens whose own contents are not built yet show just this.
void careerFrameSetUp();
void careerFrameDraw();
void careerFrameInput();

constexpr shell::ScreenEntry kCareerFrame{careerFrameSetUp, careerFrameDraw, careerFrameInput};

}  // namespace screens
