/*
 * Owns the cursor pictures and the font from loading to release. Both sit behind pointers that are
 * empty before loading and after release; in that state drawCursor does nothing and font() hands
 * out an empty font, so callers need no check of their own.
 */
#include "platform/paths.h"
#include "shell/glyphs.h"
#include "shell/resources.h"

namespace shell {
namespace {

struct Cursors {
    platform::KGraphic arrow, hand, shadow;
};
std::unique_ptr<Cursors> cursors;
std::unique_ptr<platform::BitmapFont> theFont;

}  // namespace

void loadCursors() {
    cursors = std::make_unique<Cursors>();
    cursors->arrow.load(platform::appPath("gfx\\pointer.tga"));
    cursors->hand.load(platform::appPath("gfx\\Pointer2.tga"));
    cursors->shadow.load(platform::appPath("gfx\\Pointer_s.tga"));
}

void releaseCursors() { cursors.reset(); }

void drawCursor(int x, int y, bool overButton) {
    if (!cursors) return;
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The shadow goes first, so that the pointer drawn next covers it.
    cursors->shadow.drawTransformed(0, 0, 32, 32, fx + 2, fy + 2, 0, 1, 0.5f);
    (overButton ? cursors->hand : cursors->arrow).drawBlended(0, 0, 32, 32, fx, fy);
}

void loadFont() {
    theFont = std::make_unique<platform::BitmapFont>();
    // Without its picture the font still measures and logs texts; it draws nothing.
    theFont->load(platform::appPath("gfx\\font.tga"), glyphTable());
}

void releaseFont() { theFont.reset(); }

// The reference is good only until the next loadFont or releaseFont, so fetch it again instead of
// keeping it.
const platform::BitmapFont& font() {
    static const platform::BitmapFont none;  // no glyphs: measures 0, draws nothing
    return theFont ? *theFont : none;
}

void releaseResources() {
    releaseFont();
    releaseCursors();
    releaseTheme();
    releaseSoundTable();
    freeAllPictures();
}

}  // namespace shell
