#pragma once
// The theme's mixing desk: every note lands on a stereo bus at its pan position, with sends to a
// shared room reverb and a ping-pong echo; the master sums them and tames the peaks.
#include <cstddef>
#include <vector>

#include "audio.h"

namespace sndgen::theme {

struct Channel {
    float gain = 1.0f;
    float pan = 0.0f;     // -1 left .. 1 right
    float reverb = 0.0f;  // send levels
    float echo = 0.0f;
};

class Mixer {
public:
    Mixer(size_t frames, double echoSeconds);
    // Adds a rendered note from frame `at` on; whatever runs past the end is dropped.
    void add(const std::vector<float>& voice, size_t at, const Channel& channel);
    // Runs the effects and the master stage: a stereo result at `peakDb` dBFS.
    Audio finish(double peakDb);

private:
    std::vector<float> left_, right_, reverbSend_, echoSend_;
    size_t echoFrames_;
};

}  // namespace sndgen::theme
