/*
 * Holds the pointer, click and key state that the shell makes up, and combines it with live
 * readings from the backend. Setters only record into the one shared Synthetic value; the queries
 * poll the mouse, keyboard or controller when asked, so button states are never cached here.
 */
#include "platform/pad.h"

#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/input.h"

namespace platform {
namespace {

// Indexed by pad::Button, so the order must match that enum: index 8 is DpadUp and reads
// "DPAD_UP".
const char* const kButtonNames[pad::Count] = {"A",         "B",          "X",        "Y",          "BACK",
                                              "START",     "LB",         "RB",       "DPAD_UP",    "DPAD_DOWN",
                                              "DPAD_LEFT", "DPAD_RIGHT", "LT",       "RT"};

struct Synthetic {
    bool placed = false;
    int x = 0, y = 0;          // the placed pointer
    int realX = 0, realY = 0;  // the real mouse when it was placed
    uint32_t padLeft = 0;
    int clickKey = -1;
    std::array<bool, key::Count> tapped{};
    // -1 marks an unmapped button. Plain zeroes would map every button to key::Left, which is 0.
    std::array<int, pad::Count> padKey = [] {
        std::array<int, pad::Count> none{};
        none.fill(-1);
        return none;
    }();
};
Synthetic synthetic;

}  // namespace

namespace pad {
// ASCII case is ignored, and the bare directions are accepted besides the table's names: "up" and
// "dpad_up" both give DpadUp.
int buttonFromName(const char* name) {
    if (!name) return -1;
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (upper == "UP") return DpadUp;
    if (upper == "DOWN") return DpadDown;
    if (upper == "LEFT") return DpadLeft;
    if (upper == "RIGHT") return DpadRight;
    for (int b = 0; b < Count; ++b)
        if (upper == kButtonNames[b]) return b;
    return -1;
}
const char* buttonName(int button) { return button >= 0 && button < Count ? kButtonNames[button] : ""; }
}  // namespace pad

PadState padState() { return backend().padState(); }

void placePointer(int x, int y) {
    synthetic.placed = true;
    synthetic.x = x, synthetic.y = y;
    synthetic.realX = backend().mouseX();
    synthetic.realY = backend().mouseY();
}

// The placed pointer holds until the real mouse leaves the place it had then.
void pointer(int& x, int& y) {
    const int rx = backend().mouseX(), ry = backend().mouseY();
    // Any difference releases the pointer for good: if the mouse was at 10,10 when it was placed,
    // a reading of 11,10 drops it, and going back to 10,10 does not restore it.
    if (synthetic.placed && (rx != synthetic.realX || ry != synthetic.realY)) synthetic.placed = false;
    if (synthetic.placed) {
        x = synthetic.x, y = synthetic.y;
    } else {
        x = rx, y = ry;
    }
}

bool pointerPlaced() {
    int x = 0, y = 0;
    // Called for its side effect: it drops a placement the real mouse has since overridden, so the
    // flag returned is current.
    pointer(x, y);
    return synthetic.placed;
}

void setPadLeftButtons(uint32_t mask) { synthetic.padLeft = mask; }
void setClickKey(int k) { synthetic.clickKey = k >= 0 && k < key::Count ? k : -1; }
int clickKey() { return synthetic.clickKey; }

// The click key is asked first, and the controller is polled only when the mask names a button. A
// mask of 0x11 means A (bit 0) or Back (bit 4).
bool syntheticLeftDown() {
    if (synthetic.clickKey >= 0 && backend().isKeyDown(synthetic.clickKey)) return true;
    if (synthetic.padLeft == 0) return false;
    const PadState pad = backend().padState();
    for (int b = 0; b < pad::Count; ++b)
        if ((synthetic.padLeft >> b & 1u) && pad.buttons[static_cast<size_t>(b)]) return true;
    return false;
}

void tapKey(int k) {
    if (k >= 0 && k < key::Count) synthetic.tapped[static_cast<size_t>(k)] = true;
}
bool tappedKey(int k) { return k >= 0 && k < key::Count && synthetic.tapped[static_cast<size_t>(k)]; }
void untapKey(int k) {
    if (k >= 0 && k < key::Count) synthetic.tapped[static_cast<size_t>(k)] = false;
}
void clearTappedKeys() { synthetic.tapped.fill(false); }

void mapPadKey(int button, int k) {
    if (button >= 0 && button < pad::Count) synthetic.padKey[static_cast<size_t>(button)] = k;
}

// Several buttons may share one key, and any of them holds it. The controller is polled only for a
// mapped key; a negative key is refused because -1 would match every unmapped button.
bool padHoldsKey(int k) {
    bool mapped = false;
    for (int b = 0; b < pad::Count; ++b) mapped = mapped || synthetic.padKey[static_cast<size_t>(b)] == k;
    if (!mapped || k < 0) return false;
    const PadState pad = backend().padState();
    for (int b = 0; b < pad::Count; ++b)
        if (synthetic.padKey[static_cast<size_t>(b)] == k && pad.buttons[static_cast<size_t>(b)]) return true;
    return false;
}

// Waits for each button mapped to the key in turn, in button order.
void waitPadKeyUp(int k) {
    for (int b = 0; b < pad::Count; ++b)
        if (k >= 0 && synthetic.padKey[static_cast<size_t>(b)] == k) backend().waitPadRelease(b);
}

// A fresh value also puts every padKey entry back to -1, so the button-to-key mappings are lost
// and must be set again with mapPadKey.
void resetSyntheticInput() { synthetic = Synthetic{}; }

}  // namespace platform
