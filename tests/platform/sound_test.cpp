// Ogg Vorbis decoding on a file encoded here, and quiet failure for everything else.
#include <cmath>
#include <cstdio>
#include <random>

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "platform/sound.h"
#include "support/temp_dir.h"

namespace {

// A 440 Hz tone, frames long, as an Ogg Vorbis file.
std::vector<uint8_t> encodeTone(int channels, int rate, int frames) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so does not
    // compile in a function that returns the bytes.
    EXPECT_EQ(vorbis_encode_init_vbr(&vi, channels, rate, 0.4f), 0);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // Ogg marks every page with the serial number of its stream; with a single stream in the file
    // any fixed number does.
    ogg_stream_init(&os, 7);
    std::vector<uint8_t> out;
    ogg_page page;
    auto append = [&](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    ogg_packet header, comments, codebooks;
    // A decoder needs these three packets before any audio, in this order: identification,
    // comments, codebooks. The flush after them forces out pages that are not yet full, so that
    // audio starts on a fresh page.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    while (ogg_stream_flush(&os, &page)) append(page);

    int done = 0;
    bool eos = false;
    while (!eos) {
        // Input goes in blocks of up to 1024 frames: 5000 frames make four full blocks and one of
        // 904, then n is 0 and the end is signalled.
        const int n = std::min(1024, frames - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            // The phase counts from done + i, so the tone runs on without a jump between blocks.
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = 0.5f * std::sin(2 * 3.14159265f * 440 * static_cast<float>(done + i) / rate);
            vorbis_analysis_wrote(&vd, n);
            done += n;
        } else {
            // Writing zero frames tells the encoder that the input has ended. It then marks its
            // last packet, the page holding that packet reports the end of the stream, and this is
            // what stops the outer loop.
            vorbis_analysis_wrote(&vd, 0);
        }
        // One write may yield no block or several, so blocks, packets and pages are each drained
        // until nothing is left.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) {
                    append(page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    // The block and the analysis state refer to vi, so vi is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

TEST(Sound, DecodesGeneratedOggFiles) {
    support::TempDir dir;
    for (auto [channels, rate] : {std::pair{1, 22050}, {2, 44100}}) {
        const std::string path = dir.file("tone.ogg");
        ASSERT_TRUE(platform::writeFile(path, encodeTone(channels, rate, 5000)));
        const auto pcm = platform::decodeOgg(path);
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(pcm->channels, channels);
        EXPECT_EQ(pcm->rate, rate);
        // The count is exact although Vorbis works in blocks: the end position stored in the last
        // page lets the decoder drop the padding.
        EXPECT_EQ(pcm->samples.size(), static_cast<size_t>(5000 * channels));
        int16_t peak = 0;
        for (int16_t s : pcm->samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        EXPECT_GT(peak, 12000);  // a half-scale tone, lossy
        EXPECT_LT(peak, 22000);
    }
}

// loadLater reads nothing: the file is decoded by decode() or the first play, as it is then.
TEST(Sound, LoadLaterDecodesWhenAskedOrAtTheFirstPlay) {
    support::TempDir dir;
    platform::headless::install(0);
    const std::string path = dir.file("late.ogg");
    platform::SoundSample early, played;
    early.loadLater(path, 100, false, 1);
    played.loadLater(path, 100, false, 1);
    ASSERT_TRUE(platform::writeFile(path, encodeTone(1, 22050, 2000)));
    EXPECT_TRUE(early.decode());
    played.playSound();
    ASSERT_TRUE(platform::writeFile(path, {}));
    EXPECT_TRUE(played.decode());  // decoded at its first play, before the file was emptied
    EXPECT_TRUE(early.decode());

    platform::SoundSample missing;
    missing.loadLater(dir.file("none.ogg"), 100, false, 1);
    EXPECT_FALSE(missing.decode());
    missing.playSound();
    EXPECT_EQ(platform::headless::takeSounds().size(), 2u);
}

TEST(Sound, ALongSoundIsCutAtTheSampleCapOnAWholeFrame) {
    const std::vector<uint8_t> tone = encodeTone(2, 22050, 5000);
    const auto whole = platform::decodeOggBytes(tone);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->samples.size(), 10000u);
    const auto cut = platform::decodeOggBytes(tone, 1001);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->samples.size(), 1000u);  // 500 stereo frames: never half a frame
    EXPECT_TRUE(std::equal(cut->samples.begin(), cut->samples.end(), whole->samples.begin()));
    // The cap leaves ample room over the game's longest sound, the theme (56 s of 44.1 kHz stereo).
    EXPECT_GT(platform::kMaxPcmSamples, size_t{56 * 44100 * 2} * 5);
}

TEST(Sound, MissingCutAndGarbageFilesAreSilent) {
    support::TempDir dir;
    EXPECT_EQ(platform::decodeOgg(dir.file("none.ogg")), nullptr);
    const std::vector<uint8_t> good = encodeTone(2, 44100, 3000);
    // A fixed seed gives the same garbage on each run.
    std::mt19937 rng(5);
    std::vector<uint8_t> garbage(4000);
    for (auto& b : garbage) b = static_cast<uint8_t>(rng());
    const std::vector<std::vector<uint8_t>> bad = {
        {}, garbage, std::vector<uint8_t>(good.begin(), good.begin() + 30),
        std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)),
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        const std::string path = dir.file("bad" + std::to_string(i) + ".ogg");
        ASSERT_TRUE(platform::writeFile(path, bad[i]));
        const auto pcm = platform::decodeOgg(path);
        // Half a file may give what its whole pages hold, never more; the others give nothing.
        if (i == 3 && pcm) {
            EXPECT_LT(pcm->samples.size(), 3000u * 2);
        } else {
            EXPECT_EQ(pcm, nullptr) << i;
        }
    }

    platform::headless::install(0);
    platform::SoundSample sample;
    // Neither load nor openStream succeeds here, so the play, volume and stop calls that follow
    // run on a sample that holds no sound and must still return quietly.
    EXPECT_FALSE(sample.load(dir.file("bad1.ogg"), 100, false, 2));
    sample.playSound();
    sample.setSampleVolume(50);
    sample.stopSound();
    EXPECT_FALSE(sample.openStream(dir.file("none.ogg")));
    sample.playStream(true);
    sample.stopStream();
    platform::setVolumes(99, 80);
    EXPECT_EQ(platform::headless::takeSounds().size(), 2u);
}

// The sounds share one budget of decoded samples: a decode gets what is left of it (cut on a whole
// frame), none when it is spent, and a released sound gives its part back.
TEST(Sound, AllSoundsTogetherStayWithinTheBudget) {
    support::TempDir dir;
    const std::string path = dir.file("tone.ogg");
    ASSERT_TRUE(platform::writeFile(path, encodeTone(1, 22050, 5000)));
    const size_t before = platform::pcmSamplesHeld();
    platform::setPcmBudget(before + 12000);
    platform::SoundSample a, b, c, d;
    EXPECT_TRUE(a.load(path, 100, false, 1));
    EXPECT_TRUE(b.openStream(path));
    EXPECT_EQ(platform::pcmSamplesHeld(), before + 10000);
    EXPECT_TRUE(c.load(path, 100, false, 1));  // the 2000 samples left
    EXPECT_EQ(platform::pcmSamplesHeld(), before + 12000);
    EXPECT_FALSE(d.load(path, 100, false, 1));  // nothing left: silent
    a.release();
    EXPECT_EQ(platform::pcmSamplesHeld(), before + 7000);
    EXPECT_TRUE(d.load(path, 100, false, 1));
    EXPECT_EQ(platform::pcmSamplesHeld(), before + 12000);
    a.release(), b.release(), c.release(), d.release();
    EXPECT_EQ(platform::pcmSamplesHeld(), before);
    platform::setPcmBudget(platform::kMaxTotalPcmSamples);
}

}  // namespace
