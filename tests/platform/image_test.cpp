// Picture decoders and writers on small fixtures made here: PNG through our encoder, JPEG through
// libjpeg, TGA byte by byte.
#include <cstdio>
#include <random>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "platform/graphic.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "support/temp_dir.h"

namespace {
using platform::Image;
using Bytes = std::vector<uint8_t>;

// A picture whose every pixel differs: colour from the position, alpha from both.
Image pattern(int w, int h) {
    Image img;
    img.width = w, img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    uint8_t* p = img.rgba.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            *p++ = static_cast<uint8_t>(x * 40);
            *p++ = static_cast<uint8_t>(y * 50);
            *p++ = static_cast<uint8_t>(x * 7 + y * 13);
            *p++ = static_cast<uint8_t>(255 - x * 11 - y * 3);
        }
    return img;
}

bool samePixels(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

// ---- TGA, hand-built ---------------------------------------------------------------------------

Bytes tgaHeader(int type, int w, int h, int bpp, bool topLeft, int idLength = 0) {
    Bytes b(18, 0);
    b[0] = static_cast<uint8_t>(idLength);
    b[2] = static_cast<uint8_t>(type);
    b[12] = static_cast<uint8_t>(w), b[13] = static_cast<uint8_t>(w >> 8);
    b[14] = static_cast<uint8_t>(h), b[15] = static_cast<uint8_t>(h >> 8);
    b[16] = static_cast<uint8_t>(bpp);
    b[17] = static_cast<uint8_t>((topLeft ? 0x20 : 0) | (bpp == 32 ? 8 : 0));
    for (int i = 0; i < idLength; ++i) b.push_back(static_cast<uint8_t>('i'));
    return b;
}

// Stored pixel (BGR or BGRA) of the pattern, rows in file order.
void appendPixel(Bytes& b, const Image& img, int x, int y, int bpp) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    b.insert(b.end(), {p[2], p[1], p[0]});
    if (bpp == 32) b.push_back(p[3]);
}

Image opaque(Image img) {
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

TEST(Tga, UncompressedBothDepthsAndOrigins) {
    const Image img = pattern(5, 3);
    for (int bpp : {24, 32})
        for (bool topLeft : {false, true}) {
            Bytes b = tgaHeader(2, 5, 3, bpp, topLeft, /*idLength=*/3);
            for (int row = 0; row < 3; ++row) {
                const int y = topLeft ? row : 2 - row;
                for (int x = 0; x < 5; ++x) appendPixel(b, img, x, y, bpp);
            }
            const Image got = platform::decodeTga(b);
            EXPECT_TRUE(samePixels(got, bpp == 32 ? img : opaque(img))) << bpp << " bit, topLeft " << topLeft;
        }
}

TEST(Tga, RunLengthPacketsMayCrossRows) {
    // 4x2, bottom-left origin: a run of 3 red, then a raw packet of 3, then a run of 2 blue.
    for (int bpp : {24, 32}) {
        Bytes b = tgaHeader(10, 4, 2, bpp, false);
        auto px = [&](uint8_t r, uint8_t g, uint8_t bl, uint8_t a) {
            b.insert(b.end(), {bl, g, r});
            if (bpp == 32) b.push_back(a);
        };
        b.push_back(0x80 | 2), px(255, 0, 0, 200);
        b.push_back(2), px(1, 2, 3, 4), px(5, 6, 7, 8), px(9, 10, 11, 12);
        b.push_back(0x80 | 1), px(0, 0, 255, 100);
        const Image got = platform::decodeTga(b);
        ASSERT_EQ(got.width, 4);
        ASSERT_EQ(got.height, 2);
        const uint8_t a = bpp == 32;
        // File rows are bottom first: the first four pixels are the picture's lower row.
        const Bytes want = {
            5, 6, 7, uint8_t(a ? 8 : 255),   9, 10, 11, uint8_t(a ? 12 : 255),
            0, 0, 255, uint8_t(a ? 100 : 255), 0, 0, 255, uint8_t(a ? 100 : 255),
            255, 0, 0, uint8_t(a ? 200 : 255), 255, 0, 0, uint8_t(a ? 200 : 255),
            255, 0, 0, uint8_t(a ? 200 : 255), 1, 2, 3, uint8_t(a ? 4 : 255),
        };
        EXPECT_EQ(got.rgba, want) << bpp;
    }
}

TEST(Tga, WriteThenReadBackEqual) {
    for (auto [w, h] : {std::pair{1, 1}, {7, 3}, {3, 7}, {64, 2}}) {
        const Image img = pattern(w, h);
        const Bytes file = platform::encodeTga(img);
        ASSERT_EQ(file.size(), 18 + static_cast<size_t>(w * h * 4));
        EXPECT_TRUE(samePixels(platform::decodeTga(file), img)) << w << "x" << h;
        EXPECT_TRUE(samePixels(platform::decodeImage(file), img));
    }
    EXPECT_TRUE(platform::encodeTga(Image{}).empty());
}

TEST(Tga, MalformedHeadersAreRefused) {
    auto withByte = [](Bytes b, size_t at, uint8_t v) {
        b[at] = v;
        return b;
    };
    Bytes good = tgaHeader(2, 2, 2, 24, false);
    good.resize(18 + 12, 0x40);
    ASSERT_FALSE(platform::decodeTga(good).empty());
    const Bytes bad[] = {
        withByte(good, 1, 1),      // colour map
        withByte(good, 2, 1),      // colour-mapped image
        withByte(good, 2, 3),      // grey
        withByte(good, 16, 16),    // 16-bit
        withByte(good, 16, 8),     // 8-bit
        withByte(good, 12, 0),     // width 0
        withByte(good, 14, 0),     // height 0
        withByte(good, 0, 200),    // id field longer than the file
        tgaHeader(2, 16384, 16384, 32, true),  // a huge picture claimed by an 18-byte file
        tgaHeader(10, 16384, 16384, 32, true),
    };
    for (size_t i = 0; i < std::size(bad); ++i) EXPECT_TRUE(platform::decodeTga(bad[i]).empty()) << i;

    // A run that would write past the last pixel.
    Bytes overrun = tgaHeader(10, 2, 2, 24, false);
    overrun.insert(overrun.end(), {0x80 | 4, 1, 2, 3});
    EXPECT_TRUE(platform::decodeTga(overrun).empty());
}

// ---- PNG and JPEG --------------------------------------------------------------------------------

Bytes makeJpeg(int w, int h, int components) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 98, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w * components));
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < components; ++c)
                row[static_cast<size_t>(x * components + c)] = static_cast<uint8_t>(40 + x * 4 + y * 2 + c * 30);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    Bytes bytes(out, out + size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

TEST(Png, EncodeDecodeKeepsEveryPixelAndAlpha) {
    const Image img = pattern(9, 6);
    const Bytes file = platform::encodePng(img);
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(samePixels(platform::decodePng(file), img));
    EXPECT_TRUE(samePixels(platform::decodeImage(file), img));
}

TEST(Jpeg, DecodesColourAndGreyToOpaqueRgba) {
    for (int components : {3, 1}) {
        const Image got = platform::decodeJpeg(makeJpeg(16, 8, components));
        ASSERT_EQ(got.width, 16);
        ASSERT_EQ(got.height, 8);
        int worst = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                const uint8_t* p = &got.rgba[static_cast<size_t>(y * 16 + x) * 4];
                for (int c = 0; c < 3; ++c) {
                    const int want = 40 + x * 4 + y * 2 + (components == 3 ? c * 30 : 0);
                    worst = std::max(worst, std::abs(p[c] - want));
                }
                EXPECT_EQ(p[3], 255);
            }
        EXPECT_LE(worst, 6) << components << " components";  // lossy, but close at quality 98
    }
    EXPECT_FALSE(platform::decodeImage(makeJpeg(4, 4, 3)).empty());
}

// Every cut of a valid file, and files with their middle scrambled, are refused or decoded
// without a crash (the sanitizers watch). A cut file is refused, except one that lost only its
// last `spare` bytes (libpng takes a PNG whose pixels are whole without its 12-byte end chunk).
void tortureDecoder(Image (*decode)(std::span<const uint8_t>), const Bytes& good, const char* what,
                    size_t spare = 0) {
    ASSERT_FALSE(decode(good).empty()) << what;
    for (size_t n = 0; n + spare < good.size(); ++n) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_TRUE(decode(cut).empty()) << what << " cut at " << n;
    }
    std::mt19937 rng(1234);
    for (int round = 0; round < 300; ++round) {
        Bytes bent = good;
        const int flips = 1 + static_cast<int>(rng() % 8);
        for (int f = 0; f < flips; ++f) bent[rng() % bent.size()] = static_cast<uint8_t>(rng());
        const Image img = decode(bent);
        if (!img.empty()) {
            EXPECT_EQ(img.rgba.size(), static_cast<size_t>(img.width) * img.height * 4);
        }
    }
}

// A picture with one blank row or column, as each decoder's own encoder writes it.
Image strip(int w, int h) {
    Image img;
    img.width = w, img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
    return img;
}

uint32_t crc32Of(const uint8_t* p, size_t n) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A valid small PNG whose header chunk is made to claim another size (with its checksum fixed).
Bytes pngClaiming(uint32_t w, uint32_t h) {
    Bytes b = platform::encodePng(pattern(2, 2));
    for (int i = 0; i < 4; ++i) {
        b[16 + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
        b[20 + i] = static_cast<uint8_t>(h >> (24 - 8 * i));
    }
    const uint32_t crc = crc32Of(&b[12], 17);
    for (int i = 0; i < 4; ++i) b[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return b;
}

// A valid small JPEG whose frame header is made to claim another size.
Bytes jpegClaiming(int w, int h) {
    Bytes b = makeJpeg(8, 8, 3);
    for (size_t i = 2; i + 9 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xC0) {
            b[i + 5] = static_cast<uint8_t>(h >> 8), b[i + 6] = static_cast<uint8_t>(h);
            b[i + 7] = static_cast<uint8_t>(w >> 8), b[i + 8] = static_cast<uint8_t>(w);
            return b;
        }
    ADD_FAILURE() << "no frame header";
    return b;
}

TEST(Decoders, PicturesLargerThan4096ASideAreRefusedFromTheirHeader) {
    // The largest sides are taken, one more is refused, whichever the format.
    for (auto [w, h] : {std::pair{4096, 1}, {1, 4096}}) {
        EXPECT_EQ(platform::decodePng(platform::encodePng(strip(w, h))).width, w);
        EXPECT_EQ(platform::decodeTga(platform::encodeTga(strip(w, h))).width, w);
    }
    EXPECT_EQ(platform::decodeJpeg(makeJpeg(4096, 8, 1)).width, 4096);
    for (auto [w, h] : {std::pair{4097, 1}, {1, 4097}}) {
        EXPECT_TRUE(platform::decodePng(platform::encodePng(strip(w, h))).empty()) << w << "x" << h;
        EXPECT_TRUE(platform::decodeTga(platform::encodeTga(strip(w, h))).empty()) << w << "x" << h;
    }
    EXPECT_TRUE(platform::decodeJpeg(makeJpeg(4097, 8, 1)).empty());
    EXPECT_TRUE(platform::decodeJpeg(makeJpeg(8, 4097, 1)).empty());

    // Small files claiming big pictures: refused before anything is allocated for the pixels (the
    // old limit let a 16383 by 16383 claim allocate 1 GB first).
    EXPECT_FALSE(platform::decodePng(pngClaiming(2, 2)).empty());  // the fix-up itself is sound
    EXPECT_FALSE(platform::decodeJpeg(jpegClaiming(8, 8)).empty());
    for (uint32_t side : {16383u, 16384u, 4097u, 65535u, 0x7FFFFFFFu}) {
        EXPECT_TRUE(platform::decodePng(pngClaiming(side, side)).empty()) << side;
        EXPECT_TRUE(platform::decodeImage(pngClaiming(side, 1)).empty()) << side;
    }
    for (int side : {16383, 16384, 4097, 65535}) {
        EXPECT_TRUE(platform::decodeJpeg(jpegClaiming(side, side)).empty()) << side;
        EXPECT_TRUE(platform::decodeImage(jpegClaiming(1, side)).empty()) << side;
    }
    // Within the limit, a PNG header must still be one the file's length can hold: deflate packs at
    // most 1032 bytes into one, so 4096 by 4096 pixels cannot come from a file of 200 bytes.
    EXPECT_TRUE(platform::decodePng(pngClaiming(4096, 4096)).empty());
}

TEST(Decoders, TruncatedAndScrambledFilesNeverCrash) {
    tortureDecoder(platform::decodePng, platform::encodePng(pattern(8, 8)), "png", 12);
    tortureDecoder(platform::decodeJpeg, makeJpeg(16, 16, 3), "jpeg");
    tortureDecoder(platform::decodeTga, platform::encodeTga(pattern(6, 4)), "tga");
    Bytes rle = tgaHeader(10, 3, 2, 24, true);
    rle.insert(rle.end(), {0x80 | 5, 9, 8, 7});
    tortureDecoder(platform::decodeTga, rle, "tga rle");
}

TEST(Decoders, GarbageIsRefused) {
    std::mt19937 rng(99);
    const Bytes signatures[] = {{}, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, {0xFF, 0xD8, 0xFF}};
    for (const Bytes& lead : signatures)
        for (size_t size : {0u, 1u, 17u, 18u, 100u, 5000u}) {
            Bytes b = lead;
            while (b.size() < size + lead.size()) b.push_back(static_cast<uint8_t>(rng()));
            if (lead.empty() && b.size() > 1) b[1] = 0x7F;  // no TGA has this colour-map byte
            EXPECT_TRUE(platform::decodeImage(b).empty()) << lead.size() << "+" << size;
        }
}

TEST(Decoders, FilesAndPicturesFromDisk) {
    support::TempDir dir;
    const Image img = pattern(4, 4);
    ASSERT_TRUE(platform::writeFile(dir.file("p.png"), platform::encodePng(img)));
    ASSERT_TRUE(platform::writeFile(dir.file("p.tga"), platform::encodeTga(img)));
    EXPECT_TRUE(samePixels(platform::loadImageFile(dir.file("p.png")), img));
    EXPECT_TRUE(samePixels(platform::loadImageFile(dir.file("p.tga")), img));
    EXPECT_TRUE(platform::loadImageFile(dir.file("missing.png")).empty());

    Bytes read;
    EXPECT_FALSE(platform::readFile(dir.file("p.tga"), read, 20));  // over the size limit
    EXPECT_TRUE(read.empty());
    EXPECT_TRUE(platform::readFile(dir.file("p.tga"), read));
    EXPECT_EQ(read.size(), 18u + 64u);
    EXPECT_FALSE(platform::writeFile(dir.file("no/such/folder/x"), read));

    platform::headless::install(0);
    platform::KGraphic picture;
    EXPECT_TRUE(picture.load(dir.file("p.png")));
    EXPECT_EQ(picture.width(), 4);
    EXPECT_FALSE(picture.load(dir.file("missing.png")));
    EXPECT_FALSE(picture.loaded());
    EXPECT_EQ(picture.width(), 0);
    picture.drawBlended(0, 0, 4, 4, 0, 0);  // an empty picture draws nothing
    EXPECT_TRUE(platform::headless::currentFrame().empty());
}

}  // namespace
