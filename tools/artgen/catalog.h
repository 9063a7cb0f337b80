#pragma once
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "text.h"

namespace artgen {

// The DejaVu faces every picture may use, loaded once.
struct Fonts {
    explicit Fonts(const std::string& directory);
    bool ok() const;
    FontFace sans;
    FontFace sansBold;
    FontFace condensedBold;
    FontFace serifBold;
};

// The languages the game's painted words come in. English pictures go to gfx/, the others to a
// folder of their own beside them (gfx/de/, gfx/fr/, gfx/es/), where the game looks first.
enum class Language { English, German, French, Spanish };
inline constexpr Language kLanguages[] = {Language::English, Language::German, Language::French, Language::Spanish};
// "" for English, else the language's folder below gfx/.
const char* languageFolder(Language language);

// One painted word (or line) in every language, in UTF-8 with the language's own spelling.
struct Words {
    const char* en;
    const char* de;
    const char* fr;
    const char* es;
};

struct Context {
    const Fonts& fonts;
    Language language = Language::English;
    // The word in the language being painted.
    const char* say(const Words& w) const {
        switch (language) {
            case Language::German: return w.de;
            case Language::French: return w.fr;
            case Language::Spanish: return w.es;
            case Language::English: break;
        }
        return w.en;
    }
    bool english() const { return language == Language::English; }
};

// One picture of the game: its file name below the output folder (forward slashes, e.g.
// "gfx/font.tga"; the extension chooses the writer) and the function that paints it. A painter that
// fails says why on stderr and returns an empty canvas.
// A picture that carries words is painted once per language: the English one at its file name, the
// others at the same name in their language's folder (gfx/de/menu.jpg), all of one size.
enum class Painted { Once, PerLanguage };
struct PictureEntry {
    std::string file;
    std::function<Canvas(const Context&)> make;
    int jpegQuality = 90;
    Painted painted = Painted::Once;
};
// The file name of a picture in a language: "gfx/menu.jpg" -> "gfx/de/menu.jpg".
std::string fileInLanguage(const std::string& file, Language language);
using Catalog = std::vector<PictureEntry>;

}  // namespace artgen
