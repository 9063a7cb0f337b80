/*
 * Converts a floating-point canvas to bytes and writes it as TGA, PNG or JPEG. writePicture picks
 * the writer from the file extension, and all three formats start from the same packed buffer made
 * by toRgba8. TGA bytes are laid out by hand, while the other two go through libpng and libjpeg,
 * whose structures must be filled in a fixed order.
 */
#include "image_io.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace artgen {
namespace {

// Clamping comes first because a value outside 0..1 would wrap around in the cast. Rounding is to
// the nearest step: 0.5 gives 127.5 and becomes 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Returns the part after the last dot without the dot. A name without a dot gives an empty string,
// which matches no writer.
std::string lowerExtension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return {};
    std::string ext = path.substr(dot + 1);
    // The detour through unsigned char is required: tolower is undefined for negative values,
    // which a plain char above 127 can have.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

}  // namespace

std::vector<uint8_t> toRgba8(const Canvas& canvas) {
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(canvas.width()) * canvas.height() * 4);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgba& p = canvas.at(x, y);
            out.push_back(toByte(p.r));
            out.push_back(toByte(p.g));
            out.push_back(toByte(p.b));
            out.push_back(toByte(p.a));
        }
    return out;
}

std::vector<uint8_t> encodeTga(const Canvas& canvas) {
    const int w = canvas.width();
    const int h = canvas.height();
    // The TGA header is 18 bytes; the fields left at zero mean no image ID, no colour map and an
    // origin of 0, 0.
    std::vector<uint8_t> out(18, 0);
    out[2] = 2;  // uncompressed true colour
    // Sizes are 16-bit, low byte first: a width of 640 (0x0280) is stored as 0x80, 0x02. Each side
    // must therefore stay within 65535.
    out[12] = static_cast<uint8_t>(w & 0xFF);
    out[13] = static_cast<uint8_t>((w >> 8) & 0xFF);
    out[14] = static_cast<uint8_t>(h & 0xFF);
    out[15] = static_cast<uint8_t>((h >> 8) & 0xFF);
    out[16] = 32;
    out[17] = 0x20 | 8;  // top-left origin, 8 alpha bits
    const std::vector<uint8_t> rgba = toRgba8(canvas);
    out.reserve(out.size() + rgba.size());
    // Swaps red and blue, since TGA stores blue first.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        out.push_back(rgba[i + 2]);
        out.push_back(rgba[i + 1]);
        out.push_back(rgba[i]);
        out.push_back(rgba[i + 3]);
    }
    return out;
}

bool writeTga(const std::string& path, const Canvas& canvas) {
    const std::vector<uint8_t> bytes = encodeTga(canvas);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends up here, because writing to a stream in a failed state does nothing
    // and leaves it failed.
    if (!f) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool writePng(const std::string& path, const Canvas& canvas) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.width());
    image.height = static_cast<png_uint_32>(canvas.height());
    image.format = PNG_FORMAT_RGBA;
    const std::vector<uint8_t> rgba = toRgba8(canvas);
    // The first 0 says the data is already 8-bit, and the row stride of 0 tells libpng that the
    // rows are packed without gaps, as toRgba8 makes them.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

bool writeJpeg(const std::string& path, const Canvas& canvas, int quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    // Must be in place before jpeg_create_compress, which can already report errors through it.
    cinfo.err = jpeg_std_error(&jerr);  // libjpeg's default handler ends the program on an error
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(canvas.width());
    cinfo.image_height = static_cast<JDIMENSION>(canvas.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Reads in_color_space, so the input format has to be set before this call, and quality and
    // sampling after it, or the defaults would overwrite them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, std::clamp(quality, 1, 100), TRUE);
    if (quality >= 95) {
        // The default stores colour at half resolution in both directions. Factors of 1 for every
        // component keep it at full resolution, which avoids bleeding at sharp coloured edges.
        for (int c = 0; c < cinfo.num_components; ++c) {
            cinfo.comp_info[c].h_samp_factor = 1;
            cinfo.comp_info[c].v_samp_factor = 1;
        }
    }
    jpeg_start_compress(&cinfo, TRUE);
    const std::vector<uint8_t> rgba = toRgba8(canvas);
    std::vector<uint8_t> row(static_cast<size_t>(canvas.width()) * 3);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        const size_t y = cinfo.next_scanline;
        for (size_t x = 0; x < static_cast<size_t>(canvas.width()); ++x)
            for (size_t c = 0; c < 3; ++c) row[x * 3 + c] = rgba[(y * static_cast<size_t>(canvas.width()) + x) * 4 + c];
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Closing writes out whatever is still buffered, so a full disk may show up only here. The
    // file has to stay open until jpeg_finish_compress has written the end of the picture.
    const bool ok = std::fclose(file) == 0;
    if (!ok) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return ok;
}

bool writePicture(const std::string& path, const Canvas& canvas, int jpegQuality) {
    const std::string ext = lowerExtension(path);
    if (ext == "tga") return writeTga(path, canvas);
    if (ext == "png") return writePng(path, canvas);
    if (ext == "jpg" || ext == "jpeg") return writeJpeg(path, canvas, jpegQuality);
    std::fprintf(stderr, "artgen: no writer for %s\n", path.c_str());
    return false;
}

}  // namespace artgen
