#pragma once

namespace platform {

// The kit's key numbering. The game reads Return, F1, F4, F11, F12 and Escape.
namespace key {
constexpr int Left = 0, Up = 1, Down = 2, Right = 3, Space = 4, LeftShift = 5, RightShift = 6,
              Return = 7, LeftCtrl = 8, RightCtrl = 9;
constexpr int F1 = 10, F2 = 11, F3 = 12, F4 = 13, F5 = 14, F6 = 15, F7 = 16, F8 = 17, F9 = 18,
              F10 = 19, F11 = 20, F12 = 21;
constexpr int Backspace = 22, Tab = 23, Escape = 24;
constexpr int A = 25;       // A..Z are 25..50
constexpr int Digit0 = 51;  // 0..9 are 51..60
constexpr int Keypad0 = 61; // keypad 0..9 are 61..70
constexpr int Delete = 71, Insert = 72, Home = 73, End = 74, PageUp = 75, PageDown = 76;
constexpr int Count = 80;
}  // namespace key

bool isKeyDown(int key);
// Waits until the key is released. Window events are not dispatched meanwhile.
void waitKeyUp(int key);
int mouseX();
int mouseY();
bool leftButtonDown();
// The mouse wheel's notches since the last call: up (away from the player) positive.
int takeWheel();
bool rightButtonDown();
void showSystemCursor();
void hideSystemCursor();

// Key names used by scripts and recordings ("F1", "ESCAPE", "A", "0" ...); -1 when unknown.
int keyFromName(const char* name);
const char* keyName(int key);

}  // namespace platform
