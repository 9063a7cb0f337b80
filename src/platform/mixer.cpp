/*
 * Resamples voices and sums them into clipped 16-bit stereo. play queues a voice, and mix runs
 * each unfinished one through mixVoice into a float accumulator. A voice that ends or is stopped
 * is only flagged; collect, which play also calls, erases it and lets go of its samples, so mix
 * itself frees nothing.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <climits>

namespace platform {
namespace {
float percent(int value) { return static_cast<float>(std::clamp(value, 0, 100)) / 100.0f; }
constexpr size_t kChunk = 256;  // frames mixed per pass, on the stack
}  // namespace

int Mixer::play(std::shared_ptr<const PcmData> pcm, int volume, bool loop, bool music) {
    // At least one whole frame is required, which keeps length in mixVoice above zero and its
    // modulo defined.
    if (!pcm || pcm->channels < 1 || pcm->channels > 2 || pcm->rate <= 0 ||
        pcm->samples.size() < static_cast<size_t>(pcm->channels))
        return 0;
    collect();
    Voice v;
    v.id = nextId_;
    // Wraps to 1 ahead of int overflow, skipping 0 because that is the failure result.
    nextId_ = nextId_ == INT_MAX ? 1 : nextId_ + 1;
    // A 22050 Hz sound on a 44100 Hz output advances 0.5 source frames per output frame, stored as
    // 2^31.
    v.step = (static_cast<uint64_t>(pcm->rate) << 32) / static_cast<uint64_t>(outputRate_);
    v.pcm = std::move(pcm);
    v.volume = percent(volume);
    v.loop = loop;
    v.music = music;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void Mixer::stop(int voice) {
    for (Voice& v : voices_)
        if (v.id == voice) v.finished = true;
}

void Mixer::setVolume(int voice, int volume) {
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = percent(volume);
}

void Mixer::setLevels(int musicPercent, int effectsPercent) {
    music_ = percent(musicPercent);
    effects_ = percent(effectsPercent);
}

void Mixer::collect() {
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
}

size_t Mixer::playingVoices() const {
    return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(),
                                             [](const Voice& v) { return !v.finished; }));
}

void Mixer::mixVoice(Voice& v, float* acc, size_t frames) const {
    const PcmData& pcm = *v.pcm;
    const int channels = pcm.channels;
    const uint64_t length = pcm.samples.size() / static_cast<size_t>(channels);
    const float gain = v.volume * (v.music ? music_ : effects_) / 32768.0f;
    const int16_t* s = pcm.samples.data();
    for (size_t f = 0; f < frames; ++f) {
        uint64_t i = v.position >> 32;
        // Tested before a frame is read, so a voice whose last frame closes a block is flagged
        // only on the next pass.
        if (i >= length) {
            if (!v.loop) {
                v.finished = true;
                return;
            }
            // The remainder keeps the overshoot, so the loop does not drift: with 100 frames,
            // position 100.5 becomes 0.5.
            v.position %= length << 32;
            i = v.position >> 32;
        }
        // Linear interpolation towards the next source frame (the first again when looping).
        const uint64_t next = i + 1 < length ? i + 1 : (v.loop ? 0 : i);
        const float t = static_cast<float>(v.position & 0xFFFFFFFFu) / 4294967296.0f;
        for (int c = 0; c < 2; ++c) {
            const int ch = channels == 2 ? c : 0;
            const float a = s[i * channels + ch];
            const float b = s[next * channels + ch];
            acc[f * 2 + c] += (a + (b - a) * t) * gain;
        }
        v.position += v.step;
    }
}

void Mixer::mix(int16_t* out, size_t frames) {
    float acc[kChunk * 2];
    while (frames > 0) {
        const size_t n = std::min(frames, kChunk);
        std::fill(acc, acc + n * 2, 0.0f);
        for (Voice& v : voices_)
            if (!v.finished) mixVoice(v, acc, n);
        // Clamping waits until all voices are summed, so peaks of opposite sign can still cancel.
        for (size_t k = 0; k < n * 2; ++k)
            out[k] = static_cast<int16_t>(std::clamp(acc[k] * 32768.0f, -32768.0f, 32767.0f));
        out += n * 2;
        frames -= n;
    }
}

}  // namespace platform
