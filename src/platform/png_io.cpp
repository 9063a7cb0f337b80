#include <png.h>

#include <cstring>

#include "platform/image.h"

namespace platform {
namespace {

uint32_t bigEndian32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

// The header chunk comes first in every PNG file: the size it claims is checked before libpng reads
// anything. Besides the side limit, the file must be long enough to hold that many pixels: deflate
// packs at most 1032 bytes into one, so pixel data of n bytes needs at least n / 1032 bytes of file.
bool plausibleHeader(std::span<const uint8_t> b) {
    if (b.size() < 8 + 8 + 13 || bigEndian32(b, 8) != 13 || std::memcmp(&b[12], "IHDR", 4) != 0)
        return false;
    const uint32_t width = bigEndian32(b, 16), height = bigEndian32(b, 20);
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) return false;
    const unsigned depth = b[24];
    unsigned channels = 0;
    switch (b[25]) {
        case 0: case 3: channels = 1; break;  // grey, palette
        case 4: channels = 2; break;          // grey and alpha
        case 2: channels = 3; break;          // RGB
        case 6: channels = 4; break;          // RGBA
        default: return false;
    }
    const uint64_t pixelBytes = (uint64_t{width} * channels * depth + 7) / 8 * height;
    return pixelBytes <= (uint64_t{b.size()} + 1) * 1032;
}

}  // namespace

Image decodePng(std::span<const uint8_t> bytes) {
    if (!plausibleHeader(bytes)) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    if (image.width == 0 || image.height == 0 || image.width > kMaxPictureSide ||
        image.height > kMaxPictureSide) {
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    return out;
}

std::vector<uint8_t> encodePng(const Image& img) {
    if (img.empty()) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(img.width);
    image.height = static_cast<png_uint_32>(img.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, img.rgba.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, img.rgba.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

}  // namespace platform
