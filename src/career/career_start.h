#pragma once
// How a career begins: the new-manager screen's start and the main menu's quick start. These are the
// rules alone: the screens load their pictures and change the screen around them.
#include <cstdint>

namespace career {

// The starting cash and stable size the new-manager screen gives an age: (age - 16) × 5 × (age / 5)
// dollars and age / 10 boxers.
struct AgeTerms {
    int16_t money;
    int16_t stableCount;
};
AgeTerms termsForAge(int age);

// The new manager's age (25 at first) and the terms it gives: the age plus and minus step it one year
// within 18..40, false (nothing changes) at the limit.
inline constexpr int kYoungestManager = 18, kOldestManager = 40, kFirstManagerAge = 25;
void setManagerAge(int age);
bool raiseManagerAge();
bool lowerManagerAge();

// The manager's five skills, in the new-manager screen's rows.
enum ManagerSkill : int { kTrainingSkill = 0, kInsightSkill, kPersuasionSkill, kDealingSkill, kMediaSkill };
inline constexpr int kManagerSkills = 5;
// 20 points to spend on the skills, each of which starts at 1.
inline constexpr int kManagerSkillPoints = 20;
int16_t& managerSkill(ManagerSkill skill);
// Every skill back to 1 and all the points to spend again.
void resetManagerSkills();
// One of the points left onto the skill; false when none is left.
bool raiseManagerSkill(ManagerSkill skill);
// One point of the skill back to the points left; false when the skill is at 1.
bool lowerManagerSkill(ManagerSkill skill);

// Boxers the first stable may take: free, of categories 15..17, ranked 91..100, among boxers 0..2449.
bool isStartingCandidate(int boxerIndex);

// Empties the six stable slots and draws stableCount starting candidates into them: each gets the
// player as owner, 12..23 contract months, a purse share of 2..9 and, in a stable of more than one,
// a new portrait. When the world holds fewer candidates than the stable needs, all of them are taken
// (the draw would never end otherwise) and stableCount becomes the number taken. Returns it.
int chooseStartingStable();

// The new-manager screen's start, once every skill point is spent: the stable, one month advance,
// the boxer market rebuilt and sorted by surname, the reputation of age / 30 + 0..1.
void startCareer();

// The main menu's quick start from the world just generated: a random manager name, 21 random skill
// points, every fight record emptied, the stable, the market, the reputation. No month advance.
void quickStart();

}  // namespace career
