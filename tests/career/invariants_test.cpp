// The career's invariants: a fresh career and a few months of it keep them all; each planted fault is
// reported under the name of the field that breaks the rule.
#include "world/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "career/career_start.h"
#include "career/month_advance.h"
#include "platform/headless/headless.h"
#include "platform/paths.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace {

using world::career;
using world::CareerPhase;

// Generating a world is done once for the suite, and each test then works on its own copy of the
// result. The tests change the global career directly, and faults() reads that same global, so
// whatever a test plants is what gets checked.
class Invariants : public ::testing::Test {
protected:
    // The fixed seed gives every run the same world and the same quick start. The snapshot is
    // taken last, once both have filled the global career.
    static void SetUpTestSuite() {
        platform::headless::install(0);
        platform::setAppBase(VARNEL_SOURCE_DIR);
        world::process = world::ProcessState{};
        career.month = 4;
        world::seedRandom(4242);
        ASSERT_TRUE(world::generateWorld());
        career::quickStart();
        started_ = std::make_unique<world::CareerState>(career);
    }
    static void TearDownTestSuite() { started_.reset(); }
    // Only the career is put back. world::process and the random state carry over from whatever
    // ran before.
    void SetUp() override { career = *started_; }

    // Joins the faults one to a line, so a career that keeps every rule gives an empty string and
    // a failed comparison with "" prints each broken rule.
    static std::string faults(CareerPhase phase = CareerPhase::Running) {
        const world::InvariantReport r = world::checkInvariants(career, phase);
        std::string all;
        for (const std::string& f : r.faults) all += f + "\n";
        return all;
    }

    static std::unique_ptr<world::CareerState> started_;
};
std::unique_ptr<world::CareerState> Invariants::started_;

TEST_F(Invariants, HoldAfterTheQuickStartAndMonthsOfAdvance) {
    const world::InvariantReport r = world::checkInvariants(career);
    EXPECT_TRUE(r.ok()) << faults();
    // Guards against an empty pass: a checker that skipped the records would report no faults
    // either.
    EXPECT_GT(r.checks, 20000u);  // every boxer and fight record is looked at
    // Fourteen advances are more than a year, so the turn from month 11 to month 0 is crossed
    // wherever the career starts, unless it ends sooner.
    for (int month = 0; month < 14; ++month) {
        world::process.pendingMessage = 0;
        career::advanceMonth();
        // A career that has ended is not checked, and the remaining months are skipped without
        // failing the test.
        if (world::process.returnToMainMenu) break;
        ASSERT_EQ(faults(CareerPhase::AfterAdvance), "") << "after advance " << month + 1;
    }
}

TEST_F(Invariants, EachPlantedFaultIsNamed) {
    // These indices are read from the snapshot's state. They stay valid in the cases below because
    // each case starts from that snapshot again.
    const int16_t first = career.manager.stable[0];
    ASSERT_GE(first, 0);
    const int16_t second = career.manager.stable[1];
    ASSERT_GE(second, 0);
    // The boxer ranked 1 in the first boxer's category.
    int champion = -1;
    for (int b = 0; b < world::kBoxerCount; ++b)
        if (career.boxers[b].category == career.boxers[first].category && career.boxers[b].rank == 1) champion = b;
    ASSERT_GE(champion, 0);

    // The plant runs later, on a freshly restored career, while the expected text is built
    // together with the table. One plant may break several rules, so the text only has to appear
    // somewhere among the faults.
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::string named;  // a part of the fault's text
        CareerPhase phase = CareerPhase::Running;
    };
    const std::string firstName = "boxers[" + std::to_string(first) + "]";
    const Case cases[] = {
        {"a stable boxer without the player as owner", [&] { career.boxers[first].owner = world::kFreeAgent; },
         firstName + ".owner is -1 although the boxer is in stable slot 0"},
        {"an owned boxer in no slot", [&] { career.boxers[7].owner = world::kPlayerStable; },
         "boxers[7].owner is 0 but the boxer is in no stable slot"},
        {"the same boxer in two slots", [&] { career.manager.stable[1] = first; },
         "manager.stable[1] repeats the boxer of slot 0"},
        {"a gap in the stable", [&] { std::swap(career.manager.stable[1], career.manager.stable[5]); },
         "manager.stable[5] follows an empty slot"},
        {"a stable count that disagrees", [&] { ++career.stableCount; }, "stableCount is"},
        {"training points that do not add up", [&] { career.trainingPlan[0][2] = 3; },
         "trainingPointsLeft[0] is 25 with 3 points planned"},
        {"a sponsor in an empty slot", [&] { career.sponsorAmount[5] = 40; },
         "sponsorAmount[5] of an empty slot holds a sponsor"},
        {"a booked flag without a fight", [&] { career.fightBooked[0] = 1; },
         "fightBooked[0] is set but boxer " + std::to_string(first) + " has no unfought fight to come"},
        {"a booked flag after the advance",
         [&] {
             // A real fight to come backs the flag, leaving the phase as the reason to object to
             // it. It is dated two months ahead of the advanced career: from month 10 that is (10
             // + 2) % 12 = 0, hence the year after; from month 9 it is 11 of the same year.
             world::Fight& f = career.fights[3];
             f.boxerA = first, f.boxerB = static_cast<int16_t>(champion), f.purse = 21, f.rounds = 10;
             f.fightMonth = static_cast<int16_t>((career.month + 2) % 12);
             f.fightYear = static_cast<int16_t>(career.year + (career.month >= 10 ? 1 : 0));
             career.fightBooked[0] = 1;
         },
         "fightBooked[0] is still set after the month advance", CareerPhase::AfterAdvance},
        {"two ranks alike", [&] { career.boxers[champion].rank = 2; }, "are not 1.."},
        {"a fight across categories",
         [&] {
             // Boxer 0 is moved to a category that surely differs: 2 if the first boxer is in 1,
             // otherwise 1.
             world::Fight& f = career.fights[9];
             f.boxerA = first, f.boxerB = 0, f.purse = 5, f.rounds = 8;
             career.boxers[0].category = static_cast<int16_t>(career.boxers[first].category == 1 ? 2 : 1);
         },
         "fights[9].boxerB is of category"},
        {"a purse the booking cannot make",
         [&] {
             // The champion shares the first boxer's category, so the pairing itself breaks no
             // category rule.
             world::Fight& f = career.fights[2];
             f.boxerA = first, f.boxerB = static_cast<int16_t>(champion), f.purse = 30, f.rounds = 12;
         },
         "fights[2].purse is 30"},
        {"a won fight the books do not count",
         [&] {
             // The winner is written straight into the record without raising careerWins, so one
             // won fight stands against a count of 0.
             world::Fight& f = career.fights[4];
             f.boxerA = first, f.boxerB = static_cast<int16_t>(champion), f.purse = 31, f.rounds = 8;
             f.fightMonth = static_cast<int16_t>(career.month), f.fightYear = static_cast<int16_t>(career.year);
             f.winner = first;
         },
         "manager.careerWins is 0 but 1 fights were won"},
        {"a result among empty entries", [&] { career.recentResults[3] = 1; }, "recentResults[4] is empty after"},
        {"a stable boxer in the market list", [&] { career.marketList[0] = second; },
         "marketList[0] is boxer " + std::to_string(second) + ", who is in the stable"},
        {"a contract outside the stable", [&] { career.boxers[11].contractMonths = 4; },
         "boxers[11].contractMonths is 4 for a boxer outside the stable"},
        {"prices of two stable counts", [&] { career.servicePrices[2] += 1; }, "servicePrices[2] is"},
        {"a skill above its ceiling after the advance",
         [&] { career.boxers[second].skill[6] = career.boxers[second].potential[6] + 0.5f; },
         "boxers[" + std::to_string(second) + "].skill[6] is", CareerPhase::AfterAdvance},
        {"a value the slot check refuses", [&] { career.boxers[12].nation = 61; }, "boxers[12].nation is 61"},
    };
    for (const Case& c : cases) {
        // Without this, the faults of earlier cases would pile up and could satisfy a later case's
        // search.
        career = *started_;
        // The advance has to come before the plant, since it changes the career itself. Checking
        // for no faults in between shows that what is found afterwards comes from the plant.
        if (c.phase == CareerPhase::AfterAdvance) {
            career::advanceMonth();
            ASSERT_FALSE(world::process.returnToMainMenu);
            ASSERT_EQ(faults(CareerPhase::AfterAdvance), "") << c.what;
        }
        c.plant();
        const std::string found = faults(c.phase);
        EXPECT_NE(found.find(c.named), std::string::npos) << c.what << ": found\n" << found;
    }
}

}  // namespace
