// libFuzzer target for the texts loader: data\languages.ini read from disk in one of the four
// languages (or an unknown one). Every text must be a terminated string of at most 127 characters
// that equals the INI reader's value cut to fit, and every derived list entry a terminated prefix of
// its source text.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/ini.h"
#include "shell/texts.h"

namespace {

template <size_t Entries, size_t Size>
void checkList(const char (&list)[Entries][Size], int firstText) {
    for (size_t i = 0; i < Entries; ++i) {
        const size_t n = strnlen(list[i], Size);
        fuzzing::require(n < Size);
        fuzzing::require(std::strncmp(list[i], shell::text(firstText + static_cast<int>(i)), n) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int language = data[0] % 6 - 1;  // -1..4: the four languages and two that are not
    const std::span<const uint8_t> file(data + 1, size - 1);
    fuzzing::putFile("data\\languages.ini", file);
    shell::loadTexts(language);

    platform::IniFile ini;
    ini.loadFromMemory(std::string(file.begin(), file.end()));
    static const char* const keys[] = {"Eng", "Ger", "Fre", "Spa"};
    for (int n = 0; n < shell::kTextCount; ++n) {
        const char* t = shell::texts.text[n];
        fuzzing::require(strnlen(t, shell::kTextSize) < static_cast<size_t>(shell::kTextSize));
        const std::string want = language >= 0 && language < 4 ? ini.getString(n, keys[language], shell::kTextSize) : "";
        // A value holding a zero byte ends there in the table.
        fuzzing::require(std::strcmp(t, want.c_str()) == 0);
    }
    fuzzing::require(*shell::text(-1) == 0 && *shell::text(shell::kTextCount) == 0);
    checkList(shell::texts.monthAbbrev, 505);
    checkList(shell::texts.shortList1, 517);
    checkList(shell::texts.shortList2, 523);
    checkList(shell::texts.shortList3, 528);
    checkList(shell::texts.shortList4, 532);
    checkList(shell::texts.shortList5, 536);
    checkList(shell::texts.shortList6, 546);
    return 0;
}
