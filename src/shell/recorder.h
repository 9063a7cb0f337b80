#pragma once
// Records the player's input as a play script (the format varnel-play reads), so that a session can
// be replayed. Off unless VARNEL_RECORD names a file.
#include <cstdint>
#include <span>
#include <string>

namespace shell::recorder {

// Starts a recording; clock is the millisecond value the random generator was seeded with, prefs
// the preferences image read at start-up (a replay starts from the same file).
bool begin(const std::string& path, uint32_t clock, std::span<const uint8_t> prefs);
bool active();
// One step of the game: after every presented frame, every event pump of a wait and every key wait.
// Writes what changed since the last step.
void sample();
// A character delivered by the window (written with the step it arrived in).
void noteChar(uint8_t character);
// Ends the recording; closed says the window was closed by the player.
void finish(bool closed);

}  // namespace shell::recorder
