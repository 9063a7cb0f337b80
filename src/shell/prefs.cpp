#include "shell/prefs.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/bytes.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/system.h"

namespace shell {
namespace {

constexpr const char* kPrefsFile = "prefs";

template <class Io>
void describe(Io& io, Preferences& p) {
    io.bytes(p.reserved0.data(), p.reserved0.size());
    io.u8(p.windowed);
    io.bytes(p.reserved6.data(), p.reserved6.size());
    io.i16(p.language);
    io.bytes(p.reserved10.data(), p.reserved10.size());
    io.u8(p.firstRunDone);
    io.u8(p.reserved61);
}

}  // namespace

Preferences decodePrefs(std::span<const uint8_t> bytes) {
    // The file is one raw block: a short one fills what it covers over an all-zero record.
    std::vector<uint8_t> block(kPrefsSize, 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), kPrefsSize), block.begin());
    Preferences p;
    platform::ByteReader reader(block);
    describe(reader, p);
    return p;
}

std::vector<uint8_t> encodePrefs(const Preferences& p) {
    Preferences copy = p;
    platform::ByteWriter writer;
    describe(writer, copy);
    return writer.data;
}

int languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    // The first of the three that is set decides, as for any program's messages.
    const char* locale = lcAll && *lcAll ? lcAll : lcMessages && *lcMessages ? lcMessages : lang;
    if (!locale) return 0;
    const std::string_view l(locale);
    struct Code {
        std::string_view prefix;
        int language;
    };
    for (const Code& c : {Code{"de", 1}, Code{"fr", 2}, Code{"es", 3}})
        if (l.substr(0, 2) == c.prefix && (l.size() == 2 || l[2] == '_' || l[2] == '.' || l[2] == '@'))
            return c.language;
    return 0;
}

void readPrefs() {
    std::vector<uint8_t> bytes;
    // One block of 62 bytes: a longer file gives its first 62, anything but a regular file none.
    const bool present = platform::readRegularFileStart(platform::userPath(kPrefsFile), bytes, kPrefsSize) ==
                         platform::FileStatus::Ok;
    if (!present) bytes.clear();
    prefs = decodePrefs(bytes);
    const bool known = prefs.language >= 0 && prefs.language <= 3;
    languageRefused = present && !known;
    refusedLanguage = prefs.language;
    // The first run speaks the player's language; the launcher then writes it into the file. A
    // language the game does not know is replaced the same way.
    if (!present || !known)
        prefs.language = static_cast<int16_t>(
            languageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}

void tellRefusedLanguage() {
    if (!languageRefused) return;
    constexpr const char* kNames[] = {"English", "German", "French", "Spanish"};
    platform::messageBox("Unknown language",
                         platform::formatText("%s held the language %d, which the game does not know (0 English, "
                                              "1 German, 2 French, 3 Spanish). The game speaks %s instead.",
                                              {platform::userPath(kPrefsFile), refusedLanguage,
                                               std::string_view(kNames[prefs.language])}));
    languageRefused = false;
}

bool writePrefs() {
    const std::string path = platform::userPath(kPrefsFile);
    if (platform::writeRegularFile(path, encodePrefs(prefs)) == platform::FileStatus::Ok) return true;
    // The only write of the run: the player hears of it once, and the game goes on.
    platform::messageBox("Can't save the preferences",
                         platform::formatText("The preferences could not be written to %s (%s). The next "
                                              "start uses the earlier preferences or the defaults.",
                                              {path, platform::lastFileError()}));
    return false;
}

}  // namespace shell
