#include "platform/paths.h"
#include "shell/resources.h"

namespace shell {
namespace {

constexpr int kSoundCount = static_cast<int>(Sound::Count);

constexpr const char* kSoundFiles[kSoundCount] = {
    "snd\\click.ogg", "snd\\over.ogg", "snd\\canc.ogg",  "snd\\Crowd.ogg",
    "snd\\Fall.ogg",  "snd\\hit1.ogg", "snd\\hit2.ogg",  "snd\\hit3.ogg",
    "snd\\miss1.ogg", "snd\\miss2.ogg", "snd\\bell.ogg",
};

// Streams play at 99 percent, samples at 80 percent of their own volume.
constexpr int kMusicLevel = 99, kEffectsLevel = 80;

std::array<std::unique_ptr<platform::SoundSample>, kSoundCount> table;
std::unique_ptr<platform::SoundSample> theme;

}  // namespace

void loadSoundTable() {
    for (int i = 0; i < kSoundCount; ++i) {
        auto sample = std::make_unique<platform::SoundSample>();
        // A missing file gives a silent sample. The files are decoded after the first frame
        // (decodeSoundTable), so that the launcher does not wait for them.
        sample->loadLater(platform::appPath(kSoundFiles[i]), 100, false, 1);
        table[static_cast<size_t>(i)] = std::move(sample);
    }
    platform::setVolumes(kMusicLevel, kEffectsLevel);
}

void decodeSoundTable() {
    for (auto& sample : table)
        if (sample) sample->decode();
}

void releaseSoundTable() {
    for (auto& sample : table) sample.reset();
}

platform::SoundSample* soundSample(Sound sound) {
    const auto i = static_cast<size_t>(sound);
    return i < table.size() ? table[i].get() : nullptr;
}

void playSound(Sound sound) {
    if (platform::SoundSample* s = soundSample(sound)) s->playSound();
}

void restartTheme() {
    releaseTheme();
    theme = std::make_unique<platform::SoundSample>();
    theme->openStream(platform::appPath("snd\\theme.ogg"));
    theme->playStream(false);
    platform::setVolumes(kMusicLevel, kEffectsLevel);
}

void stopTheme() {
    if (theme) theme->stopStream();
}

void playThemeAgain() {
    if (theme) theme->playStream(false);
}

void releaseTheme() {
    if (theme) theme->stopStream();
    theme.reset();
}

}  // namespace shell
