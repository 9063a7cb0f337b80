#pragma once
// gfx/FIGHT.jpg: the fight screen, 1024 by 1024, picture slot 15. The background (the ring seen from
// above on the left, the panel of the two boxers on the right) is drawn in full; the pace buttons and
// the crowd pictures are cut from below it. Regions are (x, y, width, height), far edges excluded.
#include "art/region.h"

namespace art::fight_room {

constexpr Region rect(int x, int y, int w, int h) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h)};
}

inline constexpr Region kBackground{0, 0, 800, 600};
// The background around the text-only view's opaque blocks, (27, 37)-(474, 59) and (27, 67)-(474, 425)
// (art/text_only_sheet.h), each part drawn where it lies.
inline constexpr Region kAroundTextLog[] = {
    {0, 0, 800, 37}, {0, 37, 27, 388}, {474, 37, 326, 388}, {27, 59, 447, 8}, {0, 425, 800, 175},
};
inline constexpr Region kUnderTextLog[] = {{27, 37, 447, 22}, {27, 67, 447, 358}};

// Pace button k = 0 slow, 1 medium, 2 fast; drawn at alpha 0.8 at paceButtonAt(k).
constexpr Region paceButton(int k) { return rect(k * 100 + 8, 645, 78, 40); }
constexpr Region paceButtonAt(int k) { return rect(k * 100 + 512, 428, 78, 40); }

// Crowd picture c = 1..3 under the ring, opaque at kCrowdAt.
constexpr Region crowd(int c) { return rect(c * 125 + 250, 625, 125, 100); }
inline constexpr Region kCrowdAt{0, 502, 125, 100};

// The ring: the fighters' cells are placed at 25..345 on both axes (125 by 125 cells, so their
// centres span 87..407); the ropes enclose that square.
inline constexpr int kFighterMin = 25;
inline constexpr int kFighterMax = 345;

// Where the screen writes and draws on the background.
inline constexpr Region kClockBar{550, 139, 214, 20};  // 1.19 pixels per second left
inline constexpr int kPoolBase = 370;                  // the pool bars rise from here
constexpr int poolBarX(int fighter, int pool) { return fighter * 150 + pool * 50 + 519; }  // 14 wide
inline constexpr Region kCommentary{0, 500, 450, 100};  // the lines under the ring; a click goes on

inline constexpr NamedRegion kRegions[] = {
    {"background", kBackground},
    {"above the text log", kAroundTextLog[0]}, {"left of the text log", kAroundTextLog[1]},
    {"right of the text log", kAroundTextLog[2]}, {"between the text log's blocks", kAroundTextLog[3]},
    {"below the text log", kAroundTextLog[4]},
    {"under the text log's header", kUnderTextLog[0]}, {"under the text log's rows", kUnderTextLog[1]}, {"slow", paceButton(0)}, {"medium", paceButton(1)}, {"fast", paceButton(2)},
    {"crowd 1", crowd(1)},       {"crowd 2", crowd(2)},   {"crowd 3", crowd(3)},
};

inline constexpr Sheet kSheet{"gfx/FIGHT.jpg", 1024, 1024, kRegions};

}  // namespace art::fight_room
