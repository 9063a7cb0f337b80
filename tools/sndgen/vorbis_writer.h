#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "audio.h"

namespace sndgen {

// Encodes to Ogg Vorbis at 44.1 kHz with the given VBR quality (-0.1 .. 1.0). The stream's serial
// number is passed in rather than drawn at random, so the same sound gives the same bytes.
// Empty on failure.
std::vector<uint8_t> encodeVorbis(const Audio& audio, float quality, int serial, const std::string& title);

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace sndgen
