#pragma once
// Signing boxers from the market: the worth of an offer against the candidate's demand, the new
// boxer's entry into the stable and the ranking, and the market screen's steppers and pages.
#include <cstdint>

namespace career {

// What an offer is worth: years × the years factor (5..9) + share + dealing × 3 + reputation × 25,
// kept to 16 bits.
int16_t offerWorth(int years, int share, int yearsFactor, int skillDealing, int reputation);
// What the candidate asks: value / valueDivisor (11..25) + (150 - rank) / rankDivisor (2..6), both
// truncating toward zero.
int demandOf(int value, int rank, int valueDivisor, int rankDivisor);

enum class OfferOutcome {
    Incomplete,  // no candidate (or one already in the stable), no years or no share: msg::kOfferIncomplete
    StableFull,  // six boxers already: msg::kStableFull
    Refused,     // the offer does not beat the demand: msg::kOfferRefused
    Signed,      // msg::kSigned
};

// The market's offer button. Checks in order, then draws the years factor, the value divisor and the
// rank divisor from the shared generator (in that order) and compares. A signed candidate joins the
// first empty stable slot with 25 training points, gets a new portrait when he is not alone in the
// stable, and takes a place from 95 to 100 when he was unranked; then the market is searched and
// sorted by surname again and the candidate cleared. Raises the outcome's message; the caller plays
// the refusal sound.
OfferOutcome makeOffer(int16_t years, int16_t share);

// The new boxer's entry into the ranking: an unranked boxer exchanges ranks with the first boxer of
// his category (index order) ranked 95 to 100 and not in the stable. Nothing happens to a ranked
// boxer or when no such boxer exists.
void enterRanking(int boxerIndex);

// One step of a value between lo and hi; true when it stands at the limit it moved towards
// afterwards (the refusal: the caller sounds it and waits for the release).
bool stepWithin(int16_t& value, int delta, int lo, int hi);

// The list pages: 20 rows each. Back below the first page stays on it, forward past the last entry
// stays where it was; both return false for such a refusal.
inline constexpr int kMarketRows = 20;
bool pageBack(int16_t& page);
bool pageForward(int16_t& page, int16_t last);

// The list position under a row of the list, or -1 when the row lies below the last result.
int listPosition(int16_t page, int row, int16_t last);
// A click on a row of the list's page: its boxer becomes the candidate. False, and the candidate
// stays, for a row below the last result.
bool pickCandidate(int16_t page, int row);

}  // namespace career
