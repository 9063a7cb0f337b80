#pragma once
#include <string>
#include <string_view>

namespace platform {
// Sets the folder every relative game path is resolved against (normally the executable's folder).
void setAppBase(std::string folder);
const std::string& appBase();
// The folder holding the running executable ("" when it cannot be found).
std::string executableFolder();
// Full path of a relative game file name: backslashes become '/', doubled separators collapse, and
// the result lies in the program's folder. An absolute name is only normalised.
std::string appPath(std::string_view relative);
}  // namespace platform
