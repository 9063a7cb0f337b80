// Writes the small seed corpora of the file-format fuzz targets, committed in fuzz/corpus/<target>/:
//   build-fuzz/fuzz/fuzz_corpora fuzz/corpus
// Each seed is a small valid (or nearly valid) file of its kind, made here so that they can be made
// again: the fuzzers mutate them into everything else.
#include <png.h>
#include <jpeglib.h>
#include <vorbis/vorbisenc.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image.h"
#include "shell/layout_file.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Cleared by put on the first failed write and not set again, so the remaining seeds are still
// tried and main ends with exit code 1.
bool ok = true;

// Creates the folder first, since writeFile is given a path inside it. Nothing here empties a
// folder, so a seed that is renamed or dropped leaves its old file behind.
void put(const std::string& folder, const std::string& name, const Bytes& bytes) {
    std::filesystem::create_directories(folder);
    if (!platform::writeFile(folder + "/" + name, bytes)) {
        std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name.c_str());
        ok = false;
    }
}

Bytes text(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Puts the raw parameter bytes, which a target takes off before the content, in front of the text.
Bytes withLead(std::initializer_list<uint8_t> lead, std::string_view rest) {
    Bytes b(lead);
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

// Every channel varies, so swapped channels or rows show up. Only column 0 is opaque: alpha falls
// by 20 per column. Values wrap at 256, as red does from column 5 (300 becomes 44).
platform::Image pattern(int w, int h) {
    platform::Image img;
    img.width = w, img.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.rgba.insert(img.rgba.end(), {static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 70),
                                             static_cast<uint8_t>(x * 9 + y * 17), static_cast<uint8_t>(255 - x * 20)});
    return img;
}

// Goes through an RGBA PNG and back because libpng then does the conversion to the wanted pixel
// layout.
Bytes pngOf(const platform::Image& img, png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(img.width);
    image.height = static_cast<png_uint_32>(img.height);
    image.format = PNG_FORMAT_RGBA;
    // Convert the RGBA pattern to the wanted format through libpng's own reader.
    const Bytes rgba = platform::encodePng(img);
    png_image in{};
    in.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&in, rgba.data(), rgba.size());
    // Must come after begin_read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
    // which depends on it: a 2x2 linear RGBA picture takes 2 * 2 * 4 * 2 = 32 bytes. Where the
    // format has no alpha, the pixels are blended onto the zeroed buffer, that is onto black.
    in.format = format;
    Bytes pixels(PNG_IMAGE_SIZE(in));
    png_image_finish_read(&in, nullptr, pixels.data(), 0, nullptr);
    image.format = format;
    png_alloc_size_t size = 0;
    // With no buffer this call only reports the size needed; the second one writes, and size then
    // holds the bytes used.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    Bytes out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

Bytes jpegOf(int w, int h, int components, bool progressive, int restart) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The standard handler ends the process on a libjpeg error, so no call below returns a failure
    // to check.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With out null, libjpeg allocates and grows the buffer itself; out and size are final only
    // after jpeg_finish_compress, and the caller must free the buffer.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // Reads in_color_space, so that is set before it; quality, progression and restart interval
    // come after, or the defaults would overwrite them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    info.restart_interval = static_cast<unsigned>(restart);
    jpeg_start_compress(&info, TRUE);
    Bytes row(static_cast<size_t>(w * components));
    while (info.next_scanline < info.image_height) {
        for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint8_t>(i * 13 + info.next_scanline * 29);
        JSAMPROW r = row.data();
        // Advances next_scanline, which ends the loop and shifts the next row's values by 29.
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    Bytes bytes(out, out + size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

Bytes oggOf(int channels, int rate, int frames) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, channels, rate, 0.0f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed serial number, so it does not vary between runs.
    ogg_stream_init(&os, 3);
    Bytes out;
    ogg_page page;
    auto append = [&](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    ogg_packet header, comments, codebooks;
    // The three header packets must come first, and the flush after them closes their page,
    // because Vorbis audio has to begin on a fresh page.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    while (ogg_stream_flush(&os, &page)) append(page);
    float** buffer = vorbis_analysis_buffer(&vd, frames);
    // One plane per channel, not interleaved. The second channel has twice the frequency of the
    // first, so the two can be told apart, and 0.4 stays well inside full scale.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = 0.4f * std::sin(0.2f * static_cast<float>(i * (c + 1)));
    vorbis_analysis_wrote(&vd, frames);
    // Zero frames marks the end of the sound: the encoder then gives out its last blocks and flags
    // the final packet, which sets eos below.
    vorbis_analysis_wrote(&vd, 0);
    bool eos = false;
    while (!eos && vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            while (!eos && ogg_stream_pageout(&os, &page)) {
                append(page);
                eos = ogg_page_eos(&page) != 0;
            }
        }
    }
    while (ogg_stream_flush(&os, &page)) append(page);
    // The block and the dsp state refer to earlier structures, so they are cleared before vi.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// A layout file: twelve 16-bit fields per record, written in text mode, after the record count byte.
Bytes layoutOf(uint8_t count, const std::vector<std::array<int16_t, 12>>& records) {
    Bytes data;
    for (const auto& r : records)
        for (int16_t f : r) {
            data.push_back(static_cast<uint8_t>(f & 0xFF));
            data.push_back(static_cast<uint8_t>((static_cast<uint16_t>(f) >> 8) & 0xFF));
        }
    // The count stays outside the text-mode conversion, because the target takes it off before it
    // writes the file.
    Bytes out{count};
    const Bytes disk = shell::toTextMode(data);
    out.insert(out.end(), disk.begin(), disk.end());
    return out;
}

Bytes tgaOf(int type, int w, int h, int bpp, bool topLeft, const Bytes& body) {
    Bytes b(18, 0);
    // A reader must skip these two bytes, appended after the 18-byte header, to find the pixels.
    b[0] = 2;  // an id field of two bytes
    b[2] = static_cast<uint8_t>(type);
    b[12] = static_cast<uint8_t>(w), b[13] = static_cast<uint8_t>(w >> 8);
    b[14] = static_cast<uint8_t>(h), b[15] = static_cast<uint8_t>(h >> 8);
    b[16] = static_cast<uint8_t>(bpp);
    // 0x20 puts the first row at the top; the low bits give the number of alpha bits, 8 for 32-bit
    // pixels.
    b[17] = static_cast<uint8_t>((topLeft ? 0x20 : 0) | (bpp == 32 ? 8 : 0));
    b.insert(b.end(), {'i', 'd'});
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_corpora FOLDER\n");
        return 2;
    }
    const std::string root = argv[1];

    // prefs: none, the record after a first run, a short and a long file.
    Bytes prefs(62, 0);
    put(root + "/prefs", "zero", prefs);
    // Bytes 5, 8 and 60 are windowed, the low byte of language and firstRunDone; 0x5A lies outside
    // them and must still survive the round trip.
    prefs[5] = 1, prefs[8] = 2, prefs[60] = 1, prefs[33] = 0x5A;
    put(root + "/prefs", "windowed-french", prefs);
    put(root + "/prefs", "short", Bytes{9, 9, 9, 9, 9, 1, 0, 0, 3});
    put(root + "/prefs", "long", Bytes(80, 0xFF));

    // Layout files: a menu of buttons, a record holding 0x0A (stored as CR LF), one cut short.
    put(root + "/layout", "menu", layoutOf(6, {{0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0},
                                               {0, 600, 200, 40, 300, 200, 1, 1, 0, 0, 0, 0},
                                               {0, 640, 200, 40, 300, 250, 1, 1, 0, 0, 0, 0},
                                               {0, 680, 200, 40, 300, 300, 0, 0, 0, 0, 0, 0},
                                               {10, 10, 30, 30, 700, 500, -1, 1, 99, 1, 2, 3}}));
    // Six of the 24 bytes are 0x0A, so the record takes 30 bytes on disk. Three records are asked
    // for and one is there.
    put(root + "/layout", "line-feeds", layoutOf(3, {{10, 0x0A0A, 10, 13, 0x0D0A, 0, 1, 1, 0x0A, 0, 0, 0}}));
    Bytes cut = layoutOf(50, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}});
    // The value 10 adds one CR, so 49 bytes follow the count and 42 remain. They decode to 41: one
    // whole record, eight fields and half of the ninth.
    cut.resize(cut.size() - 7);
    put(root + "/layout", "cut", cut);

    // INI files as the data folder holds them, with CR LF, LF only and odd brackets.
    put(root + "/ini", "nations", text("[1]\r\nLong=Argentina\r\nShort=ARG\r\nData1=6\r\nData2=3\r\n"
                                       "[2]\r\nLong=United States\r\nShort=USA\r\nData1=10\r\nData2=10\r\n"));
    put(root + "/ini", "weights-lf", text("[1]\nN=Heavyweight\nW=250\n[17]\nN=Minimumweight\nW=105\n"));
    // The unclosed bracket makes the target try a section name that spans lines, "5\r\nN=[15". A
    // lone CR ends the value x.
    put(root + "/ini", "brackets", text("[[5]]\r\n[5\r\nN=[15]\r\n[15]\r\nEng=x\r[50]\r\nN= -17 apples\r\n"));

    // Texts: the first byte picks the language (1 English, 2 German, 3 French, 4 Spanish).
    const std::string texts =
        "[0]\r\nEng=Event\r\nGer=Ereignis\r\nFre=Evenement\r\nSpa=Evento\r\n"
        "[406]\r\nEng=New career\r\nGer=Neue Karriere\r\n"
        "[505]\r\nEng=January\r\nSpa=Enero\r\n[506]\r\nEng=Feb\r\n[517]\r\nEng=Profile of the boxer here\r\n"
        "[546]\r\nEng=Attack\r\n[555]\r\nEng=%s has %d points\r\n";
    put(root + "/texts", "english", withLead({1}, texts));
    put(root + "/texts", "spanish", withLead({4}, texts));
    std::string lfTexts = texts;
    std::erase(lfTexts, '\r');
    put(root + "/texts", "german-lf", withLead({2}, lfTexts));

    // TGA: uncompressed 24-bit bottom-up, RLE 32-bit top-down with runs across rows.
    const Bytes pixels24 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    put(root + "/tga", "plain-24", tgaOf(2, 2, 2, 24, false, pixels24));
    // The packets hold 3 + 2 + 1 = 6 pixels, as 3x2 needs: 0x82 repeats one pixel three times,
    // 0x01 is followed by two literal pixels, 0x80 is a run of one.
    put(root + "/tga", "rle-32", tgaOf(10, 3, 2, 32, true, {0x82, 9, 8, 7, 200, 0x01, 1, 2, 3, 4, 5, 6, 7, 8, 0x80, 0, 0, 255, 100}));
    put(root + "/tga", "written", platform::encodeTga(pattern(3, 3)));

    // PNG in several pixel formats.
    put(root + "/png", "rgba", platform::encodePng(pattern(4, 3)));
    put(root + "/png", "grey", pngOf(pattern(5, 2), PNG_FORMAT_GRAY));
    put(root + "/png", "rgb", pngOf(pattern(3, 3), PNG_FORMAT_RGB));
    put(root + "/png", "rgba-16bit", pngOf(pattern(2, 2), PNG_FORMAT_LINEAR_RGB_ALPHA));

    // JPEG: colour, grey, progressive, with restart markers.
    put(root + "/jpeg", "colour", jpegOf(16, 8, 3, false, 0));
    put(root + "/jpeg", "grey", jpegOf(8, 8, 1, false, 0));
    put(root + "/jpeg", "progressive", jpegOf(16, 16, 3, true, 0));
    // Colour is subsampled 2x2 by default, so a block group is 16 pixels wide: 24 pixels make two
    // groups, with one restart marker between them.
    put(root + "/jpeg", "restarts", jpegOf(24, 8, 3, false, 1));

    // Ogg Vorbis: mono and stereo, a few hundred frames.
    put(root + "/ogg", "mono", oggOf(1, 8000, 300));
    put(root + "/ogg", "stereo", oggOf(2, 22050, 200));

    // Formats: argument kinds byte, argument pick byte, capacity byte, then the format.
    put(root + "/format", "title", withLead({0x2A, 3, 127}, "%s (%s %d)"));
    // Pick byte 4 passes all four arguments (4 % 5 is the default case). Kinds 0x10 makes only the
    // third a float, so %-8.3f meets an integer.
    put(root + "/format", "numbers", withLead({0x10, 4, 40}, "%-8.3f|%+05d|%x|%c|%%|%5s"));
    // Capacity 5 leaves room for four characters and the terminator; the format ends in a bare
    // percent sign.
    put(root + "/format", "odd", withLead({0xFF, 9, 5}, "%*d %n %q %.300f %lld %hd %"));
    put(root + "/format", "plain", withLead({0, 0, 128}, "No money left."));
    return ok ? 0 : 1;
}
