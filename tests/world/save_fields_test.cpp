// The records' description of their fields: that it covers every value, and what is built on it
// besides the slot image (the names of differing fields, the field-by-field copy).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "world/career_fixture.h"
#include "world/record_fields.h"
#include "world/save_slot.h"

namespace {

using world::CareerState;

// A career in progress and a copy of it, for changing one side.
struct TwoCareers {
    std::unique_ptr<CareerState> a = std::make_unique<CareerState>();
    std::unique_ptr<CareerState> b;
    explicit TwoCareers(uint64_t seed) {
        fixture::fillCareer(*a, seed);
        fixture::fillUnsaved(*a, seed + 1);
        b = std::make_unique<CareerState>(*a);
    }
};

TEST(SaveFields, FirstDifferenceNamesTheChangedField) {
    struct Case {
        const char* expected;
        void (*change)(CareerState&);
    };
    const Case cases[] = {
        {"money", [](CareerState& c) { ++c.money; }},
        {"boxers[17].skill[3]", [](CareerState& c) { c.boxers[17].skill[3] += 0.5f; }},
        {"boxers[2499].reserved89[2]", [](CareerState& c) { ++c.boxers[2499].reserved89[2]; }},
        {"fights[9999].rounds", [](CareerState& c) { ++c.fights[9999].rounds; }},
        {"manager.stable[4]", [](CareerState& c) { ++c.manager.stable[4]; }},
        {"manager.reserved42[100]", [](CareerState& c) { ++c.manager.reserved42[100]; }},
        {"trainingPlan[2][3]", [](CareerState& c) { ++c.trainingPlan[2][3]; }},
        {"monthExpense[11][0]", [](CareerState& c) { ++c.monthExpense[11][0]; }},
        {"sponsorMonths[1]", [](CareerState& c) { ++c.sponsorMonths[1]; }},
        {"recentResults[9]", [](CareerState& c) { ++c.recentResults[9]; }},
        // A byte behind the name's terminator is saved too.
        {"managerName", [](CareerState& c) { ++c.managerName[30]; }},
        // Only the low half reaches a slot, but the careers differ.
        {"year", [](CareerState& c) { c.year += 0x10000; }},
        // Values a slot does not hold come after the saved ones.
        {"messageBoxer", [](CareerState& c) { ++c.messageBoxer; }},
        {"calendarFights[5]", [](CareerState& c) { ++c.calendarFights[5]; }},
        // In file order, not in memory order: the manager record is stored before the boxers.
        {"manager.age",
         [](CareerState& c) {
             ++c.boxers[3].age;
             ++c.manager.age;
         }},
        {"stableCount",
         [](CareerState& c) {
             ++c.recentResults[0];
             ++c.stableCount;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.expected);
        TwoCareers two(41);
        EXPECT_EQ(world::firstDifference(*two.a, *two.b), "");
        k.change(*two.b);
        EXPECT_EQ(world::firstDifference(*two.a, *two.b), k.expected);
        EXPECT_EQ(world::firstDifference(*two.b, *two.a), k.expected);
    }
}

TEST(SaveFields, FloatsAreComparedByTheirBits) {
    TwoCareers two(42);
    two.a->boxers[5].skill[0] = 0.0f;
    two.b->boxers[5].skill[0] = -0.0f;
    EXPECT_EQ(world::firstDifference(*two.a, *two.b), "boxers[5].skill[0]");
    two.a->boxers[5].skill[0] = std::numeric_limits<float>::quiet_NaN();
    two.b->boxers[5].skill[0] = two.a->boxers[5].skill[0];
    EXPECT_EQ(world::firstDifference(*two.a, *two.b), "");
}

TEST(SaveFields, FirstDifferenceOfTwoImagesNamesTheField) {
    auto c = std::make_unique<CareerState>();
    fixture::fillCareer(*c, 43);
    const std::vector<uint8_t> image = world::encodeSlot(*c);
    struct Case {
        size_t offset;
        const char* expected;
    } cases[] = {
        {0, "title"},
        {254, "title"},
        {255, "stableCount"},
        {260, "month"},
        {294, "managerName"},
        {369, "trainingPlan[5][5]"},
        {5635, "sponsorMonths[0]"},
        {5647, "sponsorActive[0]"},
        {5654, "sponsorReserved[1]"},
        {5655, "sponsorMonths[0] (second copy)"},
        {5658, "sponsorMonths[1] (second copy)"},
        {5875, "marketList[1] (second copy)"},
        {5892, "manager.reserved0[0]"},
        {5896, "manager.age"},
        {10091, "manager.reserved42[4157]"},
        {10092 + 92 * 1234 + 46, "boxers[1234].skill[3]"},
        {10092 + 92 * 1234 + 89, "boxers[1234].reserved89[0]"},
        {240092 + 24 * 4321 + 15, "fights[4321].reserved15"},
        {240092 + 24 * 9999 + 23, "fights[9999].rounds"},
        {480111, "recentResults[9]"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.expected);
        EXPECT_EQ(world::slotFieldAt(k.offset), k.expected);
        std::vector<uint8_t> other = image;
        other[k.offset] ^= 0x40;
        EXPECT_EQ(world::firstDifference(image, other), k.expected);
    }
    EXPECT_EQ(world::slotFieldAt(world::kSlotSize), "");
    EXPECT_EQ(world::firstDifference(image, image), "");
    EXPECT_EQ(world::firstDifference(image, std::vector<uint8_t>(image.begin(), image.end() - 1)), "size");
}

// On this machine the records travel as whole blocks; field by field must give the same.
TEST(SaveFields, BlocksAndFieldByFieldAgree) {
    auto c = std::make_unique<CareerState>();
    fixture::fillCareer(*c, 44);
    const std::vector<uint8_t> blocks = world::encodeSlot(*c, world::RecordCopy::Blocks);
    const std::vector<uint8_t> fields = world::encodeSlot(*c, world::RecordCopy::Fields);
    EXPECT_EQ(world::firstDifference(blocks, fields), "");

    auto byBlocks = std::make_unique<CareerState>();
    auto byFields = std::make_unique<CareerState>();
    ASSERT_TRUE(world::decodeSlot(blocks, *byBlocks, world::CopyRead::Later, world::RecordCopy::Blocks));
    ASSERT_TRUE(world::decodeSlot(blocks, *byFields, world::CopyRead::Later, world::RecordCopy::Fields));
    EXPECT_EQ(world::firstDifference(*byBlocks, *c), "");
    EXPECT_EQ(world::firstDifference(*byFields, *c), "");

    // A short read leaves what it did not reach, either way.
    const std::span<const uint8_t> shortImage(blocks.data(), blocks.size() - 1);
    EXPECT_FALSE(world::decodeSlot(shortImage, *byFields, world::CopyRead::Later, world::RecordCopy::Fields));
}

TEST(SaveFields, EarlierCopiesCanBeKept) {
    auto c = std::make_unique<CareerState>();
    fixture::fillCareer(*c, 45);
    std::vector<uint8_t> image = world::encodeSlot(*c);
    image[5655] = 7;  // sponsorMonths[0], second copy
    image[5656] = 0;
    image[5873] = 9;  // marketList[0], second copy
    image[5874] = 0;
    auto later = std::make_unique<CareerState>();
    auto earlier = std::make_unique<CareerState>();
    ASSERT_TRUE(world::decodeSlot(image, *later));
    ASSERT_TRUE(world::decodeSlot(image, *earlier, world::CopyRead::Earlier));
    EXPECT_EQ(later->sponsorMonths[0], 7);
    EXPECT_EQ(later->marketList[0], 9);
    EXPECT_EQ(earlier->sponsorMonths[0], c->sponsorMonths[0]);
    EXPECT_EQ(earlier->marketList[0], c->marketList[0]);
    EXPECT_EQ(world::firstDifference(*earlier, *c), "");
}

// Every byte of the program-wide state belongs to exactly one described field, but for the padding the
// compiler puts in front of a field to align it: a member added to the records and forgotten in the
// description (so missing from the slot, the tools and the comparisons) fails here, unless it is a
// single byte just where padding would otherwise be. Every value also has a section and a name of its
// own.
class Coverage {
public:
    explicit Coverage(const void* whole) : base_(static_cast<const unsigned char*>(whole)) {}

    template <class T>
    void field(world::Key k, const T& v) {
        place(k, &v, sizeof v, alignof(typename world::ShapeOf<T>::Scalar));
    }
    template <size_t N>
    void text(world::Key k, const char (&s)[N]) {
        place(k, s, N, 1);
    }
    template <size_t N>
    void bytes(world::Key k, const std::array<uint8_t, N>& block) {
        place(k, block.data(), N, 1);
    }
    void low16(world::Key k, const int32_t& v) { place(k, &v, sizeof v, alignof(int32_t)); }
    template <class A>
    void copy(world::Key k, const A&, size_t, size_t) {
        copies_.insert(k.name);
    }
    // The records' own fields are proven complete where they are sized (their stored size is their size).
    template <class R>
    void record(world::Key k, const R& r) {
        place(k, &r, sizeof r, alignof(R));
    }
    template <class R, size_t N>
    void table(world::Key k, const std::array<R, N>& records) {
        place(k, records.data(), sizeof records, alignof(R));
    }

    // What is wrong, as one text (empty when all is well).
    template <class Whole>
    std::string problems() {
        std::string out = problems_;
        std::sort(spans_.begin(), spans_.end());
        size_t end = 0;
        for (const Span& s : spans_) {
            const size_t aligned = (end + s.align - 1) / s.align * s.align;
            if (s.offset < end)
                out += "bytes from " + std::to_string(s.offset) + " described twice; ";
            else if (s.offset != aligned)
                out += "undescribed bytes " + std::to_string(end) + ".." + std::to_string(s.offset - 1) + "; ";
            end = std::max(end, s.offset + s.size);
        }
        if ((end + alignof(Whole) - 1) / alignof(Whole) * alignof(Whole) != sizeof(Whole))
            out += "undescribed bytes from " + std::to_string(end) + " to the end; ";
        for (const std::string& name : copies_)
            if (!names_.count(name)) out += "a copy of an undescribed " + name + "; ";
        return out;
    }

private:
    struct Span {
        size_t offset, size, align;
        bool operator<(const Span& o) const { return offset < o.offset; }
    };
    void place(world::Key k, const void* p, size_t size, size_t align) {
        spans_.push_back({static_cast<size_t>(static_cast<const unsigned char*>(p) - base_), size, align});
        if (k.section == world::Section::Record) problems_ += std::string(k.name) + " has no section; ";
        if (!names_.insert(k.name).second) problems_ += std::string(k.name) + " is named twice; ";
    }

    const unsigned char* base_;
    std::vector<Span> spans_;
    std::set<std::string> names_;
    std::set<std::string> copies_;
    std::string problems_;
};

template <class Whole>
std::string coverageProblems(const Whole& whole) {
    Coverage coverage(&whole);
    world::describe(coverage, whole);
    return coverage.problems<Whole>();
}

TEST(SaveFields, TheDescriptionCoversEveryValue) {
    EXPECT_EQ(coverageProblems(world::career), "");
    EXPECT_EQ(coverageProblems(world::process), "");
    EXPECT_EQ(coverageProblems(world::refs), "");
}

// The check of a damaged slot names the value by the description; one value of each kind of place.
TEST(SaveFields, NamesOfValuesWhereTheyLie) {
    const CareerState& c = world::career;
    struct Case {
        const void* at;
        const char* expected;
    } cases[] = {
        {&c.month, "month"},
        {&c.managerName[5], "managerName"},
        {&c.monthIncome[3][2], "monthIncome[3][2]"},
        {&c.marketList[0], "marketList[0]"},  // the first copy, not the second
        {&c.manager.skillE, "manager.skillE"},
        {reinterpret_cast<const unsigned char*>(&c.boxers[12].skill[6]) + 3, "boxers[12].skill[6]"},
        {&c.fights[10].winner, "fights[10].winner"},
        {&c.marketPage, "marketPage"},
        {&world::refs, ""},
    };
    for (const Case& k : cases) EXPECT_EQ(world::fieldName(c, k.at), k.expected);
    EXPECT_EQ(world::fieldName(world::refs, &world::refs.surnames[77].group), "surnames[77].group");
}

}  // namespace
