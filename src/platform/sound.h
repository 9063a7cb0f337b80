#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct PcmData;  // decoded 16-bit interleaved samples

// A sound effect or a streamed music track. A missing file or audio device gives silence.
class SoundSample {
public:
    SoundSample();
    ~SoundSample();
    SoundSample(const SoundSample&) = delete;
    SoundSample& operator=(const SoundSample&) = delete;

    // An Ogg Vorbis effect: volume 0..100 percent, looping, up to `voices` overlapping plays.
    bool load(const std::string& path, int volume, bool loop, int voices);
    // The same with the decoding left for later: decode(), or at the latest the first play.
    void loadLater(const std::string& path, int volume, bool loop, int voices);
    // Decodes a sample given to loadLater (nothing to do otherwise); true when it holds sound.
    bool decode();
    void playSound();
    void stopSound();
    void setSampleVolume(int volume);

    // A music track.
    bool openStream(const std::string& path);
    void playStream(bool loop);
    void stopStream();

    void release();
    const std::string& name() const { return name_; }

private:
    std::shared_ptr<const PcmData> pcm_;
    std::string name_;
    int volume_ = 100;
    bool loop_ = false;
    bool music_ = false;
    std::vector<int> voices_;  // backend voice handles, 0 = free
    size_t nextVoice_ = 0;
    bool decodePending_ = false;
};

// The decoded samples all sound samples hold together; a decode gets what is left of the budget
// (kMaxTotalPcmSamples, or what setPcmBudget gave), so damaged or huge files cannot take the memory.
size_t pcmSamplesHeld();
void setPcmBudget(size_t samples);

// Global levels: music (streams) and effects (samples), percent.
void setVolumes(int musicPercent, int effectsPercent);

}  // namespace platform
