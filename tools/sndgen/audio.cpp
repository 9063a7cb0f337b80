/*
 * Level and edge helpers for float sample buffers, working in place, with finishEffect chaining
 * them into the last step for a mono effect.
 */
#include "audio.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace sndgen {

float peak(const std::vector<float>& samples) {
    float p = 0.0f;
    for (float s : samples) p = std::max(p, std::fabs(s));
    return p;
}

void normalise(std::vector<float>& samples, double peakDb) {
    const float p = peak(samples);
    if (p <= 0.0f) return;
    // For a peak of 0.5 and -3 dB the gain is about 0.708 / 0.5 = 1.416.
    const float gain = dbToGain(peakDb) / p;
    for (float& s : samples) s *= gain;
}

void fadeEdges(std::vector<float>& mono, double fadeInSeconds, double fadeOutSeconds) {
    const size_t n = mono.size();
    // Clamped so that a sound shorter than its fade stays within the buffer.
    const size_t in = std::min(n, static_cast<size_t>(samples(fadeInSeconds)));
    const size_t out = std::min(n, static_cast<size_t>(samples(fadeOutSeconds)));
    for (size_t i = 0; i < in; ++i) mono[i] *= static_cast<float>(i) / static_cast<float>(in);
    // Counts back from the end, so the very last sample becomes 0.
    for (size_t i = 0; i < out; ++i) mono[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void mixInto(std::vector<float>& target, const std::vector<float>& source, size_t at, float gain) {
    if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[at + i] += gain * source[i];
}

void removeDc(std::vector<float>& mono) {
    // A gentle high-pass at 20 Hz: inaudible, but no offset survives it.
    Svf hp;
    hp.set(20.0, 0.7071);
    for (float& s : mono) s = hp.high(s);
}

// Order matters: filtering can leave the ends off zero, so fades follow it, and both change the
// peak, so scaling comes last.
Audio finishEffect(std::vector<float> mono, double fadeOutSeconds) {
    removeDc(mono);
    fadeEdges(mono, 0.0005, fadeOutSeconds);
    normalise(mono, -3.0);
    return Audio{1, std::move(mono)};
}

}  // namespace sndgen
