#include "career/month_advance.h"

#include <cmath>

#include "platform/format.h"
#include "shell/resources.h"
#include "shell/slots.h"
#include "world/money.h"
#include "world/random.h"
#include "world/records.h"

namespace career {

namespace {

using world::career;
using world::process;
using world::rnd;

// Messages raised here (the message box shows their texts).
constexpr int16_t kMsgInTheRed = 12;
constexpr int16_t kMsgBankrupt = 13;
constexpr int16_t kMsgEventMoney = 15;
constexpr int16_t kMsgEventMorale = 16;
constexpr int16_t kMsgEventFitness = 17;
constexpr int16_t kMsgEventPotential = 18;
constexpr int16_t kMsgRetirementAnnounced = 27;
constexpr int16_t kMsgRetired = 28;
constexpr int16_t kMsgContractExpired = 32;
constexpr int16_t kMsgLastContractExpired = 33;
constexpr int16_t kMsgManagerSixty = 40;
constexpr int16_t kMsgManagerRetires = 41;

// The six trainable skills in the order the month works through them, and the skill each training
// type trains.
constexpr int kTrainable[6] = {1, 3, 2, 0, 6, 4};
constexpr int kTrainedSkill[6] = {1, 3, 2, 0, 6, 4};

bool messagePending() { return process.pendingMessage > 0; }

void endCareer(int16_t message) {
    process.pendingMessage = message;
    process.returnToMainMenu = true;
}

world::Boxer& slotBoxer(int slot) { return career.boxers[career.manager.stable[slot]]; }

void recomputePrices() {
    for (int i = 0; i < 4; ++i)
        career.equipmentPrices[i] =
            static_cast<int16_t>((2 * i * i + rnd(5 * i + 1) + 3) * career.stableCount);
    career.equipmentPrices[3] = static_cast<int16_t>(career.equipmentPrices[3] + 5);
    for (int i = 0; i < 3; ++i) {
        rnd(1);  // one draw is made and discarded before each service price
        career.servicePrices[i] = static_cast<int16_t>((i * i + 8 * i + 2) * career.stableCount);
    }
}

int16_t boxerValue(const world::Boxer& b) {
    float sum = 0.0f;
    for (int i = 0; i < world::kSkillCount; ++i) sum += b.skill[i];
    const float scaled = sum * static_cast<float>(20 - b.category);
    return static_cast<int16_t>(scaled / static_cast<float>(b.age / 5));
}

// Training, wear, the contract count-down and sponsor offers for the boxer in slot i.
void trainAndOffer(int i, int m) {
    world::Boxer& b = slotBoxer(i);
    int load = 0;
    for (int k = 0; k < world::kTrainingTypes; ++k) load += career.trainingPlan[i][k];

    // Idle loss; equipment spending above 30 dollars turns it into a gain.
    const float drop = (3.0f - static_cast<float>(career.monthExpense[m][1]) / 10.0f) / 40.0f;
    for (int s : kTrainable) b.skill[s] -= drop;

    for (int k = 0; k < world::kTrainingTypes; ++k) {
        const int points = career.trainingPlan[i][k] * career.manager.skillTraining;
        b.skill[kTrainedSkill[k]] += static_cast<float>(points) / static_cast<float>(rnd(50) + 75);
    }
    for (int s : kTrainedSkill)
        if (b.skill[s] > static_cast<float>(b.potential[s])) b.skill[s] = b.potential[s];

    if ((load > 20 && career.monthExpense[m][2] > 3) || rnd(50) < 5) ++b.fitness;
    if (b.fitness > 10) b.fitness = 10;

    const int r = rnd((18 - b.category) * 5);
    if (static_cast<float>(r) < b.skill[5] && career.sponsorMonths[i] == 0) {
        const int d = rnd(99);
        career.sponsorActive[i] = 0;
        int amount = rnd(2);
        amount += (17 - b.category) * (rnd(2) + 1) + 1;
        int16_t sponsor = static_cast<int16_t>(amount);
        career.sponsorKind[i] = static_cast<int16_t>(rnd(2) + 1);
        career.sponsorMonths[i] = static_cast<int16_t>(rnd(12) + 1);
        if (d < 25 && b.rank < 30) {
            sponsor = static_cast<int16_t>(sponsor * (rnd(7) + 1));
            career.sponsorKind[i] = static_cast<int16_t>(rnd(3) + 2);
        }
        if (d > 24 && d < 50 && b.rank < 50) {
            sponsor = static_cast<int16_t>(sponsor * (rnd(4) + 1));
            career.sponsorKind[i] = static_cast<int16_t>(rnd(3) + 4);
        }
        career.sponsorAmount[i] = static_cast<int16_t>(sponsor * career.sponsorMonths[i]);
    }
}

// The monthly work of every stable slot. False when the advance stops (the last boxer's contract ended).
bool runStable(int m) {
    for (int i = 0; i < world::kStableSize; ++i) {
        career.motivateUsed[i] = 0;
        if (career.sponsorMonths[i] > 0 && career.sponsorActive[i] == 1) --career.sponsorMonths[i];
        if (career.manager.stable[i] < 0) continue;

        world::Boxer& b = slotBoxer(i);
        --b.contractMonths;
        if (b.contractMonths < 1) {
            if (career.stableCount == 1) {
                endCareer(kMsgLastContractExpired);
                return false;
            }
            process.pendingMessage = kMsgContractExpired;
            career.messageBoxer = career.manager.stable[i];
            b.owner = world::kFreeAgent;
            world::closeStableSlot(i, world::kFreeAgent);
            // The boxer who moved up trains in this slot; his own contract is not counted this month.
            // His talk of last month is over too: the flag came with him from the slot not yet reached.
            career.motivateUsed[i] = 0;
            if (career.manager.stable[i] < 0) continue;
        }
        trainAndOffer(i, m);
    }
    return true;
}

void ageBoxer(world::Boxer& b) {
    ++b.age;
    if (b.age <= 33) return;
    // Each reduction is its own draw, in this order; skills 0 and 5 do not age.
    const int order[5] = {2, 1, 3, 1, 4};
    for (int s : order) {
        b.skill[s] -= static_cast<float>(rnd(4) + 1);
        b.potential[s] = static_cast<int16_t>(b.potential[s] - (rnd(4) + 1));
    }
    b.skill[6] -= static_cast<float>(rnd(2) + 1);
    b.potential[6] = static_cast<int16_t>(b.potential[6] - (rnd(2) + 1));
}

// The turn of the year: ageing, retirements and the manager's birthday. False when the career ends here.
bool yearEnd() {
    for (int i = 0; i < world::kStableSize; ++i) {
        if (career.manager.stable[i] < 0) continue;
        ageBoxer(slotBoxer(i));

        if (slotBoxer(i).retiring == 1 && !messagePending()) {
            // The last boxer retiring would leave an empty stable: the career ends as when the last
            // contract runs out.
            if (career.stableCount <= 1) {
                endCareer(kMsgLastContractExpired);
                return false;
            }
            process.pendingMessage = kMsgRetired;
            career.messageBoxer = career.manager.stable[i];
            slotBoxer(i).owner = world::kRetired;
            world::closeStableSlot(i, world::kRetired);
            if (career.manager.stable[i] < 0) continue;
        }

        world::Boxer& b = slotBoxer(i);
        if (b.age > 35) {
            const bool persuaded = career.manager.skillPersuasion >= rnd(50);
            if (!persuaded && !messagePending() && career.stableCount > 1) {
                b.retiring = 1;
                process.pendingMessage = kMsgRetirementAnnounced;
                career.messageBoxer = career.manager.stable[i];
            }
        }
        b.value = boxerValue(b);
    }
    ++career.manager.age;
    return true;
}

void randomEvent() {
    const int e = rnd(150);
    if (e >= 5 || messagePending()) return;
    process.pendingMessage = static_cast<int16_t>(rnd(4) + kMsgEventMoney);
    career.eventValue = static_cast<int16_t>(rnd(5) + 1);
    const int event = process.pendingMessage - kMsgEventMoney + 1;
    // The event's picture goes into its slot, which the message box shows beside its lines.
    shell::freePicture(shell::slot::kEvent);
    shell::loadPicture(shell::slot::kEvent, platform::formatText("gfx//random%02d.jpg", {event}));
    if (process.pendingMessage == kMsgEventMoney) {
        world::addMoney(career.eventValue * 100);
        world::bookFanIncome(career.eventValue * 100);
        return;
    }
    career.eventValue = static_cast<int16_t>(rnd(career.stableCount));
    const int16_t who = career.manager.stable[career.eventValue];
    if (who < 0) return;  // an empty stable has nobody to hit
    world::Boxer& b = career.boxers[who];
    if (process.pendingMessage == kMsgEventMorale) {
        b.morale = 1;
    } else if (process.pendingMessage == kMsgEventFitness) {
        b.fitness = 1;
    } else if (process.pendingMessage == kMsgEventPotential) {
        for (int s : {4, 0, 3, 2, 5, 1}) b.potential[s] = static_cast<int16_t>(b.potential[s] + rnd(2));
    }
}

// The last tidy-up of the month, and the ranges every later reader relies on: skill <= ceiling <= 99, ceilings of the
// trainable skills at least 2 and their skills at least 1.
void tidyStable() {
    int count = 0;
    for (int i = 0; i < world::kStableSize; ++i) {
        if (career.manager.stable[i] < 0) continue;
        ++count;
        world::Boxer& b = slotBoxer(i);
        for (int s : kTrainable) {
            if (b.skill[s] < 1.0f) b.skill[s] = 1.0f;
            if (b.potential[s] < 2) b.potential[s] = 2;
        }
        for (int s = 0; s < world::kSkillCount; ++s) {
            if (b.potential[s] > 99) b.potential[s] = 99;
            if (b.skill[s] > static_cast<float>(b.potential[s])) b.skill[s] = b.potential[s];
        }
    }
    career.stableCount = static_cast<int16_t>(count);
}

}  // namespace

void advanceMonth() {
    const int m = career.month;
    career.fightBooked.fill(0);
    career.bookingRecord.fill(-1);
    career.contractWarned = 0;

    world::addMoney(-career.monthExpense[m][1]);
    world::addMoney(-career.monthExpense[m][2]);
    recomputePrices();

    if (career.money < 0 && process.redMonths < 6) {
        process.pendingMessage = kMsgInTheRed;
        ++process.redMonths;
    }
    if (career.money < 0 && process.redMonths == 6) {
        endCareer(kMsgBankrupt);
        process.redMonths = 0;
    }

    if (!runStable(m)) return;

    ++career.month;
    if (career.month > 11) {
        career.month = 0;
        ++career.year;
        if (!yearEnd()) return;
    }

    const int m2 = career.month;
    for (int c = 0; c < 3; ++c) career.monthIncome[m2][c] = career.monthExpense[m2][c] = 0;
    career.monthExpense[m2][1] = career.equipmentPrices[career.equipmentLevel];
    career.monthExpense[m2][2] = career.servicePrices[career.serviceLevel];

    // Charisma income is income of the month: it goes into the bank as well as into the row.
    float c = 1.0f;
    for (int i = 0; i < world::kStableSize; ++i)
        if (career.manager.stable[i] >= 0) c = std::trunc(c + slotBoxer(i).skill[5] / 25.0f);
    const int cap = c < 1.0f ? 1 : static_cast<int>(c);
    const int16_t charisma = static_cast<int16_t>(rnd(cap));
    career.monthIncome[m2][2] = charisma;
    world::addMoney(charisma);

    int wins = 0, losses = 0, draws = 0;
    for (int16_t r : career.recentResults) {
        wins += r == 1;
        losses += r == 2;
        draws += r == 3;
    }
    int16_t& reputation = career.manager.reputation;
    if (wins > losses + draws) ++reputation;
    if (losses > wins + draws) --reputation;
    if (reputation < 0) reputation = 0;
    if (reputation > 9) reputation = 9;

    randomEvent();

    if (!messagePending() && career.manager.age == 60 && career.ageWarningShown == 0) {
        process.pendingMessage = kMsgManagerSixty;
        career.ageWarningShown = 1;
    }
    if (career.manager.age == 61) endCareer(kMsgManagerRetires);

    tidyStable();
    career.selectedBoxer = -1;
}

}  // namespace career
