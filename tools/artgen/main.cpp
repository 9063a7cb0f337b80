// artgen OUTDIR [--preview DIR] [--expect FILE...]
//
// Paints every picture of the game and writes it below OUTDIR (gfx/...). With --preview, also writes
// enlarged views and test renders for looking at the art. With --expect, the build passes the files
// it declared: artgen fails when its catalog and that list differ, so the two cannot drift apart.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog.h"
#include "image_io.h"
#include "pictures/pictures.h"
#include "preview.h"

#ifndef ARTGEN_FONT_DIR
// Used only when the build does not define the directory itself.
#define ARTGEN_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace artgen {

// Adds the slash itself, so dir comes without one. A face that fails to load is not reported here;
// callers have to ask ok().
Fonts::Fonts(const std::string& dir)
    : sans(dir + "/DejaVuSans.ttf"),
      sansBold(dir + "/DejaVuSans-Bold.ttf"),
      condensedBold(dir + "/DejaVuSansCondensed-Bold.ttf"),
      serifBold(dir + "/DejaVuSerif-Bold.ttf") {}

bool Fonts::ok() const {
    bool all = true;
    // Goes through all four faces instead of stopping at the first failure, so one run names every
    // font that is missing.
    for (const FontFace* f : {&sans, &sansBold, &condensedBold, &serifBold}) {
        if (!f->ok()) {
            std::fprintf(stderr, "artgen: cannot load font %s\n", f->path().c_str());
            all = false;
        }
    }
    return all;
}

namespace {

// Entries are only gathered here; main paints them later by calling each entry's make.
Catalog buildCatalog() {
    Catalog catalog;
    addFontSheet(catalog);
    addCursors(catalog);
    addLauncher(catalog);
    addMenuSheet(catalog);
    addNewsBox(catalog);
    addTutorialPanel(catalog);
    addEventPictures(catalog);
    addSkillIcons(catalog);
    addFinancesPanel(catalog);
    addTextOnlySheet(catalog);
    addFightRoom(catalog);
    addStarletSheet(catalog);
    addResultPictures(catalog);
    addPanels(catalog);
    addRanksSheet(catalog);
    addMainMenu(catalog);
    addLogo(catalog);
    addCreate(catalog);
    addLoadSave(catalog);
    addFighterSprites(catalog);
    addIcon(catalog);
    addPortraits(catalog);
    return catalog;
}

int usage() {
    std::fprintf(stderr, "usage: artgen OUTDIR [--preview DIR] [--expect FILE...]\n");
    // Wrong arguments exit with 2, while failed checks, painting or writing exit with 1.
    return 2;
}

}  // namespace
}  // namespace artgen

int main(int argc, char** argv) {
    using namespace artgen;
    namespace fs = std::filesystem;
    // The output directory must come first; an option in its place would otherwise become a
    // directory name.
    if (argc < 2 || argv[1][0] == '-') return usage();
    const fs::path outDir = argv[1];
    std::string previewDir;
    std::set<std::string> expected;
    bool checkExpected = false;
    for (int i = 2; i < argc; ++i) {
        // A --preview without a directory after it fails this test and ends in the usage message.
        if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc) {
            previewDir = argv[++i];
        } else if (std::strcmp(argv[i], "--expect") == 0) {
            // Kept apart from the list itself, because an empty list after --expect must still be
            // checked. Names are taken up to the next argument that begins with a dash.
            checkExpected = true;
            while (i + 1 < argc && argv[i + 1][0] != '-') expected.insert(argv[++i]);
        } else {
            return usage();
        }
    }

    const Catalog catalog = buildCatalog();
    // Runs before fonts are loaded or anything is written, so a mismatch leaves OUTDIR untouched.
    // The languages counted here must follow the same rule as the painting loop below.
    if (checkExpected) {
        std::set<std::string> made;
        for (const PictureEntry& e : catalog)
            for (Language language : kLanguages)
                if (language == Language::English || e.painted == Painted::PerLanguage)
                    made.insert(fileInLanguage(e.file, language));
        // Both directions are compared in full before giving up, so one run lists all the
        // differences.
        bool same = true;
        for (const std::string& f : made)
            if (!expected.count(f)) {
                std::fprintf(stderr, "artgen: %s is made but not declared in tools/artgen/CMakeLists.txt\n", f.c_str());
                same = false;
            }
        for (const std::string& f : expected)
            if (!made.count(f)) {
                std::fprintf(stderr, "artgen: %s is declared but no picture makes it\n", f.c_str());
                same = false;
            }
        if (!same) return 1;
    }

    const Fonts fonts(ARTGEN_FONT_DIR);
    if (!fonts.ok()) return 1;
    const Context ctx{fonts};

    std::map<std::string, Canvas> pictures;
    bool ok = true;
    for (const PictureEntry& e : catalog) {
        // Filled in by the English pass and compared by the others, so English has to come first
        // in kLanguages. If English fails to paint, these stay 0 and the translations are reported
        // as well.
        int englishWidth = 0, englishHeight = 0;
        for (Language language : kLanguages) {
            if (language != Language::English && e.painted != Painted::PerLanguage) continue;
            const std::string file = fileInLanguage(e.file, language);
            const fs::path path = outDir / file;
            std::error_code ec;
            fs::create_directories(path.parent_path(), ec);
            if (ec) {
                std::fprintf(stderr, "artgen: cannot create %s: %s\n", path.parent_path().c_str(), ec.message().c_str());
                return 1;
            }
            // The count runs on across pictures; only a change during this one marks it as failed.
            const int unfittedBefore = unfittedWords();
            Canvas picture = e.make(Context{fonts, language});
            if (picture.width() == 0 || picture.height() == 0 || unfittedWords() != unfittedBefore) {
                std::fprintf(stderr, "artgen: %s could not be painted\n", file.c_str());
                ok = false;
                continue;
            }
            if (language == Language::English) {
                englishWidth = picture.width();
                englishHeight = picture.height();
            } else if (picture.width() != englishWidth || picture.height() != englishHeight) {
                // The game cuts the same named regions from every language's picture.
                std::fprintf(stderr, "artgen: %s is %dx%d, its English picture %dx%d\n", file.c_str(), picture.width(),
                             picture.height(), englishWidth, englishHeight);
                // The picture of the wrong size is still written, but the run ends in failure.
                ok = false;
            }
            // The call stands left of && so that the picture is written even after an earlier
            // failure. Swapping the operands would skip it.
            ok = writePicture(path.string(), picture, e.jpegQuality) && ok;
            // Moving the picture away must come last, after its size has been used and the file
            // written. Previews see the English pictures only, keyed by the name in the catalog.
            if (language == Language::English) pictures.emplace(e.file, std::move(picture));
        }
    }
    if (!previewDir.empty()) ok = writePreviews(previewDir, pictures, ctx) && ok;
    return ok ? 0 : 1;
}
