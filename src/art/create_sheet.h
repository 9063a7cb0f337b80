#pragma once
// gfx/create.jpg, picture slot 5 of the new-manager screen: the 800 by 600 background with every row,
// spot and box the screen uses, and below it, outside the window, the parts the screen cuts: the
// buttons' lit looks, the nation list's panel and the list's thumb. The game draws the whole picture
// at (0, 0); rows 600 and below fall outside the window.
//
// What the game writes or draws over the background, and where (glyph tops):
//   the manager's name from (458, 140), the caret after it (y 140..152);
//   the age centred in 445..485 and the stable size in 700..720, both at y 165;
//   the nation's name centred in 525..720 at y 189;
//   the skill stars from x 473, 28 apart, at y 270, 302, 334, 366, 398;
//   one skill-point icon per point left at (160 + 20k, 463);
//   "Starting Cash" centred in 600..675, the amount in 690..745 and "$" in 740..750, all at y 465;
//   a white veil of alpha 0.1 over a plus or minus spot under the mouse;
//   the help lines centred in 0..800 at y 535..565;
//   the open nation list at (526, 207): its panel (kNationList) at alpha 0.7, the track filled over
//   (720, 207)-(740, 439), the row band, the thumb at x 725, eleven names centred in 525..720 from
//   y 213, 21 apart.
#include "art/region.h"

namespace art::create {

inline constexpr Region kBackground{0, 0, 800, 600};

// The plus and minus spots, 23 by 23 (the screen's tests include the far edges).
inline constexpr Region kAgeMinus{491, 159, 23, 23};
inline constexpr Region kAgePlus{516, 159, 23, 23};
inline constexpr int kSkillMinusX = 679, kSkillPlusX = 708, kSpotSize = 23;
// The top of skill row i's spots (rows are 32 apart; the screen's tests give their heights).
inline constexpr int kSkillSpotTop[5] = {276, 308, 340, 372, 404};
// The top of skill row i's stars.
constexpr int skillRowTop(int i) { return 270 + 32 * i; }

// The three buttons: hot spots on the screen and lit looks on the sheet (1 reset, 2 start, 3 the
// nation list).
inline constexpr Region kResetSpot{380, 494, 160, 32};
inline constexpr Region kStartSpot{560, 494, 200, 32};
inline constexpr Region kNationButtonSpot{725, 182, 23, 23};
inline constexpr Region kResetLit{0, 604, 160, 32};
inline constexpr Region kStartLit{170, 604, 200, 32};
inline constexpr Region kNationButtonLit{380, 604, 23, 23};

// The nation list: its panel, drawn at (526, 207) with alpha 0.7, eleven rows of 21, the track's
// groove in its last columns; the thumb, opaque at (725, 207 + first × 4.4).
inline constexpr Region kNationList{0, 650, 216, 233};
inline constexpr Region kThumb{619, 600, 10, 10};
inline constexpr int kListX = 526, kListY = 207, kListRowHeight = 21;

inline constexpr NamedRegion kRegions[] = {
    {"background", kBackground}, {"reset lit", kResetLit},     {"start lit", kStartLit},
    {"nation button lit", kNationButtonLit}, {"nation list", kNationList}, {"thumb", kThumb},
};

inline constexpr Sheet kSheet{"gfx/create.jpg", 800, 888, kRegions};

}  // namespace art::create
