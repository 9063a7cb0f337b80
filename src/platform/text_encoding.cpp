/*
 * Converts text between UTF-8 and Windows-1252. Bytes 0x80..0x9F go through one table, indexed in
 * one direction and searched in the other, while the remaining bytes equal their code points.
 * Neither direction reports an error: malformed or unmappable UTF-8 is dropped, and an unassigned
 * byte becomes U+FFFD.
 */
#include "platform/text_encoding.h"

#include <cstdint>

namespace platform {
namespace {

// Code points of the bytes 0x80..0x9F; 0 where Windows-1252 assigns nothing.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The Windows-1252 byte of a code point, or 0 when there is none (or it is a control character).
uint8_t toCp1252(char32_t c) {
    // Control characters, including tab and newline, miss this range and end up as 0, so
    // utf8ToCp1252 drops them.
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) return static_cast<uint8_t>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<uint8_t>(0x80 + i);
    return 0;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // For example 0x20AC becomes the bytes 0xE2 0x82 0xAC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string utf8ToCp1252(std::string_view s) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<uint8_t>(s[i]);
        int extra;
        char32_t c;
        char32_t minimum;
        // extra counts the continuation bytes to follow; minimum is the smallest code point that
        // needs this length.
        if (lead < 0x80) extra = 0, c = lead, minimum = 0;
        else if ((lead & 0xE0) == 0xC0) extra = 1, c = lead & 0x1F, minimum = 0x80;
        else if ((lead & 0xF0) == 0xE0) extra = 2, c = lead & 0x0F, minimum = 0x800;
        else if ((lead & 0xF8) == 0xF0) extra = 3, c = lead & 0x07, minimum = 0x10000;
        else {
            ++i;  // a stray continuation byte or an invalid lead
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= s.size() || (static_cast<uint8_t>(s[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (static_cast<uint8_t>(s[j]) & 0x3F);
        }
        if (!ok) {
            // The breaking byte is not consumed: in 0xE2 0x41 the 0xE2 is dropped and the 0x41 is
            // read next as a letter.
            i = j;  // resynchronise at the byte that broke the sequence
            continue;
        }
        i = j;
        // Rejects overlong forms, surrogates and values beyond Unicode. 0xC1 0x81 decodes to 0x41,
        // below the minimum of 0x80, so it gives nothing.
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) continue;
        if (uint8_t b = toCp1252(c)) out += static_cast<char>(b);
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto b = static_cast<uint8_t>(ch);
        // Byte 0x80 gives 0x20AC from the table, while 0x81 has a 0 there and gives the
        // replacement character.
        if (b >= 0x80 && b < 0xA0) appendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : 0xFFFD);
        else appendUtf8(out, b);
    }
    return out;
}

}  // namespace platform
