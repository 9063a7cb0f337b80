// varnel-tool: maintainer commands. Each subcommand lives in its own file and registers here.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/tool/commands.h"

#ifndef VARNEL_VERSION
// Stands in when the build defines no VARNEL_VERSION; --version prints the value with %s, so it
// must be a string.
#define VARNEL_VERSION "unknown"
#endif

namespace {

bool isHelp(std::string_view a) { return a == "--help" || a == "-h"; }

// The list of commands, sorted by name, on the stream given.
void listCommands(std::FILE* out) {
    // Pointers are sorted rather than the shared list, whose order follows static initialisation
    // across files.
    std::vector<const tool::Command*> sorted;
    for (const tool::Command& c : tool::commands()) sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(),
              [](const tool::Command* x, const tool::Command* y) { return std::strcmp(x->name, y->name) < 0; });
    std::fprintf(out,
                 "usage: varnel-tool COMMAND [options]\n"
                 "       varnel-tool COMMAND --help     the command's options\n"
                 "       varnel-tool --help | --version\n"
                 "commands:\n");
    // Names are padded to 11 columns: "save-check" has 10 characters, so two spaces precede its
    // help.
    for (const tool::Command* c : sorted) std::fprintf(out, "  %-11s %s\n", c->name, c->help);
}

// Exact match only, null when there is none; the pointer goes into the vector, so a later
// registration could invalidate it.
const tool::Command* find(std::string_view name) {
    for (const tool::Command& c : tool::commands())
        if (name == c.name) return &c;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        listCommands(stderr);
        return tool::kUsageError;
    }
    const std::string_view first = argv[1];
    // Only the word "help" takes a command name; "--help save-dump" still prints the whole list.
    if (isHelp(first) || first == "help") {
        // "help COMMAND" is the command's own help.
        if (first == "help" && argc > 2) {
            const tool::Command* c = find(argv[2]);
            if (!c) {
                std::fprintf(stderr, "varnel-tool: unknown command '%s'\n", argv[2]);
                return tool::kUsageError;
            }
            std::fputs(c->usage, stdout);
            return 0;
        }
        listCommands(stdout);
        return 0;
    }
    if (first == "--version") {
        std::printf("varnel-tool %s\n", VARNEL_VERSION);
        return 0;
    }
    const tool::Command* c = find(first);
    if (!c) {
        std::fprintf(stderr, "varnel-tool: unknown command '%s' (varnel-tool --help lists them)\n", argv[1]);
        return tool::kUsageError;
    }
    // A help flag in any position wins: "save-dump FILE --help" prints the usage and does not run
    // the command.
    for (int i = 2; i < argc; ++i)
        if (isHelp(argv[i])) {
            std::fputs(c->usage, stdout);
            return 0;
        }
    // Drops the program and command names, so for "save-dump FILE" the command sees argc 1 and
    // FILE in argv[0].
    return c->run(argc - 2, argv + 2);
}
