#include "platform/paths.h"

#include <unistd.h>

#include <climits>

namespace platform {
namespace {
std::string base;

std::string normalise(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    for (char c : in) {
        if (c == '\\') c = '/';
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
    return normalise(base + "/" + rel);
}

}  // namespace platform
