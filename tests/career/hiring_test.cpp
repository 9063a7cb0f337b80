// Signing a boxer: the offer against the demand with its draws in order, the checks before it, the
// new boxer's slot, training points, portrait and ranking entry; the market's steppers and pages.
#include "career/hiring.h"

#include <gtest/gtest.h>

#include "career/message_box.h"
#include "platform/headless/headless.h"
#include "world/message_codes.h"
#include "world/random.h"
#include "world/records.h"

namespace {

using world::career;
using world::process;

constexpr int16_t kCandidate = 300;
constexpr int kCategory = 5;

// A stable of n boxers (indices 10, 11, ...), a candidate of category 5 and that category ranked
// 1..120 over boxers 1000..1119, a manager with dealing 4 and reputation 2.
void marketCareer(int n, int16_t candidateRank = 60, int16_t candidateValue = 900) {
    platform::headless::install(99);
    world::resetCareer();
    process = world::ProcessState{};
    career.manager.stable.fill(-1);
    for (int i = 0; i < n; ++i) {
        const int16_t b = static_cast<int16_t>(10 + i);
        career.boxers[b].owner = world::kPlayerStable;
        career.boxers[b].category = kCategory;
        career.boxers[b].rank = static_cast<int16_t>(200 + i);
        career.manager.stable[i] = b;
    }
    career.stableCount = static_cast<int16_t>(n);
    for (int r = 1; r <= 120; ++r) {
        world::Boxer& b = career.boxers[999 + r];
        b.category = kCategory;
        b.rank = static_cast<int16_t>(r);
    }
    world::Boxer& c = career.boxers[kCandidate];
    c.category = kCategory;
    c.rank = candidateRank;
    c.value = candidateValue;
    c.portrait = 7;
    c.contractMonths = 0;
    career.manager.skillDealing = 4;
    career.manager.reputation = 2;
    career.hireCandidate = kCandidate;
}

// A seed whose first three draws give the years factor, the value divisor and the rank divisor.
uint32_t seedFor(int yearsFactor, int valueDivisor, int rankDivisor) {
    for (uint32_t s = 1; s < 1000000; ++s) {
        world::seedRandom(s);
        if (world::rnd(5) + 5 != yearsFactor) continue;
        if (world::rnd(15) + 11 != valueDivisor) continue;
        if (world::rnd(5) + 2 == rankDivisor) return s;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

TEST(Hiring, OfferWorthAndDemandAsTheirFormulasSayIncludingTruncation) {
    struct Worth {
        int years, share, factor, dealing, reputation, expected;
    };
    const Worth worths[] = {
        {3, 20, 7, 4, 2, 103},  // 21 + 20 + 12 + 50
        {1, 1, 5, 1, 0, 9},
        {5, 50, 9, 22, 9, 386},
        {0, 50, 9, 0, 0, 50},
    };
    for (const Worth& w : worths)
        EXPECT_EQ(career::offerWorth(w.years, w.share, w.factor, w.dealing, w.reputation), w.expected)
            << w.years << " years, " << w.share << " percent";

    struct Demand {
        int value, rank, valueDivisor, rankDivisor, expected;
    };
    const Demand demands[] = {
        {900, 60, 15, 4, 82},   // 60 + 22
        {900, 60, 11, 2, 126},  // 81 + 45
        {25, 150, 25, 6, 1},
        {0, 161, 11, 4, -2},    // (150 - 161) / 4 truncates toward zero
        {-30, 150, 11, 2, -2},
    };
    for (const Demand& d : demands)
        EXPECT_EQ(career::demandOf(d.value, d.rank, d.valueDivisor, d.rankDivisor), d.expected)
            << "value " << d.value << ", rank " << d.rank;
}

TEST(Hiring, TheExampleOfferSignsAndTheBoxerJoinsTheFirstEmptySlot) {
    marketCareer(2);
    const uint32_t seed = seedFor(7, 15, 4);
    world::seedRandom(seed);
    world::rnd(5), world::rnd(15), world::rnd(5);
    const int16_t portrait = static_cast<int16_t>(world::rnd(37) + 1);
    career.trainingPointsLeft[2] = 3;

    world::seedRandom(seed);
    EXPECT_EQ(career::makeOffer(3, 20), career::OfferOutcome::Signed);
    const world::Boxer& b = career.boxers[kCandidate];
    EXPECT_EQ(process.pendingMessage, msg::kSigned);
    EXPECT_EQ(b.owner, world::kPlayerStable);
    EXPECT_EQ(b.contractMonths, 36);
    EXPECT_EQ(b.purseShare, 20);
    EXPECT_EQ(b.portrait, portrait);  // not alone in the stable: a new face
    EXPECT_EQ(b.rank, 60);            // ranked already: keeps his place
    EXPECT_EQ(career.manager.stable[2], kCandidate);
    EXPECT_EQ(career.stableCount, 3);
    EXPECT_EQ(career.trainingPointsLeft[2], 25);
    EXPECT_EQ(career.hireCandidate, -1);
    EXPECT_EQ(career::messageInputs.offerYears, 3);
    EXPECT_EQ(career::messageInputs.offerShare, 20);
    // The market is searched again: the new boxer is no longer in it.
    for (int i = 0; i <= career.marketLast; ++i) ASSERT_NE(career.marketList[i], kCandidate);
    EXPECT_EQ(career.marketLast, world::kBoxerCount - 3 - 1);
}

TEST(Hiring, AnOfferThatDoesNotBeatTheDemandIsRefusedAndChangesNothing) {
    // 103 against a demand of 82 signs; with a value of 1215 the demand is 81 + 22 = 103: refused.
    marketCareer(2, 60, 1215);
    const uint32_t seed = seedFor(7, 15, 4);
    world::seedRandom(seed);
    const world::Boxer before = career.boxers[kCandidate];
    EXPECT_EQ(career::makeOffer(3, 20), career::OfferOutcome::Refused);
    EXPECT_EQ(process.pendingMessage, msg::kOfferRefused);
    EXPECT_EQ(career.boxers[kCandidate].owner, before.owner);
    EXPECT_EQ(career.boxers[kCandidate].portrait, before.portrait);
    EXPECT_EQ(career.stableCount, 2);
    EXPECT_EQ(career.manager.stable[2], -1);
    EXPECT_EQ(career.hireCandidate, kCandidate);
    // Exactly the three draws of the offer were made.
    world::seedRandom(seed);
    world::rnd(5), world::rnd(15), world::rnd(5);
    const uint32_t afterThree = world::randomState();
    world::seedRandom(seed);
    career::makeOffer(3, 20);
    EXPECT_EQ(world::randomState(), afterThree);
}

TEST(Hiring, ChecksComeInOrderAndDrawNothing) {
    struct Case {
        int stable;
        int16_t candidate, years, share;
        msg::Code message;
    };
    constexpr msg::Code kIncomplete = msg::kOfferIncomplete, kFull = msg::kStableFull;
    const Case cases[] = {
        {2, -1, 3, 20, kIncomplete},          // no candidate
        {2, kCandidate, 0, 20, kIncomplete},  // no years
        {2, kCandidate, 3, 0, kIncomplete},   // no share
        {2, 10, 3, 20, kIncomplete},          // a boxer of the stable is no candidate
        {2, 2500, 3, 20, kIncomplete},        // nor is an index past the table
        {6, -1, 3, 20, kIncomplete},          // incomplete comes before full
        {6, kCandidate, 3, 20, kFull},        // full
        {6, kCandidate, 5, 50, kFull},
    };
    for (const Case& c : cases) {
        marketCareer(c.stable);
        career.hireCandidate = c.candidate;
        world::seedRandom(5);
        career::makeOffer(c.years, c.share);
        EXPECT_EQ(process.pendingMessage, c.message) << c.stable << " boxers, candidate " << c.candidate;
        EXPECT_EQ(world::randomState(), 5u);
        EXPECT_EQ(career.stableCount, c.stable);
    }
}

TEST(Hiring, TheOnlyBoxerKeepsHisPortraitAndNoFourthDrawIsMade) {
    marketCareer(0);
    const uint32_t seed = seedFor(7, 15, 4);
    world::seedRandom(seed);
    world::rnd(5), world::rnd(15), world::rnd(5);
    const uint32_t afterThree = world::randomState();
    world::seedRandom(seed);
    ASSERT_EQ(career::makeOffer(3, 20), career::OfferOutcome::Signed);
    EXPECT_EQ(career.boxers[kCandidate].portrait, 7);
    EXPECT_EQ(career.manager.stable[0], kCandidate);
    EXPECT_EQ(career.stableCount, 1);
    // No flag set: the new search draws nothing either.
    EXPECT_EQ(world::randomState(), afterThree);
}

TEST(Hiring, AnUnrankedSigningTakesTheFirstPlaceFrom95To100HeldOutsideTheStable) {
    marketCareer(2, 130, 100);
    // A stable boxer at 95 of the same category, listed first, is passed over; so is a boxer of
    // another category ranked 96 listed before the one who holds 96 here.
    career.boxers[10].rank = 95;
    career.boxers[1094].rank = 200;  // whoever held 95 drops out of the way
    career.boxers[5].category = kCategory + 1;
    career.boxers[5].rank = 96;
    const int16_t holder = 1095;     // holds 96 in category 5
    ASSERT_EQ(career.boxers[holder].rank, 96);

    world::seedRandom(seedFor(9, 11, 6));
    ASSERT_EQ(career::makeOffer(5, 50), career::OfferOutcome::Signed);
    EXPECT_EQ(career.boxers[kCandidate].rank, 96);
    EXPECT_EQ(career.boxers[holder].rank, 130);
    EXPECT_FALSE(world::isRanked(career.boxers[holder]));
    EXPECT_EQ(career.boxers[10].rank, 95);
    EXPECT_EQ(career.boxers[5].rank, 96);
}

TEST(Hiring, AnUnrankedSigningWithNobodyAt95To100StaysUnranked) {
    marketCareer(1, 130, 100);
    for (int r = 95; r <= 100; ++r) career.boxers[999 + r].category = kCategory + 2;
    world::seedRandom(seedFor(9, 11, 6));
    ASSERT_EQ(career::makeOffer(5, 50), career::OfferOutcome::Signed);
    EXPECT_EQ(career.boxers[kCandidate].rank, 130);
}

TEST(Hiring, SteppersStopAtTheirLimitsAndReportStandingThere) {
    struct Case {
        int16_t from;
        int delta, lo, hi;
        int16_t to;
        bool atLimit;
    };
    const Case cases[] = {
        {2, -1, 1, 100, 1, true},  {1, -1, 1, 100, 1, true},    {3, -1, 1, 100, 2, false},
        {99, 1, 1, 100, 100, true}, {100, 1, 1, 100, 100, true}, {1, 1, 1, 100, 2, false},
        {1, -1, 0, 5, 0, true},    {5, 1, 0, 5, 5, true},       {0, 1, 0, 5, 1, false},
        {49, 1, 0, 50, 50, true},  {0, -1, 0, 50, 0, true},     {50, -1, 0, 50, 49, false},
    };
    for (const Case& c : cases) {
        int16_t v = c.from;
        EXPECT_EQ(career::stepWithin(v, c.delta, c.lo, c.hi), c.atLimit) << c.from << " by " << c.delta;
        EXPECT_EQ(v, c.to) << c.from << " by " << c.delta;
    }
}

TEST(Hiring, PagesStayWithinTheListAndRefuseBeyondIt) {
    int16_t page = 0;
    EXPECT_FALSE(career::pageBack(page));
    EXPECT_EQ(page, 0);
    EXPECT_FALSE(career::pageForward(page, 19));  // twenty entries fill one page
    EXPECT_EQ(page, 0);
    EXPECT_TRUE(career::pageForward(page, 20));   // the twenty-first starts a second
    EXPECT_EQ(page, 20);
    EXPECT_FALSE(career::pageForward(page, 20));
    EXPECT_EQ(page, 20);
    EXPECT_TRUE(career::pageBack(page));
    EXPECT_EQ(page, 0);
    EXPECT_FALSE(career::pageForward(page, -1));  // an empty list
    page = 10;                                    // off the page grid (a short list searched again)
    EXPECT_FALSE(career::pageBack(page));
    EXPECT_EQ(page, 0);
}

TEST(Hiring, ARowBelowTheLastResultPicksNobody) {
    EXPECT_EQ(career::listPosition(0, 0, 4), 0);
    EXPECT_EQ(career::listPosition(0, 4, 4), 4);
    EXPECT_EQ(career::listPosition(0, 5, 4), -1);
    EXPECT_EQ(career::listPosition(20, 19, 39), 39);
    EXPECT_EQ(career::listPosition(20, 0, 19), -1);
    EXPECT_EQ(career::listPosition(0, 0, -1), -1);
    EXPECT_EQ(career::listPosition(0, 20, 100), -1);

    // The click on a row: its boxer becomes the candidate; below the last result the candidate stays.
    world::career.marketList.fill(-1);
    world::career.marketList[21] = 77;
    world::career.marketList[22] = 78;
    world::career.marketLast = 22;
    world::career.hireCandidate = 5;
    EXPECT_TRUE(career::pickCandidate(20, 1));
    EXPECT_EQ(world::career.hireCandidate, 77);
    EXPECT_FALSE(career::pickCandidate(20, 3));
    EXPECT_EQ(world::career.hireCandidate, 77);
    EXPECT_FALSE(career::pickCandidate(20, 0));  // a position that holds no boxer
    EXPECT_EQ(world::career.hireCandidate, 77);
}

}  // namespace
