/*
 * Expands printf-style format strings against a list of arguments that carry their own kind.
 * formatText walks the format once, copies plain characters, parses each % field into a Spec and
 * checks the next argument's kind before printing it. Numbers go through snprintf with a
 * specification that cSpec rebuilds from the parsed fields, so the caller's format string is not
 * handed to it; characters and texts are padded by pad. formatTo runs the same expansion and cuts
 * the result to a fixed buffer.
 */
#include "platform/format.h"

#include <cstdio>
#include <string>
#include <vector>

namespace platform {
namespace {

// A precision of -1 means none was given, which differs from 0: "%.0f" drops the decimals, while
// "%f" prints six.
struct Spec {
    bool left = false, plus = false, space = false, zero = false, alt = false;
    int width = 0;
    int precision = -1;
    bool starUsed = false;
    char conversion = 0;
};

// Builds a printf spec from fields we parsed and checked ourselves, for one value of a known type.
std::string cSpec(const Spec& s, const char* length, char conversion) {
    std::string f = "%";
    if (s.left) f += '-';
    if (s.plus) f += '+';
    if (s.space) f += ' ';
    if (s.zero) f += '0';
    if (s.alt) f += '#';
    if (s.width > 0) f += std::to_string(s.width);
    if (s.precision >= 0) f += "." + std::to_string(s.precision);
    // The length must match the type really passed to snprintf: "ll" for integers, which are held
    // as long long, and nothing for double.
    f += length;
    f += conversion;
    return f;
}

// Pads with spaces only, so the zero flag has no effect on %c and %s. A body of 2 bytes in width 5
// gets 3 spaces, in front or, with '-', behind; a body longer than the width is kept whole.
void pad(std::string& out, const std::string& body, const Spec& s) {
    int fill = s.width - static_cast<int>(body.size());
    if (fill > 0 && !s.left) out.append(static_cast<size_t>(fill), ' ');
    out += body;
    if (fill > 0 && s.left) out.append(static_cast<size_t>(fill), ' ');
}

constexpr int kMaxField = 256;  // widths and precisions beyond this are clamped

}  // namespace

std::string formatText(std::string_view format, FormatArgs args) {
    std::string out;
    const FormatArg* next = args.begin();
    // Gives nullptr once the list is used up, and keeps doing so for later conversions.
    auto take = [&]() -> const FormatArg* { return next != args.end() ? next++ : nullptr; };

    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 >= format.size()) break;  // a lone '%' at the end prints nothing
        Spec s;
        size_t j = i + 1;
        // Leading zeros are taken here as flags, so "%05d" gives zero = true and width 5, and 42
        // prints as 00042.
        for (; j < format.size(); ++j) {
            char f = format[j];
            if (f == '-') s.left = true;
            else if (f == '+') s.plus = true;
            else if (f == ' ') s.space = true;
            else if (f == '0') s.zero = true;
            else if (f == '#') s.alt = true;
            else break;
        }
        for (; j < format.size() && (format[j] == '*' || (format[j] >= '0' && format[j] <= '9')); ++j) {
            // Clamping at every digit also keeps the product small: "999" goes 9, 99, 256. A '*'
            // only sets a mark and takes no argument for itself.
            if (format[j] == '*') s.starUsed = true;
            else s.width = std::min(kMaxField, s.width * 10 + (format[j] - '0'));
        }
        if (j < format.size() && format[j] == '.') {
            // A '.' without digits means precision 0, as in printf.
            s.precision = 0;
            for (++j; j < format.size() && (format[j] == '*' || (format[j] >= '0' && format[j] <= '9')); ++j) {
                if (format[j] == '*') s.starUsed = true;
                else s.precision = std::min(kMaxField, s.precision * 10 + (format[j] - '0'));
            }
        }
        while (j < format.size() && (format[j] == 'h' || format[j] == 'l' || format[j] == 'z' ||
                                     format[j] == 'L' || format[j] == 'j' || format[j] == 't'))
            ++j;
        // A field cut off by the end of the text prints nothing: "abc%5" gives "abc".
        if (j >= format.size()) break;
        s.conversion = format[j];
        // Leaves i on the conversion character, so the loop's ++i moves past the field on every
        // path below, including the early continues.
        i = j;

        if (s.conversion == '%') {
            out += '%';
            continue;
        }
        const bool known = std::string_view("diuxXcsfFeEgG").find(s.conversion) != std::string_view::npos;
        if (!known || s.starUsed) {
            // %n, '*' fields and unknown conversions print nothing; a known conversion still uses
            // up its argument so that later ones keep their places.
            if (known) take();
            continue;
        }
        const FormatArg* arg = take();
        if (!arg) continue;
        // Holds 576 bytes. The longest number is a %f just under the 1e30 limit with precision
        // 256: sign, 30 digits, point and 256 decimals make 288.
        char buffer[kMaxField * 2 + 64];
        switch (s.conversion) {
            case 'd': case 'i': case 'u': case 'x': case 'X': case 'c':
                if (arg->kind() != FormatArg::Kind::Int) break;
                if (s.conversion == 'c') {
                    pad(out, std::string(1, static_cast<char>(arg->asInt())), s);
                } else if (s.conversion == 'u' || s.conversion == 'x' || s.conversion == 'X') {
                    std::snprintf(buffer, sizeof buffer, cSpec(s, "ll", s.conversion).c_str(),
                                  static_cast<unsigned long long>(arg->asInt()));
                    out += buffer;
                } else {
                    std::snprintf(buffer, sizeof buffer, cSpec(s, "ll", 'd').c_str(), arg->asInt());
                    out += buffer;
                }
                break;
            case 's':
                if (arg->kind() != FormatArg::Kind::Text) break;
                {
                    std::string_view text = arg->asText();
                    // The precision counts bytes: "%.3s" of "abcdef" gives "abc".
                    if (s.precision >= 0 && static_cast<size_t>(s.precision) < text.size())
                        text = text.substr(0, static_cast<size_t>(s.precision));
                    pad(out, std::string(text), s);
                }
                break;
            default:  // floating point
                if (arg->kind() != FormatArg::Kind::Float) break;
                {
                    // NaN fails both comparisons, so the negated test drops it together with the
                    // infinities.
                    double v = arg->asFloat();
                    // Huge values would need huge buffers with %f; %g-like limits keep it bounded.
                    if (!(v > -1e30 && v < 1e30)) break;
                    std::snprintf(buffer, sizeof buffer, cSpec(s, "", s.conversion).c_str(), v);
                    out += buffer;
                }
                break;
        }
    }
    return out;
}

size_t formatTo(char* dest, size_t capacity, std::string_view format, FormatArgs args) {
    if (!dest || capacity == 0) return 0;
    std::string text = formatText(format, args);
    // One byte is kept for the terminator, which copy does not write: "hello" into capacity 4
    // gives "hel" and returns 3.
    size_t n = std::min(text.size(), capacity - 1);
    text.copy(dest, n);
    dest[n] = '\0';
    return n;
}

}  // namespace platform
