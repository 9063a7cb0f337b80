/*
 * Turns TGA bytes held in memory into RGBA pictures and back. Decoding validates the 18-byte
 * header, unpacks the pixel data into a buffer still in file order, and then reorders rows and
 * channels into the Image; refused data gives an empty Image. Encoding writes uncompressed 32-bit
 * pixels with the top row first. No state is kept between calls.
 */
#include <cstdint>

#include "platform/image.h"

namespace platform {
// Truevision TGA: image types 2 (true colour) and 10 (RLE true colour), 24 or 32 bits per pixel,
// bottom-left or top-left origin.
Image decodeTga(std::span<const uint8_t> b) {
    if (b.size() < 18) return {};
    const int idLength = b[0];
    const int colorMapType = b[1];
    const int type = b[2];
    // Sizes are little-endian: bytes 0x20 and 0x03 give 0x20 | 0x300 = 800.
    const int width = b[12] | (b[13] << 8);
    const int height = b[14] | (b[15] << 8);
    const int bpp = b[16];
    const int descriptor = b[17];
    if (colorMapType != 0 || (type != 2 && type != 10) || (bpp != 24 && bpp != 32)) return {};
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return {};
    const size_t bytesPerPixel = static_cast<size_t>(bpp / 8);
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    size_t pos = 18 + static_cast<size_t>(idLength);
    // With pos at most b.size(), the unsigned subtractions b.size() - pos further down cannot
    // wrap.
    if (pos > b.size()) return {};

    // A header may claim any size: check that the file can hold it before allocating (an RLE
    // packet covers at most 128 pixels with at least 1 + bytesPerPixel bytes).
    const size_t least = type == 2 ? pixels * bytesPerPixel : (pixels + 127) / 128 * (1 + bytesPerPixel);
    // For example, 300 RLE pixels at 24 bits need (300 + 127) / 128 = 3 packets of 4 bytes, so at
    // least 12 bytes.
    if (b.size() - pos < least) return {};
    std::vector<uint8_t> raw(pixels * bytesPerPixel);
    if (type == 2) {
        std::copy(b.begin() + static_cast<std::ptrdiff_t>(pos),
                  b.begin() + static_cast<std::ptrdiff_t>(pos + raw.size()), raw.begin());
    } else {
        size_t out = 0;
        while (out < raw.size()) {
            if (pos >= b.size()) return {};
            const int header = b[pos++];
            // The low seven bits hold the count less one: 0x83 is a run of 4 pixels.
            const size_t count = static_cast<size_t>((header & 0x7F) + 1);
            // A packet that would pass the end of the picture refuses the whole file; both copies
            // below rely on this bound.
            if (count * bytesPerPixel > raw.size() - out) return {};
            if (header & 0x80) {
                if (b.size() - pos < bytesPerPixel) return {};
                for (size_t k = 0; k < count; ++k)
                    for (size_t c = 0; c < bytesPerPixel; ++c) raw[out++] = b[pos + c];
                // The run's single stored pixel is skipped once, after all its repeats are
                // written.
                pos += bytesPerPixel;
            } else {
                const size_t n = count * bytesPerPixel;
                if (b.size() - pos < n) return {};
                std::copy(b.begin() + static_cast<std::ptrdiff_t>(pos),
                          b.begin() + static_cast<std::ptrdiff_t>(pos + n),
                          raw.begin() + static_cast<std::ptrdiff_t>(out));
                pos += n;
                out += n;
            }
        }
    }

    Image img;
    img.width = width;
    img.height = height;
    img.rgba.resize(pixels * 4);
    const bool topLeft = (descriptor & 0x20) != 0;
    for (int y = 0; y < height; ++y) {
        // Bottom-up files are flipped here: at height 480, output row 0 reads stored row 479.
        const int srcRow = topLeft ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const uint8_t* s = &raw[(static_cast<size_t>(srcRow) * width + x) * bytesPerPixel];
            uint8_t* d = &img.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // TGA stores blue, green, red, so the outer two channels swap; 24-bit pixels become
            // opaque.
            d[0] = s[2];
            d[1] = s[1];
            d[2] = s[0];
            d[3] = bytesPerPixel == 4 ? s[3] : 255;
        }
    }
    return img;
}

std::vector<uint8_t> encodeTga(const Image& img) {
    std::vector<uint8_t> out(18, 0);
    // The header has 16 bits for each side.
    if (img.empty() || img.width > 65535 || img.height > 65535) return {};
    out[2] = 2;
    out[12] = static_cast<uint8_t>(img.width & 0xFF);
    out[13] = static_cast<uint8_t>(img.width >> 8);
    out[14] = static_cast<uint8_t>(img.height & 0xFF);
    out[15] = static_cast<uint8_t>(img.height >> 8);
    out[16] = 32;
    out[17] = 0x28;  // top-left origin, 8 alpha bits
    out.reserve(out.size() + img.rgba.size());
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        out.push_back(img.rgba[i + 2]);
        out.push_back(img.rgba[i + 1]);
        out.push_back(img.rgba[i]);
        out.push_back(img.rgba[i + 3]);
    }
    return out;
}

}  // namespace platform
