#pragma once
// Game values a play script may set directly ("set NAME VALUE"), to put the game into a state that
// the screens built so far cannot reach by clicking: a message, a news box, the manager panel, a
// boxer in a stable slot.
#include <string>

namespace play {

bool isSettableValue(const std::string& name);
// Writes the value (cut to the field's range); false for an unknown name.
bool setGameValue(const std::string& name, int value);
// The manager's name (cut to its 31 bytes).
void setManagerName(const std::string& name);
// The names, for the documentation's and the parser's messages.
std::string settableValueNames();

// Game values a script may check ("expect value NAME ..."): the career's money, calendar, manager and
// stable, and the new-manager screen's list.
bool isReadableValue(const std::string& name);
int readGameValue(const std::string& name);  // 0 for an unknown name
std::string readableValueNames();

}  // namespace play
