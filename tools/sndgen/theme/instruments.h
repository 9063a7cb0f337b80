#pragma once
// The theme's instruments. Each renders one note as a mono buffer that begins at the note's onset
// and includes its release tail.
#include <cstdint>
#include <vector>

namespace sndgen::theme {

enum class Instrument { Kick, Snare, ClosedHat, OpenHat, Crash, Bass, Lead, Stab, Pad };

// `midi` is ignored by the drums; `gate` is how long the key is held, in seconds; `velocity` 0..1.
// `seed` feeds the note's noise and detuning, so every note is fixed but not identical to the last.
std::vector<float> renderNote(Instrument instrument, double midi, double gate, float velocity, uint64_t seed);

}  // namespace sndgen::theme
