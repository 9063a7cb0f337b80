#pragma once
// The bout: two fighters and everything the referee, the clock and the judges keep while a fight is
// shown. One instance for the process; nothing of it is saved with the career. Fighter 0 is always the
// opponent (the fight's boxerB), fighter 1 the player's boxer (boxerA).
#include <array>
#include <cstdint>

#include "world/records.h"

namespace fight {

constexpr int kMaxRounds = 12;


enum class Action : int16_t {
    idle = 0,      // standing guard, breathing; decides what to do next
    approach = 1,  // walking straight at the other fighter
    circle = 2,    // backing off or side-stepping near the other fighter
    punching = 3,  // a punch animation, resolved at its impact frame
    down = 4,      // knocked down, sliding inward and waiting for the count
    toCorner = 5,  // the scorer of a knock-down walks to a neutral corner
    rising = 6,    // getting up: the down frames played backward
};

struct Fighter {
    // Degrees the sprite is turned by; read it through facingOf(). A step keeps the inputs of the
    // facing (the offset to the other fighter and the tremble) and facingOf works it out when it is
    // drawn: it drives no rule, and the arc cosine would cost a quarter of a bout's time.
    int16_t facing = 0;
    bool facingPending = false;
    int8_t faceJitter = 0;
    float faceEx = 0;
    float faceEy = 0;
    float x = 0;         // ring position in screen pixels, kept within 25..345
    float y = 0;
    int16_t frame = 0;   // sprite frame; which sheet depends on the action
    Action action = Action::idle;
    uint8_t frameDir = 0;  // idle breathing: 0 counting up, 1 counting down
    float punch = 0;       // pools: punching power, health, stamina; never below 1 after a step
    float health = 0;
    float stamina = 0;
};

struct RoundStats {
    int16_t misses = 0;
    int16_t hits = 0;
    int16_t knockdowns = 0;  // times this fighter was knocked down
};

// refCount phases.
constexpr int16_t kFighting = -2;    // normal fighting
constexpr int16_t kCountStarts = -1; // the scorer reached a neutral corner
constexpr int16_t kStopped = 99;     // the bout has been stopped

struct BoutState {
    std::array<Fighter, 2> fighters{};
    int16_t roundIndex = 0;  // 0-based round being fought; after the bell of round r it is r + 1
    int16_t roundClock = 180;  // seconds left in the round
    int16_t refCount = kFighting;  // -2 fighting, -1..97 the count, 99..112 a stoppage
    int16_t fightSpeed = 3;  // pace factor: 1 fast .. 3 slow, 6 while a count runs
    // The player's pace, kept while a count runs. It starts equal to fightSpeed: the bell restores it,
    // and a pace of 0 would run a round in a few frames.
    int16_t savedSpeed = 3;
    uint32_t lastSimTick = 0;   // millis stamps of the last simulation step, clock second, count step
    uint32_t lastClockTick = 0;
    uint32_t lastCountTick = 0;
    // Per fighter and round. The extra row takes what a text-only round does in its last second after
    // the final bell, when roundIndex already points past the last round; it is never scored.
    RoundStats roundStats[2][kMaxRounds + 1] = {};
    std::array<int16_t, 4> injuries{};  // the player's boxer's four injury levels 0..99
    int16_t cardA[kMaxRounds][3] = {};  // each judge's points per round for boxerA and boxerB
    int16_t cardB[kMaxRounds][3] = {};
    int16_t styleOrder = 0;   // the player's orders, each 0..2; they keep their values between fights
    int16_t guardOrder = 0;
    int16_t cornerOrder = 0;
    int16_t commentEvent = -1;  // the last event for the commentary, -1 none

    // Shared with the fight screens and the commentary.
    bool textOnly = false;         // the text-only view was chosen for this round
    bool continueClicked = false;  // the player clicked the commentary area
    bool boutOver = false;         // the final bell has rung
    int16_t crowdPhoto = 0;        // crowd picture under the ring, 0 none

    int16_t bookedFight = -1;  // the fight recordResult has booked and the purse not yet collected
};

inline BoutState bout;

// The screens a bout moves on to. The callback runs the screen's set-up before it returns: the rest
// of the frame (and its random draws) follows the set-up, as in the game.
enum class FightScreen : int16_t { Corner = 8, Result = 10 };
using EnterScreen = void (*)(FightScreen next);
inline void goTo(EnterScreen enter, FightScreen next) {
    if (enter) enter(next);
}

inline Fighter& fighter(int i) { return bout.fighters[static_cast<size_t>(i)]; }
// Fighter i's facing after its last step.
int16_t facingOf(int i);
// This round's statistics of fighter i.
inline RoundStats& roundStatsOf(int i) {
    const int r = bout.roundIndex;
    return bout.roundStats[i][r < 0 ? 0 : (r > kMaxRounds ? kMaxRounds : r)];
}
// The fight being shown (career.currentFight); a spare record when there is none.
world::Fight& currentFightRecord();
// The boxer a fighter stands for: boxerB for fighter 0, boxerA for fighter 1.
int boxerIndexOf(int i);
world::Boxer& boxerOf(int i);

// Distance of every test of the simulation: the axis differences truncated toward zero, made
// positive and added.
inline int fighterDistance() {
    const Fighter& f0 = bout.fighters[0];
    const Fighter& f1 = bout.fighters[1];
    const int dx = static_cast<int>(f1.x - f0.x);
    const int dy = static_cast<int>(f1.y - f0.y);
    return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
}

// A watched fight starts (the calendar's play button): the current fight, round 0, the round
// statistics, the cards and the injuries cleared, and the record's result fields cleared so that a
// reused record carries nothing of an earlier career into the result.
void beginFight(int fightIndex);

// The simulation part of the fight screen's set-up at every round start: the referee and the clock
// reset, both fighters in their corners, the bell.
void startRound();

// The pace buttons: 1 fast .. 3 slow, taken only while nobody is down and the bout is not stopped.
bool setPace(int pace);

}  // namespace fight
