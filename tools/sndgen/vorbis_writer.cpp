/*
 * Compresses interleaved float samples into an Ogg Vorbis stream in memory, and writes byte
 * buffers to disk. Samples enter the analysis state, leave it as blocks, become packets and are
 * gathered into pages, whose bytes are appended to the result. The header packets go through
 * first, then the audio in chunks, each followed by a drain that must finish before more samples
 * are submitted.
 */
#include "vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

#include "dsp.h"

namespace sndgen {
namespace {

// The page only points into the stream's own buffers, which later calls reuse, so its bytes are
// copied at once.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the encoder's state for one stream and frees it in the right order.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Stays false on early returns, where block and stream were never initialised and must not be
    // cleared.
    bool dspReady = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (dspReady) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would free the same library memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Moves every finished packet into pages; `flushAll` forces out the last partial page.
    void drain(std::vector<uint8_t>& out) {
        ogg_packet packet;
        ogg_page page;
        // Samples too few for a block stay buffered in dsp until the next call.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) appendPage(out, page);
            }
        }
    }
};

}  // namespace

std::vector<uint8_t> encodeVorbis(const Audio& audio, float quality, int serial, const std::string& title) {
    if (audio.channels < 1 || audio.channels > 2 || audio.frames() == 0) return {};
    Encoder enc;
    if (vorbis_encode_init_vbr(&enc.info, audio.channels, kRate, quality) != 0) return {};
    vorbis_comment_add_tag(&enc.comment, "TITLE", title.c_str());
    if (vorbis_analysis_init(&enc.dsp, &enc.info) != 0) return {};
    vorbis_block_init(&enc.dsp, &enc.block);
    ogg_stream_init(&enc.stream, serial);
    enc.dspReady = true;

    std::vector<uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &commentHeader);
    ogg_stream_packetin(&enc.stream, &codeHeader);
    // The audio starts on a fresh page, as decoders expect.
    ogg_page page;
    while (ogg_stream_flush(&enc.stream, &page)) appendPage(out, page);

    const size_t frames = audio.frames();
    const size_t channels = static_cast<size_t>(audio.channels);
    constexpr size_t kChunk = 4096;
    // 10000 frames go in as 4096, 4096 and 1808.
    for (size_t at = 0; at < frames; at += kChunk) {
        const size_t n = std::min(kChunk, frames - at);
        float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
        // Splits interleaved samples into one array per channel: in stereo, at = 4096, i = 1, c =
        // 1 reads sample 8195.
        for (size_t i = 0; i < n; ++i)
            for (size_t c = 0; c < channels; ++c)
                buffer[c][i] = std::clamp(audio.samples[(at + i) * channels + c], -1.0f, 1.0f);
        vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
        enc.drain(out);
    }
    // Zero samples marks the end, so the drain below gets the blocks still held back.
    vorbis_analysis_wrote(&enc.dsp, 0);  // end of stream
    enc.drain(out);
    while (ogg_stream_flush(&enc.stream, &page)) appendPage(out, page);
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing can fail while flushing buffered bytes, and it comes first so that a short write
    // still closes the file.
    return std::fclose(f) == 0 && ok;
}

}  // namespace sndgen
