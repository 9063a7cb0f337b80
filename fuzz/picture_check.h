#pragma once
// What every picture decoder must give for any input: nothing, or a picture within the size limit
// whose pixel buffer matches its size. Written again as TGA (and PNG), it must read back unchanged.
#include "fuzz_support.h"
#include "platform/image.h"

namespace fuzzing {

inline void checkPicture(const platform::Image& img, bool roundTripPng) {
    if (img.empty()) {
        require(img.rgba.empty() || img.width == 0 || img.height == 0);
        return;
    }
    require(img.width >= 1 && img.height >= 1);
    require(img.width <= platform::kMaxPictureSide && img.height <= platform::kMaxPictureSide);
    require(img.rgba.size() == static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
    const platform::Image tga = platform::decodeTga(platform::encodeTga(img));
    require(tga.width == img.width && tga.height == img.height && tga.rgba == img.rgba);
    if (roundTripPng) {
        const platform::Image png = platform::decodePng(platform::encodePng(img));
        require(png.width == img.width && png.height == img.height && png.rgba == img.rgba);
    }
}

}  // namespace fuzzing
