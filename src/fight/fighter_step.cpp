// The simulation step of one fighter: facing, breathing, the blocks of choices and moves, the ropes,
// getting up, the pool floors and the crowd. Fighter 0 and fighter 1 have their own blocks; they
// differ in constants, frames and the order of a few tests, and the player's guard order acts on
// fighter 1 only.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fight/fight_sound.h"
#include "fight/simulation.h"
#include "fight/draws.h"
#include "fight/stoppage.h"
#include "world/random.h"

namespace fight {
namespace {

// Idle frames: the first of the breathing cycle, and where fighter 1's punches end.
constexpr int16_t kIdleFrame[2] = {46, 49};
constexpr int16_t kPunchEndFrame[2] = {46, 50};

[[gnu::always_inline]] inline void becomeIdle(Fighter& s, int i) {
    s.action = Action::idle;
    s.frame = kIdleFrame[i];
    s.frameDir = 1;
}

// Movement steps: a random part and a part that grows with stamina.
[[gnu::always_inline]] inline float approachStep(Draws& g, const Fighter& s) {
    return static_cast<float>(g.rnd(4)) + std::max(s.stamina / 8.0f, 6.0f);
}
[[gnu::always_inline]] inline float circleStep(Draws& g, const Fighter& s) {
    return static_cast<float>(g.rnd(4)) + std::max(s.stamina / 8.0f, 5.0f);
}
[[gnu::always_inline]] inline float cornerStep(Draws& g, const Fighter& s) {
    return static_cast<float>(g.rnd(2)) + std::max(s.stamina / 8.0f, 5.0f);
}

// The step works on copies of the two fighters (see step below), so the distances are taken from
// those. Truncation toward zero is symmetric, so either fighter may come first.
[[gnu::always_inline]] inline int axisDx(const Fighter& s, const Fighter& o) {
    return std::abs(static_cast<int>(s.x - o.x));
}
[[gnu::always_inline]] inline int axisDy(const Fighter& s, const Fighter& o) {
    return std::abs(static_cast<int>(s.y - o.y));
}
// The distance of every test, afresh at each test: the axis distances added.
[[gnu::always_inline]] inline int distance(const Fighter& s, const Fighter& o) {
    return axisDx(s, o) + axisDy(s, o);
}

// The step's helpers are inlined into it so that the draws it holds and the fighters' copies stay
// in registers.

// Four moves, each tested on the positions the previous one left.
[[gnu::always_inline]] inline void moveToward(Draws& g, Fighter& s, const Fighter& o) {
    if (o.x > s.x) s.x += approachStep(g, s);
    if (o.y > s.y) s.y += approachStep(g, s);
    if (o.x < s.x) s.x -= approachStep(g, s);
    if (o.y < s.y) s.y -= approachStep(g, s);
}
[[gnu::always_inline]] inline void moveAway(Draws& g, Fighter& s, const Fighter& o) {
    if (s.x > o.x) s.x += circleStep(g, s);
    if (s.y > o.y) s.y += circleStep(g, s);
    if (s.x < o.x) s.x -= circleStep(g, s);
    if (s.y < o.y) s.y -= circleStep(g, s);
}

// Walking frames: fighter 0 cycles 0..7; fighter 1 counts 0..16 once, then cycles 9..16.
[[gnu::always_inline]] inline void walkFrames(Fighter& s, int i) {
    if (i == 0) {
        if (s.frame < 9) ++s.frame;
        if (s.frame >= 8) s.frame = 0;
    } else {
        if (s.frame < 18) ++s.frame;
        if (s.frame == 17) s.frame = 9;
    }
}

[[gnu::always_inline]] inline void circlePattern0(Draws& g, Fighter& s, const Fighter& o) {
    switch (g.rnd(5)) {
        case 0:
        case 1: moveAway(g, s, o); break;
        case 2:
            if (axisDy(s, o) > 40) s.x -= circleStep(g, s);
            if (axisDx(s, o) > 40) s.y -= circleStep(g, s);
            if (axisDy(s, o) > 20 && axisDx(s, o) > 40) s.x += circleStep(g, s);
            if (axisDx(s, o) > 20 && axisDy(s, o) > 40) s.y += circleStep(g, s);
            break;
        case 3:
            if (axisDy(s, o) > 20 && axisDx(s, o) > 40) s.x -= circleStep(g, s);
            if (axisDy(s, o) > 20 && axisDx(s, o) > 40) s.x += circleStep(g, s);
            break;
        default:
            if (axisDx(s, o) > 20 && axisDy(s, o) > 40) s.y -= circleStep(g, s);
            if (axisDx(s, o) > 20 && axisDy(s, o) > 40) s.y += circleStep(g, s);
            break;
    }
}

[[gnu::always_inline]] inline void circlePattern1(Draws& g, Fighter& s, const Fighter& o) {
    switch (g.rnd(5)) {
        case 0:
        case 1: moveAway(g, s, o); break;
        case 2:
            if (axisDy(s, o) > 20 && axisDx(s, o) > 40) s.x += circleStep(g, s);
            if (axisDx(s, o) > 20 && axisDy(s, o) > 40) s.y += circleStep(g, s);
            if (axisDy(s, o) > 40) s.x -= circleStep(g, s);
            if (axisDx(s, o) > 40) s.y -= circleStep(g, s);
            break;
        case 3:
            if (axisDy(s, o) > 20 && axisDx(s, o) > 40) s.x += circleStep(g, s);
            if (axisDy(s, o) > 20 && axisDx(s, o) > 40) s.x -= circleStep(g, s);
            break;
        default:
            if (axisDx(s, o) > 20 && axisDy(s, o) > 40) s.y += circleStep(g, s);
            if (axisDx(s, o) > 20 && axisDy(s, o) > 40) s.y -= circleStep(g, s);
            break;
    }
}

[[gnu::always_inline]] inline bool inNeutralCorner(const Fighter& s) {
    return (s.x < 32 || s.x > 338) && (s.y < 32 || s.y > 338);
}

// The scorer of a knock-down has reached its corner: the count begins, at the count's pace.
[[gnu::always_inline]] inline void startCount(Fighter& s, int i) {
    becomeIdle(s, i);
    bout.savedSpeed = bout.fightSpeed;
    bout.fightSpeed = 6;
    bout.refCount = kCountStarts;
}

[[gnu::always_inline]] inline void startApproach(Fighter& s) {
    s.action = Action::approach;
    s.frame = 0;
    s.stamina -= 0.01f;
}
[[gnu::always_inline]] inline void startCircle(Fighter& s) {
    s.action = Action::circle;
    s.frame = 0;
    s.stamina -= 0.01f;
}

// The impact and the get-up test work on the fighters themselves, draw through world::rnd and
// play sounds: the copies and the generator's state go back around them.
template <int i>
[[gnu::always_inline]] inline void outOfStep(Draws& g, Fighter& s, Fighter& o, void (*rule)(int)) {
    bout.fighters[i] = s;
    g.put();
    rule(i);
    g.take();
    s = bout.fighters[i];
    o = bout.fighters[1 - i];
}

[[gnu::always_inline]] inline void blocksOfFighter0(Draws& g, Fighter& s, Fighter& o) {
    if (s.action == Action::idle) {
        if (distance(s, o) > 40 && g.rnd(35) < 5) startApproach(s);
        // May overrule the approach just chosen; both stamina costs then apply.
        if (g.rnd(12) < 4 && distance(s, o) < 100) startCircle(s);
    }
    if (s.action == Action::approach && distance(s, o) < 60) becomeIdle(s, 0);
    if (s.action == Action::approach && o.action < Action::down) {
        moveToward(g, s, o);
        walkFrames(s, 0);
    }
    if (s.action == Action::circle && distance(s, o) > 150 - g.rnd(30)) becomeIdle(s, 0);
    if (s.action == Action::circle) {
        if (g.rnd(199) == 60) bout.commentEvent = 14;
        circlePattern0(g, s, o);
        walkFrames(s, 0);
    }
    if (s.action == Action::idle && g.rnd(80) < 7 && distance(s, o) < 100) {
        s.action = Action::punching;
        s.frame = static_cast<int16_t>(17 + 15 * g.rnd(2));  // short or long punch
        s.punch -= 0.1f;
    }
    if (s.action == Action::toCorner && inNeutralCorner(s)) startCount(s, 0);
    if (s.action == Action::toCorner) {
        if (o.x > 151 && s.x > 30) s.x -= cornerStep(g, s);
        if (o.y > 151 && s.y > 30) s.y -= cornerStep(g, s);
        if (o.x < 150 && s.x < 340) s.x += cornerStep(g, s);
        if (o.y < 150 && s.y < 350) s.y += cornerStep(g, s);
        walkFrames(s, 0);
    }
    if (s.action == Action::down) {
        if (s.frame < 15) ++s.frame;
        // A fighter down on the ropes slides toward the middle.
        if (s.x < 80) s.x += 8;
        if (s.y < 80) s.y += 8;
        if (s.x > 260) s.x -= 8;
        if (s.y > 260) s.y -= 8;
    }
    if (s.action == Action::punching) {
        ++s.frame;
        if (s.frame == 25 || s.frame == 39) {
            s.action = Action::idle;
            s.frame = kPunchEndFrame[0];
        }
        if (s.frame == 23 || s.frame == 37) [[unlikely]] outOfStep<0>(g, s, o, resolveImpact);
    }
}

[[gnu::always_inline]] inline void blocksOfFighter1(Draws& g, Fighter& s, Fighter& o) {
    if (s.action == Action::idle && g.rnd(15) > 9) {
        if (distance(s, o) > 40 && g.rnd(25) < 3) startApproach(s);
        if ((bout.guardOrder == 2 || g.rnd(8) < 3) && distance(s, o) < 100) {
            startCircle(s);
            if (g.rnd(199) == 60) bout.commentEvent = 15;
        }
    }
    if (s.action == Action::approach && distance(s, o) < 60) becomeIdle(s, 1);
    if (s.action == Action::approach && o.action < Action::down) {
        moveToward(g, s, o);
        walkFrames(s, 1);
    }
    if (s.action == Action::circle && distance(s, o) > 150 - g.rnd(30)) becomeIdle(s, 1);
    if (s.action == Action::circle) {
        circlePattern1(g, s, o);
        walkFrames(s, 1);
    }
    // A defensive guard throws fewer punches: 7, 4 or 1 in 130 idle steps.
    if (s.action == Action::idle && g.rnd(130) < 7 - 3 * bout.guardOrder &&
        distance(s, o) < 100) {
        s.action = Action::punching;
        s.frame = static_cast<int16_t>(24 + 15 * g.rnd(2));
        s.punch -= 0.1f;
    }
    if (s.action == Action::down) {
        if (s.frame < 7) ++s.frame;
        if (s.x < 50) s.x += 8;
        if (s.y < 50) s.y += 8;
        if (s.x > 330) s.x -= 8;
        if (s.y > 330) s.y -= 8;
    }
    if (s.action == Action::toCorner && inNeutralCorner(s)) startCount(s, 1);
    if (s.action == Action::toCorner) {
        if (o.x > 150 && s.x > 30) s.x -= cornerStep(g, s);
        if (o.y > 159 && s.y > 30) s.y -= cornerStep(g, s);
        if (o.x < 151 && s.x < 350) s.x += cornerStep(g, s);
        if (o.y < 160 && s.y < 350) s.y += cornerStep(g, s);
        walkFrames(s, 1);
    }
    if (s.action == Action::punching) {
        ++s.frame;
        if (s.frame == 32 || s.frame == 46) {
            s.action = Action::idle;
            s.frame = kPunchEndFrame[1];
        }
        if (s.frame == 30 || s.frame == 44) [[unlikely]] outOfStep<1>(g, s, o, resolveImpact);
    }
}

// Idle breathing: the frame climbs low..low + 2 and back. Worked out with selects rather than
// branches (the cycle and the fighter's action change too often for the branches to be guessed
// well): when the fighter is not idle nothing changes.
[[gnu::always_inline]] inline void breathe(Fighter& s, int i) {
    const int low = kIdleFrame[i];  // 46 or 49; the cycle runs low..low + 2
    const int idle = s.action == Action::idle;
    int frame = s.frame;
    int dir = s.frameDir;
    frame += idle & (dir == 0) & (frame < low + 3);
    frame -= idle & (dir == 1) & (frame > low);
    // At the top of the cycle the direction becomes 1, at the bottom 0 (never both at once).
    const int top = idle & (frame == low + 2);
    const int bottom = idle & (frame == low);
    dir = (dir & ~-(top | bottom)) | top;
    s.frame = static_cast<int16_t>(frame);
    s.frameDir = static_cast<uint8_t>(dir);
}

// The ropes: a fighter outside them who is standing, walking or punching stops at once.
[[gnu::always_inline]] inline void keepInRing(Fighter& s, int i) {
    const bool out = (s.x < 25) | (s.y < 25) | (s.x > 345) | (s.y > 345);
    if (out && s.action < Action::down) becomeIdle(s, i);
    s.x = std::clamp(s.x, 25.0f, 345.0f);
    s.y = std::clamp(s.y, 25.0f, 345.0f);
}

[[gnu::always_inline]] inline void rise(Fighter& s, int i) {
    --s.frame;
    // The rising frames end at 0 (fighter 1) or 7 (fighter 0); the count is cleared then.
    if (s.frame <= (i == 1 ? 0 : 7)) {
        becomeIdle(s, i);
        bout.refCount = kFighting;
    }
}

}  // namespace

// The constants are the game's own (6.28 and 57.32484), not 2 pi and 180 / pi. Two fighters on one
// point count as distance 1.
int16_t facingOf(int i) {
    Fighter& s = bout.fighters[static_cast<size_t>(i)];
    if (s.facingPending) {
        const float ex = s.faceEx;
        const float ey = s.faceEy;
        float d = std::sqrt(ex * ex + ey * ey);
        if (d == 0.0f) d = 1.0f;
        const float c = std::clamp(ey / d, -1.0f, 1.0f);
        const float a = ex > 0.0f ? std::acos(c) : 6.28f - std::acos(c);
        s.facing = static_cast<int16_t>(static_cast<int>(a * 57.32484f + 180.0f) + s.faceJitter);
        s.facingPending = false;
    }
    return s.facing;
}

namespace {
// The step with the fighter's index known when compiling: each fighter gets its own copy. It works
// on copies of both fighters, which the compiler keeps in registers, and writes fighter i back
// before anything outside the step reads or changes the fighters.
template <int i>
[[gnu::always_inline]] inline void step(Draws& g) {
    Fighter s = bout.fighters[i];
    Fighter o = bout.fighters[1 - i];

    // The facing toward the other fighter, trembling by a degree; a downed fighter keeps his.
    const bool standing = s.action != Action::down;
    const int jitter = g.rndAhead<1>(2) - 1;  // drawn even for a downed fighter
    s.faceEx = standing ? s.x - o.x : s.faceEx;
    s.faceEy = standing ? s.y - o.y : s.faceEy;
    s.faceJitter = standing ? static_cast<int8_t>(jitter) : s.faceJitter;
    s.facingPending = standing | s.facingPending;
    breathe(s, i);

    // The tremble's draw is made with the stoppage checks' own.
    const Stoppage stop = stoppageChecksAfter<1>(g);
    if (stop != Stoppage::none) [[unlikely]] {
        bout.fighters[i] = s;
        stopBoutFor(stop);
        return;
    }

    if constexpr (i == 0)
        blocksOfFighter0(g, s, o);
    else
        blocksOfFighter1(g, s, o);

    keepInRing(s, i);
    if (s.action == Action::rising) rise(s, i);
    if (s.action == Action::down) [[unlikely]] outOfStep<i>(g, s, o, getUpTest);

    s.punch = std::max(s.punch, 1.0f);
    s.health = std::max(s.health, 1.0f);
    s.stamina = std::max(s.stamina, 1.0f);
    bout.fighters[i] = s;

    if (g.rnd(500) < 2) [[unlikely]] {
        g.put();
        play(FightSound::Crowd);
        setVolume(FightSound::Crowd, 80);
        g.take();
        bout.commentEvent = 0;
    }
}

}  // namespace

void stepFighter(int i) {
    Draws g;
    if (i == 0)
        step<0>(g);
    else
        step<1>(g);
    g.put();
}

void stepFighters() {
    Draws g;
    step<0>(g);
    step<1>(g);
    g.put();
}

}  // namespace fight
