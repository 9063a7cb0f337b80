#pragma once
// A game controller, and the input the shell makes from it and from the keyboard: the pointer it
// places, the left button it holds and the keys it taps. Game code reads all of it through the
// ordinary mouse and key calls of platform/input.h.
#include <array>
#include <cstdint>

namespace platform {

namespace pad {
enum Button : int {
    A, B, X, Y, Back, Start, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, LeftTrigger, RightTrigger, Count
};
// Script names ("A", "START", "DPAD_LEFT", "LT" ...); -1 when unknown.
int buttonFromName(const char* name);
const char* buttonName(int button);
}  // namespace pad

struct PadState {
    bool connected = false;
    float stickX = 0, stickY = 0;  // the left stick, -1..1, y downward
    std::array<bool, pad::Count> buttons{};  // the triggers count as pressed past half way
};

// The first connected controller (a disconnected state when there is none).
PadState padState();

// The pointer placed by the controller or the keyboard: mouseX/mouseY report it until the real
// mouse moves.
void placePointer(int x, int y);
bool pointerPlaced();
// The controller's buttons that hold the left button (a mask of 1 << pad::Button), e.g. A.
void setPadLeftButtons(uint32_t mask);
// A key that holds the left button while it is down (Return or Space pressed to click); -1 none.
// Meanwhile isKeyDown reports it up: it is the button, not the key.
void setClickKey(int key);
int clickKey();
// The key as the keyboard holds it, a click key too.
bool keyHeld(int key);
// A key reported as down until it is waited for or the next frame clears it.
void tapKey(int key);
void clearTappedKeys();
// A controller button that is a key: the key reads as down while the button is held, and a wait for
// the key's release waits for the button's too (B as Escape). -1 unmaps the button.
void mapPadKey(int button, int key);
// Back to the start: no placed pointer, no pad button, no click key, no tapped key.
void resetSyntheticInput();

}  // namespace platform
