/*
 * Plays decoded Ogg sounds through the current backend and counts all decoded samples against one
 * shared budget. Loading or opening a stream first releases what the object held, then fills pcm_,
 * at once or on the first play; release gives the samples back to the count. Plays take the voice
 * handles in turn. A failed decode leaves pcm_ null, and playing then only notes the name.
 */
#include "platform/sound.h"

#include <algorithm>

#include "platform/backend.h"

namespace platform {
namespace {

size_t held = 0;
size_t budget = kMaxTotalPcmSamples;

std::shared_ptr<const PcmData> decodeWithinBudget(const std::string& path) {
    // A budget lowered below what is held gives room 0 instead of wrapping the unsigned
    // subtraction; samples already decoded stay.
    const size_t room = budget > held ? budget - held : 0;
    auto pcm = decodeOgg(path, std::min(kMaxPcmSamples, room));
    if (pcm) held += pcm->samples.size();
    return pcm;
}

}  // namespace

size_t pcmSamplesHeld() { return held; }
void setPcmBudget(size_t samples) { budget = samples; }

SoundSample::SoundSample() = default;
SoundSample::~SoundSample() { release(); }

bool SoundSample::load(const std::string& path, int volume, bool loop, int voices) {
    loadLater(path, volume, loop, voices);
    return decode();
}

void SoundSample::loadLater(const std::string& path, int volume, bool loop, int voices) {
    release();
    name_ = path;
    volume_ = volume;
    loop_ = loop;
    music_ = false;
    voices_.assign(static_cast<size_t>(voices < 1 ? 1 : voices), 0);
    decodePending_ = true;
}

bool SoundSample::decode() {
    if (decodePending_) {
        // Cleared before the attempt, so a file that fails is not decoded again on every play.
        decodePending_ = false;
        pcm_ = decodeWithinBudget(name_);
    }
    return pcm_ != nullptr;
}

void SoundSample::playSound() {
    backend().noteSound(name_);
    decode();
    if (!pcm_ || voices_.empty()) return;
    // Each voice plays one copy; when all are busy the oldest play is cut and restarted.
    int& voice = voices_[nextVoice_ % voices_.size()];
    // Taken modulo the voice count: with 3 voices the plays use 0, 1, 2, then 0 again.
    nextVoice_++;
    if (voice) backend().stopVoice(voice);
    voice = backend().playPcm(pcm_, volume_, loop_, music_);
}

void SoundSample::stopSound() {
    for (int& v : voices_) {
        if (v) backend().stopVoice(v);
        v = 0;
    }
}

void SoundSample::setSampleVolume(int volume) {
    volume_ = volume;
    for (int v : voices_)
        if (v) backend().setVoiceVolume(v, volume);
}

bool SoundSample::openStream(const std::string& path) {
    release();
    name_ = path;
    volume_ = 100;
    music_ = true;
    voices_.assign(1, 0);
    pcm_ = decodeWithinBudget(path);
    return pcm_ != nullptr;
}

void SoundSample::playStream(bool loop) {
    loop_ = loop;
    stopSound();
    playSound();
}

void SoundSample::stopStream() { stopSound(); }

void SoundSample::release() {
    // Must come before voices_ is cleared, as the handles are needed to stop the voices.
    stopSound();
    if (pcm_) held -= std::min(held, pcm_->samples.size());
    pcm_.reset();
    decodePending_ = false;
    voices_.clear();
    nextVoice_ = 0;
}

void setVolumes(int musicPercent, int effectsPercent) {
    backend().setVolumes(musicPercent, effectsPercent);
}

}  // namespace platform
