#pragma once
// The headless backend: no window, no audio, a fake clock and scripted input. Every draw call is
// recorded so tests can assert what a screen drew.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pad.h"
#include "platform/types.h"

namespace platform::headless {

struct DrawOp {
    enum class Kind { Clear, Picture, Rect, Line, Text, Color, Sound };
    Kind kind = Kind::Picture;
    std::string name;       // picture file, text operation ("textLeft", ...) or sound file
    std::string text;       // the text of a text operation
    float sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    float x = 0, y = 0, x2 = 0, y2 = 0;
    float angle = 0, zoom = 1, alpha = 1;
    bool flipH = false, flipV = false;
    bool blended = false, transformed = false;
    float r = 1, g = 1, b = 1, a = 1;  // fill colour, line colour, or the tint in force
};

// Where scripted input comes from. The backend calls step() whenever the game looks for input: once
// per presented frame (waiting == false) and at every event pump of a blocking wait (waiting == true).
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void step(bool waiting) = 0;
};

// Makes a fresh headless backend the active one, with the fake clock at startClock.
void install(uint32_t startClock = 0);
bool active();

void setInputSource(InputSource* source);

// Input state (takes effect at once).
void setMouse(int x, int y);
void setButtons(bool left, bool right);
// Notches of the mouse wheel, up positive, for the game's next look.
void turnWheel(int notches);
void setKey(int key, bool down);
void typeChar(uint8_t character);  // delivered through the event callback at the next pump
void requestClose();               // the window reports quit
void setPad(const PadState& pad);  // the game controller as the script holds it
PadState pad();
void releaseAll();

// Fake clock.
void advanceClock(uint32_t ms);
uint32_t clock();

// The draw log: ops of the frame being drawn and of the last presented frame.
const std::vector<DrawOp>& currentFrame();
const std::vector<DrawOp>& lastFrame();
uint64_t framesPresented();
// Sounds played since the last call (file names).
std::vector<std::string> takeSounds();
// Message boxes shown since the last call ("title: text").
std::vector<std::string> takeMessages();
bool windowOpen();
bool windowFullscreen();
bool systemCursorShown();
// True when a blocking wait ran out of scripted input and the backend released everything to end it.
bool inputRanDry();

// Texts drawn in the last presented frame, for expectations.
bool lastFrameHasText(const std::string& text);

}  // namespace platform::headless
