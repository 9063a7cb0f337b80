// libFuzzer target for the JPEG reader (backgrounds, portraits, event pictures).
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const platform::Image img = platform::decodeJpeg(std::span<const uint8_t>(data, size));
    fuzzing::checkPicture(img, false);
    if (!img.empty())
        for (size_t i = 3; i < img.rgba.size(); i += 4) fuzzing::require(img.rgba[i] == 255);
    return 0;
}
