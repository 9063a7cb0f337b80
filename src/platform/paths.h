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

// Where the player's own files live (prefs, save/, screenshot.tga): the program's folder when it can
// be written (a game run from its build folder), otherwise the user's data folder (an installed
// game). userPath resolves a relative name there as appPath does in the program's folder.
void setUserBase(std::string folder);
const std::string& userBase();
std::string userPath(std::string_view relative);
// True when files can be created in the folder.
bool folderWritable(const std::string& folder);
// The user's data folder by the XDG rule: $XDG_DATA_HOME/varnel when that is an absolute path,
// else $HOME/.local/share/varnel ("" when neither is known).
std::string xdgDataFolder(const char* xdgDataHome, const char* home);
// Chooses the user's folder for the program's folder, creates it with its save/ folder, and sets it:
// the program's folder when writable, else `dataFolder` (when empty or not creatable, the program's
// folder all the same, where saving then fails with its message).
std::string chooseUserBase(const std::string& programFolder, const std::string& dataFolder);
}  // namespace platform
