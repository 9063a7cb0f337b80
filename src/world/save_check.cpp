// The checks a decoded slot must pass before it replaces the live career. They cover every value the
// game uses as an index, a loop bound or a divisor, and every float it converts to an integer; each
// range is wide enough for every state the game itself can reach and save (a new world before any
// screen was visited, a rankings screen never opened, stale market entries past the last result).
#include <charconv>
#include <cmath>
#include <memory>

#include "world/record_fields.h"
#include "world/save_slot.h"

namespace world {
namespace {

std::string floatText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "infinity" : "minus infinity";
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

// Collects the first failing value; later checks do nothing once one has failed. A value is named by
// the career's own description of its fields ("boxers[17].skill[2]"), found from where it lies.
struct Checks {
    const CareerState& whole;
    std::string reason;

    bool ok() const { return reason.empty(); }

    template <class T>
    void range(const T& value, int lo, int hi) {
        if (ok() && (value < lo || value > hi))
            fail(value, std::to_string(value) + ", not " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    // A value that may also be "none" (-1).
    void indexOrNone(const int16_t& value, int count) { range(value, -1, count - 1); }
    void index(const int16_t& value, int count) { range(value, 0, count - 1); }
    template <class T>
    void fail(const T& value, const std::string& what) {
        if (ok()) reason = fieldName(whole, &value) + " is " + what;
    }
};

// Skills lie within -200..200 and their ceilings within 0..200: far beyond anything generation,
// training or ageing reach, and small enough that a boxer's value (the skill sum times at most 19,
// divided by age div 5, converted to 16 bits) cannot overflow.
constexpr int kSkillLimit = 200;

void checkManager(Checks& k, const Manager& m) {
    k.range(m.reputation, 0, 9);
    for (const int16_t& boxer : m.stable) k.indexOrNone(boxer, kBoxerCount);
    k.range(m.nation, 1, kNationCount);
    // The panel and the calendar draw one star per point.
    for (const int16_t* skill : {&m.skillTraining, &m.skillInsight, &m.skillPersuasion, &m.skillDealing, &m.skillE})
        k.range(*skill, 0, 99);
}

void checkBoxer(Checks& k, const Boxer& b) {
    k.index(b.firstName, kFirstNameCapacity);
    k.index(b.surname, kSurnameCapacity);
    // The value divides by age div 5.
    k.range(b.age, 5, 32767);
    if (b.owner != kFreeAgent && b.owner != kPlayerStable && b.owner != kRetired)
        k.fail(b.owner, std::to_string(b.owner) + ", not -1, 0 or -3");
    k.range(b.nation, 1, kNationCount);
    k.range(b.descriptor, 0, 4);
    k.range(b.portrait, 1, 38);
    k.range(b.stance, 0, 1);
    for (const float& v : b.skill)
        if (!(std::isfinite(v) && std::fabs(v) <= static_cast<float>(kSkillLimit)))
            k.fail(v, floatText(v) + ", not a number from -200 to 200");
    // Training lowers a skill to its ceiling, so the ceiling bounds the skill from then on. A ceiling
    // can lie below 0: a boxer who retires at the turn of the year has aged first, and only the
    // boxers still in the stable are raised back to 2 at the end of the month.
    for (const int16_t& p : b.potential) k.range(p, -kSkillLimit, kSkillLimit);
    k.range(b.category, 1, kCategoryCount);
    k.range(b.fitness, 1, 10);
    k.range(b.morale, 0, 11);
}

void checkFight(Checks& k, const Fight& f) {
    k.indexOrNone(f.boxerA, kBoxerCount);
    k.indexOrNone(f.boxerB, kBoxerCount);
    const bool booked = f.boxerA >= 0;
    if (booked && f.boxerB < 0) k.fail(f.boxerB, "-1 in a booked fight");
    k.range(f.fightMonth, 0, 11);
    if (f.winner != -1 && f.winner != kDrawWinner && (f.winner < 0 || f.winner >= kBoxerCount))
        k.fail(f.winner, std::to_string(f.winner) + ", not -1, 9999 or 0..2499");
    // The judges' cards hold twelve rounds. A free record keeps whatever its last booking left.
    if (booked) {
        if (f.rounds != 8 && f.rounds != 10 && f.rounds != 12)
            k.fail(f.rounds, std::to_string(f.rounds) + ", not 8, 10 or 12");
    } else {
        k.range(f.rounds, 0, 12);
    }
}

}  // namespace

std::string checkCareer(const CareerState& c) {
    Checks k{c, {}};
    k.range(c.stableCount, 0, kStableSize);
    k.range(c.month, 0, 11);
    if (fieldText(c.managerName).size() == sizeof c.managerName)
        k.fail(c.managerName, "not terminated within its 32 bytes");
    k.indexOrNone(c.selectedBoxer, kBoxerCount);
    k.range(c.profileTab, 1, 4);
    k.index(c.selectedSlot, kStableSize);
    k.indexOrNone(c.marketLast, kBoxerCount);
    // Entries past the last result are what earlier searches left there; a click below the list may
    // still pick one, so they must be boxers too (or none).
    for (int i = 0; i < kBoxerCount; ++i) {
        if (i <= c.marketLast)
            k.index(c.marketList[i], kBoxerCount);
        else
            k.indexOrNone(c.marketList[i], kBoxerCount);
    }
    k.range(c.equipmentShown, 0, 3);
    k.range(c.serviceShown, 0, 2);
    k.range(c.serviceLevel, 0, 2);
    k.range(c.equipmentLevel, 0, 3);
    // 0 until the rankings screen is first shown.
    k.range(c.rankingsCategory, 0, kCategoryCount);
    for (const int16_t& boxer : c.rankingsList) k.index(boxer, kBoxerCount);
    k.indexOrNone(c.challengeTarget, kBoxerCount);
    k.indexOrNone(c.hireCandidate, kBoxerCount);
    k.indexOrNone(c.bookedFight, kFightCount);
    checkManager(k, c.manager);
    for (int i = 0; i < kBoxerCount && k.ok(); ++i) checkBoxer(k, c.boxers[i]);
    for (int i = 0; i < kFightCount && k.ok(); ++i) checkFight(k, c.fights[i]);
    for (const int16_t& result : c.recentResults) k.range(result, 0, 3);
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
        // Which records this month's bookings made is not in the slot: the screens find them anew.
        staged->bookingRecord.fill(-1);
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
