#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/types.h"

namespace platform {

// Decoders: each returns an empty Image on any malformed, truncated or unsupported input.
Image decodeImage(std::span<const uint8_t> bytes);  // chooses by signature (PNG, JPEG, else TGA)
Image decodePng(std::span<const uint8_t> bytes);
Image decodeJpeg(std::span<const uint8_t> bytes);
Image decodeTga(std::span<const uint8_t> bytes);   // uncompressed and RLE, 24/32-bit, either origin

Image loadImageFile(const std::string& path);

// Writers used by screenshots and tools.
std::vector<uint8_t> encodeTga(const Image& image);  // 32-bit BGRA, uncompressed, top-left origin
std::vector<uint8_t> encodePng(const Image& image);
bool writeFile(const std::string& path, std::span<const uint8_t> bytes);
bool readFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes = 64u << 20);

}  // namespace platform
