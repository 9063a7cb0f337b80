/*
 * Decodes Ogg Vorbis sound into interleaved 16-bit samples, entirely from memory. decodeOgg reads
 * a bounded file and hands its bytes to decodeOggBytes, which opens vorbisfile over a MemorySource
 * on its own stack. The library then pulls bytes through the callbacks while the loop collects
 * samples, until the stream ends or the sample cap is reached. Both functions return null rather
 * than an empty sound.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/regular_file.h"

namespace platform {
namespace {

// The file in memory, read by vorbisfile through these callbacks.
struct MemorySource {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

size_t readMemory(void* into, size_t size, size_t count, void* source) {
    auto* m = static_cast<MemorySource*>(source);
    if (size == 0) return 0;
    // Whole items only: with 10 bytes left and a size of 4, at most 2 items are copied and the
    // position moves by 8. The position never passes the end, so the subtraction cannot wrap.
    const size_t n = std::min(count, (m->bytes.size() - m->at) / size);
    if (n) std::memcpy(into, m->bytes.data() + m->at, n * size);
    m->at += n * size;
    return n;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemorySource*>(source);
    const auto size = static_cast<ogg_int64_t>(m->bytes.size());
    ogg_int64_t base = 0;
    switch (whence) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<ogg_int64_t>(m->at); break;
        case SEEK_END: base = size; break;
        default: return -1;
    }
    // Tested before adding, so the sum cannot overflow. With 100 bytes and the position at 40,
    // SEEK_CUR takes offsets from -40 to 60; landing exactly on the end is allowed.
    if (offset < -base || offset > size - base) return -1;
    m->at = static_cast<size_t>(base + offset);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemorySource*>(source)->at); }

}  // namespace

std::shared_ptr<const PcmData> decodeOgg(const std::string& path, size_t maxSamples) {
    if (maxSamples == 0) return nullptr;
    std::vector<uint8_t> bytes;
    if (readRegularFile(path, bytes, kMaxOggFileBytes) != FileStatus::Ok) return nullptr;
    return decodeOggBytes(bytes, maxSamples);
}

std::shared_ptr<const PcmData> decodeOggBytes(std::span<const uint8_t> bytes, size_t maxSamples) {
    MemorySource source{bytes};
    // No close callback: the bytes belong to the caller, and ov_clear frees only vorbisfile's own
    // state.
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    OggVorbis_File vf;
    if (ov_open_callbacks(&source, &vf, nullptr, 0, callbacks) != 0) return nullptr;
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate < 8000 || info->rate > 192000) {
        ov_clear(&vf);
        return nullptr;
    }
    auto pcm = std::make_shared<PcmData>();
    pcm->channels = info->channels;
    pcm->rate = static_cast<int>(info->rate);
    alignas(int16_t) char buffer[8192];
    int section = 0;
    int holes = 0;
    while (pcm->samples.size() < maxSamples) {
        long n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
        // A hole is a gap in the stream, and decoding can go on after it. The 1000th one falls
        // through to the break, which keeps the samples decoded so far.
        if (n == OV_HOLE && ++holes < 1000) continue;
        if (n <= 0) break;
        // A chained file may change its layout between sections: the sound keeps the first one's.
        const vorbis_info* now = ov_info(&vf, section);
        if (!now || now->channels != pcm->channels) break;
        // ov_read returns bytes, two to a sample here, while maxSamples counts the samples of both
        // channels together.
        const size_t count = std::min(static_cast<size_t>(n) / 2, maxSamples - pcm->samples.size());
        const size_t at = pcm->samples.size();
        pcm->samples.resize(at + count);
        std::memcpy(pcm->samples.data() + at, buffer, count * 2);
    }
    ov_clear(&vf);
    // Whole frames only: a sound cut at the cap must not end in the middle of a stereo pair.
    pcm->samples.resize(pcm->samples.size() / static_cast<size_t>(pcm->channels) *
                        static_cast<size_t>(pcm->channels));
    if (pcm->samples.empty()) return nullptr;
    return pcm;
}

}  // namespace platform
