#pragma once
// The fighters' sprite sheets, drawn by the fight screen from picture slots 17 and 18 (PNG with alpha).
// Regions are (x, y, width, height); far edges excluded.
//
// gfx/BOXERS.png: the standing fighters, cells of 125 by 125 in rows of eight, frame n at column n % 8
// of row n / 8 (the slot's frame walk). Each figure faces down the cell (+y) and is turned about the
// cell's centre toward the other fighter.
//
// gfx/DOWN.png: the falling and lying fighters, cells of 160 by 260 in rows of six (frames 0..15 fill
// rows 0..2), drawn at zoom 0.9 about the cell's centre; below the cells, the referee's count 0..9 in
// columns of three and the two banners.
#include "art/region.h"

namespace art::sprites {

inline constexpr int kBoxerCellSize = 125;
inline constexpr int kBoxerColumns = 8;
inline constexpr int kBoxerFrames = 52;  // 0..51
inline constexpr int kBoxersWidth = kBoxerColumns * kBoxerCellSize;
inline constexpr int kBoxersHeight = (kBoxerFrames + kBoxerColumns - 1) / kBoxerColumns * kBoxerCellSize;

inline constexpr int kDownCellWidth = 160;
inline constexpr int kDownCellHeight = 260;
inline constexpr int kDownColumns = 6;
inline constexpr int kDownFrames = 16;  // 0..15
inline constexpr int kDownWidth = kDownColumns * kDownCellWidth;
inline constexpr int kDownHeight = 968;

constexpr Region rect(int x, int y, int w, int h) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h)};
}

// The frame size the fight screen gives each slot, and the cell of a frame number.
inline constexpr Region kBoxerCell{0, 0, kBoxerCellSize, kBoxerCellSize};
inline constexpr Region kDownCell{0, 0, kDownCellWidth, kDownCellHeight};
constexpr Region boxerFrame(int frame) {
    return rect(frame % kBoxerColumns * kBoxerCellSize, frame / kBoxerColumns * kBoxerCellSize, kBoxerCellSize,
                kBoxerCellSize);
}
constexpr Region downFrame(int frame) {
    return rect(frame % kDownColumns * kDownCellWidth, frame / kDownColumns * kDownCellHeight, kDownCellWidth,
                kDownCellHeight);
}

// The referee's count n = 0..9, drawn at (190, 220) in the graphics view: column n / 3, row n % 3.
constexpr Region countDigit(int n) { return rect(n / 3 * 125 + 6, n % 3 * 48 + 818, 119, 48); }
// "K.O." while the knock-out stands, drawn at (190, 220); "T.K.O." after a stoppage, at (195, 220).
inline constexpr Region kKnockOutBanner{381, 866, 119, 48};
inline constexpr Region kStoppageBanner{385, 920, 107, 37};

inline constexpr NamedRegion kBoxersRegions[] = {
    {"cell", kBoxerCell},
    {"frame 0", boxerFrame(0)},   {"frame 1", boxerFrame(1)},   {"frame 2", boxerFrame(2)},
    {"frame 3", boxerFrame(3)},   {"frame 4", boxerFrame(4)},   {"frame 5", boxerFrame(5)},
    {"frame 6", boxerFrame(6)},   {"frame 7", boxerFrame(7)},   {"frame 8", boxerFrame(8)},
    {"frame 9", boxerFrame(9)},   {"frame 10", boxerFrame(10)}, {"frame 11", boxerFrame(11)},
    {"frame 12", boxerFrame(12)}, {"frame 13", boxerFrame(13)}, {"frame 14", boxerFrame(14)},
    {"frame 15", boxerFrame(15)}, {"frame 16", boxerFrame(16)}, {"frame 17", boxerFrame(17)},
    {"frame 18", boxerFrame(18)}, {"frame 19", boxerFrame(19)}, {"frame 20", boxerFrame(20)},
    {"frame 21", boxerFrame(21)}, {"frame 22", boxerFrame(22)}, {"frame 23", boxerFrame(23)},
    {"frame 24", boxerFrame(24)}, {"frame 25", boxerFrame(25)}, {"frame 26", boxerFrame(26)},
    {"frame 27", boxerFrame(27)}, {"frame 28", boxerFrame(28)}, {"frame 29", boxerFrame(29)},
    {"frame 30", boxerFrame(30)}, {"frame 31", boxerFrame(31)}, {"frame 32", boxerFrame(32)},
    {"frame 33", boxerFrame(33)}, {"frame 34", boxerFrame(34)}, {"frame 35", boxerFrame(35)},
    {"frame 36", boxerFrame(36)}, {"frame 37", boxerFrame(37)}, {"frame 38", boxerFrame(38)},
    {"frame 39", boxerFrame(39)}, {"frame 40", boxerFrame(40)}, {"frame 41", boxerFrame(41)},
    {"frame 42", boxerFrame(42)}, {"frame 43", boxerFrame(43)}, {"frame 44", boxerFrame(44)},
    {"frame 45", boxerFrame(45)}, {"frame 46", boxerFrame(46)}, {"frame 47", boxerFrame(47)},
    {"frame 48", boxerFrame(48)}, {"frame 49", boxerFrame(49)}, {"frame 50", boxerFrame(50)},
    {"frame 51", boxerFrame(51)},
};

inline constexpr NamedRegion kDownRegions[] = {
    {"cell", kDownCell},
    {"frame 0", downFrame(0)},   {"frame 1", downFrame(1)},   {"frame 2", downFrame(2)},
    {"frame 3", downFrame(3)},   {"frame 4", downFrame(4)},   {"frame 5", downFrame(5)},
    {"frame 6", downFrame(6)},   {"frame 7", downFrame(7)},   {"frame 8", downFrame(8)},
    {"frame 9", downFrame(9)},   {"frame 10", downFrame(10)}, {"frame 11", downFrame(11)},
    {"frame 12", downFrame(12)}, {"frame 13", downFrame(13)}, {"frame 14", downFrame(14)},
    {"frame 15", downFrame(15)},
    {"count 0", countDigit(0)},  {"count 1", countDigit(1)},  {"count 2", countDigit(2)},
    {"count 3", countDigit(3)},  {"count 4", countDigit(4)},  {"count 5", countDigit(5)},
    {"count 6", countDigit(6)},  {"count 7", countDigit(7)},  {"count 8", countDigit(8)},
    {"count 9", countDigit(9)},
    {"knock-out banner", kKnockOutBanner},
    {"stoppage banner", kStoppageBanner},
};

inline constexpr Sheet kBoxersSheet{"gfx/BOXERS.png", kBoxersWidth, kBoxersHeight, kBoxersRegions};
inline constexpr Sheet kDownSheet{"gfx/DOWN.png", kDownWidth, kDownHeight, kDownRegions};

}  // namespace art::sprites
