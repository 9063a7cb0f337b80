#pragma once
// The only way the game formats texts that come from data files (localized texts are format strings).
// Supported: %d %i %u %x %X %c %s %f %% with flags (- + 0 space #), a numeric width and precision, and
// length modifiers (h l ll z), which are ignored. A conversion whose argument is missing or of the
// wrong kind prints nothing (the argument is still used up); '*' widths, %n and unknown conversions
// print nothing; surplus arguments are ignored. Output is bounded by the destination.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class FormatArg {
public:
    enum class Kind { Int, Float, Text };
    FormatArg(int v) : kind_(Kind::Int), i_(v) {}
    FormatArg(long v) : kind_(Kind::Int), i_(v) {}
    FormatArg(long long v) : kind_(Kind::Int), i_(v) {}
    FormatArg(unsigned v) : kind_(Kind::Int), i_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::Int), i_(static_cast<long long>(v)) {}
    FormatArg(int16_t v) : kind_(Kind::Int), i_(v) {}
    FormatArg(double v) : kind_(Kind::Float), f_(v) {}
    FormatArg(float v) : kind_(Kind::Float), f_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), s_(v ? v : "") {}
    FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), s_(v) {}

    Kind kind() const { return kind_; }
    long long asInt() const { return i_; }
    double asFloat() const { return f_; }
    std::string_view asText() const { return s_; }

private:
    Kind kind_;
    long long i_ = 0;
    double f_ = 0;
    std::string_view s_;
};

using FormatArgs = std::initializer_list<FormatArg>;

std::string formatText(std::string_view format, FormatArgs args = {});
// Writes at most capacity - 1 bytes and a terminator; returns the length written.
size_t formatTo(char* dest, size_t capacity, std::string_view format, FormatArgs args = {});

}  // namespace platform
