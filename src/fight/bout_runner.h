#pragma once
// A whole bout without a window: the corner, the rounds and the result, frame after frame on the
// clock, through the same frame function the fight screen calls. The bout counts its frames' and
// corners' time itself and moves the platform's clock by all of it at the end: on the headless
// backend that clock is a fake one, so a bout takes no real time.
#include <cstdint>

namespace fight {

struct BoutOptions {
    int pace = 1;  // 1 fast .. 3 slow, as chosen with the pace buttons
    int styleOrder = 0;
    int guardOrder = 0;
    int cornerOrder = 0;
    uint32_t frameMs = 14;    // one frame of the game's loop
    uint32_t cornerMs = 1000; // the player's time in the corner before each round
    bool book = true;         // run the result screen's booking at the end
};

struct BoutOutcome {
    bool finished = false;  // false when the bout did not end within the frame limit
    int roundsBegun = 0;
    int16_t endClock = 0;   // the round clock when the bout ended
    uint64_t frames = 0;
};

// Plays fights[fightIndex] from its start (beginFight) to the result. The fighters' boxers and the
// fight record must be set up; the result is written into the record and, with `book`, booked.
BoutOutcome playBout(int fightIndex, const BoutOptions& options);

// A fingerprint of the bout just played: the per-round statistics, the cards, the injuries, the fight
// record's result and the generator's state.
uint64_t boutDigest();

}  // namespace fight
