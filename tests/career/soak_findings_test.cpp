// Faults the career soak (varnel-tool career) found, each held by the smallest case that shows it.
#include <gtest/gtest.h>

#include "career/career_start.h"
#include "career/month_advance.h"
#include "platform/headless/headless.h"
#include "platform/paths.h"
#include "world/invariants.h"
#include "world/random.h"
#include "world/records.h"
#include "world/save_slot.h"
#include "world/world_gen.h"

namespace {

using world::career;

void quickCareer(uint32_t seed) {
    platform::headless::install(0);
    platform::setAppBase(VARNEL_SOURCE_DIR);
    world::process = world::ProcessState{};
    career.month = 4;
    world::seedRandom(seed);
    ASSERT_TRUE(world::generateWorld());
    career::quickStart();
    ASSERT_GE(career.stableCount, 2);
}

// A boxer whose contract runs out closes his slot, and the boxer of the next slot moves up before
// the advance has reached his own slot. The talk he had this month must not follow him into the
// next: the flag is cleared for every boxer, moved or not.
TEST(SoakFindings, TheBoxerWhoMovesUpStartsTheMonthWithHisTalkUnused) {
    quickCareer(31);
    const int16_t leaving = career.manager.stable[0];
    const int16_t movingUp = career.manager.stable[1];
    career.boxers[leaving].contractMonths = 1;
    career.motivateUsed[0] = 1;
    career.motivateUsed[1] = 1;
    career::advanceMonth();
    ASSERT_EQ(career.boxers[leaving].owner, world::kFreeAgent);
    ASSERT_EQ(career.manager.stable[0], movingUp);
    EXPECT_EQ(career.motivateUsed[0], 0);
    const world::InvariantReport r = world::checkInvariants(career, world::CareerPhase::AfterAdvance);
    EXPECT_TRUE(r.ok()) << (r.faults.empty() ? "" : r.faults[0]);
}

// A veteran who retires at the turn of the year has aged first: his ceilings can fall below 0, and as
// he has left the stable, the month's tidy-up does not raise them again. The career must still save
// and load: the slot check allows what the game itself writes.
TEST(SoakFindings, ACareerWithAVeteranRetiredBelowHisCeilingsLoadsBack) {
    quickCareer(17);
    const int16_t veteran = career.manager.stable[0];
    world::Boxer& b = career.boxers[veteran];
    career.month = 11;
    b.age = 38;
    b.retiring = 1;
    b.potential[1] = 2;
    b.skill[1] = 1.0f;
    career::advanceMonth();
    ASSERT_EQ(b.owner, world::kRetired);
    ASSERT_LT(b.potential[1], 0) << "the seed's ageing draws leave the ceiling at 0 or above";
    const std::vector<uint8_t> image = world::encodeSlot(career);
    EXPECT_EQ(world::checkSlotImage(image), "");
    EXPECT_TRUE(world::loadSlotImage(image));
}

}  // namespace
