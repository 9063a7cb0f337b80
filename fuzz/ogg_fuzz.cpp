// libFuzzer target for the Ogg Vorbis reader (every sound and the theme). The sample cap is lowered
// so that a run does not spend its time decoding long sounds; the cut at the cap is checked too.
#include "fuzz_support.h"
#include "platform/backend.h"

namespace {
constexpr size_t kCap = 1u << 18;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto pcm = platform::decodeOggBytes(std::span<const uint8_t>(data, size), kCap);
    if (!pcm) return 0;
    fuzzing::require(pcm->channels == 1 || pcm->channels == 2);
    fuzzing::require(pcm->rate >= 8000 && pcm->rate <= 192000);
    fuzzing::require(!pcm->samples.empty() && pcm->samples.size() <= kCap);
    fuzzing::require(pcm->samples.size() % static_cast<size_t>(pcm->channels) == 0);
    return 0;
}
