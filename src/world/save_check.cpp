// The checks a decoded slot must pass before it replaces the live career. They cover every value the
// game uses as an index, a loop bound or a divisor, and every float it converts to an integer; each
// range is wide enough for every state the game itself can reach and save (a new world before any
// screen was visited, a rankings screen never opened, stale market entries past the last result).
#include <charconv>
#include <cmath>
#include <memory>

#include "world/save_slot.h"

namespace world {
namespace {

// "boxers[17].skill[2]": a table, an entry, a field and an element, each optional after the first.
struct Name {
    const char* table;
    int index = -1;
    const char* field = nullptr;
    int element = -1;

    std::string text() const {
        std::string s = table;
        auto subscript = [&s](int i) {
            s += '[';
            s += std::to_string(i);
            s += ']';
        };
        if (index >= 0) subscript(index);
        if (field) {
            s += '.';
            s += field;
        }
        if (element >= 0) subscript(element);
        return s;
    }
};

std::string floatText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "infinity" : "minus infinity";
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

// Collects the first failing value; later checks do nothing once one has failed.
struct Checks {
    std::string reason;

    bool ok() const { return reason.empty(); }

    void range(int value, int lo, int hi, const Name& name) {
        if (ok() && (value < lo || value > hi))
            fail(name, std::to_string(value) + ", not " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    // A value that may also be "none" (-1).
    void indexOrNone(int value, int count, const Name& name) { range(value, -1, count - 1, name); }
    void index(int value, int count, const Name& name) { range(value, 0, count - 1, name); }
    void fail(const Name& name, const std::string& what) {
        if (ok()) reason = name.text() + " is " + what;
    }
};

// Skills lie within -200..200 and their ceilings within 0..200: far beyond anything generation,
// training or ageing reach, and small enough that a boxer's value (the skill sum times at most 19,
// divided by age div 5, converted to 16 bits) cannot overflow.
constexpr int kSkillLimit = 200;

void checkManager(Checks& k, const Manager& m) {
    k.range(m.reputation, 0, 9, {"manager", -1, "reputation"});
    for (int i = 0; i < kStableSize; ++i)
        k.indexOrNone(m.stable[i], kBoxerCount, {"manager", -1, "stable", i});
    k.range(m.nation, 1, kNationCount, {"manager", -1, "nation"});
    // The panel and the calendar draw one star per point.
    const int16_t skills[] = {m.skillTraining, m.skillInsight, m.skillPersuasion, m.skillDealing, m.skillE};
    const char* names[] = {"skillTraining", "skillInsight", "skillPersuasion", "skillDealing", "skillE"};
    for (int s = 0; s < 5; ++s) k.range(skills[s], 0, 99, {"manager", -1, names[s]});
}

void checkBoxer(Checks& k, const Boxer& b, int i) {
    k.index(b.firstName, kFirstNameCapacity, {"boxers", i, "firstName"});
    k.index(b.surname, kSurnameCapacity, {"boxers", i, "surname"});
    // The value divides by age div 5.
    k.range(b.age, 5, 32767, {"boxers", i, "age"});
    if (k.ok() && b.owner != kFreeAgent && b.owner != kPlayerStable && b.owner != kRetired)
        k.fail({"boxers", i, "owner"}, std::to_string(b.owner) + ", not -1, 0 or -3");
    k.range(b.nation, 1, kNationCount, {"boxers", i, "nation"});
    k.range(b.descriptor, 0, 4, {"boxers", i, "descriptor"});
    k.range(b.portrait, 1, 38, {"boxers", i, "portrait"});
    k.range(b.stance, 0, 1, {"boxers", i, "stance"});
    for (int s = 0; s < kSkillCount; ++s) {
        const float v = b.skill[s];
        if (k.ok() && !(std::isfinite(v) && std::fabs(v) <= static_cast<float>(kSkillLimit)))
            k.fail({"boxers", i, "skill", s}, floatText(v) + ", not a number from -200 to 200");
    }
    // Training lowers a skill to its ceiling, so the ceiling bounds the skill from then on.
    for (int s = 0; s < kSkillCount; ++s)
        k.range(b.potential[s], 0, kSkillLimit, {"boxers", i, "potential", s});
    k.range(b.category, 1, kCategoryCount, {"boxers", i, "category"});
    k.range(b.fitness, 1, 10, {"boxers", i, "fitness"});
    k.range(b.morale, 0, 11, {"boxers", i, "morale"});
}

void checkFight(Checks& k, const Fight& f, int i) {
    k.indexOrNone(f.boxerA, kBoxerCount, {"fights", i, "boxerA"});
    k.indexOrNone(f.boxerB, kBoxerCount, {"fights", i, "boxerB"});
    const bool booked = f.boxerA >= 0;
    if (k.ok() && booked && f.boxerB < 0) k.fail({"fights", i, "boxerB"}, "-1 in a booked fight");
    k.range(f.fightMonth, 0, 11, {"fights", i, "fightMonth"});
    if (k.ok() && f.winner != -1 && f.winner != kDrawWinner && (f.winner < 0 || f.winner >= kBoxerCount))
        k.fail({"fights", i, "winner"}, std::to_string(f.winner) + ", not -1, 9999 or 0..2499");
    // The judges' cards hold twelve rounds. A free record keeps whatever its last booking left.
    if (booked) {
        if (k.ok() && f.rounds != 8 && f.rounds != 10 && f.rounds != 12)
            k.fail({"fights", i, "rounds"}, std::to_string(f.rounds) + ", not 8, 10 or 12");
    } else {
        k.range(f.rounds, 0, 12, {"fights", i, "rounds"});
    }
}

}  // namespace

std::string checkCareer(const CareerState& c) {
    Checks k;
    k.range(c.stableCount, 0, kStableSize, {"stableCount"});
    k.range(c.month, 0, 11, {"month"});
    if (k.ok() && fieldText(c.managerName).size() == sizeof c.managerName)
        k.fail({"managerName"}, "not terminated within its 32 bytes");
    k.indexOrNone(c.selectedBoxer, kBoxerCount, {"selectedBoxer"});
    k.range(c.profileTab, 1, 4, {"profileTab"});
    k.index(c.selectedSlot, kStableSize, {"selectedSlot"});
    k.indexOrNone(c.marketLast, kBoxerCount, {"marketLast"});
    // Entries past the last result are what earlier searches left there; a click below the list may
    // still pick one, so they must be boxers too (or none).
    for (int i = 0; i < kBoxerCount; ++i) {
        if (i <= c.marketLast)
            k.index(c.marketList[i], kBoxerCount, {"marketList", i});
        else
            k.indexOrNone(c.marketList[i], kBoxerCount, {"marketList", i});
    }
    k.range(c.equipmentShown, 0, 3, {"equipmentShown"});
    k.range(c.serviceShown, 0, 2, {"serviceShown"});
    k.range(c.serviceLevel, 0, 2, {"serviceLevel"});
    k.range(c.equipmentLevel, 0, 3, {"equipmentLevel"});
    // 0 until the rankings screen is first shown.
    k.range(c.rankingsCategory, 0, kCategoryCount, {"rankingsCategory"});
    for (int p = 0; p < kRankedLimit; ++p) k.index(c.rankingsList[p], kBoxerCount, {"rankingsList", p});
    k.indexOrNone(c.challengeTarget, kBoxerCount, {"challengeTarget"});
    k.indexOrNone(c.hireCandidate, kBoxerCount, {"hireCandidate"});
    k.indexOrNone(c.bookedFight, kFightCount, {"bookedFight"});
    checkManager(k, c.manager);
    for (int i = 0; i < kBoxerCount && k.ok(); ++i) checkBoxer(k, c.boxers[i], i);
    for (int i = 0; i < kFightCount && k.ok(); ++i) checkFight(k, c.fights[i], i);
    for (int i = 0; i < 10; ++i) k.range(c.recentResults[i], 0, 3, {"recentResults", i});
    return k.reason;
}

std::string checkSlotImage(std::span<const uint8_t> image) {
    if (image.size() != kSlotSize)
        return "the file is " + std::to_string(image.size()) + " bytes, not " + std::to_string(kSlotSize);
    auto decoded = std::make_unique<CareerState>();
    decodeSlot(image, *decoded);
    return checkCareer(*decoded);
}

bool loadSlotImage(std::span<const uint8_t> image, std::string* reason) {
    std::string why;
    std::unique_ptr<CareerState> staged;
    if (image.size() != kSlotSize) {
        why = checkSlotImage(image);
    } else {
        // Values a slot does not hold (the process's own, the screens' scratch) keep their live values.
        staged = std::make_unique<CareerState>(career);
        decodeSlot(image, *staged);
        why = checkCareer(*staged);
    }
    if (!why.empty()) {
        if (reason) *reason = why;
        return false;
    }
    career = *staged;
    return true;
}

}  // namespace world
