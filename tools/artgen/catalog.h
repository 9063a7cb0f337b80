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

struct Context {
    const Fonts& fonts;
};

// One picture of the game: its file name below the output folder (forward slashes, e.g.
// "gfx/font.tga"; the extension chooses the writer) and the function that paints it. A painter that
// fails says why on stderr and returns an empty canvas.
struct PictureEntry {
    std::string file;
    std::function<Canvas(const Context&)> make;
    int jpegQuality = 90;
};
using Catalog = std::vector<PictureEntry>;

}  // namespace artgen
