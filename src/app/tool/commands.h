#pragma once
#include <charconv>
#include <string_view>
#include <vector>

namespace tool {

struct Command {
    const char* name;
    const char* help;
    int (*run)(int argc, char** argv);
};

// Every command of varnel-tool. A command file adds itself with a static Registration.
std::vector<Command>& commands();

// A whole decimal number within [low, high]; false for anything else.
inline bool parseNumber(std::string_view text, long long low, long long high, long long& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out >= low && out <= high;
}

struct Registration {
    explicit Registration(Command c) { commands().push_back(c); }
};

}  // namespace tool
