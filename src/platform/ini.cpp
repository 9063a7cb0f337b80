#include "platform/ini.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/image.h"

namespace platform {
namespace {
constexpr size_t kMaxIndexedSection = 64;
}  // namespace

bool IniFile::load(const std::string& path) {
    clear();
    std::vector<uint8_t> bytes;
    if (!readFile(path, bytes, kMaxIniFileBytes)) return false;
    loadFromMemory(std::string(bytes.begin(), bytes.end()));
    return true;
}

void IniFile::loadFromMemory(std::string text) {
    clear();
    text_ = std::move(text);
    loaded_ = true;
    // Every '[' opens a candidate header running to the first ']' after it. "[S]" with S free of ']'
    // occurs at offset i exactly when the candidate at i is S, so the first offset per candidate
    // answers every plain header search for such an S. Candidates longer than any real section
    // name are left out (those rare searches stay plain), which keeps a file full of '[' from
    // costing quadratic time and memory.
    size_t close = std::string::npos;
    for (size_t open = text_.find('['); open != std::string::npos; open = text_.find('[', open + 1)) {
        if (close == std::string::npos || close <= open) {
            close = text_.find(']', open + 1);
            if (close == std::string::npos) break;
        }
        const size_t length = close - open - 1;
        if (length <= kMaxIndexedSection) headers_.try_emplace(text_.substr(open + 1, length), open);
    }
}

void IniFile::clear() {
    text_.clear();
    headers_.clear();
    keys_.clear();
    loaded_ = false;
}

size_t IniFile::findValuePlain(std::string_view section, std::string_view key) const {
    std::string header;  // built piecewise: GCC 12 warns wrongly about "[" + std::string(...)
    header.reserve(section.size() + 2);
    header += '[';
    header += section;
    header += ']';
    size_t at = text_.find(header);
    if (at == std::string::npos) return std::string::npos;
    std::string pattern = std::string(key) + "=";
    size_t k = text_.find(pattern, at);
    if (k == std::string::npos) return std::string::npos;
    return k + pattern.size();
}

size_t IniFile::findValue(std::string_view section, std::string_view key) const {
    if (section.size() > kMaxIndexedSection || section.find(']') != std::string_view::npos)
        return findValuePlain(section, key);
    auto h = headers_.find(std::string(section));
    if (h == headers_.end()) return std::string::npos;
    const size_t at = h->second;
    std::string pattern = std::string(key) + "=";
    auto [it, fresh] = keys_.try_emplace(pattern);
    std::vector<size_t>& offsets = it->second;
    if (fresh) {
        for (size_t k = text_.find(pattern); k != std::string::npos; k = text_.find(pattern, k + 1))
            offsets.push_back(k);
    }
    auto first = std::lower_bound(offsets.begin(), offsets.end(), at);
    if (first == offsets.end()) return std::string::npos;
    return *first + pattern.size();
}

std::string IniFile::valueAt(size_t offset, size_t capacity) const {
    if (offset == std::string::npos || capacity == 0) return {};
    // A carriage return or a line feed ends the value: files with CR LF, LF or CR line ends all read
    // alike.
    size_t end = text_.find_first_of("\r\n", offset);
    if (end == std::string::npos) end = text_.size();
    return text_.substr(offset, std::min(end - offset, capacity - 1));
}

std::string IniFile::getString(std::string_view section, std::string_view key, size_t capacity) const {
    return valueAt(findValue(section, key), capacity);
}

std::string IniFile::getString(int section, std::string_view key, size_t capacity) const {
    return getString(std::to_string(section), key, capacity);
}

std::string IniFile::getStringPlain(std::string_view section, std::string_view key,
                                    size_t capacity) const {
    return valueAt(findValuePlain(section, key), capacity);
}

int IniFile::getInt(std::string_view section, std::string_view key) const {
    return parseLeadingInt(getString(section, key));
}

int IniFile::getInt(int section, std::string_view key) const {
    return getInt(std::to_string(section), key);
}

int parseLeadingInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) value = INT_MAX;  // saturate; a data file cannot overflow us
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace platform
