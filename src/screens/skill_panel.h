#pragma once
// The skills page that the boxers screen (its first page) and the boxer market share: the seven skill
// names and the help for each skill's row.
#include <array>

#include "shell/screen_kit.h"

namespace screens {

constexpr std::array<shell::Help, 7> skillPanelHelp(bool (*when)() = nullptr) {
    using shell::Help;
    return {
        Help::over({51, 399, 228, 414}, {{166, 540}, {167, 560}}, when),
        Help::over({230, 399, 408, 414}, {{168, 540}, {169, 560}}, when),
        Help::over({51, 420, 228, 439}, {{170, 540}, {171, 560}}, when),
        Help::over({230, 420, 408, 439}, {{172, 540}, {173, 560}}, when),
        Help::over({51, 445, 228, 460}, {{174, 540}, {175, 560}}, when),
        Help::over({230, 445, 408, 460}, {{176, 540}, {177, 560}}, when),
        Help::over({51, 465, 228, 482}, {{178, 540}, {179, 560}}, when),
    };
}

// The skill names beside their rows, on the page at (44, 375).
void drawSkillNames();

}  // namespace screens
