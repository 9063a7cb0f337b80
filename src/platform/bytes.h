#pragma once
// Little-endian byte buffers for the game's binary files. A record is described once, as a function
// template over the stream type, and the same description serves reading and writing:
//
//   template <class Io> void describe(Io& io, Fight& f) { io.i16(f.boxerA); io.i16(f.boxerB); ... }
//
// A reader that runs past its end sets `failed` and leaves the remaining fields untouched.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace platform {

class ByteWriter {
public:
    static constexpr bool reading = false;

    void u8(const uint8_t& v) { data.push_back(v); }
    void i8(const int8_t& v) { u8(static_cast<uint8_t>(v)); }
    void flag(const bool& v) { u8(v ? 1 : 0); }
    void u16(const uint16_t& v) {
        u8(static_cast<uint8_t>(v & 0xFF));
        u8(static_cast<uint8_t>(v >> 8));
    }
    void i16(const int16_t& v) { u16(static_cast<uint16_t>(v)); }
    void u32(const uint32_t& v) {
        for (int s = 0; s < 32; s += 8) u8(static_cast<uint8_t>((v >> s) & 0xFF));
    }
    void i32(const int32_t& v) { u32(static_cast<uint32_t>(v)); }
    void f32(const float& v) { u32(std::bit_cast<uint32_t>(v)); }
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        data.insert(data.end(), b, b + n);
    }
    void zeros(size_t n) { data.insert(data.end(), n, 0); }
    size_t size() const { return data.size(); }

    std::vector<uint8_t> data;
};

class ByteReader {
public:
    static constexpr bool reading = true;

    explicit ByteReader(std::span<const uint8_t> bytes) : data_(bytes) {}

    void u8(uint8_t& v) {
        if (need(1)) v = data_[pos_++];
    }
    void i8(int8_t& v) {
        uint8_t b = 0;
        if (need(1)) {
            b = data_[pos_++];
            v = static_cast<int8_t>(b);
        }
    }
    // A flag byte is kept as stored (callers validate 0/1 where it matters).
    void flag(bool& v) {
        if (need(1)) v = data_[pos_++] != 0;
    }
    void u16(uint16_t& v) {
        if (need(2)) {
            v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
            pos_ += 2;
        }
    }
    void i16(int16_t& v) {
        uint16_t u = 0;
        if (need(2)) {
            u = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
            pos_ += 2;
            v = static_cast<int16_t>(u);
        }
    }
    void u32(uint32_t& v) {
        if (need(4)) {
            v = 0;
            for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
            pos_ += 4;
        }
    }
    void i32(int32_t& v) {
        uint32_t u = 0;
        if (need(4)) {
            for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
            pos_ += 4;
            v = static_cast<int32_t>(u);
        }
    }
    void f32(float& v) {
        uint32_t u = 0;
        if (need(4)) {
            for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
            pos_ += 4;
            v = std::bit_cast<float>(u);
        }
    }
    void bytes(void* p, size_t n) {
        if (need(n)) {
            std::memcpy(p, data_.data() + pos_, n);
            pos_ += n;
        }
    }
    void zeros(size_t n) { skip(n); }
    void skip(size_t n) {
        if (need(n)) pos_ += n;
    }

    size_t position() const { return pos_; }
    size_t remaining() const { return data_.size() - pos_; }
    bool failed = false;

private:
    bool need(size_t n) {
        if (failed || data_.size() - pos_ < n) {
            failed = true;
            return false;
        }
        return true;
    }
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

}  // namespace platform
