// The byte layout of a save slot. Each record is described once, as a template over the stream, and
// the same description writes and reads it, so the two directions cannot drift apart.
#include <array>
#include <cstddef>

#include "platform/bytes.h"
#include "platform/format.h"
#include "world/save_slot.h"

namespace world {
namespace {

template <class Io, size_t N>
constexpr void each16(Io& io, std::array<int16_t, N>& values) {
    for (int16_t& v : values) io.i16(v);
}
template <class Io, size_t N>
constexpr void each16(Io& io, int16_t (&values)[N]) {
    for (int16_t& v : values) io.i16(v);
}
template <class Io, size_t N>
constexpr void each8(Io& io, std::array<uint8_t, N>& values) {
    for (uint8_t& v : values) io.u8(v);
}

// `month` and `year` are 32-bit in memory; a slot holds their low halves, and reading sets the value to
// the stored half (the high half is 0 for any real date).
template <class Io>
constexpr void low16(Io& io, int32_t& value) {
    uint16_t half = static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu);
    io.u16(half);
    if constexpr (Io::reading) value = half;
}

template <class Io>
constexpr void describe(Io& io, Manager& m) {
    each8(io, m.reserved0);
    io.i16(m.age);
    io.i16(m.reputation);
    each16(io, m.stable);
    io.i16(m.nation);
    io.i16(m.skillTraining);
    io.i16(m.skillInsight);
    io.i16(m.skillPersuasion);
    io.i16(m.skillDealing);
    io.i16(m.skillE);
    io.i16(m.careerWins);
    io.i16(m.careerDraws);
    io.i16(m.careerLosses);
    io.i16(m.titlesWon);
    io.i16(m.titlesLost);
    io.bytes(m.reserved42.data(), m.reserved42.size());
}

template <class Io>
constexpr void describe(Io& io, Boxer& b) {
    io.i32(b.selfIndex);
    io.i16(b.firstName);
    io.i16(b.surname);
    io.i16(b.age);
    io.i16(b.height);
    io.i16(b.weight);
    io.i16(b.owner);
    io.i16(b.nation);
    io.i16(b.descriptor);
    io.i16(b.wins);
    io.i16(b.draws);
    io.i16(b.losses);
    io.i16(b.koWins);
    io.i16(b.portrait);
    io.u8(b.stance);
    io.u8(b.reserved31);
    for (float& s : b.skill) io.f32(s);
    each16(io, b.potential);
    io.i16(b.category);
    io.i16(b.rank);
    io.i16(b.value);
    io.i16(b.contractMonths);
    io.i16(b.purseShare);
    io.i16(b.fitness);
    io.i16(b.morale);
    io.u8(b.retiring);
    each8(io, b.reserved89);
}

template <class Io>
constexpr void describe(Io& io, Fight& f) {
    io.i16(f.boxerA);
    io.i16(f.boxerB);
    io.i16(f.fightMonth);
    io.i16(f.fightYear);
    io.i16(f.winner);
    io.i16(f.koRound);
    io.i16(f.tkoRound);
    io.u8(f.unanimous);
    io.u8(f.reserved15);
    io.i16(f.pointsA);
    io.i16(f.pointsB);
    io.i16(f.purse);
    io.i16(f.rounds);
}

// Everything after the title, in file order.
template <class Io>
void describeBlocks(Io& io, CareerState& c) {
    io.i16(c.stableCount);
    io.i16(c.money);
    low16(io, c.month);
    low16(io, c.year);
    io.bytes(c.managerName, sizeof c.managerName);
    io.i16(c.selectedBoxer);
    io.i16(c.profileTab);
    for (auto& row : c.trainingPlan) each16(io, row);
    io.i16(c.selectedSlot);
    each16(io, c.trainingPointsLeft);
    each16(io, c.marketMinSkill);
    each16(io, c.marketList);
    io.i16(c.marketLast);
    for (auto& row : c.monthIncome) each16(io, row);
    for (auto& row : c.monthExpense) each16(io, row);
    io.i16(c.equipmentShown);
    io.i16(c.serviceShown);
    each16(io, c.equipmentPrices);
    each16(io, c.servicePrices);
    each16(io, c.sponsorAmount);
    each16(io, c.sponsorKind);
    each16(io, c.sponsorMonths);
    // A 12-byte block: the sponsor flags, two reserved bytes, and a second copy of the first two
    // sponsor durations (read last, so this copy is the one that counts).
    each8(io, c.sponsorActive);
    each8(io, c.sponsorReserved);
    io.i16(c.sponsorMonths[0]);
    io.i16(c.sponsorMonths[1]);
    io.i16(c.serviceLevel);
    io.i16(c.equipmentLevel);
    io.i16(c.rankingsCategory);
    each16(io, c.rankingsList);
    // The other 12-byte block: the booking flags, the challenge target, and a second copy of the first
    // two market entries.
    each8(io, c.fightBooked);
    io.i16(c.challengeTarget);
    io.i16(c.marketList[0]);
    io.i16(c.marketList[1]);
    io.u8(c.marketUnrankedOnly);
    io.u8(c.marketInterestedOnly);
    io.i16(c.hireCandidate);
    io.i16(c.bookedFight);
    io.i16(c.careerEarnings);
    io.u8(c.managerPanelOpen);
    each8(io, c.motivateUsed);
    describe(io, c.manager);
    for (Boxer& b : c.boxers) describe(io, b);
    for (Fight& f : c.fights) describe(io, f);
    each16(io, c.recentResults);
}

// Counts the bytes a description produces, at compile time.
struct ByteCounter {
    size_t n = 0;
    constexpr void u8(const uint8_t&) { n += 1; }
    constexpr void u16(const uint16_t&) { n += 2; }
    constexpr void i16(const int16_t&) { n += 2; }
    constexpr void i32(const int32_t&) { n += 4; }
    constexpr void f32(const float&) { n += 4; }
    constexpr void bytes(const void*, size_t count) { n += count; }
};

template <class Record>
constexpr size_t storedSize() {
    Record r{};
    ByteCounter counter;
    describe(counter, r);
    return counter.n;
}
static_assert(storedSize<Boxer>() == 92);
static_assert(storedSize<Fight>() == 24);
static_assert(storedSize<Manager>() == 4200);

MonthAbbrevLookup monthAbbrevLookup = nullptr;

}  // namespace

void setMonthAbbrevLookup(MonthAbbrevLookup lookup) { monthAbbrevLookup = lookup; }

std::string careerTitle(const CareerState& c) {
    const bool known = monthAbbrevLookup && c.month >= 0 && c.month < 12;
    const std::string_view abbrev = known ? monthAbbrevLookup(c.month) : std::string_view();
    return platform::formatText("%s (%s %d)", {fieldText(c.managerName), abbrev, static_cast<int>(c.year)});
}

std::vector<uint8_t> encodeSlot(const CareerState& c) {
    platform::ByteWriter w;
    w.data.reserve(kSlotSize);
    char title[kTitleSize] = {};
    const std::string text = careerTitle(c);
    platform::formatTo(title, sizeof title, "%s", {text});
    w.bytes(title, sizeof title);
    // The description takes the records by reference for both directions; the writer only reads them.
    describeBlocks(w, const_cast<CareerState&>(c));
    return std::move(w.data);
}

bool decodeSlot(std::span<const uint8_t> image, CareerState& into) {
    if (image.size() != kSlotSize) return false;
    platform::ByteReader r(image);
    r.skip(kTitleSize);
    describeBlocks(r, into);
    return !r.failed && r.remaining() == 0;
}

}  // namespace world
