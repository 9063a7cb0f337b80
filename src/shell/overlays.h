#pragma once
// Two of the overlays drawScreen puts over the whole screen: the month-event news box and the
// manager panel (the tutorial's panel is drawTutorial, shell/tutorial.h).

namespace shell {

void drawEventBox();
void drawManagerPanel();

}  // namespace shell
