#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

// Picture writers. Every writer reports failure with false and a message on stderr.
namespace artgen {

// 8-bit RGBA rows, top row first, straight (not premultiplied) alpha.
std::vector<uint8_t> toRgba8(const Canvas& canvas);

// Truevision TGA, uncompressed 32-bit BGRA with 8 alpha bits; rows stored top row first and the
// descriptor's top-left origin bit (0x20) set.
std::vector<uint8_t> encodeTga(const Canvas& canvas);
bool writeTga(const std::string& path, const Canvas& canvas);
// PNG, 8-bit RGBA.
bool writePng(const std::string& path, const Canvas& canvas);
// Baseline JPEG, 8-bit RGB, 4:2:0 (4:4:4 from quality 95 on); alpha is dropped (the colour channels are
// written as they are, so draw backgrounds opaque).
bool writeJpeg(const std::string& path, const Canvas& canvas, int quality);

// Chooses the writer by the file name's extension (.tga, .png, .jpg or .jpeg, any case).
bool writePicture(const std::string& path, const Canvas& canvas, int jpegQuality);

}  // namespace artgen
