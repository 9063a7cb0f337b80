#pragma once
// What the C++ library of Debian's Emscripten (3.1.6) lacks of C++20 and the game uses; included
// ahead of every source of the browser build only.
#include <bit>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

// Shortest text that reads back as the same float: the library has no float to_chars (the call
// would pick its deleted bool overload). Used for the figures of messages only.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[32];
    int n = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        n = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < n; ++i) first[i] = text[i];
    return {first + n, errc{}};
}
}  // namespace std
