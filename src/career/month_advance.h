#pragma once

namespace career {

// Moves the career forward by one month: costs, prices, the bank balance, contracts, training,
// fitness, sponsor offers, the year end, the new month's rows, charisma income, reputation, random
// events and the tidy-up. Raises its messages through world::process.pendingMessage.
void advanceMonth();

}  // namespace career
