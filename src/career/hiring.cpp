/*
 * Runs the market screen's deal from list to contract. The page functions turn a page and a row
 * into a position in career.marketList, pickCandidate stores the boxer there as hireCandidate, and
 * makeOffer weighs worth against demand for him. A signing changes the boxer, the stable and the
 * ranking and then rebuilds the market list, so positions read before it no longer apply. Each
 * outcome leaves through raise, which sets the pending message.
 */
#include "career/hiring.h"

#include "career/message_box.h"
#include "world/market.h"
#include "world/message_codes.h"
#include "world/random.h"
#include "world/rankings.h"
#include "world/records.h"

namespace career {
namespace {

using world::career;

constexpr int kNewBoxerTrainingPoints = 25;
// The places at the bottom of a ranking an unranked signing can take.
constexpr int kEntryRankFirst = 95;
constexpr int kEntryRankLast = world::kRankedLimit;

// A candidate already in the stable (a list older than the stable, a damaged save) would take a
// second slot: he counts as no candidate.
bool validCandidate(int16_t b) {
    return b >= 0 && b < world::kBoxerCount && career.boxers[b].owner != world::kPlayerStable;
}

int firstEmptySlot() {
    for (int i = 0; i < world::kStableSize; ++i)
        if (career.manager.stable[i] < 0) return i;
    return -1;
}

OfferOutcome raise(OfferOutcome outcome, msg::Code message) {
    world::process.pendingMessage = message;
    return outcome;
}

}  // namespace

// Three years at factor 7 with share 5, dealing 4 and reputation 1 are worth 21 + 5 + 12 + 25 =
// 63.
int16_t offerWorth(int years, int share, int yearsFactor, int skillDealing, int reputation) {
    return static_cast<int16_t>(years * yearsFactor + share + skillDealing * 3 + reputation * 25);
}

// A better rank, being a lower number, raises the demand. Value 300 and rank 96 with divisors 15
// and 4 give 20 + 54 / 4 = 33.
int demandOf(int value, int rank, int valueDivisor, int rankDivisor) {
    return value / valueDivisor + (150 - rank) / rankDivisor;
}

void enterRanking(int boxerIndex) {
    world::Boxer& signing = world::boxer(boxerIndex);
    if (world::isRanked(signing)) return;
    for (const world::Boxer& other : career.boxers) {
        if (other.category != signing.category || other.owner == world::kPlayerStable) continue;
        if (other.rank < kEntryRankFirst || other.rank > kEntryRankLast) continue;
        world::swapRank(boxerIndex, other.rank);
        return;
    }
}

OfferOutcome makeOffer(int16_t years, int16_t share) {
    const int16_t candidate = career.hireCandidate;
    if (!validCandidate(candidate) || years == 0 || share == 0)
        return raise(OfferOutcome::Incomplete, msg::kOfferIncomplete);
    if (career.stableCount >= world::kStableSize) return raise(OfferOutcome::StableFull, msg::kStableFull);
    // A count that disagrees with the slots (a damaged save) can leave no slot to fill.
    const int slot = firstEmptySlot();
    if (slot < 0) return raise(OfferOutcome::StableFull, msg::kStableFull);

    const world::Manager& m = career.manager;
    // The draws come after the checks, so an incomplete offer or a full stable uses up no random
    // numbers.
    const int yearsFactor = world::rnd(5) + 5;
    const int16_t worth = offerWorth(years, share, yearsFactor, m.skillDealing, m.reputation);
    world::Boxer& b = world::boxer(candidate);
    const int valueDivisor = world::rnd(15) + 11;
    const int rankDivisor = world::rnd(5) + 2;
    const int demand = demandOf(b.value, b.rank, valueDivisor, rankDivisor);
    // An offer equal to the demand is refused too.
    if (worth <= demand) return raise(OfferOutcome::Refused, msg::kOfferRefused);

    b.owner = world::kPlayerStable;
    b.contractMonths = static_cast<int16_t>(years * 12);
    b.purseShare = share;
    career.manager.stable[slot] = candidate;
    ++career.stableCount;
    career.trainingPointsLeft[slot] = kNewBoxerTrainingPoints;
    // Tests the count after the increment, so a first boxer keeps his portrait.
    if (career.stableCount > 1) b.portrait = static_cast<int16_t>(world::rnd(37) + 1);
    enterRanking(candidate);
    world::searchMarket();
    world::sortMarket(1);
    career.hireCandidate = -1;
    // The kSigned message reads these two when it is drawn.
    messageInputs.offerYears = years;
    messageInputs.offerShare = share;
    return raise(OfferOutcome::Signed, msg::kSigned);
}

// The result tells whether the limit is reached, not whether the value moved: 2 stepped by -1 with
// lo 1 becomes 1 and returns true.
bool stepWithin(int16_t& value, int delta, int lo, int hi) {
    int v = value + delta;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    value = static_cast<int16_t>(v);
    return delta < 0 ? v == lo : v == hi;
}

bool pageBack(int16_t& page) {
    page = static_cast<int16_t>(page - kMarketRows);
    if (page >= 0) return true;
    page = 0;
    return false;
}

// With last 45 the pages start at 0, 20 and 40; the next start, 60, is refused.
bool pageForward(int16_t& page, int16_t last) {
    const int next = page + kMarketRows;
    if (next > last) return false;
    page = static_cast<int16_t>(next);
    return true;
}

int listPosition(int16_t page, int row, int16_t last) {
    // last is the index of the final entry, so a position equal to it still counts.
    const int position = page + row;
    if (row < 0 || row >= kMarketRows || position < 0 || position > last) return -1;
    return position;
}

bool pickCandidate(int16_t page, int row) {
    const int position = listPosition(page, row, career.marketLast);
    if (position < 0 || !world::validBoxer(career.marketList[position])) return false;
    career.hireCandidate = career.marketList[position];
    return true;
}

}  // namespace career
