// What a punch does at its impact frame, the referee's stoppages and getting up from a knock-down.
// The rules lean toward the opponent: only punches on the player's boxer injure him and cost
// fitness, the player's guard makes the opponent's punches land less often, the cut stoppage watches
// the player's boxer and the late random stoppage only ever stops the opponent.
#include <algorithm>

#include "fight/fight_sound.h"
#include "fight/simulation.h"
#include "fight/stoppage.h"
#include "world/random.h"

namespace fight {
namespace {

constexpr int16_t kImpactFrames[2][2] = {{23, 37}, {30, 44}};

bool atImpactFrame(const Fighter& a, int i) {
    return a.frame == kImpactFrames[i][0] || a.frame == kImpactFrames[i][1];
}

void playMiss() { play(world::rnd(2) == 0 ? FightSound::Miss1 : FightSound::Miss2); }

// Fighter 0's punch lands on the player's boxer: one of his four injuries grows and he may tire.
void injurePlayersBoxer(float damage) {
    const int k = world::rnd(4);
    int16_t& injury = bout.injuries[static_cast<size_t>(k)];
    const int grow = world::rnd(12 - injury / 11);
    injury = static_cast<int16_t>(static_cast<float>(grow) + damage + static_cast<float>(injury));
    if (world::rnd(5) < 2) {
        world::Boxer& b = boxerOf(1);
        b.fitness = static_cast<int16_t>(std::max(b.fitness - 1, 1));
    }
    injury = std::min<int16_t>(injury, 99);
}

void knockDown(int i, Fighter& a, Fighter& d, float damage) {
    play(FightSound::Fall);
    d.health -= 3.0f * damage;
    d.action = Action::down;
    a.action = Action::toCorner;
    a.frame = 0;
    const int di = 1 - i;
    d.frame = di == 1 ? 0 : 8;  // the first down frame of each fighter's sheet
    bout.commentEvent = di == 1 ? 8 : 7;
    ++roundStatsOf(di).knockdowns;
}

}  // namespace

void stopBout(int16_t winner) {
    world::Fight& f = currentFightRecord();
    bout.refCount = kStopped;
    // Both stand in their guard: left on a punch or a down frame, the breathing cycle would climb
    // through every picture of the sheet, the other fighter's too. The frame decides no draw.
    constexpr int16_t kGuardFrame[2] = {46, 49};
    for (int i = 0; i < 2; ++i) {
        Fighter& s = bout.fighters[static_cast<size_t>(i)];
        s.action = Action::idle;
        s.frame = kGuardFrame[i];
        s.frameDir = 1;
    }
    f.winner = winner;
    f.tkoRound = static_cast<int16_t>(bout.roundIndex + 1);
    f.koRound = -1;
}

void resolveImpact(int i) {
    Fighter& a = bout.fighters[static_cast<size_t>(i)];
    Fighter& d = bout.fighters[static_cast<size_t>(1 - i)];
    const world::Boxer& boxer = boxerOf(i);

    if (fighterDistance() < 100) {
        int hitThreshold = world::rnd(125) - 5 * boxer.morale - boxer.category;
        if (i == 0) hitThreshold += 25 * bout.guardOrder;
        if (a.punch + 3.0f > static_cast<float>(hitThreshold)) {
            const int r = world::rawDraw();
            float damage = static_cast<float>(r) * a.punch / 2000000.0f;
            if (world::rnd(60) == 27) damage += 5.0f;  // a lucky punch
            // Between 1 and 2, and between 4 and 5, two sounds play.
            if (damage < 2.0f) play(FightSound::Hit1);
            if (damage > 1.0f && damage < 5.0f) play(FightSound::Hit2);
            if (damage > 4.0f) play(FightSound::Hit3);
            d.health -= damage;
            bout.commentEvent = static_cast<int16_t>(world::rnd(3) + (i == 0 ? 1 : 4));
            ++roundStatsOf(i).hits;
            if (i == 0) injurePlayersBoxer(damage);
            // A fighter below 3 health goes down at any punch that lands.
            if (world::rnd(120) < 3 || d.health < 3.0f) knockDown(i, a, d, damage);
        } else {
            playMiss();
            ++roundStatsOf(i).misses;
        }
    }
    // Judged again by its distance: from 90 on a punch also counts as a miss, from 100 only as one.
    if (atImpactFrame(a, i) && fighterDistance() > 89) {
        ++roundStatsOf(i).misses;
        playMiss();
    }
}

void stopBoutFor(Stoppage stop) {
    if (stop == Stoppage::againstPlayer) stopBout(currentFightRecord().boxerB);
    if (stop == Stoppage::againstOpponent) stopBout(currentFightRecord().boxerA);
}

bool stoppageChecks() {
    Draws g;
    const Stoppage stop = stoppageChecksAfter<0>(g);
    g.put();
    stopBoutFor(stop);
    return stop != Stoppage::none;
}

void getUpTest(int i) {
    if (!(bout.refCount > -2 && bout.refCount < 8)) return;
    Fighter& s = bout.fighters[static_cast<size_t>(i)];
    // The player's boxer's category is used for both fighters.
    const int g = world::rnd(5000 - 100 * boxerOf(1).category);
    if (!(static_cast<float>(g) < s.health || world::rnd(125) == 37)) return;
    if (s.health < 3.0f) {
        const world::Boxer& b = boxerOf(i);
        s.health += (b.skill[world::kToughness] + b.skill[world::kDefence]) / static_cast<float>(world::rnd(5) + 2);
    }
    play(FightSound::Crowd);
    setVolume(FightSound::Crowd, 100);
    s.action = Action::rising;
    bout.fightSpeed = bout.savedSpeed;
    bout.commentEvent = static_cast<int16_t>(i == 0 ? 12 : 13);
}

}  // namespace fight
