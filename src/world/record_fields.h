#pragma once
// Every field of the career records, named once. `describe(io, record)` hands each field of a record to
// a visitor `io`, with its name, in the order a save slot stores it. The same description writes and
// reads the slot image, sizes the records at compile time, names the value a damaged slot is refused
// for, prints the tools' JSON, compares two careers and feeds the test digests, so none of them can
// leave a field out or call it by another name.
//
// What a visitor offers (each takes the record by reference, const for visitors that only look):
//   field(key, v)       a number or flag, or a fixed array of them (std::array or a C array, rows of
//                       a table nested); the element type is the stored width
//   text(key, chars)    a char field: stored as all its bytes, shown up to its terminator
//   bytes(key, block)   reserved bytes, kept as they are
//   low16(key, v)       a 32-bit value of which a slot holds the low half
//   copy(key, values, first, count)
//                       a second stored copy of values[first .. first+count); a reader applies it
//                       after the first, so it is the one that counts
//   record(key, r), table(key, records)
//                       a nested record, a fixed table of records; the visitor calls describe on them
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "world/records.h"

namespace world {

// The part of the career a value belongs to; the tools print one object per section. The fields of a
// record belong to the section of the record, table or value that holds it.
enum class Section : uint8_t {
    Record,       // a field of a record: the section of what holds it
    Calendar,     // month, year
    Manager,      // the manager record and the values kept alongside it
    StableSlots,  // the arrays parallel to the stable
    Finances,     // the monthly books, prices and levels
    Market,       // the boxer market's search and its result
    Screen,       // screen state saved with the career
    Session,      // values that live only while the program runs
    Boxers,
    Fights,
    Reference,    // the tables read from the data folder
};

struct Key {
    const char* name;
    Section section = Section::Record;
    constexpr Key(const char* n) : name(n) {}  // implicit: a bare name is the common case
    constexpr Key(const char* n, Section s) : name(n), section(s) {}
};

// The stored element of a field and how many there are: a number, or fixed arrays of numbers.
template <class T>
struct Shape {
    static_assert(std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, uint8_t> ||
                      std::is_same_v<T, float> || std::is_same_v<T, bool>,
                  "a field holds 8-, 16- or 32-bit numbers, floats or flags");
    using Scalar = T;
    static constexpr size_t count = 1;
};
template <class T, size_t N>
struct Shape<std::array<T, N>> {
    using Element = T;
    using Scalar = typename Shape<T>::Scalar;
    static constexpr size_t extent = N;
    static constexpr size_t count = N * Shape<T>::count;
};
template <class T, size_t N>
struct Shape<T[N]> {
    using Element = T;
    using Scalar = typename Shape<T>::Scalar;
    static constexpr size_t extent = N;
    static constexpr size_t count = N * Shape<T>::count;
};

template <class T>
using ShapeOf = Shape<std::remove_cv_t<T>>;

// The bytes a field takes in a slot.
template <class T>
constexpr size_t storedBytes() {
    return ShapeOf<T>::count * sizeof(typename ShapeOf<T>::Scalar);
}

// Calls f on every number of a field, in stored order.
template <class T, class F>
constexpr void forEachScalar(T& v, F&& f) {
    if constexpr (requires { typename ShapeOf<T>::Element; }) {
        for (auto& e : v) forEachScalar(e, f);
    } else {
        f(v);
    }
}

// "[2][3]": the subscripts of the flat element `flat` of a field (empty for a single number).
template <class T>
std::string subscripts(size_t flat) {
    using S = ShapeOf<T>;
    if constexpr (requires { typename S::Element; }) {
        constexpr size_t inner = Shape<std::remove_cv_t<typename S::Element>>::count;
        return "[" + std::to_string(flat / inner) + "]" + subscripts<typename S::Element>(flat % inner);
    } else {
        return {};
    }
}

template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// ---- The records, field by field in stored order ----

template <class Io, RecordOf<Boxer> B>
constexpr void describe(Io& io, B& b) {
    io.field("selfIndex", b.selfIndex);
    io.field("firstName", b.firstName);
    io.field("surname", b.surname);
    io.field("age", b.age);
    io.field("height", b.height);
    io.field("weight", b.weight);
    io.field("owner", b.owner);
    io.field("nation", b.nation);
    io.field("descriptor", b.descriptor);
    io.field("wins", b.wins);
    io.field("draws", b.draws);
    io.field("losses", b.losses);
    io.field("koWins", b.koWins);
    io.field("portrait", b.portrait);
    io.field("stance", b.stance);
    io.field("reserved31", b.reserved31);
    io.field("skill", b.skill);
    io.field("potential", b.potential);
    io.field("category", b.category);
    io.field("rank", b.rank);
    io.field("value", b.value);
    io.field("contractMonths", b.contractMonths);
    io.field("purseShare", b.purseShare);
    io.field("fitness", b.fitness);
    io.field("morale", b.morale);
    io.field("retiring", b.retiring);
    io.field("reserved89", b.reserved89);
}

template <class Io, RecordOf<Fight> F>
constexpr void describe(Io& io, F& f) {
    io.field("boxerA", f.boxerA);
    io.field("boxerB", f.boxerB);
    io.field("fightMonth", f.fightMonth);
    io.field("fightYear", f.fightYear);
    io.field("winner", f.winner);
    io.field("koRound", f.koRound);
    io.field("tkoRound", f.tkoRound);
    io.field("unanimous", f.unanimous);
    io.field("reserved15", f.reserved15);
    io.field("pointsA", f.pointsA);
    io.field("pointsB", f.pointsB);
    io.field("purse", f.purse);
    io.field("rounds", f.rounds);
}

template <class Io, RecordOf<Manager> M>
constexpr void describe(Io& io, M& m) {
    io.bytes("reserved0", m.reserved0);
    io.field("age", m.age);
    io.field("reputation", m.reputation);
    io.field("stable", m.stable);
    io.field("nation", m.nation);
    io.field("skillTraining", m.skillTraining);
    io.field("skillInsight", m.skillInsight);
    io.field("skillPersuasion", m.skillPersuasion);
    io.field("skillDealing", m.skillDealing);
    io.field("skillE", m.skillE);
    io.field("careerWins", m.careerWins);
    io.field("careerDraws", m.careerDraws);
    io.field("careerLosses", m.careerLosses);
    io.field("titlesWon", m.titlesWon);
    io.field("titlesLost", m.titlesLost);
    io.bytes("reserved42", m.reserved42);
}

template <class Io, RecordOf<Nation> N>
constexpr void describe(Io& io, N& n) {
    io.text("longName", n.longName);
    io.text("shortName", n.shortName);
    io.field("lightWeight", n.lightWeight);
    io.field("heavyWeight", n.heavyWeight);
}

template <class Io, RecordOf<WeightCategory> W>
constexpr void describe(Io& io, W& w) {
    io.text("name", w.name);
    io.field("limit", w.limit);
}

template <class Io, RecordOf<NameEntry> E>
constexpr void describe(Io& io, E& e) {
    io.text("name", e.name);
    io.field("group", e.group);
}

// Everything a save slot holds after its title, in file order.
template <class Io, RecordOf<CareerState> C>
constexpr void describeSlot(Io& io, C& c) {
    using S = Section;
    io.field({"stableCount", S::Manager}, c.stableCount);
    io.field({"money", S::Manager}, c.money);
    io.low16({"month", S::Calendar}, c.month);
    io.low16({"year", S::Calendar}, c.year);
    io.text({"managerName", S::Manager}, c.managerName);
    io.field({"selectedBoxer", S::Screen}, c.selectedBoxer);
    io.field({"profileTab", S::Screen}, c.profileTab);
    io.field({"trainingPlan", S::StableSlots}, c.trainingPlan);
    io.field({"selectedSlot", S::Screen}, c.selectedSlot);
    io.field({"trainingPointsLeft", S::StableSlots}, c.trainingPointsLeft);
    io.field({"marketMinSkill", S::Market}, c.marketMinSkill);
    io.field({"marketList", S::Market}, c.marketList);
    io.field({"marketLast", S::Market}, c.marketLast);
    io.field({"monthIncome", S::Finances}, c.monthIncome);
    io.field({"monthExpense", S::Finances}, c.monthExpense);
    io.field({"equipmentShown", S::Screen}, c.equipmentShown);
    io.field({"serviceShown", S::Screen}, c.serviceShown);
    io.field({"equipmentPrices", S::Finances}, c.equipmentPrices);
    io.field({"servicePrices", S::Finances}, c.servicePrices);
    io.field({"sponsorAmount", S::StableSlots}, c.sponsorAmount);
    io.field({"sponsorKind", S::StableSlots}, c.sponsorKind);
    io.field({"sponsorMonths", S::StableSlots}, c.sponsorMonths);
    // A 12-byte block: the sponsor flags, two reserved bytes, and a second copy of the first two
    // sponsor durations.
    io.field({"sponsorActive", S::StableSlots}, c.sponsorActive);
    io.field({"sponsorReserved", S::StableSlots}, c.sponsorReserved);
    io.copy({"sponsorMonths", S::StableSlots}, c.sponsorMonths, 0, 2);
    io.field({"serviceLevel", S::Finances}, c.serviceLevel);
    io.field({"equipmentLevel", S::Finances}, c.equipmentLevel);
    io.field({"rankingsCategory", S::Screen}, c.rankingsCategory);
    io.field({"rankingsList", S::Screen}, c.rankingsList);
    // The other 12-byte block: the booking flags, the challenge target, and a second copy of the first
    // two market entries.
    io.field({"fightBooked", S::StableSlots}, c.fightBooked);
    io.field({"challengeTarget", S::Screen}, c.challengeTarget);
    io.copy({"marketList", S::Market}, c.marketList, 0, 2);
    io.field({"marketUnrankedOnly", S::Market}, c.marketUnrankedOnly);
    io.field({"marketInterestedOnly", S::Market}, c.marketInterestedOnly);
    io.field({"hireCandidate", S::Screen}, c.hireCandidate);
    io.field({"bookedFight", S::Screen}, c.bookedFight);
    io.field({"careerEarnings", S::Manager}, c.careerEarnings);
    io.field({"managerPanelOpen", S::Screen}, c.managerPanelOpen);
    io.field({"motivateUsed", S::StableSlots}, c.motivateUsed);
    io.record({"manager", S::Manager}, c.manager);
    io.table({"boxers", S::Boxers}, c.boxers);
    io.table({"fights", S::Fights}, c.fights);
    io.field({"recentResults", S::Manager}, c.recentResults);
}

// The career values a slot does not hold.
template <class Io, RecordOf<CareerState> C>
constexpr void describeUnsaved(Io& io, C& c) {
    using S = Section;
    io.field({"skillPointsLeft", S::Manager}, c.skillPointsLeft);
    io.field({"messageBoxer", S::Session}, c.messageBoxer);
    io.field({"eventValue", S::Session}, c.eventValue);
    io.field({"ageWarningShown", S::Session}, c.ageWarningShown);
    io.field({"contractWarned", S::Session}, c.contractWarned);
    io.field({"currentFight", S::Session}, c.currentFight);
    io.field({"calendarFights", S::Session}, c.calendarFights);
    io.field({"bookingRecord", S::Session}, c.bookingRecord);
    io.field({"marketPage", S::Session}, c.marketPage);
}

// The whole career: what a slot holds, in file order, then the rest.
template <class Io, RecordOf<CareerState> C>
constexpr void describe(Io& io, C& c) {
    describeSlot(io, c);
    describeUnsaved(io, c);
}

template <class Io, RecordOf<ProcessState> P>
constexpr void describe(Io& io, P& p) {
    using S = Section;
    io.field({"redMonths", S::Session}, p.redMonths);
    io.field({"pendingMessage", S::Session}, p.pendingMessage);
    io.field({"pendingEvent", S::Session}, p.pendingEvent);
    io.field({"pendingFee", S::Session}, p.pendingFee);
    io.field({"returnToMainMenu", S::Session}, p.returnToMainMenu);
}

template <class Io, RecordOf<ReferenceTables> T>
constexpr void describe(Io& io, T& t) {
    using S = Section;
    io.table({"nations", S::Reference}, t.nations);
    io.table({"weightCategories", S::Reference}, t.weightCategories);
    io.table({"firstNames", S::Reference}, t.firstNames);
    io.table({"surnames", S::Reference}, t.surnames);
    io.field({"firstNameCount", S::Reference}, t.firstNameCount);
    io.field({"surnameCount", S::Reference}, t.surnameCount);
}

// ---- Visitors every user shares ----

// Counts the bytes a description stores, at compile time.
struct StoredSize {
    size_t n = 0;
    template <class T>
    constexpr void field(Key, T&) {
        n += storedBytes<T>();
    }
    template <class T, size_t N>
    constexpr void text(Key, T (&)[N]) {
        n += N;
    }
    template <class A>
    constexpr void bytes(Key, A& block) {
        n += block.size();
    }
    template <class T>
    constexpr void low16(Key, T&) {
        n += 2;
    }
    template <class A>
    constexpr void copy(Key, A&, size_t, size_t count) {
        n += count * sizeof(typename ShapeOf<A>::Scalar);
    }
    template <class R>
    constexpr void record(Key, R& r) {
        describe(*this, r);
    }
    template <class A>
    constexpr void table(Key, A& records);
};

template <class R>
constexpr size_t storedSize() {
    R r{};
    StoredSize s;
    describe(s, r);
    return s.n;
}

template <class A>
constexpr void StoredSize::table(Key, A& records) {
    n += records.size() * storedSize<typename A::value_type>();
}

// The records hold exactly their stored fields, so their stored size is their size in memory.
static_assert(storedSize<Boxer>() == 92 && sizeof(Boxer) == 92);
static_assert(storedSize<Fight>() == 24 && sizeof(Fight) == 24);
static_assert(storedSize<Manager>() == 4200 && sizeof(Manager) == 4200);
static_assert(storedSize<Nation>() == sizeof(Nation));
static_assert(storedSize<WeightCategory>() == sizeof(WeightCategory));
static_assert(storedSize<NameEntry>() == sizeof(NameEntry));

// The walkers that name a field share the path of names down to it ("boxers[17].skill[2]"): each
// steps into a record or a table's record with `descend` and stops with `name` at the first field it
// looks for; every later field is passed over.
class FieldPath {
public:
    const std::string& result() const { return found_; }

protected:
    bool found() const { return !found_.empty(); }
    void name(Key k, const std::string& subscript) { found_ = prefix_ + k.name + subscript; }
    // Walks record r's description with `walker`, its fields named "<name><step>..."; step is "." or
    // "[i]." for a table's record i.
    template <class Walker, class R>
    void descend(Walker& walker, Key k, const std::string& step, const R& r) {
        const size_t length = prefix_.size();
        prefix_ += k.name;
        prefix_ += step;
        describe(walker, r);
        prefix_.resize(length);
    }
    static std::string row(size_t i) { return "[" + std::to_string(i) + "]."; }

private:
    std::string prefix_;
    std::string found_;
};

// Names the first field, in the order of the description over a record or the career in memory,
// whose bytes `Pick` picks: pick(p, size) tells whether the bytes [p, p + size) hold what is looked
// for, and is true for a whole record or table exactly when it is for one of its fields. A field's
// subscript is its first picked element. Copies are passed over (the first copy comes first in every
// description, and both hold the same value in memory).
template <class Pick>
class FirstPicked : public FieldPath {
public:
    explicit FirstPicked(Pick pick) : pick_(pick) {}

    template <class T>
    void field(Key k, const T& v) {
        using Scalar = typename ShapeOf<T>::Scalar;
        if (picked(&v, sizeof v)) name(k, subscripts<T>(firstElement(&v, sizeof(Scalar))));
    }
    template <size_t N>
    void text(Key k, const char (&s)[N]) {
        if (picked(s, N)) name(k, {});
    }
    template <size_t N>
    void bytes(Key k, const std::array<uint8_t, N>& block) {
        if (picked(block.data(), N)) name(k, subscripts<std::array<uint8_t, N>>(firstElement(block.data(), 1)));
    }
    void low16(Key k, const int32_t& v) {
        if (picked(&v, sizeof v)) name(k, {});
    }
    template <class A>
    void copy(Key, const A&, size_t, size_t) {}
    template <class R>
    void record(Key k, const R& r) {
        if (picked(&r, sizeof r)) descend(*this, k, ".", r);
    }
    template <class R, size_t N>
    void table(Key k, const std::array<R, N>& records) {
        if (!picked(records.data(), N * sizeof(R))) return;
        for (size_t i = 0; i < N && !found(); ++i)
            if (picked(&records[i], sizeof(R))) descend(*this, k, row(i), records[i]);
    }

private:
    bool picked(const void* p, size_t size) const { return !found() && pick_(p, size); }
    // The first element of a picked field that is picked itself.
    size_t firstElement(const void* p, size_t width) const {
        size_t i = 0;
        while (!pick_(static_cast<const unsigned char*>(p) + i * width, width)) ++i;
        return i;
    }

    Pick pick_;
};

// Names the field of `whole` (a record or the career) that holds the byte at `target`:
// "boxers[17].skill[2]", "manager.stable[0]", "money". Empty when no described field holds it.
template <class Whole>
std::string fieldName(const Whole& whole, const void* target) {
    const auto* t = static_cast<const unsigned char*>(target);
    FirstPicked namer([t](const void* p, size_t size) {
        const auto* begin = static_cast<const unsigned char*>(p);
        return !std::less<const unsigned char*>()(t, begin) && std::less<const unsigned char*>()(t, begin + size);
    });
    describe(namer, whole);
    return namer.result();
}

// The field of `other` at the place `field` has in `whole` (both of the same type).
template <class T, class Whole>
const T& sameFieldIn(const Whole& whole, const Whole& other, const T& field) {
    const auto offset = reinterpret_cast<const unsigned char*>(&field) - reinterpret_cast<const unsigned char*>(&whole);
    return *reinterpret_cast<const T*>(reinterpret_cast<const unsigned char*>(&other) + offset);
}

// The first differing field of two records or careers ("boxers[17].skill[3]", "money"): a career's
// saved values in file order, then the values a slot does not hold. Empty when they are the same.
template <class Whole>
    requires requires(FirstPicked<bool (*)(const void*, size_t)>& d, const Whole& w) { describe(d, w); }
std::string firstDifference(const Whole& a, const Whole& b) {
    // Bits are compared, so -0 differs from 0 and a NaN equals itself.
    const auto* base = reinterpret_cast<const unsigned char*>(&a);
    const auto* other = reinterpret_cast<const unsigned char*>(&b);
    FirstPicked differ([base, other](const void* p, size_t size) {
        return std::memcmp(p, other + (static_cast<const unsigned char*>(p) - base), size) != 0;
    });
    describe(differ, a);
    return differ.result();
}

}  // namespace world
