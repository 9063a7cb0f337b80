#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "platform/image.h"

namespace platform {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr) {}

// A corrupt or truncated stream only raises warnings in libjpeg; we refuse such pictures.
void onEmit(j_common_ptr info, int level) {
    if (level < 0) onError(info);
}

// Kept free of objects with destructors: the decoder's errors leave through longjmp.
bool decodeInto(std::span<const uint8_t> bytes, Image* out) {
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.output_message = onMessage;
    err.base.emit_message = onEmit;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    // The header's size is checked before the decoder or we allocate anything for the pixels.
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxPictureSide ||
        info.image_height > kMaxPictureSide) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    out->rgba.resize(static_cast<size_t>(out->width) * static_cast<size_t>(out->height) * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->rgba.data() + static_cast<size_t>(info.output_scanline) * out->width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

Image decodeJpeg(std::span<const uint8_t> bytes) {
    Image* img = new Image;  // heap object: nothing on this frame needs unwinding
    Image result;
    if (decodeInto(bytes, img)) result = std::move(*img);
    delete img;
    return result;
}

}  // namespace platform
