/*
 * Holds the one shared command list.
 */
#include "app/tool/commands.h"

namespace tool {
std::vector<Command>& commands() {
    // Built on first call, so static Registrations work in any order.
    static std::vector<Command> list;
    return list;
}
}  // namespace tool
