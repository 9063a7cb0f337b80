// varnel-tool: maintainer commands. Each subcommand lives in its own file and registers here.
#include <cstdio>
#include <cstring>

#include "app/tool/commands.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: varnel-tool COMMAND [options]\ncommands:\n");
        for (const tool::Command& c : tool::commands()) std::fprintf(stderr, "  %-10s %s\n", c.name, c.help);
        return 2;
    }
    for (const tool::Command& c : tool::commands())
        if (std::strcmp(c.name, argv[1]) == 0) return c.run(argc - 2, argv + 2);
    std::fprintf(stderr, "varnel-tool: unknown command '%s'\n", argv[1]);
    return 2;
}
