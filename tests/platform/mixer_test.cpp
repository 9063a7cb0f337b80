// The software mixer: levels, mono to stereo, resampling, looping, ending and clipping.
#include <gtest/gtest.h>

#include "platform/mixer.h"

namespace {
using platform::Mixer;
using platform::PcmData;

std::shared_ptr<const PcmData> pcm(int channels, int rate, std::vector<int16_t> samples) {
    auto p = std::make_shared<PcmData>();
    p->channels = channels, p->rate = rate, p->samples = std::move(samples);
    return p;
}

std::vector<int16_t> run(Mixer& m, size_t frames) {
    // A frame is two samples, left then right. The 12345 fill makes any sample the mixer leaves
    // unwritten show up in the comparison, so silence has to be written as zeros.
    std::vector<int16_t> out(frames * 2, 12345);
    m.mix(out.data(), frames);
    return out;
}

TEST(Mixer, LevelsScaleEachVoiceAndMonoFeedsBothSides) {
    Mixer m;
    // The first level scales music and the second effects, told apart by the last argument of
    // play, so the 100 has no part in the result below.
    m.setLevels(100, 50);
    const int effect = m.play(pcm(1, 44100, {16000, 16000, 16000, 16000}), 50, false, false);
    EXPECT_NE(effect, 0);
    std::vector<int16_t> out = run(m, 2);
    EXPECT_EQ(out, (std::vector<int16_t>{4000, 4000, 4000, 4000}));  // 16000 x 50% x 50%

    m.stop(effect);
    m.play(pcm(2, 44100, {1000, -1000, 1000, -1000}), 100, false, true);  // music, stereo
    // Levels changed after play still reach a running voice: 1000 x 30% = 300.
    m.setLevels(30, 100);
    out = run(m, 2);
    EXPECT_EQ(out, (std::vector<int16_t>{300, -300, 300, -300}));
}

TEST(Mixer, VoicesEndLoopAndAreCollected) {
    Mixer m;
    const int once = m.play(pcm(1, 44100, {100, 200, 300}), 100, false, false);
    std::vector<int16_t> out = run(m, 5);
    EXPECT_EQ(out, (std::vector<int16_t>{100, 100, 200, 200, 300, 300, 0, 0, 0, 0}));
    // The ended voice is no longer counted, even before collect runs.
    EXPECT_EQ(m.playingVoices(), 0u);
    m.collect();
    m.stop(once);  // a finished handle is harmless
    m.setVolume(once, 10);

    const int looped = m.play(pcm(1, 44100, {10, 20}), 100, true, false);
    EXPECT_NE(looped, once);  // handles are never reused
    out = run(m, 5);
    EXPECT_EQ(out, (std::vector<int16_t>{10, 10, 20, 20, 10, 10, 20, 20, 10, 10}));
    EXPECT_EQ(m.playingVoices(), 1u);
    // Five frames of a two-frame loop leave the position on the second sample, so the next frame
    // reads 20 and not 10.
    m.setVolume(looped, 50);
    out = run(m, 1);
    EXPECT_EQ(out[0], 10);  // 20 at half volume
    m.stop(looped);
    EXPECT_EQ(m.playingVoices(), 0u);
    EXPECT_EQ(run(m, 1), (std::vector<int16_t>{0, 0}));
}

TEST(Mixer, HalfRateIsInterpolatedAndLoudSumsClip) {
    Mixer m;
    // At 22050 Hz each output frame moves half a source frame, so 500 and 1500 lie midway between
    // neighbours. After the last sample there is nothing to blend with, and 2000 is held for one
    // more frame.
    m.play(pcm(1, 22050, {0, 1000, 2000}), 100, false, false);
    std::vector<int16_t> out = run(m, 6);
    const std::vector<int16_t> left = {out[0], out[2], out[4], out[6], out[8], out[10]};
    EXPECT_EQ(left, (std::vector<int16_t>{0, 500, 1000, 1500, 2000, 2000}));

    Mixer loud;
    loud.play(pcm(1, 44100, {30000}), 100, true, false);
    loud.play(pcm(1, 44100, {30000}), 100, true, false);
    // At volume 0 this voice must add nothing; at full volume it would pull the sum from 60000
    // down to 30000 and no clipping would occur.
    loud.play(pcm(1, 44100, {-30000}), 0, true, false);
    EXPECT_EQ(run(loud, 1), (std::vector<int16_t>{32767, 32767}));
    Mixer low;
    low.play(pcm(2, 44100, {-30000, -30000}), 100, true, false);
    low.play(pcm(2, 44100, {-30000, -30000}), 100, true, false);
    EXPECT_EQ(run(low, 1), (std::vector<int16_t>{-32768, -32768}));
}

TEST(Mixer, EmptyOrOddSamplesAreRefused) {
    Mixer m;
    EXPECT_EQ(m.play(nullptr, 100, false, false), 0);
    EXPECT_EQ(m.play(pcm(2, 44100, {}), 100, false, false), 0);
    EXPECT_EQ(m.play(pcm(2, 44100, {5}), 100, false, false), 0);
    EXPECT_EQ(m.play(pcm(3, 44100, {1, 2, 3}), 100, false, false), 0);
    EXPECT_EQ(m.play(pcm(1, 0, {1}), 100, false, false), 0);
    EXPECT_EQ(m.playingVoices(), 0u);
}

}  // namespace
