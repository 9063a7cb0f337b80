/*
 * Sets up a new career in the shared career record, by two routes that meet in
 * chooseStartingStable. On the new-manager route setManagerAge fixes the cash and stableCount and
 * the skill functions move points about, before startCareer fills the stable, advances a month,
 * rebuilds the market and draws the reputation. quickStart draws the name and skills itself,
 * clears the fight records and works with the age and stableCount it finds.
 */
#include "career/career_start.h"

#include "career/month_advance.h"
#include "platform/format.h"
#include "world/market.h"
#include "world/random.h"
#include "world/records.h"

namespace career {
namespace {

using world::career;
using world::rnd;

// The last 50 boxer records are never drawn for a stable.
constexpr int kDrawnBoxers = 2450;
constexpr int kQuickStartNames = 770;
constexpr int kQuickStartPoints = 21;

// Marks the slots free with -1, since 0 is a real boxer index. The owner field of the boxers is
// left as it is.
void emptyStable() {
    for (int16_t& s : career.manager.stable) s = -1;
}

void rebuildMarket() {
    world::searchMarket();
    world::sortMarket(1);
}

void drawReputation() {
    // Under 30 the manager starts with 0 or 1, from 30 to 40 with 1 or 2.
    career.manager.reputation = static_cast<int16_t>(career.manager.age / 30 + rnd(2));
}

}  // namespace

AgeTerms termsForAge(int age) {
    // Both divisions drop the remainder, so the terms move in steps: 25 gives 9 * 5 * 5 = 225
    // dollars and 2 boxers, 30 gives 14 * 5 * 6 = 420 and 3.
    return {static_cast<int16_t>((age - 16) * 5 * (age / 5)), static_cast<int16_t>(age / 10)};
}

// Overwrites the cash, so it belongs before play starts. The age range is checked by the two step
// functions, not here.
void setManagerAge(int age) {
    career.manager.age = static_cast<int16_t>(age);
    const AgeTerms terms = termsForAge(age);
    career.money = terms.money;
    career.stableCount = terms.stableCount;
}

bool raiseManagerAge() {
    if (career.manager.age >= kOldestManager) return false;
    setManagerAge(career.manager.age + 1);
    return true;
}

bool lowerManagerAge() {
    if (career.manager.age <= kYoungestManager) return false;
    setManagerAge(career.manager.age - 1);
    return true;
}

// Hands out a reference, so callers change the stored skill directly. kMediaSkill, like a value
// outside the enum, lands on skillE.
int16_t& managerSkill(ManagerSkill skill) {
    world::Manager& m = career.manager;
    switch (skill) {
        case kTrainingSkill: return m.skillTraining;
        case kInsightSkill: return m.skillInsight;
        case kPersuasionSkill: return m.skillPersuasion;
        case kDealingSkill: return m.skillDealing;
        default: return m.skillE;
    }
}

void resetManagerSkills() {
    for (int s = 0; s < kManagerSkills; ++s) managerSkill(static_cast<ManagerSkill>(s)) = 1;
    career.skillPointsLeft = kManagerSkillPoints;
}

bool raiseManagerSkill(ManagerSkill skill) {
    if (career.skillPointsLeft <= 0) return false;
    ++managerSkill(skill);
    --career.skillPointsLeft;
    return true;
}

// Points only move between the skills and the pool, so after a reset they add up to 5 + 20 = 25.
bool lowerManagerSkill(ManagerSkill skill) {
    int16_t& points = managerSkill(skill);
    if (points <= 1) return false;
    --points;
    ++career.skillPointsLeft;
    return true;
}

bool isStartingCandidate(int boxerIndex) {
    if (boxerIndex < 0 || boxerIndex >= kDrawnBoxers) return false;
    const world::Boxer& b = career.boxers[boxerIndex];
    return b.category > 14 && b.owner == world::kFreeAgent && b.rank >= 91 && b.rank <= 100;
}

int chooseStartingStable() {
    emptyStable();
    int candidates = 0;
    for (int q = 0; q < kDrawnBoxers; ++q) candidates += isStartingCandidate(q);
    // With stableCount 4 and 3 candidates, wanted is 4 and slots 3; a negative count gives no
    // slots at all.
    const int wanted = career.stableCount < 0 ? 0 : career.stableCount;
    const int needed = wanted < candidates ? wanted : candidates;
    const int slots = needed < world::kStableSize ? needed : world::kStableSize;
    // A new portrait for every boxer of a stable of more than one, whatever the guard took.
    const bool newPortraits = career.stableCount > 1;
    for (int chosen = 0; chosen < slots;) {
        const int b = rnd(kDrawnBoxers);
        if (!isStartingCandidate(b)) continue;
        world::Boxer& boxer = career.boxers[b];
        career.manager.stable[chosen] = static_cast<int16_t>(b);
        // The new owner also makes him fail isStartingCandidate, so a later draw cannot pick him
        // twice.
        boxer.owner = world::kPlayerStable;
        boxer.contractMonths = static_cast<int16_t>(rnd(12) + 12);
        boxer.purseShare = static_cast<int16_t>(rnd(8) + 2);
        if (newPortraits) boxer.portrait = static_cast<int16_t>(rnd(37) + 1);
        ++chosen;
    }
    if (slots < wanted) career.stableCount = static_cast<int16_t>(slots);
    return slots;
}

void startCareer() {
    chooseStartingStable();
    // Needs the stable in place: the month takes one from each contract, leaving 11 to 22, and
    // sets its prices by stableCount.
    advanceMonth();
    rebuildMarket();
    // Comes after the advance, which adjusts the reputation too; this draw replaces that result.
    drawReputation();
}

void quickStart() {
    world::Manager& m = career.manager;
    const int r = rnd(kQuickStartNames) + 1;
    // The first-name table is longer than the names loaded; an empty first name leaves a leading space.
    world::setField(career.managerName,
                    platform::formatText("%s %s", {world::fieldText(world::refs.firstNames[r].name),
                                                   world::fieldText(world::refs.surnames[r].name)}));
    // Adds to whatever the skills already hold, with no upper limit for a single skill.
    for (int i = 0; i < kQuickStartPoints; ++i) {
        switch (rnd(5)) {
            case 0: ++m.skillPersuasion; break;
            case 1: ++m.skillE; break;
            case 2: ++m.skillDealing; break;
            case 3: ++m.skillInsight; break;
            default: ++m.skillTraining; break;
        }
    }
    emptyStable();
    for (world::Fight& f : career.fights) {
        f.boxerA = -1;
        f.winner = -1;
        f.fightYear = 0;
    }
    chooseStartingStable();
    rebuildMarket();
    drawReputation();
}

}  // namespace career
