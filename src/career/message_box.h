#pragma once

#include <cstdint>

namespace career {

// Values of the hiring screen's accepted offer that msg::kSigned shows, and the date the rankings
// screen chose for a fight, in which msg::kOpponentBookedThen looks for the boxer already booked
// against the opponent.
struct MessageInputs {
    int16_t offerYears = 0;
    int16_t offerShare = 0;
    int16_t challengeMonth = -1;  // 0..11; -1 none
    int16_t challengeYear = 0;
};
inline MessageInputs messageInputs;

// The modal message over the current screen while world::process.pendingMessage > 0 (and no month
// news box is up): a blue box with a black title bar and the lines of the pending code.
void drawMessageBox();

// The codes the game raises are named in world/message_codes.h; a code outside the table draws the
// empty box.

}  // namespace career
