/*
 * Forwards the platform's free functions for time, input, message boxes and the data folder to one
 * owned backend. Key, pointer and left-button queries also take in what the pad code adds, so the
 * backend's answer is only part of theirs. Window events run the other way, from deliverEvent to
 * the single registered callback.
 */
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "platform/timer.h"

namespace platform {
namespace {
std::unique_ptr<Backend> active;
EventCallback eventCallback = nullptr;
}  // namespace

// pad.cpp: what the controller and the keyboard add to the mouse and the keys.
bool tappedKey(int key);
void untapKey(int key);
void pointer(int& x, int& y);
bool syntheticLeftDown();
bool padHoldsKey(int key);
void waitPadKeyUp(int key);

Backend& backend() {
    if (!active) headless::install(0);
    return *active;
}

void installBackend(std::unique_ptr<Backend> b) { active = std::move(b); }
// Moving out leaves active null, so a backend() call before the next installBackend would install
// the headless one.
std::unique_ptr<Backend> takeBackend() { return std::move(active); }

void setEventCallbackFn(EventCallback callback) { eventCallback = callback; }

bool deliverEvent(const WindowEvent& event) {
    return eventCallback ? eventCallback(&event) : false;
}

uint32_t millis() { return backend().millis(); }
void sleepMs(uint32_t ms) { backend().sleepMs(ms); }

// A key that holds the left button is the button, not a key, while it does.
bool isKeyDown(int k) {
    return tappedKey(k) || padHoldsKey(k) || (k != clickKey() && backend().isKeyDown(k));
}
// Asks the backend alone: taps and pad-held keys don't count, and the click key isn't masked as in
// isKeyDown.
bool keyHeld(int k) { return backend().isKeyDown(k); }
void waitKeyUp(int k) {
    untapKey(k);
    backend().waitKeyUp(k);
    waitPadKeyUp(k);
}
int mouseX() {
    int x = 0, y = 0;
    pointer(x, y);
    return x;
}
int mouseY() {
    int x = 0, y = 0;
    pointer(x, y);
    return y;
}
bool leftButtonDown() { return backend().leftButtonDown() || syntheticLeftDown(); }
int takeWheel() { return backend().takeWheel(); }
bool rightButtonDown() { return backend().rightButtonDown(); }
void showSystemCursor() { backend().showSystemCursor(true); }
void hideSystemCursor() { backend().showSystemCursor(false); }

void messageBox(std::string_view title, std::string_view text) {
    // A string_view need not end in a zero byte, so the precisions bound what is printed.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
                 static_cast<int>(text.size()), text.data());
    backend().messageBox(title, text);
}

int currentYear() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts.tm_year + 1900;
}

void Backend::waitPadRelease(int button) {
    // The range test precedes the index, so a button of -1 or pad::Count returns at once; a closed
    // window also ends the wait.
    while (button >= 0 && button < pad::Count && padState().buttons[static_cast<size_t>(button)]) {
        if (windowClosed()) return;
        pumpEvent();
    }
}

std::string Backend::userDataFolder() { return xdgDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

std::string userDataFolder() { return backend().userDataFolder(); }

}  // namespace platform
