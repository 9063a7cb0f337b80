#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// A whole INI-style text file in memory, searched the way the game's data files expect:
// the section is found by a plain substring search for "[section]" from the start of the file; from
// there the key is the first occurrence of "key=" (it may lie in a later section); the value is every
// character after the '=' up to the next carriage return or line feed, or the end of the file.
// Lookups are indexed, with results identical to those plain searches for every possible file.
// The largest file load() reads (the game's largest, the texts, has 77 KB).
constexpr size_t kMaxIniFileBytes = size_t{4} << 20;

class IniFile {
public:
    // False, leaving nothing loaded, for a missing file, one that is not a regular file or one larger
    // than kMaxIniFileBytes.
    bool load(const std::string& path);
    void loadFromMemory(std::string text);
    void clear();
    bool loaded() const { return loaded_; }
    // Loaded, and not empty.
    bool holdsText() const { return loaded_ && !text_.empty(); }

    // The value cut to capacity - 1 characters; "" when the section or key is missing.
    std::string getString(std::string_view section, std::string_view key, size_t capacity = 4096) const;
    std::string getString(int section, std::string_view key, size_t capacity = 4096) const;
    // The value's leading decimal integer (optional spaces and sign); 0 when missing or not a number.
    int getInt(std::string_view section, std::string_view key) const;
    int getInt(int section, std::string_view key) const;

    // The plain-search reference the indexed lookup must equal (kept for tests and benchmarks).
    std::string getStringPlain(std::string_view section, std::string_view key,
                               size_t capacity = 4096) const;

    const std::string& text() const { return text_; }

private:
    // Offset of the value for (section, key), or npos.
    size_t findValue(std::string_view section, std::string_view key) const;
    size_t findValuePlain(std::string_view section, std::string_view key) const;
    std::string valueAt(size_t offset, size_t capacity) const;

    std::string text_;
    bool loaded_ = false;
    // First offset of each "[token]" whose token holds no ']'.
    std::unordered_map<std::string, size_t> headers_;
    // Sorted offsets of every "key=" occurrence, built on first use of each key.
    mutable std::unordered_map<std::string, std::vector<size_t>> keys_;
};

int parseLeadingInt(std::string_view text);

}  // namespace platform
