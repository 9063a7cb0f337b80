#pragma once
// The status bar of the career screens and the help line of every screen: one to three localized
// lines that explain what the mouse is over.
#include <cstdint>

namespace shell {

// Values the help line shows that screens of other subsystems own.
struct HelpInputs {
    int16_t pendingFee = 0;       // the fee the rankings or boxers screen has just worked out
    bool nationListOpen = false;  // the create-manager screen's nation list is open
    // The fight's current orders (style, guard, corner), 0..2 each; wired by the app.
    int (*fightOrder)(int which) = nullptr;
};

inline HelpInputs helpInputs;

// Called by the draw functions of screens 2, 3, 5, 6, 7, 8, 9, 11 and 12 near their end: the status
// bar on the career screens, the help line on all of them.
void drawStatusBar();

// Help-line rows: one line at 550, two at 540 and 560, three at 535, 550 and 565.
void drawHelpLine(int textNumber, int y);

}  // namespace shell
