/*
 * Prepares the shared bout and the career's fight record, and finds the records a fight refers to.
 * beginFight comes first: it sets career.currentFight, from which currentFightRecord, boxerIndexOf
 * and boxerOf all work. startRound then resets only what belongs to one round and leaves the
 * pools, cards and statistics as they are.
 */
#include "fight/bout_state.h"

#include "fight/fight_sound.h"

namespace fight {

world::Fight& currentFightRecord() {
    const int f = world::career.currentFight;
    if (f >= 0 && f < world::kFightCount) return world::career.fights[static_cast<size_t>(f)];
    // Static, so the returned reference stays valid; whatever is written to it is still there at
    // the next call with an index out of range.
    static world::Fight spare;
    return spare;
}

int boxerIndexOf(int i) {
    const world::Fight& f = currentFightRecord();
    return i == 0 ? f.boxerB : f.boxerA;
}

world::Boxer& boxerOf(int i) {
    const int b = boxerIndexOf(i);
    if (b >= 0 && b < world::kBoxerCount) return world::career.boxers[static_cast<size_t>(b)];
    static world::Boxer spare;
    return spare;
}

void beginFight(int fightIndex) {
    // Must precede currentFightRecord() below, which would otherwise return the previously current
    // fight and have its result fields cleared.
    world::career.currentFight = static_cast<int16_t>(fightIndex);
    bout.roundIndex = 0;
    for (auto& side : bout.roundStats)
        for (RoundStats& s : side) s = RoundStats{};
    for (int r = 0; r < kMaxRounds; ++r)
        for (int j = 0; j < 3; ++j) bout.cardA[r][j] = bout.cardB[r][j] = 0;
    bout.injuries = {};
    bout.bookedFight = -1;
    world::Fight& f = currentFightRecord();
    f.koRound = 0;
    f.tkoRound = 0;
    f.unanimous = 0;
    f.pointsA = 0;
    f.pointsB = 0;
}

void startRound() {
    bout.refCount = kFighting;
    bout.roundClock = 180;
    bout.commentEvent = 0;
    Fighter& f0 = bout.fighters[0];
    f0.x = 40, f0.y = 40;
    f0.facing = 45;
    f0.facingPending = false;
    f0.frame = 47;
    f0.frameDir = 0;
    f0.action = Action::idle;
    // Fighter 1 starts just outside the ropes; its first step brings it in or clamps it.
    Fighter& f1 = bout.fighters[1];
    f1.x = 350, f1.y = 350;
    f1.facing = 135;
    f1.facingPending = false;
    f1.frame = 50;
    f1.frameDir = 0;
    f1.action = Action::idle;
    if (bout.textOnly) {
        bout.continueClicked = false;
        bout.boutOver = false;
    }
    play(FightSound::Bell);
}

bool setPace(int pace) {
    if (bout.refCount != kFighting || pace < 1 || pace > 3) return false;
    bout.fightSpeed = static_cast<int16_t>(pace);
    bout.savedSpeed = bout.fightSpeed;
    return true;
}

}  // namespace fight
