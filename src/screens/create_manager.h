#pragma once
// The new-manager screen (state 2): name, age, nation, stable size and skills, then the career's
// start. Its three buttons (reset, start, the nation list) come from the layout file data\GUI2.
#include <cstdint>

#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kCreateManagerScreen;

// What the screen shows besides the career values.
struct CreateManagerView {
    bool nationListOpen = false;
    int16_t nationListFirst = 1;  // the first nation the list shows; 1..50 once drawn
    bool caretOn = false;
    uint32_t caretClock = 0;      // when the caret last blinked: its own clock, not the spots'
    int16_t repeatDelay = 200;    // ms a held plus or minus waits before its next step
};
inline CreateManagerView createManagerView;

namespace create {

// A skill as stars, three points to a star: full stars, then the left 10 or 20 columns of one more.
struct StarRow {
    int full;
    int partialWidth;  // 0, 10 or 20
};
StarRow starsFor(int skill);

// The manager name that gives 10,000 dollars and reputation 6 while it stands: the developer setting
// VARNEL_CHEAT_NAME, "Oak Quarrel" when it is not set; set but empty, no name does.
const char* cheatName();

}  // namespace create

}  // namespace screens
