#pragma once
// The software mixer behind the window backend's audio device: voices of decoded samples mixed into
// interleaved 16-bit stereo. Not thread-safe by itself; the backend locks its device around every
// call (mix runs on the audio thread).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend.h"

namespace platform {

class Mixer {
public:
    explicit Mixer(int outputRate = 44100) : outputRate_(outputRate) {}

    // Starts a voice; volume percent of the voice, scaled by the music or the effects level.
    // Returns its handle (never 0, never reused), or 0 for empty samples.
    int play(std::shared_ptr<const PcmData> pcm, int volume, bool loop, bool music);
    void stop(int voice);  // unknown or finished handles are ignored
    void setVolume(int voice, int volume);
    void setLevels(int musicPercent, int effectsPercent);

    // Adds every voice into frames stereo frames (out holds 2 * frames samples), clipped.
    void mix(int16_t* out, size_t frames);

    // Drops finished voices. Run it off the audio thread: it may free their samples.
    void collect();
    size_t playingVoices() const;

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<const PcmData> pcm;
        uint64_t position = 0;  // source frame, 32.32 fixed point
        uint64_t step = 0;      // source frames per output frame, 32.32
        float volume = 1;
        bool loop = false;
        bool music = false;
        bool finished = false;
    };
    void mixVoice(Voice& v, float* acc, size_t frames) const;

    int outputRate_;
    std::vector<Voice> voices_;
    int nextId_ = 1;
    float music_ = 1, effects_ = 1;
};

}  // namespace platform
