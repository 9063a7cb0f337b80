/*
 * Keeps the command list that static Registration objects fill, and reports usage errors from it.
 */
#include "app/tool/commands.h"

#include <cstdio>
#include <cstring>

namespace tool {
std::vector<Command>& commands() {
    // Built on the first call, so registrations in other files work in whatever order their
    // statics initialise.
    static std::vector<Command> list;
    return list;
}

int usageError(const char* name, std::string_view problem) {
    if (!problem.empty()) {
        std::fprintf(stderr, "varnel-tool %s: %.*s (varnel-tool %s --help lists the options)\n", name,
                     static_cast<int>(problem.size()), problem.data(), name);
        return kUsageError;
    }
    for (const Command& c : commands())
        if (std::strcmp(c.name, name) == 0) std::fputs(c.usage, stderr);
    return kUsageError;
}
}  // namespace tool
