#pragma once
// The one text field being edited: typed characters arrive through the window's event callback and
// are fed into a 32-byte buffer by the screen's editText call every frame.
#include <cstdint>

#include "platform/types.h"

namespace shell {

constexpr int kTextFieldSize = 32;

struct TextEntry {
    int16_t textLength = 0;  // the insert position
    uint8_t pendingChar = 0;  // 0 = none
};

inline TextEntry textEntry;

// Feeds the pending character into the buffer; true when the entry was confirmed (Return, or a
// typed '0'). The first key after a confirmation (or a new textLength of 0) replaces the old text;
// Backspace removes the last character; a key that would make the text longer than 20 characters
// or wider than 220 pixels is refused.
bool editText(char (&buffer)[kTextFieldSize]);

// The callback registered with each window.
bool onWindowEvent(const platform::WindowEvent* event);

}  // namespace shell
