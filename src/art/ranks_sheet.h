#pragma once
// gfx/RANKS.jpg, picture slot 12: the rankings screen's challenge panel with its booked-fight panel and
// lit arrows, and the boxer market's bands, flag boxes and offer title. 512 by 512.
#include "art/region.h"

namespace art::ranks {

// Rankings screen: the left side, opaque at (47, 105); it shows the arrows unlit at the places of the
// buttons below, the headings of the three sections and the wells the screen writes in.
inline constexpr Region kChallengePanel{0, 0, 375, 390};
inline constexpr int kChallengePanelX = 47, kChallengePanelY = 105;
// While the selected boxer has a fight booked: over the date section, opaque at (47, 380). The booked
// date is centred in 65..218 and the purse ends at x 360, both with glyph tops at y 418.
inline constexpr Region kBookedPanel{0, 390, 375, 60};
inline constexpr int kBookedPanelX = 47, kBookedPanelY = 380;

// The lit arrows, drawn opaque over the panel's unlit ones while hovered.
inline constexpr Region kArrowLeftLit{384, 7, 25, 25};
inline constexpr Region kArrowRightLit{411, 7, 25, 25};
// The arrow buttons' places on the screen (each 25 by 25): the category, the own boxer, the date.
inline constexpr Region kCategoryLeftSpot{74, 112, 25, 25};
inline constexpr Region kCategoryRightSpot{366, 112, 25, 25};
inline constexpr Region kBoxerLeftSpot{99, 182, 25, 25};
inline constexpr Region kBoxerRightSpot{341, 182, 25, 25};
inline constexpr Region kDateLeftSpot{99, 412, 25, 25};
inline constexpr Region kDateRightSpot{341, 412, 25, 25};

// Boxer market: the two search flags, an empty box and a ticked one, at alpha 0.8 at (45, 345) and
// (240, 345) (opaque while hovered).
inline constexpr Region kFlagOff{384, 37, 25, 25};
inline constexpr Region kFlagOn{411, 37, 25, 25};
// The offer panel's title, one plate in two halves: the left half opaque at (138, 261), the right
// half at (270, 261); the halves overlap by two columns on the screen, which the plate repeats.
inline constexpr Region kOfferTitleLeft{378, 68, 134, 22};
inline constexpr Region kOfferTitleRight{378, 93, 134, 22};
// A dark value band, the same along its whole width, cut at four lengths and heights (alpha 0.9):
// the offer panel's head at (44, 260) and its last rows at (44, 279), the value boxes behind the years
// at (70, 303) and behind the share at (198, 303).
inline constexpr Region kValueBand{0, 451, 375, 19};
inline constexpr Region kValueBandTop{0, 451, 375, 6};
inline constexpr Region kYearsBox{0, 451, 50, 18};
inline constexpr Region kShareBox{0, 451, 63, 18};
// A lighter band of 26 rows that stacks into stripes (alpha 0.6): behind the candidate's chart at
// (44, 149 + 26k), behind the filters' rows at (44, 253 + 26k), and its first 8 rows at (44, 331).
inline constexpr Region kChartBand{0, 486, 375, 26};
inline constexpr Region kChartBandTop{0, 486, 375, 8};

inline constexpr NamedRegion kRegions[] = {
    {"challenge panel", kChallengePanel}, {"booked panel", kBookedPanel},
    {"arrow left lit", kArrowLeftLit},    {"arrow right lit", kArrowRightLit},
    {"flag off", kFlagOff},               {"flag on", kFlagOn},
    {"offer title left", kOfferTitleLeft}, {"offer title right", kOfferTitleRight},
    {"value band", kValueBand},           {"value band top", kValueBandTop},
    {"years box", kYearsBox},             {"share box", kShareBox},
    {"chart band", kChartBand},           {"chart band top", kChartBandTop},
};

inline constexpr Sheet kSheet{"gfx/RANKS.jpg", 512, 512, kRegions};

}  // namespace art::ranks
