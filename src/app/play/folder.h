#pragma once
// The program folder a scripted run plays in: a scratch copy of the built game's data (its own
// prefs and save/), removed afterwards unless kept, or a folder given by the caller, used as it is.
#include <string>
#include <utility>
#include <vector>

namespace play {

class ProgramFolder {
public:
    ~ProgramFolder();
    // From the built game's folder (gfx/, snd/, data/ beside the executable).
    bool prepare(const std::string& gameFolder, const std::string& given, bool keep, std::string& error);
    bool writePrefs(const std::vector<std::pair<int, int>>& bytes, std::string& error);
    // settings.ini beside the prefs, one given line per line.
    bool writeSettings(const std::vector<std::string>& lines, std::string& error);
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool scratch_ = false;
    bool keep_ = false;
};

}  // namespace play
