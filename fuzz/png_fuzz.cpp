// libFuzzer target for the PNG reader (the fight sheets and the launcher).
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const platform::Image img = platform::decodePng(std::span<const uint8_t>(data, size));
    fuzzing::checkPicture(img, true);
    return 0;
}
