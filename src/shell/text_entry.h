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
// typed '0'). At most 20 characters and about 220 pixels of text fit.
bool editText(char (&buffer)[kTextFieldSize]);

// The callback registered with each window.
bool onWindowEvent(const platform::WindowEvent* event);

}  // namespace shell
