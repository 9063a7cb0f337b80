/*
 * Resolves game file names against two process-wide folders, one for the program's files and one
 * for the player's. Names and folders alike go through normalise, so joining them needs no
 * separator checks. The folders are plain globals without a lock, so set them before names are
 * resolved.
 */
#include "platform/paths.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {
std::string base;
std::string user;

std::string normalise(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    for (char c : in) {
        if (c == '\\') c = '/';
        // Looks at the output, not the input, so mixed runs collapse too: "a\\/b" gives "a/b".
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    return out;
}
}  // namespace

void setAppBase(std::string folder) { base = normalise(folder); }

const std::string& appBase() { return base; }

std::string executableFolder() {
    char buffer[PATH_MAX];
    // readlink adds no terminator; the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    std::string path(buffer, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string appPath(std::string_view relative) {
    std::string rel = normalise(relative);
    if (!rel.empty() && rel.front() == '/') return rel;
    if (base.empty()) return rel;
    // A base ending in '/' gives a doubled separator here, which this second pass removes.
    return normalise(base + "/" + rel);
}

void setUserBase(std::string folder) { user = normalise(folder); }

const std::string& userBase() { return user.empty() ? base : user; }

std::string userPath(std::string_view relative) {
    std::string rel = normalise(relative);
    if (!rel.empty() && rel.front() == '/') return rel;
    const std::string& folder = userBase();
    if (folder.empty()) return rel;
    return normalise(folder + "/" + rel);
}

bool folderWritable(const std::string& folder) {
    // Creating an entry in a folder needs search permission (X_OK) as well as write.
    return !folder.empty() && access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string xdgDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && xdgDataHome[0] == '/') return normalise(std::string(xdgDataHome) + "/varnel");
    if (home && home[0] == '/') return normalise(std::string(home) + "/.local/share/varnel");
    return "";
}

std::string chooseUserBase(const std::string& programFolder, const std::string& dataFolder) {
    std::string chosen = programFolder;
    if (!folderWritable(programFolder) && !dataFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(dataFolder) / "save", ec);
        // An existing folder raises no error above, yet may be read-only.
        if (!ec && folderWritable(dataFolder)) chosen = dataFolder;
    }
    setUserBase(chosen);
    // Differs from chosen when that was normalised, or empty and replaced by the program's base.
    return userBase();
}

}  // namespace platform
