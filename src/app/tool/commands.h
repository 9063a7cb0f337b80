#pragma once
#include <vector>

namespace tool {

struct Command {
    const char* name;
    const char* help;
    int (*run)(int argc, char** argv);
};

// Every command of varnel-tool. A command file adds itself with a static Registration.
std::vector<Command>& commands();

struct Registration {
    explicit Registration(Command c) { commands().push_back(c); }
};

}  // namespace tool
