#pragma once
// The game's pictures live in 100 numbered slots, its sound effects in a fixed table; the three mouse
// cursors and the one bitmap font are program-wide objects. Every file name is relative to the
// program's folder.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "art/region.h"
#include "platform/font.h"
#include "platform/graphic.h"
#include "platform/sound.h"

namespace shell {

constexpr int kPictureSlots = 100;

struct PictureSlot {
    std::unique_ptr<platform::KGraphic> picture;  // empty: the slot draws nothing
    int16_t frame = 0;   // current frame of a sheet of equal frames
    int16_t width = 0;
    int16_t height = 0;
    int16_t frameWidth = 0;   // the picture's size after loading; animated sheets set their own
    int16_t frameHeight = 0;
};

inline std::array<PictureSlot, kPictureSlots> slots;

// Loads a picture into an empty slot. An occupied slot keeps its picture and the name is ignored.
// A picture with painted words is taken in the player's language (prefs.language) when its folder
// holds one, else the English one: "gfx\menu.jpg" is looked for as "gfx\de\menu.jpg" first.
bool loadPicture(int slot, std::string_view path);
// The name of a picture of gfx in a language's folder; empty for English, other languages and
// names outside gfx.
std::string pictureInLanguage(std::string_view path, int language);
void freePicture(int slot);
void freeAllPictures();
// Draws the slot's current frame with its top-left corner at (x, y): mode 1 opaque, 2 blended,
// 3 rotated by angle degrees with the given zoom. Other modes and empty slots draw nothing.
void drawSlotFrame(int slot, float x, float y, int mode, int angle = 0, float zoom = 1.0f);
// A rectangle of the slot's picture (right and bottom edges exclusive).
void drawSlotOpaque(int slot, int sx1, int sy1, int sx2, int sy2, float x, float y);
void drawSlotBlended(int slot, int sx1, int sy1, int sx2, int sy2, float x, float y);
void drawSlotTransformed(int slot, int sx1, int sy1, int sx2, int sy2, float x, float y,
                         float alpha);
// The same with a named region of the slot's sheet.
void drawSlot(int slot, art::Region r, float x, float y);
void drawSlotBlended(int slot, art::Region r, float x, float y);
void drawSlotAlpha(int slot, art::Region r, float x, float y, float alpha);

// The sound table, created at start-up and kept to the exit.
enum class Sound { Click, Over, Cancel, Crowd, Fall, Hit1, Hit2, Hit3, Miss1, Miss2, Bell, Count };
void loadSoundTable();
// Decodes the table's files; a sound played before is decoded when it first plays.
void decodeSoundTable();
void releaseSoundTable();
void playSound(Sound sound);
// The sample itself (the fight plays through it); nullptr before loadSoundTable.
platform::SoundSample* soundSample(Sound sound);

// The theme music, streamed once through. The main menu starts a fresh one, the boxers screen stops
// it and the fight result plays it again from the start.
void restartTheme();
void stopTheme();
void playThemeAgain();
void releaseTheme();

// The arrow, the hand shown over a live button, and the shadow under both.
void loadCursors();
void releaseCursors();
void drawCursor(int x, int y, bool overButton);

// The bitmap font of every text, with its glyph table.
void loadFont();
void releaseFont();
const platform::BitmapFont& font();

// Everything above, as at the program's exit (tests end with it too).
void releaseResources();

}  // namespace shell
