// libFuzzer target for the text formatter, which formats every localized text (format strings from a
// data file) with the game's values. The first bytes of an input pick the arguments and the bounded
// writer's capacity, the rest is the format. The bounded writer must give a terminated prefix of the
// unbounded text and write nothing past its capacity, and a format without a conversion must come out
// as written.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/format.h"

namespace {

void check(std::string_view format, size_t capacity, platform::FormatArgs args) {
    const std::string text = platform::formatText(format, args);
    std::vector<char> dest(capacity + 1, '\x7f');
    const size_t n = platform::formatTo(capacity ? dest.data() : nullptr, capacity, format, args);
    if (capacity == 0) {
        fuzzing::require(n == 0 && dest[0] == '\x7f');
    } else {
        fuzzing::require(n == std::min(text.size(), capacity - 1));
        fuzzing::require(dest[n] == '\0' && std::memcmp(dest.data(), text.data(), n) == 0);
        fuzzing::require(dest[capacity] == '\x7f');  // nothing past the capacity
    }
    if (format.find('%') == std::string_view::npos) fuzzing::require(text == format);
    // A conversion adds at most its clamped width or precision plus the longest value.
    fuzzing::require(text.size() <= format.size() * 700);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const uint8_t kinds = data[0], extra = data[1];
    const size_t capacity = data[2] % 140;  // 0..139: around a text slot of 128
    const std::string_view format(reinterpret_cast<const char*>(data + 3), size - 3);

    // Four arguments of the kinds the game passes: 16-bit and 32-bit numbers, floats, texts.
    static const std::string longWord(300, 'x');
    static const std::string_view words[] = {"", "Dora Quint", "%s%d%n", longWord};
    const int values[] = {0, -1, 32767, -32768, 2147483647, -2147483647 - 1, extra, -extra};
    const double floats[] = {0.0, -0.5, 1e29, -1e300, 3.14159, 1e-300, 2.5e-7, static_cast<double>(extra)};
    std::vector<platform::FormatArg> a;
    for (int i = 0; i < 4; ++i) {
        const int pick = (extra + i * 3) & 7;
        switch ((kinds >> (2 * i)) & 3) {
            case 0: a.emplace_back(values[pick]); break;
            case 1: a.emplace_back(floats[pick]); break;
            case 2: a.emplace_back(words[pick & 3]); break;
            default: a.emplace_back(static_cast<int16_t>(values[pick])); break;
        }
    }
    switch (extra % 5) {
        case 0: check(format, capacity, {}); break;
        case 1: check(format, capacity, {a[0]}); break;
        case 2: check(format, capacity, {a[0], a[1]}); break;
        case 3: check(format, capacity, {a[0], a[1], a[2]}); break;
        default: check(format, capacity, {a[0], a[1], a[2], a[3]}); break;
    }
    return 0;
}
