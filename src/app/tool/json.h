#pragma once
// The maintainer tools' JSON output. Texts are the game's Windows-1252 bytes and come out as UTF-8.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text_encoding.h"

namespace tool {

// A small streaming JSON writer. Members of objects and containers inside arrays start a new line
// down to kBrokenDepth; deeper values and arrays of numbers stay on one line.
class Json {
public:
    void beginObject(std::string_view key = {}) { open(key, '{'); }
    void endObject() { close('}'); }
    void beginArray(std::string_view key = {}) { open(key, '['); }
    void endArray() { close(']'); }

    void number(std::string_view key, long long v) {
        item(key, false);
        out_ += std::to_string(v);
    }
    // A value that is not a number (a damaged save can hold one) is written as a string.
    void real(std::string_view key, float v) {
        item(key, false);
        if (!std::isfinite(v)) {
            out_ += std::isnan(v) ? "\"nan\"" : (v > 0 ? "\"inf\"" : "\"-inf\"");
            return;
        }
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, v);  // shortest exact form
        out_.append(buffer, result.ptr);
    }
    void text(std::string_view key, std::string_view v) {
        item(key, false);
        quote(v);
    }
    template <class Container>
    void numbers(std::string_view key, const Container& values) {
        beginArray(key);
        for (const auto& v : values) {
            if constexpr (std::is_floating_point_v<std::decay_t<decltype(v)>>) real({}, static_cast<float>(v));
            else number({}, static_cast<long long>(v));
        }
        endArray();
    }

    // Bytes kept as they are (reserved fields), as one string of hexadecimal digits.
    void hex(std::string_view key, const uint8_t* bytes, size_t count) {
        static const char kDigits[] = "0123456789abcdef";
        std::string s;
        for (size_t i = 0; i < count; ++i) {
            s += kDigits[bytes[i] >> 4];
            s += kDigits[bytes[i] & 15];
        }
        text(key, s);
    }

    const std::string& result() const { return out_; }

private:
    struct Level {
        bool object;
        bool first = true;
        bool broken = false;  // some member started a new line: the closing bracket does too
    };

    void item(std::string_view key, bool container) {
        if (!levels_.empty()) {
            Level& level = levels_.back();
            if (!level.first) out_ += ',';
            level.first = false;
            if (levels_.size() <= kBrokenDepth && (level.object || container)) {
                level.broken = true;
                newline();
            }
        }
        if (!key.empty()) {
            quote(key);
            out_ += ':';
        }
    }
    void open(std::string_view key, char bracket) {
        item(key, true);
        out_ += bracket;
        levels_.push_back({bracket == '{'});
    }
    void close(char bracket) {
        const bool broken = levels_.back().broken;
        levels_.pop_back();
        if (broken) newline();
        out_ += bracket;
    }
    void newline() {
        out_ += '\n';
        out_.append(levels_.size() * 2, ' ');
    }
    void quote(std::string_view v) {
        out_ += '"';
        for (char ch : v) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += ch;
            } else if (c < 0x20) {
                static const char kHex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += kHex[c >> 4];
                out_ += kHex[c & 15];
            } else {
                out_ += platform::cp1252ToUtf8(std::string_view(&ch, 1));  // names are Windows-1252
            }
        }
        out_ += '"';
    }

    static constexpr size_t kBrokenDepth = 2;
    std::string out_;
    std::vector<Level> levels_;
};

}  // namespace tool
