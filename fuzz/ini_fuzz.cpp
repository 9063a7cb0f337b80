// libFuzzer target for the INI reader: for any file, the indexed lookup must answer exactly like the
// plain substring search it replaces, for the sections and keys the game asks and for names taken
// from the file itself; values end at the first CR or LF and respect the capacity.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/ini.h"

namespace {

void compare(const platform::IniFile& ini, const std::string& section, const std::string& key) {
    for (size_t capacity : {size_t{4096}, size_t{128}, size_t{4}, size_t{1}}) {
        const std::string value = ini.getString(section, key, capacity);
        fuzzing::require(value == ini.getStringPlain(section, key, capacity));
        fuzzing::require(value.size() < capacity || (capacity == 0 && value.empty()));
        fuzzing::require(value.find_first_of("\r\n") == std::string::npos);
    }
    const int number = ini.getInt(section, key);
    fuzzing::require(number == platform::parseLeadingInt(ini.getStringPlain(section, key)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::IniFile ini;
    ini.loadFromMemory(text);

    std::vector<std::string> sections = {"1", "5", "15", "60", "555", "", "[", "]"};
    std::vector<std::string> keys = {"N", "W", "Eng", "Spa", "Data1", "Long", "", "="};
    // Names that occur in the file: every bracketed token and every word before an '='.
    for (size_t open = text.find('['); open != std::string::npos && sections.size() < 40;
         open = text.find('[', open + 1)) {
        const size_t close = text.find(']', open);
        if (close == std::string::npos) break;
        sections.push_back(text.substr(open + 1, close - open - 1));
    }
    for (size_t eq = text.find('='); eq != std::string::npos && keys.size() < 24; eq = text.find('=', eq + 1)) {
        size_t start = text.find_last_of("\r\n]", eq);
        start = start == std::string::npos ? 0 : start + 1;
        keys.push_back(text.substr(start, eq - start));
    }
    for (const std::string& s : sections)
        for (const std::string& k : keys) compare(ini, s, k);
    for (int n : {0, 1, 7, 17, 555}) fuzzing::require(ini.getString(n, "N") == ini.getStringPlain(std::to_string(n), "N"));
    return 0;
}
