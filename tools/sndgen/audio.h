#pragma once
// A finished sound before encoding: float samples, interleaved when stereo.
#include <string>
#include <vector>

namespace sndgen {

struct Audio {
    int channels = 1;
    std::vector<float> samples;  // interleaved, nominally in [-1, 1]
    size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// Largest absolute sample value.
float peak(const std::vector<float>& samples);
// Scales so the largest sample sits at `peakDb` dBFS (nothing happens to silence).
void normalise(std::vector<float>& samples, double peakDb);
// Short linear fades at both ends, so no sound starts or stops with a click.
void fadeEdges(std::vector<float>& mono, double fadeInSeconds, double fadeOutSeconds);
// Adds `source` into `target` from sample `at` on, growing `target` when needed.
void mixInto(std::vector<float>& target, const std::vector<float>& source, size_t at, float gain = 1.0f);
// Removes a constant offset (thumps and filtered noise can leave one).
void removeDc(std::vector<float>& mono);

// The finished effect: DC removed, edges faded, peak at -3 dBFS.
Audio finishEffect(std::vector<float> mono, double fadeOutSeconds = 0.005);

}  // namespace sndgen
