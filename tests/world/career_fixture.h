/*
 * Fills a CareerState in memory with values drawn from a seeded generator, so the same seed gives
 * the same state. Draws supplies the numbers; fillCareer passes one instance by reference through
 * fillBoxer and fillFight and then goes on drawing from it for the manager and the other fields.
 * The values therefore depend on the order of the draws: adding, removing or moving one shifts
 * what follows it. newWorld resets the whole state before filling it, so fillUnsaved has to run
 * after it, while fillCareer leaves the fields of fillUnsaved alone.
 */
#pragma once
// A career in progress made of deterministic pseudo-random values: every saved field, reserved bytes
// and the bytes after the name's terminator included, holds a non-zero value, and every value the
// loader checks lies inside the range the game can produce. Used by the save tests and the fuzzer.
#include <bit>
#include <cstdint>

#include "world/records.h"

namespace fixture {

// A small xorshift generator whose whole state is one 64-bit word. It uses integer arithmetic and
// no library distribution, whose results may differ between standard libraries.
class Draws {
public:
    // Multiplying spreads neighbouring seeds far apart. The + 1 makes seed 0 start from state 1,
    // because xorshift never leaves a state of zero and nonZero16 would then loop forever.
    explicit Draws(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        // Hands out bits 16 to 47 of the state and drops the lowest 16.
        return static_cast<uint32_t>(state_ >> 16);
    }
    // lo..hi inclusive.
    int in(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
    // Keeps the low 16 bits of a draw, so negative values come out too. A zero is drawn again, so
    // one call may use up more than one step of the sequence.
    int16_t nonZero16() {
        int16_t v = 0;
        while (v == 0) v = static_cast<int16_t>(next());
        return v;
    }
    // in(1, 255) takes a remainder of 0..254 and adds 1, so zero cannot come up.
    uint8_t nonZero8() { return static_cast<uint8_t>(in(1, 255)); }
    // Index 0 is left out, so a boxer reference made here is non-zero as well.
    int16_t boxer() { return static_cast<int16_t>(in(1, world::kBoxerCount - 1)); }

private:
    uint64_t state_;
};

// A skill with an unusual bit pattern now and then (negative zero, a subnormal, the limits).
inline float skillValue(Draws& d) {
    // Each special value comes up once in 16 draws on average, the default in the other twelve.
    // Negative zero equals 0.0f under ==, so only a comparison of the bits tells the two apart.
    switch (d.in(0, 15)) {
        case 0: return -0.0f;
        case 1: return std::bit_cast<float>(0x00000123u);
        case 2: return 200.0f;
        case 3: return -200.0f;
        default:
            // Stays inside the limits of 200: the extremes are about -199 and 199 + 1/3. The
            // reciprocal usually adds a fraction that tenths cannot express, so rounding a skill
            // would change it.
            return static_cast<float>(d.in(-1990, 1990)) / 10.0f + 1.0f / static_cast<float>(d.in(3, 97));
    }
}

inline void fillBoxer(Draws& d, world::Boxer& b) {
    // Setting the lowest bit makes the number odd and so never zero; it is not the boxer's real
    // index.
    b.selfIndex = static_cast<int32_t>(d.next() | 1u);
    b.firstName = static_cast<int16_t>(d.in(1, world::kFirstNameCapacity - 1));
    b.surname = static_cast<int16_t>(d.in(1, world::kSurnameCapacity - 1));
    b.age = static_cast<int16_t>(d.in(16, 80));
    b.height = static_cast<int16_t>(d.in(160, 205));
    b.weight = static_cast<int16_t>(d.in(100, 300));
    // About one boxer in four is retired. The player's own boxers are marked later, by fillCareer.
    b.owner = d.in(0, 3) == 0 ? world::kRetired : world::kFreeAgent;
    b.nation = static_cast<int16_t>(d.in(1, world::kNationCount));
    b.descriptor = static_cast<int16_t>(d.in(1, 4));
    b.wins = d.nonZero16();
    b.draws = d.nonZero16();
    b.losses = d.nonZero16();
    b.koWins = d.nonZero16();
    b.portrait = static_cast<int16_t>(d.in(1, 38));
    b.stance = 1;
    b.reserved31 = d.nonZero8();
    for (float& s : b.skill) s = skillValue(d);
    for (int16_t& p : b.potential) p = static_cast<int16_t>(d.in(1, 200));
    b.category = static_cast<int16_t>(d.in(1, world::kCategoryCount));
    b.rank = static_cast<int16_t>(d.in(1, 160));
    b.value = d.nonZero16();
    b.contractMonths = d.nonZero16();
    b.purseShare = d.nonZero16();
    b.fitness = static_cast<int16_t>(d.in(1, 10));
    b.morale = static_cast<int16_t>(d.in(1, 11));
    b.retiring = d.nonZero8();
    for (uint8_t& r : b.reserved89) r = d.nonZero8();
}

inline void fillFight(Draws& d, world::Fight& f) {
    // Two records in three are booked and get two boxer indices and 8, 10 or 12 rounds. The others
    // have -1 as boxerA and any round count from 1 to 12.
    const bool booked = d.in(0, 2) != 0;
    f.boxerA = booked ? d.boxer() : int16_t{-1};
    // The draw comes before the test of booked, so it is used up either way. One unbooked record
    // in ten has no boxerB either; the rest keep an opponent without a boxerA.
    f.boxerB = d.in(0, 9) == 0 && !booked ? int16_t{-1} : d.boxer();
    f.fightMonth = static_cast<int16_t>(d.in(1, 11));
    f.fightYear = d.nonZero16();
    switch (d.in(0, 2)) {
        case 0: f.winner = -1; break;
        case 1: f.winner = world::kDrawWinner; break;
        // Any boxer index may come up here, not just one of the two in this record.
        default: f.winner = d.boxer(); break;
    }
    f.koRound = d.nonZero16();
    f.tkoRound = d.nonZero16();
    f.unanimous = d.nonZero8();
    f.reserved15 = d.nonZero8();
    f.pointsA = d.nonZero16();
    f.pointsB = d.nonZero16();
    f.purse = d.nonZero16();
    static constexpr int16_t kRounds[] = {8, 10, 12};
    f.rounds = booked ? kRounds[d.in(0, 2)] : static_cast<int16_t>(d.in(1, 12));
}

inline void fillCareer(world::CareerState& c, uint64_t seed) {
    Draws d(seed);
    c.month = d.in(1, 11);
    c.year = d.in(1950, 2100);
    // Must come before the stable is filled, since fillBoxer overwrites the owner of every boxer.
    for (world::Boxer& b : c.boxers) fillBoxer(d, b);
    for (world::Fight& f : c.fights) fillFight(d, f);

    world::Manager& m = c.manager;
    for (uint8_t& r : m.reserved0) r = d.nonZero8();
    m.age = static_cast<int16_t>(d.in(18, 61));
    m.reputation = static_cast<int16_t>(d.in(1, 9));
    c.stableCount = static_cast<int16_t>(d.in(1, 5));
    for (int i = 0; i < world::kStableSize; ++i) {
        // The step of 7 keeps the indices distinct: a stableCount of 3 gives 100, 107, 114 and
        // then -1 in the remaining slots.
        m.stable[i] = i < c.stableCount ? static_cast<int16_t>(100 + 7 * i) : int16_t{-1};
        // Keeps both sides in agreement: a boxer listed in the stable also names the player as
        // owner, even if fillBoxer had retired him.
        if (m.stable[i] >= 0) c.boxers[m.stable[i]].owner = world::kPlayerStable;
    }
    m.nation = static_cast<int16_t>(d.in(1, world::kNationCount));
    m.skillTraining = static_cast<int16_t>(d.in(1, 22));
    m.skillInsight = static_cast<int16_t>(d.in(1, 22));
    m.skillPersuasion = static_cast<int16_t>(d.in(1, 22));
    m.skillDealing = static_cast<int16_t>(d.in(1, 22));
    m.skillE = static_cast<int16_t>(d.in(1, 22));
    m.careerWins = d.nonZero16();
    m.careerDraws = d.nonZero16();
    m.careerLosses = d.nonZero16();
    m.titlesWon = d.nonZero16();
    m.titlesLost = d.nonZero16();
    for (uint8_t& r : m.reserved42) r = d.nonZero8();

    // A name of 12 bytes (some above 127, as the font's accented letters are), its terminator, and
    // leftovers of a longer earlier name behind it.
    for (char& ch : c.managerName) ch = static_cast<char>(d.in(1, 255));
    // Bytes 0, 3, 6 and 9 are the accented ones. This loop and the terminator must follow the fill
    // of the whole array, which would otherwise overwrite them.
    for (int i = 0; i < 12; ++i)
        c.managerName[i] = static_cast<char>(i % 3 == 0 ? d.in(0xC0, 0xFC) : d.in('a', 'z'));
    c.managerName[12] = '\0';

    c.money = d.nonZero16();
    c.careerEarnings = d.nonZero16();
    for (int16_t& r : c.recentResults) r = static_cast<int16_t>(d.in(1, 3));
    for (auto& row : c.trainingPlan)
        for (int16_t& v : row) v = static_cast<int16_t>(d.in(1, 9));
    for (int16_t& v : c.trainingPointsLeft) v = d.nonZero16();
    for (int16_t& v : c.sponsorAmount) v = d.nonZero16();
    for (int16_t& v : c.sponsorKind) v = d.nonZero16();
    for (int16_t& v : c.sponsorMonths) v = d.nonZero16();
    for (uint8_t& v : c.sponsorActive) v = d.nonZero8();
    for (uint8_t& v : c.sponsorReserved) v = d.nonZero8();
    for (uint8_t& v : c.fightBooked) v = d.nonZero8();
    for (uint8_t& v : c.motivateUsed) v = d.nonZero8();
    for (auto& row : c.monthIncome)
        for (int16_t& v : row) v = d.nonZero16();
    for (auto& row : c.monthExpense)
        for (int16_t& v : row) v = d.nonZero16();
    for (int16_t& v : c.equipmentPrices) v = d.nonZero16();
    for (int16_t& v : c.servicePrices) v = d.nonZero16();
    c.equipmentLevel = static_cast<int16_t>(d.in(1, 3));
    c.serviceLevel = static_cast<int16_t>(d.in(1, 2));
    c.equipmentShown = static_cast<int16_t>(d.in(1, 3));
    c.serviceShown = static_cast<int16_t>(d.in(1, 2));

    for (int16_t& v : c.marketMinSkill) v = d.nonZero16();
    c.marketUnrankedOnly = d.nonZero8();
    c.marketInterestedOnly = d.nonZero8();
    for (int16_t& v : c.marketList) v = d.boxer();
    c.marketLast = static_cast<int16_t>(d.in(1, world::kBoxerCount - 2));

    // stableCount is at least 1, so slot 0 is filled and this is boxer 100.
    c.selectedBoxer = m.stable[0];
    c.profileTab = static_cast<int16_t>(d.in(1, 4));
    // May name an empty slot, as it is drawn without regard to stableCount.
    c.selectedSlot = static_cast<int16_t>(d.in(1, world::kStableSize - 1));
    c.rankingsCategory = static_cast<int16_t>(d.in(1, world::kCategoryCount));
    for (int16_t& v : c.rankingsList) v = d.boxer();
    c.challengeTarget = d.boxer();
    c.bookedFight = static_cast<int16_t>(d.in(1, world::kFightCount - 1));
    c.hireCandidate = d.boxer();
    c.managerPanelOpen = d.nonZero8();
}

// A new world as generation leaves it, before any screen was visited: plausible boxers, and every
// screen value, fight record and stable slot at its program-start value.
inline void newWorld(world::CareerState& c, uint64_t seed) {
    // Static, so the start state is built once and does not take up stack space on each call.
    static const world::CareerState programStart{};
    // Wipes whatever the caller had in the state, the fields of fillUnsaved included; anything not
    // set below keeps its start value.
    c = programStart;
    Draws d(seed);
    for (world::Boxer& b : c.boxers) {
        b.firstName = static_cast<int16_t>(d.in(1, 386));
        // Zero is allowed here, as for descriptor and stance, unlike in fillBoxer.
        b.surname = static_cast<int16_t>(d.in(0, 5620));
        b.age = static_cast<int16_t>(d.in(16, 39));
        b.nation = static_cast<int16_t>(d.in(1, world::kNationCount));
        b.descriptor = static_cast<int16_t>(d.in(0, 4));
        b.portrait = static_cast<int16_t>(d.in(1, 38));
        b.stance = static_cast<uint8_t>(d.in(0, 1));
        b.category = static_cast<int16_t>(d.in(1, world::kCategoryCount));
        b.rank = static_cast<int16_t>(d.in(1, 160));
        b.fitness = static_cast<int16_t>(d.in(5, 8));
        b.morale = static_cast<int16_t>(d.in(1, 8));
        // Gives -1.0 to 99.0 in tenths, so a few skills lie just below zero.
        for (float& s : b.skill) s = static_cast<float>(d.in(-10, 990)) / 10.0f;
        for (int16_t& p : b.potential) p = static_cast<int16_t>(d.in(9, 99));
    }
    world::setField(c.managerName, "New Manager");
    c.manager.age = 25;
    c.manager.nation = static_cast<int16_t>(d.in(1, world::kNationCount));
    c.manager.skillTraining = c.manager.skillInsight = c.manager.skillPersuasion = 1;
    c.manager.skillDealing = c.manager.skillE = 1;
    c.money = 225;
    c.stableCount = 2;
    c.year = 2026;
    c.marketMinSkill.fill(1);
}

// The values a slot does not hold, set to a recognisable pattern.
inline void fillUnsaved(world::CareerState& c, uint64_t seed) {
    // Starts a sequence of its own: with the seed given to fillCareer it repeats the same numbers
    // from the beginning.
    Draws d(seed);
    c.skillPointsLeft = d.nonZero16();
    c.messageBoxer = d.boxer();
    c.eventValue = d.nonZero16();
    c.ageWarningShown = d.nonZero8();
    c.contractWarned = d.nonZero8();
    c.currentFight = d.nonZero16();
    for (int16_t& v : c.calendarFights) v = d.nonZero16();
    c.marketPage = d.nonZero16();
}

}  // namespace fixture
