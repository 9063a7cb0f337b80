// The sounds the build synthesises into snd/, read back through the game's own decoder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace {

struct Expected {
    const char* file;
    int channels;
    double minSeconds, maxSeconds;
    bool prompt;  // loud from its first moment (whooshes, the crowd and the theme build up)
};

// Effects are short mono clips; the crowd and the bell ring longer; the theme is a stereo tune.
constexpr Expected kSounds[] = {
    {"click.ogg", 1, 0.02, 0.3, true},  {"over.ogg", 1, 0.02, 0.3, true},   {"canc.ogg", 1, 0.1, 1.0, true},
    {"Crowd.ogg", 1, 3.0, 10.0, false}, {"Fall.ogg", 1, 0.3, 1.0, true},    {"hit1.ogg", 1, 0.1, 1.0, true},
    {"hit2.ogg", 1, 0.1, 1.0, true},    {"hit3.ogg", 1, 0.1, 1.0, true},    {"miss1.ogg", 1, 0.1, 1.0, false},
    {"miss2.ogg", 1, 0.1, 1.0, false},  {"bell.ogg", 1, 1.0, 4.0, true},    {"theme.ogg", 2, 45.0, 60.0, false},
};

std::string soundPath(const char* file) { return std::string(VARNEL_RUNTIME_DIR) + "/snd/" + file; }

int peakOf(const std::vector<int16_t>& samples, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to && i < samples.size(); ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

TEST(GeneratedSounds, DecodeWithTheirFormatLengthAndLevel) {
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.file);
        const auto pcm = platform::decodeOgg(soundPath(e.file));
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(pcm->rate, 44100);
        EXPECT_EQ(pcm->channels, e.channels);
        const double seconds = static_cast<double>(pcm->samples.size()) / pcm->channels / pcm->rate;
        EXPECT_GE(seconds, e.minSeconds);
        EXPECT_LE(seconds, e.maxSeconds);
        // Normalised to about -3 dBFS: loud enough to mix at 80 %, never clipping.
        const double peakDb = 20.0 * std::log10(peakOf(pcm->samples, 0, pcm->samples.size()) / 32768.0);
        EXPECT_GT(peakDb, -4.5);
        EXPECT_LT(peakDb, -1.0);
        // Effects answer the event at once: no silent lead-in before the sound.
        if (e.prompt) {
            EXPECT_GT(peakOf(pcm->samples, 0, 441), 3000) << "quiet in the first 10 ms";
        }
    }
}

TEST(GeneratedSounds, CrowdLoopsWithoutASeam) {
    const auto pcm = platform::decodeOgg(soundPath("Crowd.ogg"));
    ASSERT_NE(pcm, nullptr);
    const std::vector<int16_t>& s = pcm->samples;
    ASSERT_GT(s.size(), 1000u);
    // The jump from the last sample back to the first is no bigger than an ordinary step between
    // neighbouring samples.
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int typicalLargeStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), typicalLargeStep);
    // Played once, it starts and ends softer than the swell in its middle.
    const size_t n = s.size(), edge = n / 20;
    EXPECT_LT(peakOf(s, 0, edge), peakOf(s, n / 4, 3 * n / 4));
    EXPECT_LT(peakOf(s, n - edge, n), peakOf(s, n / 4, 3 * n / 4));
}

TEST(GeneratedSounds, ThemePlaysThroughInStereo) {
    const auto pcm = platform::decodeOgg(soundPath("theme.ogg"));
    ASSERT_NE(pcm, nullptr);
    ASSERT_EQ(pcm->channels, 2);
    const std::vector<int16_t>& s = pcm->samples;
    const size_t second = 2 * 44100;
    // Music in every second until the final chord rings out (the last two seconds fade).
    for (size_t at = 0; at + 3 * second <= s.size(); at += second)
        EXPECT_GT(peakOf(s, at, at + second), 3000) << "silent around second " << at / second;
    // The two sides differ: the mix is panned, not the same signal twice.
    size_t different = 0;
    for (size_t i = 0; i + 1 < s.size(); i += 2) different += std::abs(s[i] - s[i + 1]) > 200;
    EXPECT_GT(different, s.size() / 20);
}

}  // namespace
