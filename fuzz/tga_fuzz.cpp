// libFuzzer target for the TGA reader (the font, cursors and icons), also through the signature choice
// the picture loader makes: anything without a PNG or JPEG signature is read as TGA.
#include <algorithm>

#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    const platform::Image img = platform::decodeTga(input);
    fuzzing::checkPicture(img, false);
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const bool png = size >= 8 && std::equal(kPng, kPng + 8, data);
    const bool jpeg = size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
    if (!png && !jpeg) fuzzing::require(platform::decodeImage(input).rgba == img.rgba);
    return 0;
}
