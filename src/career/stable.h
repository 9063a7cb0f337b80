#pragma once
// The stable's rules, as the boxers screen and the soak tool call them: training points, the motivation
// talk, the release and its fee, contract renewal, and the fight history's rows.
#include <cstdint>
#include <string>

#include "world/message_codes.h"

namespace career::stable {

inline constexpr int kTrainingPoints = 25;
inline constexpr int kMostPointsPerType = 9;
inline constexpr int kHistoryRows = 9;

// The row band of the stable list: 1 for categories 1..3, 2 for 4..8, 3 for 9..17.
int rowGroup(int category);
// The factor the ceilings are drawn with: a poor judge sees them lower than they are.
float ceilingFactor(int insight);

// One point of training type 0..5 of a stable slot: a raise needs the type below 9 and a point left,
// a lower needs the type above 0. True when the point moved.
bool raiseTraining(int slot, int type);
bool lowerTraining(int slot, int type);
// All six types back to 0, all 25 points free.
void resetTraining(int slot);

// A held training arrow: raise or lower one point of type 0..5. A step waits for more than `delay` ms
// since `clock`; it sets the clock and shortens the delay by 25 ms down to 100. A refused raise, or a
// refused lower of types 3 to 5, sounds when more than 750 ms have passed since the clock, and sets
// the clock; a refused lower of types 0 to 2 is silent and leaves the clock alone.
enum class Held : uint8_t { Waiting, Stepped, Refused, RefusedAloud };
Held holdTraining(int slot, int type, bool raise, uint32_t now, uint32_t& clock, int16_t& delay);

// The motivation talk with the boxer of a slot: one draw; the message it raises (kTalkWentWell: morale
// up, kTalkFailed, kMoraleAtTop). Marks the slot's talk as used.
msg::Code talk(int slot);
// One talk a month per slot: once used, the talk button does nothing until the month turns.
bool talkUsed(int slot);

// What releasing the boxer costs: contractMonths x (18 - category) / 2.
int16_t releaseFee(int boxer);
// Releases the boxer of a slot, or refuses with the message's code (kCannotReleaseBooked: a fight is
// booked, kCannotReleaseLast: he is the last boxer); kNone when he left: owner -1, no contract, the
// fee paid, the slot closed.
msg::Code release(int slot);

// Renews the contract of a boxer, or refuses with kTooEarlyToRenew while 9 or more months are left;
// kContractRenewed when renewed: rnd(skillDealing) + 6 more months, then one draw of nine for the purse
// share to rise (4 in 9) or to fall, by rank / 10 split by the dealing skill's band, kept within 3..50.
msg::Code renew(int boxer);

// The fight history of a boxer: his fought fights, highest record first, at most nine.
enum class Outcome : uint8_t { Win, Loss, Draw };
struct HistoryRow {
    std::string date;    // "(Mar/2031) vs. J. Morales"
    std::string result;  // "VICTORY by K.O. at 3 round"
    Outcome outcome = Outcome::Win;
};
int historyRows(int boxer, HistoryRow (&rows)[kHistoryRows]);

}  // namespace career::stable
