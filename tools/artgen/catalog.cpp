/*
 * Maps a language to its picture folder and inserts that folder into file names, leaving English
 * names unchanged.
 */
#include "catalog.h"

namespace artgen {

const char* languageFolder(Language language) {
    switch (language) {
        case Language::German: return "de";
        case Language::French: return "fr";
        case Language::Spanish: return "es";
        case Language::English: break;
    }
    return "";
}

std::string fileInLanguage(const std::string& file, Language language) {
    if (language == Language::English) return file;
    const size_t slash = file.find('/');
    const std::string folder = languageFolder(language);
    if (slash == std::string::npos) return folder + "/" + file;
    // Splits at the first slash only: in French, "gfx/a/b.tga" becomes "gfx/fr/a/b.tga".
    return file.substr(0, slash + 1) + folder + file.substr(slash);
}

}  // namespace artgen
