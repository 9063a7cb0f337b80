#include "theme/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dsp.h"

namespace sndgen::theme {
namespace {

// A small room: four damped feedback combs in parallel and two all-passes in series per side,
// the right side's delays a few samples longer so the two sides differ.
class Reverb {
public:
    explicit Reverb(int spread) {
        constexpr std::array<int, 4> kCombs{1116, 1188, 1277, 1356};
        constexpr std::array<int, 2> kAllPasses{556, 441};
        for (size_t i = 0; i < kCombs.size(); ++i) combs_[i].assign(static_cast<size_t>(kCombs[i] + spread), 0.0f);
        for (size_t i = 0; i < kAllPasses.size(); ++i)
            allPasses_[i].assign(static_cast<size_t>(kAllPasses[i] + spread), 0.0f);
    }
    float run(float x) {
        float sum = 0.0f;
        for (size_t i = 0; i < combs_.size(); ++i) {
            std::vector<float>& line = combs_[i];
            size_t& at = combAt_[i];
            const float out = line[at];
            damp_[i] = out * 0.7f + damp_[i] * 0.3f;
            line[at] = x + damp_[i] * 0.8f;
            at = (at + 1) % line.size();
            sum += out;
        }
        for (size_t i = 0; i < allPasses_.size(); ++i) {
            std::vector<float>& line = allPasses_[i];
            size_t& at = allPassAt_[i];
            const float delayed = line[at];
            line[at] = sum + delayed * 0.5f;
            sum = delayed - sum;
            at = (at + 1) % line.size();
        }
        return sum * 0.25f;
    }

private:
    std::array<std::vector<float>, 4> combs_;
    std::array<std::vector<float>, 2> allPasses_;
    std::array<size_t, 4> combAt_{};
    std::array<size_t, 2> allPassAt_{};
    std::array<float, 4> damp_{};
};

}  // namespace

Mixer::Mixer(size_t frames, double echoSeconds)
    : left_(frames, 0.0f),
      right_(frames, 0.0f),
      reverbSend_(frames, 0.0f),
      echoSend_(frames, 0.0f),
      echoFrames_(static_cast<size_t>(samples(echoSeconds))) {}

void Mixer::add(const std::vector<float>& voice, size_t at, const Channel& channel) {
    // Constant-power panning: the centre is 3 dB down on each side.
    const double angle = (channel.pan + 1.0) * std::numbers::pi / 4.0;
    const float l = channel.gain * static_cast<float>(std::cos(angle));
    const float r = channel.gain * static_cast<float>(std::sin(angle));
    const size_t n = std::min(voice.size(), left_.size() > at ? left_.size() - at : 0);
    for (size_t i = 0; i < n; ++i) {
        const float s = voice[i];
        left_[at + i] += l * s;
        right_[at + i] += r * s;
        reverbSend_[at + i] += channel.gain * channel.reverb * s;
        echoSend_[at + i] += channel.gain * channel.echo * s;
    }
}

Audio Mixer::finish(double peakDb) {
    const size_t frames = left_.size();
    Reverb roomL(0), roomR(23);
    // Ping-pong echo: the first repeat on the left, the next on the right, each one darker.
    std::vector<float> echoL(frames, 0.0f), echoR(frames, 0.0f);
    OnePole darkL, darkR;
    darkL.set(3500.0);
    darkR.set(3500.0);
    for (size_t i = 0; i < frames; ++i) {
        if (i >= echoFrames_) {
            echoL[i] = darkL.run(echoSend_[i - echoFrames_] + 0.35f * echoR[i - echoFrames_]);
            echoR[i] = darkR.run(echoL[i - echoFrames_]);
        }
    }
    Audio out{2, std::vector<float>(frames * 2)};
    for (size_t i = 0; i < frames; ++i) {
        const float send = reverbSend_[i];
        const float l = left_[i] + 0.3f * roomL.run(send) + 0.5f * echoL[i];
        const float r = right_[i] + 0.3f * roomR.run(send) + 0.5f * echoR[i];
        out.samples[2 * i] = l;
        out.samples[2 * i + 1] = r;
    }
    // The master: a soft saturation that rounds off the drum peaks, then the final level.
    normalise(out.samples, 0.0);
    for (float& s : out.samples) s = std::tanh(1.5f * s);
    normalise(out.samples, peakDb);
    return out;
}

}  // namespace sndgen::theme
