/*
 * Fills the picture slots from image files and draws from them. loadPicture tries the player's
 * language folder before the plain path, and loadInto stores the result with its size. Drawing
 * goes through pictureAt, which turns a bad slot number or an empty slot into null, so nothing is
 * drawn. The region versions unpack their corners and pass them to the integer versions. A slot
 * must be freed before it can take a different picture.
 */
#include <string>

#include "platform/paths.h"
#include "shell/prefs.h"
#include "shell/resources.h"

namespace shell {
namespace {

// Below gfx, the folder of each language's painted words; English pictures lie in gfx itself.
constexpr const char* kLanguageFolders[] = {"", "de", "fr", "es"};

// The picture is loaded into a local object first, so a failed load leaves the slot untouched and
// loadPicture can try the next path. The frame starts as the whole picture, so a sheet's own frame
// size has to be set after loading.
bool loadInto(PictureSlot& s, std::string_view path) {
    auto picture = std::make_unique<platform::KGraphic>();
    if (!picture->load(platform::appPath(path))) return false;
    s.frame = 0;
    s.width = static_cast<int16_t>(picture->width());
    s.height = static_cast<int16_t>(picture->height());
    s.frameWidth = s.width;
    s.frameHeight = s.height;
    s.picture = std::move(picture);
    return true;
}

PictureSlot* slotAt(int slot) {
    return slot >= 0 && slot < kPictureSlots ? &slots[static_cast<size_t>(slot)] : nullptr;
}

const platform::KGraphic* pictureAt(int slot) {
    const PictureSlot* s = slotAt(slot);
    return s && s->picture ? s->picture.get() : nullptr;
}

}  // namespace

// Returns false only for a slot number outside 0..99 or when the plain path fails too.
bool loadPicture(int slot, std::string_view path) {
    PictureSlot* s = slotAt(slot);
    if (!s) return false;
    // An occupied slot keeps its picture: screens reload their pictures at every set-up and rely on
    // the cache.
    if (s->picture) return true;
    const std::string own = pictureInLanguage(path, prefs.language);
    if (!own.empty() && loadInto(*s, own)) return true;
    return loadInto(*s, path);
}

std::string pictureInLanguage(std::string_view path, int language) {
    if (language < 1 || language > 3) return {};
    // The fourth character must be a separator, so a path such as gfx2\a.jpg is refused. The match
    // is case-sensitive.
    if (path.size() < 4 || path.substr(0, 3) != "gfx" || (path[3] != '\\' && path[3] != '/')) return {};
    size_t name = 3;
    while (name < path.size() && (path[name] == '\\' || path[name] == '/')) ++name;
    if (name == path.size()) return {};
    return std::string("gfx\\") + kLanguageFolders[language] + "\\" + std::string(path.substr(name));
}

// Only the picture goes; the frame number and sizes stay until the next load overwrites them.
void freePicture(int slot) {
    if (PictureSlot* s = slotAt(slot)) s->picture.reset();
}

void freeAllPictures() {
    for (int i = 0; i < kPictureSlots; ++i) freePicture(i);
}

void drawSlotFrame(int slot, float x, float y, int mode, int angle, float zoom) {
    const platform::KGraphic* picture = pictureAt(slot);
    if (!picture) return;
    const PictureSlot& s = slots[static_cast<size_t>(slot)];
    const int fw = s.frameWidth, fh = s.frameHeight;
    int columns = fw > 0 ? s.width / fw : 0;
    // A frame wider than the picture gives 0 columns, which would divide by zero below.
    if (columns < 1) columns = 1;
    int row = 0, column = 0;
    // A sheet 256 wide with frames 64 wide has 4 columns, so frame 6 lies in row 1, column 2 and
    // starts at x 128. Frame 0 or below takes the first cell.
    if (s.frame >= 1) {
        row = s.frame / columns;
        column = s.frame - row * columns;
    }
    const auto sx1 = static_cast<float>(fw * column), sy1 = static_cast<float>(fh * row);
    const auto sx2 = static_cast<float>(fw * (column + 1)), sy2 = static_cast<float>(fh * (row + 1));
    switch (mode) {
        case 1: picture->drawOpaque(sx1, sy1, sx2, sy2, x, y); break;
        case 2: picture->drawBlended(sx1, sy1, sx2, sy2, x, y); break;
        case 3: picture->drawTransformed(sx1, sy1, sx2, sy2, x, y, static_cast<float>(angle), zoom, 1.0f); break;
        default: break;
    }
}

void drawSlotOpaque(int slot, int sx1, int sy1, int sx2, int sy2, float x, float y) {
    if (const platform::KGraphic* p = pictureAt(slot))
        p->drawOpaque(static_cast<float>(sx1), static_cast<float>(sy1), static_cast<float>(sx2),
                      static_cast<float>(sy2), x, y);
}

void drawSlotBlended(int slot, int sx1, int sy1, int sx2, int sy2, float x, float y) {
    if (const platform::KGraphic* p = pictureAt(slot))
        p->drawBlended(static_cast<float>(sx1), static_cast<float>(sy1), static_cast<float>(sx2),
                       static_cast<float>(sy2), x, y);
}

void drawSlotTransformed(int slot, int sx1, int sy1, int sx2, int sy2, float x, float y,
                         float alpha) {
    if (const platform::KGraphic* p = pictureAt(slot))
        p->drawTransformed(static_cast<float>(sx1), static_cast<float>(sy1),
                           static_cast<float>(sx2), static_cast<float>(sy2), x, y, 0.0f, 1.0f,
                           alpha);
}

void drawSlot(int slot, art::Region r, float x, float y) { drawSlotOpaque(slot, r.x, r.y, r.x2(), r.y2(), x, y); }

void drawSlotBlended(int slot, art::Region r, float x, float y) {
    drawSlotBlended(slot, r.x, r.y, r.x2(), r.y2(), x, y);
}

// Uses the transformed draw, at angle 0 and zoom 1, because the opaque and blended ones take no
// alpha.
void drawSlotAlpha(int slot, art::Region r, float x, float y, float alpha) {
    drawSlotTransformed(slot, r.x, r.y, r.x2(), r.y2(), x, y, alpha);
}

}  // namespace shell
