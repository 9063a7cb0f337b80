#pragma once
// gfx/launcher.png (picture slot 0 in the launcher), 400 by 370: the launcher window's 400 by 300
// picture with its cut-outs below it.
#include "art/region.h"

namespace art::launcher {

inline constexpr Region kWindow{0, 0, 400, 300};
inline constexpr Region kCheckBox{40, 310, 15, 15};  // drawn at (70, 175); the hot spot's size
inline constexpr Region kTick{5, 305, 21, 23};        // drawn two left and eight up of the box
inline constexpr Region kStartLit{69, 304, 100, 30};  // over the start button at (149, 267)

inline constexpr int kCheckBoxX = 70, kCheckBoxY = 175;
inline constexpr int kStartX = 149, kStartY = 267;

// The four languages (English, German, French, Spanish: the order of the prefs' language index), a
// row of buttons each with its flag and the language's own name, on the ropes above the options:
// button k at (kLanguageX + k * kLanguageStep, kLanguageY); its lit look below the window, drawn
// over the hovered and the chosen one.
inline constexpr int kLanguageCount = 4;
inline constexpr int kLanguageX = 30, kLanguageY = 101, kLanguageStep = 86;
inline constexpr int kLanguageW = 80, kLanguageH = 24;
constexpr Region languageLit(int k) { return {static_cast<int16_t>(kLanguageW * k), 340, kLanguageW, kLanguageH}; }
constexpr int languageX(int k) { return kLanguageX + k * kLanguageStep; }

inline constexpr NamedRegion kRegions[] = {
    {"window", kWindow},           {"check box", kCheckBox},       {"tick", kTick},
    {"start lit", kStartLit},      {"English lit", languageLit(0)}, {"German lit", languageLit(1)},
    {"French lit", languageLit(2)}, {"Spanish lit", languageLit(3)}};

inline constexpr Sheet kSheet{"gfx/launcher.png", 400, 370, kRegions};

}  // namespace art::launcher
