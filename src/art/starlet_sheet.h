#pragma once
// gfx/STARLET.jpg: the corner between rounds (the pre-fight screen), 1024 by 1024, picture slot 14.
// The background is drawn in full; the buttons, the injury bar and pictures and the round numbers are
// cut from the rest of the sheet. Regions are (x, y, width, height), far edges excluded.
#include "art/region.h"

namespace art::starlet {

constexpr Region rect(int x, int y, int w, int h) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h)};
}

inline constexpr Region kBackground{0, 0, 800, 600};

// The three order buttons: order f = 0 style, 1 guard, 2 corner, showing value 0..2; drawn at alpha
// 0.8 at orderButtonAt(f), opaque while hovered.
constexpr Region orderButton(int value, int f) { return rect(value * 155 + 312, f * 99 + 600, 152, 97); }
constexpr Region orderButtonAt(int f) { return rect(603, f * 132 + 146, 152, 97); }

// The two ways to start the round: in the ring, or as text commentary.
inline constexpr Region kRingView{2, 998, 149, 19};
inline constexpr Region kTextView{312, 998, 149, 19};
inline constexpr Region kRingViewAt{245, 510, 149, 19};
inline constexpr Region kTextViewAt{405, 510, 149, 19};

// Injury k = 0 nose, 1 left eye, 2 right eye, 3 body. The bar is cut 150 - injury pixels wide from its
// left end, at injuryBarAt(k); a hurt part shows its picture over the healthy one at injuryAt(k).
inline constexpr Region kInjuryBar{157, 1003, 150, 10};
constexpr Region injuryBarAt(int k) { return rect(43, k * 130 + 125, 150, 10); }
constexpr Region injuryHurt(int k) { return rect(0, k * 100 + 600, 151, 97); }      // injury 41..75
constexpr Region injurySevere(int k) { return rect(156, k * 100 + 600, 152, 97); }  // injury above 75
constexpr Region injuryAt(int k) { return rect(42, k * 130 + 21, 152, 97); }

// The round picture after round r (roundIndex r = 1..11): the number of the round to come.
constexpr Region roundNumber(int r) { return rect(811, r * 59 + 9, 80, 59); }
inline constexpr Region kRoundNumberAt{380, 340, 80, 59};

// Where the screen writes and draws on the background.
inline constexpr Region kFitnessBar{608, 69, 142, 16};  // 14.2 pixels per fitness point
inline constexpr Region kMoraleBar{608, 99, 142, 16};
inline constexpr Region kCardBands{240, 473, 315, 30};  // the first judge's card, two rows

inline constexpr NamedRegion kRegions[] = {
    {"background", kBackground},
    {"style 0", orderButton(0, 0)},  {"style 1", orderButton(1, 0)},  {"style 2", orderButton(2, 0)},
    {"guard 0", orderButton(0, 1)},  {"guard 1", orderButton(1, 1)},  {"guard 2", orderButton(2, 1)},
    {"corner 0", orderButton(0, 2)}, {"corner 1", orderButton(1, 2)}, {"corner 2", orderButton(2, 2)},
    {"ring view", kRingView},        {"text view", kTextView},        {"injury bar", kInjuryBar},
    {"nose hurt", injuryHurt(0)},    {"left eye hurt", injuryHurt(1)}, {"right eye hurt", injuryHurt(2)},
    {"body hurt", injuryHurt(3)},    {"nose severe", injurySevere(0)}, {"left eye severe", injurySevere(1)},
    {"right eye severe", injurySevere(2)}, {"body severe", injurySevere(3)},
    {"round 0", roundNumber(0)},   {"round 1", roundNumber(1)},   {"round 2", roundNumber(2)},
    {"round 3", roundNumber(3)},   {"round 4", roundNumber(4)},   {"round 5", roundNumber(5)},
    {"round 6", roundNumber(6)},   {"round 7", roundNumber(7)},   {"round 8", roundNumber(8)},
    {"round 9", roundNumber(9)},   {"round 10", roundNumber(10)}, {"round 11", roundNumber(11)},
};

inline constexpr Sheet kSheet{"gfx/STARLET.jpg", 1024, 1024, kRegions};

}  // namespace art::starlet
