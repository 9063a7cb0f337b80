#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

#include "platform/backend.h"

namespace platform {

// Decodes a whole Ogg Vorbis file to 16-bit samples; nullptr when it cannot be read.
std::shared_ptr<const PcmData> decodeOgg(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    OggVorbis_File vf;
    if (ov_open_callbacks(f, &vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        std::fclose(f);
        return nullptr;
    }
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate < 8000 || info->rate > 192000) {
        ov_clear(&vf);
        return nullptr;
    }
    auto pcm = std::make_shared<PcmData>();
    pcm->channels = info->channels;
    pcm->rate = static_cast<int>(info->rate);
    // Ten minutes of audio is far more than any sound of the game; longer streams are cut.
    const size_t limit = static_cast<size_t>(pcm->rate) * pcm->channels * 600;
    alignas(int16_t) char buffer[8192];
    int section = 0;
    int holes = 0;
    for (;;) {
        long n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
        if (n == OV_HOLE && ++holes < 1000) continue;
        if (n <= 0) break;
        size_t count = static_cast<size_t>(n) / 2;
        size_t at = pcm->samples.size();
        pcm->samples.resize(at + count);
        std::memcpy(pcm->samples.data() + at, buffer, count * 2);
        if (pcm->samples.size() > limit) break;
    }
    ov_clear(&vf);  // closes the file
    if (pcm->samples.empty()) return nullptr;
    return pcm;
}

}  // namespace platform
