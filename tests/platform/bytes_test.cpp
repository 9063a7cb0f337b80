// Binary records described once and used both ways.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/bytes.h"

namespace {

// One member for each typed call in describe(). The zero defaults make a field that was never read
// show up in the comparisons.
struct Sample {
    uint8_t a = 0;
    int8_t b = 0;
    bool c = false;
    uint16_t d = 0;
    int16_t e = 0;
    uint32_t f = 0;
    int32_t g = 0;
    float h = 0;
    char name[5] = {};
};

// Io is ByteWriter or ByteReader. Both offer the same calls, so their order here is the layout in
// both directions: d at offset 3, f at 9 after the padding, h at 17, name at 21, 26 bytes in all.
// The sample is not const because the reader stores into it.
template <class Io>
void describe(Io& io, Sample& s) {
    io.u8(s.a);
    io.i8(s.b);
    io.flag(s.c);
    io.u16(s.d);
    io.i16(s.e);
    io.zeros(2);  // padding kept in the file
    io.u32(s.f);
    io.i32(s.g);
    io.f32(s.h);
    io.bytes(s.name, sizeof s.name);
}

Sample filled() {
    Sample s;
    s.a = 0xAB, s.b = -2, s.c = true, s.d = 0x1234, s.e = -30000, s.f = 0xDEADBEEF, s.g = -123456789;
    s.h = -0.1f;
    // Five bytes take in the terminating zero, which EXPECT_STREQ needs after reading back.
    std::memcpy(s.name, "Tyso", 5);
    return s;
}

TEST(Bytes, RoundTripIsLittleEndianFieldByField) {
    Sample s = filled();
    platform::ByteWriter w;
    describe(w, s);
    ASSERT_EQ(w.size(), 1u + 1 + 1 + 2 + 2 + 2 + 4 + 4 + 4 + 5);
    // Fifteen bytes end two bytes into g. -30000 is 0x8AD0 and so appears as D0 8A, followed by
    // the two padding zeros.
    const std::vector<uint8_t> head(w.data.begin(), w.data.begin() + 15);
    EXPECT_EQ(head, (std::vector<uint8_t>{0xAB, 0xFE, 1, 0x34, 0x12, 0xD0, 0x8A, 0, 0, 0xEF, 0xBE, 0xAD,
                                          0xDE, 0xEB, 0x32}));

    Sample back;
    platform::ByteReader r(w.data);
    describe(r, back);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(back.a, s.a);
    EXPECT_EQ(back.b, s.b);
    EXPECT_EQ(back.c, s.c);
    EXPECT_EQ(back.d, s.d);
    EXPECT_EQ(back.e, s.e);
    EXPECT_EQ(back.f, s.f);
    EXPECT_EQ(back.g, s.g);
    EXPECT_EQ(std::bit_cast<uint32_t>(back.h), std::bit_cast<uint32_t>(s.h));
    EXPECT_STREQ(back.name, "Tyso");
}

TEST(Bytes, FloatBitsSurviveExactly) {
    for (float v : {0.0f, -0.0f, 1e-40f, std::numeric_limits<float>::infinity(),
                    std::bit_cast<float>(0x7FC01234u)}) {
        platform::ByteWriter w;
        w.f32(v);
        float back = 1;
        platform::ByteReader r(w.data);
        r.f32(back);
        // Compared as bits because a NaN is unequal to itself and -0.0f == 0.0f would hide a lost
        // sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v));
    }
}

TEST(Bytes, OverrunFailsAndLeavesTheRestUntouched) {
    Sample s = filled();
    platform::ByteWriter w;
    describe(w, s);
    for (size_t cut = 0; cut < w.size(); ++cut) {
        const std::vector<uint8_t> part(w.data.begin(), w.data.begin() + static_cast<std::ptrdiff_t>(cut));
        Sample back;
        back.h = 7.0f;
        std::memcpy(back.name, "keep", 5);
        platform::ByteReader r(part);
        describe(r, back);
        EXPECT_TRUE(r.failed) << cut;
        EXPECT_STREQ(back.name, "keep") << cut;  // the last field never fits
        // h takes bytes 17 to 20, so a shorter input must leave the 7 set above.
        if (cut < 21) {
            EXPECT_EQ(back.h, 7.0f) << cut;
        }
        EXPECT_LE(r.position(), cut);
    }
    // Once failed, a reader stays failed even where bytes would remain.
    const std::vector<uint8_t> three = {1, 2, 3};
    platform::ByteReader r(three);
    uint32_t big = 9;
    // Four bytes are wanted and three are there. The failed read takes none of them, so the
    // position stays 0.
    r.u32(big);
    uint8_t small = 9;
    r.u8(small);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(big, 9u);
    EXPECT_EQ(small, 9u);
    EXPECT_EQ(r.position(), 0u);
}

}  // namespace
