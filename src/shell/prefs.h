#pragma once
// The 62-byte preferences file "prefs": read at start-up, written once when the launcher closes.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace shell {

struct Preferences {
    std::array<uint8_t, 5> reserved0{};
    uint8_t windowed = 0;  // 1: a window; 0: fullscreen
    std::array<uint8_t, 2> reserved6{};
    int16_t language = 0;  // 0 English, 1 German, 2 French, 3 Spanish
    std::array<uint8_t, 50> reserved10{};
    uint8_t firstRunDone = 0;  // 0 until the launcher has been closed once
    uint8_t reserved61 = 0;
};
constexpr size_t kPrefsSize = 62;

inline Preferences prefs;

// The record as stored; a short image fills the fields it covers, the rest are zero.
Preferences decodePrefs(std::span<const uint8_t> bytes);
std::vector<uint8_t> encodePrefs(const Preferences& p);

// A missing or unreadable file (or anything but a regular file) gives all zero: fullscreen, first run,
// and the language of the user's locale (English unless it names German, French or Spanish).
// A language outside 0..3 is not kept: the locale's takes its place (and is written with the file),
// and the player is told once (tellRefusedLanguage).
void readPrefs();
// The language the file held when readPrefs refused it.
inline bool languageRefused = false;
inline int refusedLanguage = 0;
// One message box naming the file and the refused language, when there was one.
void tellRefusedLanguage();
// 0 English, 1 German, 2 French, 3 Spanish, from LC_ALL, LC_MESSAGES and LANG in that order.
int languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);
// False, after telling the player with a message box, when the file cannot be written.
bool writePrefs();

}  // namespace shell
