#pragma once
// The new-manager screen (state 2): name, age, nation, stable size and skills.
#include "shell/screen_frame.h"

namespace screens {

extern const shell::ScreenEntry kCreateManagerScreen;

// What the screen shows besides the career values.
struct CreateManagerView {
    bool nationListOpen = false;
};
inline CreateManagerView createManagerView;

}  // namespace screens
