#pragma once
// The steps of the bout simulation. The fight screen's frame (bout_frame.h) calls them in their fixed
// order; tests call them one by one. Every random draw comes from world::rnd in the order written.
#include <cstdint>

#include "fight/bout_state.h"

namespace fight {

// Advances fighter i (0 or 1) by one simulation step.
void stepFighter(int i);
// One simulation tick: fighter 0's step, then fighter 1's.
void stepFighters();

// A punch of fighter i has reached its impact frame: hit or miss, damage, injuries, knock-down.
void resolveImpact(int i);

// The referee's stoppage checks at the start of every step. True when the step must end: the bout
// was stopped now or had been stopped before.
bool stoppageChecks();

// The downed fighter i tries to get up while the count runs from -1 to 7.
void getUpTest(int i);

// Once per frame, before the clock is drawn: the count after a knock-down and the stoppage sequence.
// `now` is the frame's millis. True when the frame ended because the bout moved on to the result.
bool countStep(uint32_t now, EnterScreen enter);

// Once per frame while 9 < refCount < 99: the knock-out is written (again) into the fight record.
void knockOutDeclaration();

// Once per frame, after the count step: the round clock, the bell, the judges, the decision after the
// last round, the text-only continuation and the crowd picture. True when the frame ended.
bool clockStep(uint32_t now, EnterScreen enter);

// On every clock second: in the text-only view, after the bell and the player's click, the fight
// moves on. True when the frame ended.
bool textContinueStep(EnterScreen enter);

// The three judges score round roundIndex from its statistics into cardA and cardB.
void scoreRound();

// After the last round: the points, the winner or a draw, unanimous or split.
void pointsDecision();

// Between rounds (the pre-fight screen's set-up, also before round 1): the pace back to at most 3,
// the pools refilled, the corner order's effects on the player's boxer.
void cornerWork();

}  // namespace fight
