#pragma once
#include <charconv>
#include <string_view>
#include <vector>

namespace tool {

struct Command {
    const char* name;
    const char* help;  // one line for the list of commands
    int (*run)(int argc, char** argv);
    // What `varnel-tool NAME --help` prints: the usage line, then one line or more per option.
    const char* usage;
};

// Every command of varnel-tool. A command file adds itself with a static Registration.
std::vector<Command>& commands();

// Exit codes: 0 done, 1 the command failed (a file that cannot be read, a world that cannot be
// made, a check that found a fault), 2 the command line was wrong.
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// A usage error of a command on standard error: "varnel-tool NAME: PROBLEM", or the command's usage
// when no problem is named; returns kUsageError.
int usageError(const char* name, std::string_view problem = {});

// A whole decimal number within [low, high]; false for anything else.
inline bool parseNumber(std::string_view text, long long low, long long high, long long& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out >= low && out <= high;
}

struct Registration {
    explicit Registration(Command c) { commands().push_back(c); }
};

}  // namespace tool
