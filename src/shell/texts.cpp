/*
 * Fills the global `texts` table from the language file and answers lookups out of it. loadTexts
 * must run before the other functions have anything to give; they read the table on each call, so
 * a reload changes their answers at once. Names fall back on the world's own records, and counts
 * choose their wording by `texts.language`.
 */
#include "shell/texts.h"

#include <cstring>
#include <string>

#include "platform/ini.h"
#include "platform/paths.h"
#include "world/records.h"

namespace shell {
namespace {

constexpr const char* kLanguageKeys[] = {"Eng", "Ger", "Fre", "Spa"};
constexpr int kTextCategories = 660;  // + category 1..17
constexpr int kTextNations = 677;     // + nation 1..60

template <size_t Entries, size_t Size>
void copyList(char (&list)[Entries][Size], int firstText) {
    for (size_t i = 0; i < Entries; ++i) {
        const char* source = texts.text[static_cast<size_t>(firstText) + i];
        // At most Size - 1 characters are taken, so the zero fill leaves a terminator: a 4-byte
        // month entry keeps three letters. Entries comes from the array, so monthAbbrev reads
        // texts 505 to 516.
        const size_t n = strnlen(source, Size - 1);
        std::memset(list[i], 0, Size);
        std::memcpy(list[i], source, n);
    }
}

}  // namespace

void loadTexts(int language) {
    // Start from an empty table, so that no text of the previous language survives and each row
    // ends in zeros.
    texts = TextTable{};
    platform::IniFile file;
    file.load(platform::appPath("data\\languages.ini"));
    const char* key = language >= 0 && language < 4 ? kLanguageKeys[language] : nullptr;
    if (key && file.loaded()) {
        // The kit's lookup: "[N]" found by a plain search, then the first "Key=" after it, which may
        // lie in a later section; the value runs to the next carriage return or line feed.
        for (int n = 0; n < kTextCount; ++n) {
            const std::string value = file.getString(n, key, kTextSize);
            std::memcpy(texts.text[n], value.data(), value.size());
        }
    }
    file.clear();
    texts.language = static_cast<int16_t>(key ? language : -1);
    // The lists are copies cut from the numbered texts, so they must follow the loop above.
    copyList(texts.monthAbbrev, 505);
    copyList(texts.shortList1, 517);
    copyList(texts.shortList2, 523);
    copyList(texts.shortList3, 528);
    copyList(texts.shortList4, 532);
    copyList(texts.shortList5, 536);
    copyList(texts.shortList6, 546);
}

const char* text(int n) { return n >= 0 && n < kTextCount ? texts.text[n] : ""; }

const char* countText(int plural, int singular, int count) {
    // Zero takes the singular in French only; a negative count takes the plural.
    const bool one = count == 1 || (count == 0 && texts.language == kFrench);
    return text(one ? singular : plural);
}

std::string_view categoryName(int category) {
    if (category < 1 || category > world::kCategoryCount) return {};
    const char* t = text(kTextCategories + category);
    // With language -1 the table is empty, so this falls through to the record's name.
    if (texts.language != kEnglish && *t) return t;
    return world::fieldText(world::refs.weightCategories[static_cast<size_t>(category)].name);
}

std::string_view nationName(int nation) {
    if (nation < 1 || nation > world::kNationCount) return {};
    const char* t = text(kTextNations + nation);
    if (texts.language != kEnglish && *t) return t;
    return world::fieldText(world::refs.nations[static_cast<size_t>(nation)].longName);
}

std::string joinedText(int first, int last) {
    std::string out;
    for (int n = first; n <= last; ++n) {
        const char* t = text(n);
        if (!*t) continue;
        if (!out.empty()) out += ' ';
        out += t;
    }
    std::string body;
    for (size_t i = 0; i < out.size(); ++i) {
        // A backslash before any other letter, or at the very end, is kept as it is.
        if (out[i] == '\\' && i + 1 < out.size() && (out[i + 1] == 'n' || out[i + 1] == 's')) {
            body += out[i + 1] == 'n' ? '\n' : ' ';
            ++i;
        } else {
            body += out[i];
        }
    }
    return body;
}

}  // namespace shell
