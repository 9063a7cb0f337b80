#pragma once
// gfx/launcher.png (picture slot 0 in the launcher), 400 by 340: the launcher window's 400 by 300
// picture with its three cut-outs below it.
#include "art/region.h"

namespace art::launcher {

inline constexpr Region kWindow{0, 0, 400, 300};
inline constexpr Region kCheckBox{40, 310, 15, 15};  // drawn at (70, 175); the hot spot's size
inline constexpr Region kTick{5, 305, 21, 23};        // drawn two left and eight up of the box
inline constexpr Region kStartLit{69, 304, 100, 30};  // over the start button at (149, 267)

inline constexpr int kCheckBoxX = 70, kCheckBoxY = 175;
inline constexpr int kStartX = 149, kStartY = 267;

inline constexpr NamedRegion kRegions[] = {
    {"window", kWindow}, {"check box", kCheckBox}, {"tick", kTick}, {"start lit", kStartLit}};

inline constexpr Sheet kSheet{"gfx/launcher.png", 400, 340, kRegions};

}  // namespace art::launcher
