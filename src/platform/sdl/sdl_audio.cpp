// Sound: one SDL audio device, 16-bit stereo at 44.1 kHz, fed by the mixer. Without a device (also
// before the first frame, when it is opened) every play is silent; the levels are kept.
#include <cstdio>

#include "platform/sdl/sdl_backend_impl.h"

namespace platform::sdl {

void SdlBackend::openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlBackend::audioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device really takes.
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // Without a device the audio part of SDL stays up until SDL_Quit at the exit: shutting it down
    // now waits for its device-watching thread, a tenth of a second on a machine without sound.
    if (audio_ == 0) return;
    SDL_PauseAudioDevice(audio_, 0);
}

void SdlBackend::audioCallback(void* self, Uint8* stream, int length) {
    // SDL holds the device lock while it runs this.
    auto* b = static_cast<SdlBackend*>(self);
    b->mixer_.mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / 4);
}

int SdlBackend::playPcm(std::shared_ptr<const PcmData> pcm, int volume, bool loop, bool music) {
    if (!audio_) return 0;
    SDL_LockAudioDevice(audio_);
    const int voice = mixer_.play(std::move(pcm), volume, loop, music);
    SDL_UnlockAudioDevice(audio_);
    return voice;
}

void SdlBackend::stopVoice(int voice) {
    if (!audio_) return;
    SDL_LockAudioDevice(audio_);
    mixer_.stop(voice);
    SDL_UnlockAudioDevice(audio_);
}

void SdlBackend::setVoiceVolume(int voice, int volume) {
    if (!audio_) return;
    SDL_LockAudioDevice(audio_);
    mixer_.setVolume(voice, volume);
    SDL_UnlockAudioDevice(audio_);
}

void SdlBackend::setVolumes(int music, int effects) {
    // Without a device no audio thread runs: the levels wait in the mixer for it.
    if (audio_) SDL_LockAudioDevice(audio_);
    mixer_.setLevels(music, effects);
    if (audio_) SDL_UnlockAudioDevice(audio_);
}

// Finished voices are dropped here, on the game's thread, so the audio thread never frees samples.
void SdlBackend::reapVoices() {
    if (!audio_) return;
    SDL_LockAudioDevice(audio_);
    mixer_.collect();
    SDL_UnlockAudioDevice(audio_);
}

}  // namespace platform::sdl
