/*
 * Turns picture files into pixels: the whole file is read under a size cap, then its leading bytes
 * pick the decoder.
 */
#include "platform/image.h"

#include <algorithm>

#include "platform/regular_file.h"

namespace platform {

bool readFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    return readRegularFile(path, out, maxBytes) == FileStatus::Ok;
}

bool writeFile(const std::string& path, std::span<const uint8_t> bytes) {
    return writeRegularFile(path, bytes) == FileStatus::Ok;
}

Image decodeImage(std::span<const uint8_t> bytes) {
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() >= 8 && std::equal(kPng, kPng + 8, bytes.begin())) return decodePng(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return decodeJpeg(bytes);
    // TGA has no leading signature to test, so whatever is neither PNG nor JPEG lands here, empty
    // input included.
    return decodeTga(bytes);
}

Image loadImageFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    // An unreadable or oversized file gives the same empty Image as an undecodable one.
    if (!readFile(path, bytes, kMaxPictureFileBytes)) return {};
    return decodeImage(bytes);
}

}  // namespace platform
