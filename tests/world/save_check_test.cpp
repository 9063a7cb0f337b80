// Damaged and unusual slot files: what is refused, with which reason, and what must still load.
#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "world/career_fixture.h"
#include "world/save_slot.h"
#include "world/save_support.h"

namespace {

using savetest::ProgramFolder;
using world::career;
using world::CareerState;

// Patches chosen bytes of a valid slot image and checks that the load refuses the result or takes
// it. SetUp encodes one career into `image` and then puts a different career in memory, so a
// refused load that changed anything would show. Tests copy `image`, alter the copy through Patch
// and pass it to expectRefused, which goes through a file and loadSlot, or to expectLoads, which
// loads the bytes directly and encodes them again. Patches address fields by file offset, so a
// change to the slot layout means changing the numbers here too.
constexpr size_t kBoxers = 10092;
// The tables lie back to back: 2500 boxers of 92 bytes take 10092 to 240092, and 10000 fights of
// 24 bytes end at 480092, where recentResults starts.
constexpr size_t kFights = 240092;
// `field` is the byte offset inside the record: boxerAt(1777, 4) is 10092 + 163484 + 4 = 173580,
// the firstName of boxer 1777.
constexpr size_t boxerAt(int i, size_t field) { return kBoxers + 92 * static_cast<size_t>(i) + field; }
constexpr size_t fightAt(int i, size_t field) { return kFights + 24 * static_cast<size_t>(i) + field; }

// One change to an image: a 16-bit value, a byte or a float at an offset.
struct Patch {
    enum Kind { I16, U8, F32 };
    size_t offset;
    Kind kind;
    // A double holds any 16-bit integer or float exactly, so one member serves all three kinds.
    double value;

    // Overwrites one, two or four bytes in place; offset plus width must stay within the image.
    void apply(std::vector<uint8_t>& image) const {
        uint32_t bits = 0;
        int width = 2;
        if (kind == F32) {
            // The float's bit pattern is taken as it is, which lets NaN and the infinities
            // through. The integer path could not convert those.
            bits = std::bit_cast<uint32_t>(static_cast<float>(value));
            width = 4;
        } else {
            // Going through int32_t keeps negative values in two's complement: -2 becomes
            // 0xFFFFFFFE, whose low two bytes, FE FF, read back as -2 in 16 bits.
            bits = static_cast<uint32_t>(static_cast<int32_t>(value));
            width = kind == U8 ? 1 : 2;
        }
        // The low byte goes first, whatever the byte order of the machine: 2500 is 0x09C4 and is
        // written as C4 09.
        for (int i = 0; i < width; ++i) image[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
};

// A fight counts as booked when its boxerA is not negative. Returns the lowest matching index, or
// -1 when there is none, which SetUp turns into a failure.
int firstFight(const CareerState& c, bool booked) {
    for (int i = 0; i < world::kFightCount; ++i)
        if ((c.fights[i].boxerA >= 0) == booked) return i;
    return -1;
}

class SaveCheck : public ::testing::Test {
protected:
    void SetUp() override {
        world::resetCareer();
        fixture::fillCareer(career, 21);
        // The image must be taken before the career is refilled below; `booked` and `freeFight`
        // are looked up in this same career, so they point at the right records in the image.
        image = world::encodeSlot(career);
        booked = firstFight(career, true);
        freeFight = firstFight(career, false);
        ASSERT_GE(booked, 0);
        ASSERT_GE(freeFight, 0);
        // Keeps entry 2499, the last of marketList, behind the search results. The cases that
        // patch offset 5397 depend on that: there -1 is a leftover and loads, while -2 is refused.
        ASSERT_LT(career.marketLast, 2499);
        // The unpatched image has to pass, otherwise a later refusal would say nothing about the
        // patch.
        ASSERT_EQ(world::checkSlotImage(image), "");
        // What is in memory when the player tries to load: another career.
        fixture::fillCareer(career, 22);
        // A slot does not hold these values, so they are filled separately; expectRefused can then
        // notice a failed load that resets them.
        fixture::fillUnsaved(career, 23);
        before = std::make_unique<CareerState>(career);
    }

    // Writes bytes as slot 2, loads it, and expects a refusal that names `reason` and leaves memory as
    // it was.
    void expectRefused(const std::vector<uint8_t>& bytes, const std::string& reason) {
        savetest::writeBytes(folder.save() / "slot2", bytes);
        // The check runs on the bytes directly to get at the detailed reason; loadSlot below reads
        // the same bytes from the file.
        const std::string why = world::checkSlotImage(bytes);
        EXPECT_NE(why, "");
        // An empty `reason` is found in any text, so such a caller asks only for some refusal.
        EXPECT_NE(why.find(reason), std::string::npos) << why;
        EXPECT_FALSE(world::loadSlot(2));
        // Taking the messages also empties the list, so the count of one holds for each call in a
        // loop of cases.
        const std::vector<std::string> messages = platform::headless::takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        // rfind with position 0 can match only at the start, which makes this a test of the
        // prefix.
        EXPECT_EQ(messages[0].rfind("Can't load game: Slot 2 cannot be read", 0), 0u) << messages[0];
        EXPECT_TRUE(savetest::sameSavedCareer(career, *before));
        EXPECT_TRUE(savetest::sameUnsaved(career, *before));
    }

    // Loads the patched image and expects every value to come back as written.
    void expectLoads(const std::vector<uint8_t>& bytes) {
        std::string why;
        ASSERT_TRUE(world::loadSlotImage(bytes, &why)) << why;
        const std::vector<uint8_t> again = world::encodeSlot(career);
        // The comparison starts behind the title, so a title that is built differently on encoding
        // does not matter. The first differing byte ends the check and gives its offset.
        for (size_t i = world::kTitleSize; i < bytes.size(); ++i)
            ASSERT_EQ(again[i], bytes[i]) << "byte " << i;
    }

    ProgramFolder folder;
    std::vector<uint8_t> image;
    std::unique_ptr<CareerState> before;
    // Indexes into the fights of `image`, not of the career in memory, which SetUp has since
    // replaced.
    int booked = -1;
    int freeFight = -1;
};

TEST_F(SaveCheck, FilesOfTheWrongSizeAreRefused) {
    expectRefused({}, "0 bytes");
    // One byte too few and, below, one too many: the size must match exactly. The 255-byte file
    // ends where the title does, before the first value.
    expectRefused(std::vector<uint8_t>(image.begin(), image.end() - 1), "480111 bytes");
    std::vector<uint8_t> longer = image;
    longer.push_back(0);
    expectRefused(longer, "480113 bytes");
    expectRefused(std::vector<uint8_t>(image.begin(), image.begin() + 255), "255 bytes");
}

TEST_F(SaveCheck, EachIndexPushedOutOfRangeIsRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The expected texts spell out this index, so the two must change together.
    const int b = 1777;
    struct Case {
        Patch patch;
        std::string reason;
    };
    // Most values lie one step outside their range, often on both sides. Some limits depend on the
    // record: boxerB may not be -1 in a booked fight, and 0 rounds is refused there but loads in a
    // free one. Offsets are sums of record start, field and element: 5892 + 8 + 10 is the manager
    // record, its stable list, and entry 5 at two bytes each.
    const std::vector<Case> cases = {
        {{255, Patch::I16, 7}, "stableCount is 7"},
        {{255, Patch::I16, -1}, "stableCount is -1"},
        {{259, Patch::I16, 12}, "month is 12"},
        {{259, Patch::I16, -1}, "month is 65535"},  // the stored half, read as the unsigned low half
        {{295, Patch::I16, 2500}, "selectedBoxer is 2500"},
        {{295, Patch::I16, -2}, "selectedBoxer is -2"},
        {{297, Patch::I16, 0}, "profileTab is 0"},
        {{297, Patch::I16, 5}, "profileTab is 5"},
        {{371, Patch::I16, 6}, "selectedSlot is 6"},
        {{371, Patch::I16, -1}, "selectedSlot is -1"},
        {{399 + 2 * 5, Patch::I16, 2500}, "marketList[5] is 2500"},
        {{399 + 2 * 5, Patch::I16, -1}, "marketList[5] is -1"},  // inside the result list
        {{5397, Patch::I16, -2}, "marketList[2499] is -2"},      // past it
        {{5873, Patch::I16, 2500}, "marketList[0] is 2500"},     // the later copy is the one used
        {{5399, Patch::I16, 2500}, "marketLast is 2500"},
        {{5399, Patch::I16, -2}, "marketLast is -2"},
        {{5593, Patch::I16, 4}, "equipmentShown is 4"},
        {{5595, Patch::I16, 3}, "serviceShown is 3"},
        {{5659, Patch::I16, 3}, "serviceLevel is 3"},
        {{5661, Patch::I16, 4}, "equipmentLevel is 4"},
        {{5661, Patch::I16, -1}, "equipmentLevel is -1"},
        {{5663, Patch::I16, 18}, "rankingsCategory is 18"},
        {{5663, Patch::I16, -1}, "rankingsCategory is -1"},
        {{5665, Patch::I16, -1}, "rankingsList[0] is -1"},
        {{5863, Patch::I16, 2500}, "rankingsList[99] is 2500"},
        {{5871, Patch::I16, 2500}, "challengeTarget is 2500"},
        {{5879, Patch::I16, -2}, "hireCandidate is -2"},
        {{5881, Patch::I16, 10000}, "bookedFight is 10000"},
        {{5892 + 6, Patch::I16, 10}, "manager.reputation is 10"},
        {{5892 + 6, Patch::I16, -1}, "manager.reputation is -1"},
        {{5892 + 8 + 10, Patch::I16, 2500}, "manager.stable[5] is 2500"},
        {{5892 + 8, Patch::I16, -2}, "manager.stable[0] is -2"},
        {{5892 + 20, Patch::I16, 0}, "manager.nation is 0"},
        {{5892 + 20, Patch::I16, 61}, "manager.nation is 61"},
        {{5892 + 24, Patch::I16, 30000}, "manager.skillInsight is 30000"},
        {{boxerAt(b, 4), Patch::I16, 1000}, "boxers[1777].firstName is 1000"},
        {{boxerAt(b, 6), Patch::I16, 6000}, "boxers[1777].surname is 6000"},
        {{boxerAt(b, 6), Patch::I16, -1}, "boxers[1777].surname is -1"},
        {{boxerAt(b, 8), Patch::I16, 4}, "boxers[1777].age is 4"},
        {{boxerAt(b, 8), Patch::I16, -3}, "boxers[1777].age is -3"},
        {{boxerAt(b, 14), Patch::I16, -2}, "boxers[1777].owner is -2"},
        {{boxerAt(b, 14), Patch::I16, 1}, "boxers[1777].owner is 1"},
        {{boxerAt(b, 16), Patch::I16, 0}, "boxers[1777].nation is 0"},
        {{boxerAt(b, 16), Patch::I16, 61}, "boxers[1777].nation is 61"},
        {{boxerAt(b, 18), Patch::I16, 5}, "boxers[1777].descriptor is 5"},
        {{boxerAt(b, 28), Patch::I16, 0}, "boxers[1777].portrait is 0"},
        {{boxerAt(b, 28), Patch::I16, 39}, "boxers[1777].portrait is 39"},
        {{boxerAt(b, 30), Patch::U8, 2}, "boxers[1777].stance is 2"},
        {{boxerAt(b, 32), Patch::F32, nan}, "boxers[1777].skill[0] is NaN"},
        {{boxerAt(b, 32 + 12), Patch::F32, inf}, "boxers[1777].skill[3] is infinity"},
        {{boxerAt(b, 32 + 24), Patch::F32, -inf}, "boxers[1777].skill[6] is minus infinity"},
        {{boxerAt(b, 32 + 8), Patch::F32, 1e9}, "boxers[1777].skill[2] is 1e+09"},
        {{boxerAt(b, 32 + 8), Patch::F32, -200.5}, "boxers[1777].skill[2] is -200.5"},
        {{boxerAt(b, 60), Patch::I16, 201}, "boxers[1777].potential[0] is 201"},
        {{boxerAt(b, 72), Patch::I16, -201}, "boxers[1777].potential[6] is -201"},
        {{boxerAt(b, 74), Patch::I16, 0}, "boxers[1777].category is 0"},
        {{boxerAt(b, 74), Patch::I16, 18}, "boxers[1777].category is 18"},
        {{boxerAt(b, 84), Patch::I16, 0}, "boxers[1777].fitness is 0"},
        {{boxerAt(b, 84), Patch::I16, 11}, "boxers[1777].fitness is 11"},
        {{boxerAt(b, 86), Patch::I16, 12}, "boxers[1777].morale is 12"},
        {{boxerAt(b, 86), Patch::I16, -1}, "boxers[1777].morale is -1"},
        {{fightAt(booked, 0), Patch::I16, 2500}, "fights[" + std::to_string(booked) + "].boxerA is 2500"},
        {{fightAt(freeFight, 0), Patch::I16, -2}, "fights[" + std::to_string(freeFight) + "].boxerA is -2"},
        {{fightAt(booked, 2), Patch::I16, 2500}, "fights[" + std::to_string(booked) + "].boxerB is 2500"},
        {{fightAt(booked, 2), Patch::I16, -1},
         "fights[" + std::to_string(booked) + "].boxerB is -1 in a booked"},
        {{fightAt(freeFight, 4), Patch::I16, 12},
         "fights[" + std::to_string(freeFight) + "].fightMonth is 12"},
        {{fightAt(booked, 8), Patch::I16, 2500}, "fights[" + std::to_string(booked) + "].winner is 2500"},
        {{fightAt(booked, 8), Patch::I16, 9998}, "fights[" + std::to_string(booked) + "].winner is 9998"},
        {{fightAt(booked, 8), Patch::I16, -2}, "fights[" + std::to_string(booked) + "].winner is -2"},
        {{fightAt(booked, 22), Patch::I16, 9}, "fights[" + std::to_string(booked) + "].rounds is 9"},
        {{fightAt(booked, 22), Patch::I16, 0}, "fights[" + std::to_string(booked) + "].rounds is 0"},
        {{fightAt(freeFight, 22), Patch::I16, 13}, "fights[" + std::to_string(freeFight) + "].rounds is 13"},
        {{480092 + 18, Patch::I16, 4}, "recentResults[9] is 4"},
        {{480092, Patch::I16, -1}, "recentResults[0] is -1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.reason);
        // A fresh copy for each case, so the named field is the only damage and must be the one
        // reported.
        std::vector<uint8_t> bad = image;
        k.patch.apply(bad);
        expectRefused(bad, k.reason);
    }

    std::vector<uint8_t> unterminated = image;
    // Fills all 32 bytes of the name, 263 to 294, leaving no zero in it, and stops just before
    // selectedBoxer at 295.
    std::fill(unterminated.begin() + 263, unterminated.begin() + 295, 'A');
    expectRefused(unterminated, "managerName is not terminated");
}

TEST_F(SaveCheck, GarbageOfTheRightSizeIsRefused) {
    // Fixed seeds rather than random ones; which field fails first is left open by the empty
    // reason.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        fixture::Draws d(seed);
        std::vector<uint8_t> garbage(world::kSlotSize);
        for (uint8_t& byte : garbage) byte = static_cast<uint8_t>(d.next());
        expectRefused(garbage, "");
    }
    // Two FF bytes read as -1, and stableCount is the first value behind the title.
    expectRefused(std::vector<uint8_t>(world::kSlotSize, 0xFF), "stableCount is -1");
    // All zeros fails later: the first record that cannot be zero.
    expectRefused(std::vector<uint8_t>(world::kSlotSize, 0), "profileTab is 0");
}

// Values the game itself writes that look like damage to a careless check.
TEST_F(SaveCheck, StatesTheGameProducesStillLoad) {
    const int b = 1777;
    struct Case {
        const char* what;
        std::vector<Patch> patches;
    };
    // These sit just inside the limits of the refusal test: a skill of -200 loads where -200.5
    // does not, and winner 9999 is a draw where 9998 is refused.
    const std::vector<Case> cases = {
        {"no boxer selected", {{295, Patch::I16, -1}}},
        {"rankings screen never shown", {{5663, Patch::I16, 0}}},
        {"no opponent, candidate or booked fight",
         {{5871, Patch::I16, -1}, {5879, Patch::I16, -1}, {5881, Patch::I16, -1}}},
        {"an empty search with stale entries behind it", {{5399, Patch::I16, -1}}},
        {"a stale entry of none past the last result", {{5397, Patch::I16, -1}}},
        {"the last boxer gone", {{255, Patch::I16, 0}}},
        {"January and December", {{259, Patch::I16, 0}}},
        {"month 11", {{259, Patch::I16, 11}}},
        {"reputation at both ends", {{5892 + 6, Patch::I16, 0}}},
        {"reputation 9", {{5892 + 6, Patch::I16, 9}}},
        {"no results yet", {{480092, Patch::I16, 0}, {480092 + 18, Patch::I16, 0}}},
        {"a retired boxer", {{boxerAt(b, 14), Patch::I16, -3}}},
        {"ceilings pushed past 99 by a lucky event, and at the floor",
         {{boxerAt(b, 60), Patch::I16, 101}, {boxerAt(b, 62), Patch::I16, 2}}},
        {"fitness and morale at their tops",
         {{boxerAt(b, 84), Patch::I16, 10}, {boxerAt(b, 86), Patch::I16, 11}}},
        {"morale 0 and fitness 1", {{boxerAt(b, 84), Patch::I16, 1}, {boxerAt(b, 86), Patch::I16, 0}}},
        {"nation 9 without a surname", {{boxerAt(b, 16), Patch::I16, 9}, {boxerAt(b, 6), Patch::I16, 0}}},
        {"skills at the limits and slightly negative",
         {{boxerAt(b, 32), Patch::F32, -200},
          {boxerAt(b, 36), Patch::F32, 200},
          {boxerAt(b, 40), Patch::F32, -0.7}}},
        {"a draw", {{fightAt(booked, 8), Patch::I16, 9999}}},
        {"an unfought booking", {{fightAt(booked, 8), Patch::I16, -1}}},
        {"a never used record",
         {{fightAt(freeFight, 2), Patch::I16, -1}, {fightAt(freeFight, 22), Patch::I16, 0}}},
        {"a free record keeping its last booking's rounds", {{fightAt(freeFight, 22), Patch::I16, 12}}},
        {"flags holding any byte", {{5877, Patch::U8, 0xFF}, {boxerAt(b, 88), Patch::U8, 0x80}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<uint8_t> patched = image;
        // All patches of a case go into one copy before it is loaded, since some states span
        // several fields.
        for (const Patch& p : k.patches) p.apply(patched);
        expectLoads(patched);
    }
}

// A new world saved before any screen was visited: every screen value at its program-start value.
TEST_F(SaveCheck, NewWorldBeforeAnyScreenLoads) {
    fixture::newWorld(career, 31);
    const std::vector<uint8_t> fresh = world::encodeSlot(career);
    // These values mean that nothing has been shown or chosen yet; the check has to accept 0 and
    // -1 here although neither is a real category or index.
    EXPECT_EQ(career.rankingsCategory, 0);
    EXPECT_EQ(career.marketLast, -1);
    EXPECT_EQ(career.selectedBoxer, -1);
    EXPECT_EQ(career.hireCandidate, -1);
    EXPECT_EQ(world::checkSlotImage(fresh), "");
    // Replaces the new world in memory first, so the load must really bring its values back;
    // otherwise a load that did nothing would pass.
    fixture::fillCareer(career, 32);
    expectLoads(fresh);
}

}  // namespace
