/*
 * Prepares the folder a run of the game works in, either one the caller names or a scratch one
 * under the temporary directory, which the destructor deletes unless told to keep it. The two
 * writers go through platform::userPath, not the stored path, so prepare alone does not decide
 * where their files land.
 */
#include "app/play/folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/image.h"
#include "platform/paths.h"

namespace play {

namespace fs = std::filesystem;

ProgramFolder::~ProgramFolder() {
    // prepare sets scratch_ only for a folder it made itself. remove_all deletes the gfx and snd
    // links without following them, so the game's own files stay.
    if (scratch_ && !keep_ && !path_.empty()) {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
}

bool ProgramFolder::prepare(const std::string& gameFolder, const std::string& given, bool keep,
                            std::string& error) {
    keep_ = keep;
    std::error_code ec;
    if (!given.empty()) {
        fs::create_directories(given, ec);
        if (!fs::is_directory(given)) return error = "cannot use folder " + given, false;
        path_ = fs::absolute(given).string();
        fs::create_directories(fs::path(path_) / "save", ec);
        return true;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/varnel-play-XXXXXX";
    if (!mkdtemp(pattern.data())) return error = "cannot create a scratch folder", false;
    path_ = pattern;
    // Set before the copying, so that after a failure below the destructor still removes the
    // folder.
    scratch_ = true;
    // Pictures and sounds are only read: linked. Data can be written (layout files): copied.
    const fs::path from(gameFolder), to(path_);
    // A relative link target would be resolved from the scratch folder, hence the absolute path.
    for (const char* shared : {"gfx", "snd"})
        if (fs::exists(from / shared)) fs::create_directory_symlink(fs::absolute(from / shared), to / shared, ec);
    if (fs::exists(from / "data")) fs::copy(from / "data", to / "data", fs::copy_options::recursive, ec);
    if (ec) return error = "cannot copy the game's data: " + ec.message(), false;
    fs::create_directories(to / "save", ec);
    return true;
}

bool ProgramFolder::writePrefs(const std::vector<std::pair<int, int>>& bytes, std::string& error) {
    // Offsets must lie in 0..61; a value keeps only its low byte, so 256 is stored as 0.
    std::vector<uint8_t> file(62, 0);
    for (auto [offset, value] : bytes) file[static_cast<size_t>(offset)] = static_cast<uint8_t>(value);
    if (platform::writeFile(platform::userPath("prefs"), file)) return true;
    error = "cannot write prefs";
    return false;
}

bool ProgramFolder::writeSettings(const std::vector<std::string>& lines, std::string& error) {
    std::vector<uint8_t> file;
    for (const std::string& line : lines) {
        file.insert(file.end(), line.begin(), line.end());
        file.push_back('\n');
    }
    if (platform::writeFile(platform::userPath("settings.ini"), file)) return true;
    error = "cannot write settings.ini";
    return false;
}

}  // namespace play
