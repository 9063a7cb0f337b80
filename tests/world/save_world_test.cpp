// Generated worlds through a save slot: a new world as generated, and a career in progress on it.
#include <gtest/gtest.h>

#include <optional>

#include "platform/paths.h"
#include "world/market.h"
#include "world/random.h"
#include "world/records.h"
#include "world/save_slot.h"
#include "world/save_support.h"
#include "world/world_gen.h"
#include "world/world_support.h"

namespace {

using world::career;
using world::CareerState;

// The month and the seed are inputs to the generation and have to be set before it runs. A failed
// ASSERT leaves only this function; the calling test carries on.
void generate(uint32_t seed) {
    worldtest::useRepositoryData();
    career.month = 4;
    world::seedRandom(seed);
    std::string error;
    ASSERT_TRUE(world::generateWorld(&error)) << error;
}

// What a few months of play leave behind: a stable of three, fights booked and fought, a market
// search, the rankings screen and the hiring screen visited.
void playSomeMonths() {
    career.manager.stable.fill(-1);
    int slot = 0;
    for (int b = 0; b < 2450 && slot < 3; ++b) {
        world::Boxer& x = career.boxers[b];
        // Takes the first three free agents ranked 91 to 100 in categories above 14, by index. The
        // offsets from slot give them different contracts: 12, 13 and 14 months, with purse shares
        // 3, 4 and 5.
        if (x.category > 14 && x.owner == world::kFreeAgent && x.rank >= 91 && x.rank <= 100) {
            x.owner = world::kPlayerStable;
            x.contractMonths = static_cast<int16_t>(12 + slot);
            x.purseShare = static_cast<int16_t>(3 + slot);
            career.manager.stable[slot++] = static_cast<int16_t>(b);
        }
    }
    // Fewer than three would leave a -1 in the stable, and stable[0] is used as an index into
    // boxers further down.
    ASSERT_EQ(slot, 3);
    career.stableCount = 3;
    career.manager.reputation = 2;
    world::setField(career.managerName, "Ida Brenner");
    career.month = 9;
    career.money = -140;
    career.trainingPlan[0][2] = 9;
    career.trainingPointsLeft[0] = 16;
    career.sponsorAmount[1] = 360;
    career.sponsorKind[1] = 3;
    career.sponsorMonths[1] = 5;
    career.sponsorActive[1] = 1;
    career.equipmentLevel = 2;
    career.equipmentShown = 3;
    // The three boxers take turns, so fight 3 goes to stable[0] again. Rounds run 8, 10, 12, 8 and
    // purses 41, 51, 61, 71. Fight 3 is still to be fought: its winner is -1, its month is 9 like
    // the career's, and bookedFight points to it below.
    for (int i = 0; i < 4; ++i) {
        world::Fight& f = career.fights[i];
        f.boxerA = career.manager.stable[i % 3];
        f.boxerB = static_cast<int16_t>(1000 + i);
        f.fightMonth = static_cast<int16_t>(6 + i);
        f.fightYear = static_cast<int16_t>(career.year);
        f.rounds = static_cast<int16_t>(8 + 2 * (i % 3));
        f.purse = static_cast<int16_t>(41 + 10 * i);
        f.winner = i == 3 ? int16_t{-1} : (i == 1 ? world::kDrawWinner : f.boxerA);
        f.pointsA = static_cast<int16_t>(27 * f.rounds);
        f.pointsB = static_cast<int16_t>(25 * f.rounds);
        f.unanimous = 1;
    }
    career.fightBooked[0] = 1;
    career.recentResults[8] = 1;
    career.recentResults[9] = 3;
    // Matches the fights above: 0 and 2 were won, and 1 was a draw.
    career.manager.careerWins = 2;
    career.manager.careerDraws = 1;
    career.careerEarnings = 77;
    career.selectedBoxer = career.manager.stable[0];
    career.selectedSlot = 0;
    career.profileTab = 2;
    career.rankingsCategory = career.boxers[career.selectedBoxer].category;
    // Place p holds the boxer of the chosen category with rank p + 1. The break keeps the lowest
    // index if two share a rank, and a rank nobody holds leaves its entry unchanged. The category
    // must already be set from the selected boxer.
    for (int p = 0; p < world::kRankedLimit; ++p)
        for (int b = 0; b < world::kBoxerCount; ++b)
            if (career.boxers[b].rank == p + 1 && career.boxers[b].category == career.rankingsCategory) {
                career.rankingsList[p] = static_cast<int16_t>(b);
                break;
            }
    career.challengeTarget = 1000;
    career.bookedFight = 3;
    career.marketMinSkill[2] = 30;
    world::searchMarket();
    world::sortMarket(1);
    // Read after the search and the sort, so that the candidate is the head of the list as it will
    // be saved.
    career.hireCandidate = career.marketList[0];
    career.managerPanelOpen = 1;
}

TEST(SaveWorld, GeneratedCareerInProgressRoundTripsBitForBit) {
    generate(20261220);
    playSomeMonths();
    auto saved = std::make_unique<CareerState>(career);
    // Created only now because it moves the app base to the scratch folder, while generate needs
    // the repository's data.
    std::optional<savetest::ProgramFolder> folder(std::in_place);
    ASSERT_TRUE(world::saveSlot(8));
    EXPECT_EQ(savetest::fileBytes(folder->save() / "slot8").size(), 480112u);
    // Month 9 is "Oct" when counting from 0. The year is taken from the career because generation
    // does not fix it.
    EXPECT_EQ(world::slotTitle(8), "Ida Brenner (Oct " + std::to_string(career.year) + ")");

    generate(7);  // a different world in memory; generation reads the repository's data folder
    // generate has moved the app base away from the scratch folder, so it is set back before slot
    // 8 can be found.
    platform::setAppBase(folder->root().string());
    ASSERT_TRUE(world::loadSlot(8));
    EXPECT_TRUE(platform::headless::takeMessages().empty());
    EXPECT_TRUE(savetest::sameSavedCareer(career, *saved));
    for (int i = 0; i < world::kBoxerCount; ++i) ASSERT_EQ(career.boxers[i].selfIndex, i);
}

TEST(SaveWorld, NewWorldSavedBeforeAnyScreenLoads) {
    for (uint32_t seed : {1u, 99u, 4096u}) {
        SCOPED_TRACE(seed);
        generate(seed);
        EXPECT_EQ(world::checkCareer(career), "");
        const std::vector<uint8_t> image = world::encodeSlot(career);
        auto fresh = std::make_unique<CareerState>(career);
        // Puts another world in memory, so the comparison fails unless the image really replaces
        // it.
        generate(seed + 1);
        std::string reason;
        ASSERT_TRUE(world::loadSlotImage(image, &reason)) << reason;
        EXPECT_TRUE(savetest::sameSavedCareer(career, *fresh));
    }
}

}  // namespace
