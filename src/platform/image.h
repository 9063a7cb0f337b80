#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/types.h"

namespace platform {

// The largest picture the game accepts, on either side: its sheets are at most 1024 pixels wide, and
// a texture of 4096 by 4096 is the most any OpenGL driver is sure to take. The decoders check a
// header against it before they allocate anything for the pixels.
constexpr int kMaxPictureSide = 4096;
// A picture file larger than this is not read at all (an uncompressed 32-bit TGA of the largest
// size, with room for its optional fields).
constexpr size_t kMaxPictureFileBytes = size_t{kMaxPictureSide} * kMaxPictureSide * 4 + (1u << 20);

// Decoders: each returns an empty Image on any malformed, truncated or unsupported input.
Image decodeImage(std::span<const uint8_t> bytes);  // chooses by signature (PNG, JPEG, else TGA)
Image decodePng(std::span<const uint8_t> bytes);
Image decodeJpeg(std::span<const uint8_t> bytes);
Image decodeTga(std::span<const uint8_t> bytes);   // uncompressed and RLE, 24/32-bit, either origin

Image loadImageFile(const std::string& path);

// Writers used by screenshots and tools.
std::vector<uint8_t> encodeTga(const Image& image);  // 32-bit BGRA, uncompressed, top-left origin
std::vector<uint8_t> encodePng(const Image& image);
// Regular files only (platform/regular_file.h): false for a missing file, a folder, a named pipe or a
// device, and for a file longer than maxBytes.
bool writeFile(const std::string& path, std::span<const uint8_t> bytes);
bool readFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes = 64u << 20);

}  // namespace platform
