#pragma once
// The message box's codes: what a step stores in `process.pendingMessage` to tell the player
// something. The box's lines for each code are in career/message_box.cpp; 0 (and -1) mean no message.
#include <cstdint>

namespace msg {

enum Code : int16_t {
    kClosedByEscape = -1,  // no message: Escape closed the popups (the tutorial panel shows only at kNone)
    kNone = 0,
    // Arranging a fight.
    kOpponentInOwnStable = 1,     // the chosen opponent is a boxer of the player's stable
    kOpponentTooStrong = 2,       // ranked more than five places above the boxer
    kCategoriesDiffer = 3,
    kAlreadyBookedThisMonth = 4,  // the boxer has a fight in the chosen month
    kOpponentBookedThen = 5,      // the opponent fights one of the player's boxers in that month
    kNoOpponentChosen = 6,
    kAlreadyFoughtThisMonth = 30,
    kNotFitToFight = 34,          // fitness below 3
    kOwnFightThatMonth = 23,      // the own boxer already fights in the chosen month
    // Hiring.
    kStableFull = 7,
    kOfferIncomplete = 20,
    kSigned = 21,
    kOfferRefused = 22,
    // The boxers screen: the talk, release and renewal.
    kTalkWentWell = 8,
    kTalkFailed = 9,
    kMoraleAtTop = 10,
    kCannotReleaseLast = 11,
    kContractRenewed = 24,
    kTooEarlyToRenew = 25,
    kCannotReleaseBooked = 35,    // he has a fight booked this month
    // The month advance.
    kInTheRed = 12,
    kBankrupt = 13,               // the career ends
    kEventMoney = 15,             // the four random events, in this order
    kEventMorale = 16,
    kEventFitness = 17,
    kEventPotential = 18,
    kRetirementAnnounced = 27,
    kRetired = 28,
    kContractExpired = 32,
    kLastContractExpired = 33,    // the career ends
    kManagerSixty = 40,
    kManagerRetires = 41,         // the career ends
    // The calendar, before the advance.
    kContractEnds = 14,           // a contract runs out with the coming advance
    kFightsLeft = 29,             // fights due this month are still to be played
    kOnlyBoxerLeaves = 31,        // the only boxer's contract runs out with the coming advance
    // The game menu.
    kNoSlotChosen = 19,
};

}  // namespace msg
