#include "shell/text_entry.h"

#include <cstring>
#include <string_view>

#include "platform/input.h"
#include "shell/buttons.h"
#include "shell/recorder.h"
#include "shell/resources.h"
#include "shell/state.h"

namespace shell {
namespace {

constexpr int kMaxLength = 20;       // characters
constexpr int kMaxTextPixels = 220;  // of font width
constexpr uint8_t kBackspace = 8;

int widthOf(const char (&buffer)[kTextFieldSize]) {
    return font().textWidth(std::string_view(buffer, strnlen(buffer, kTextFieldSize)), 0);
}

}  // namespace

bool editText(char (&buffer)[kTextFieldSize]) {
    uint8_t c = textEntry.pendingChar;
    textEntry.pendingChar = 0;
    if (platform::isKeyDown(platform::key::Return)) c = '0';
    if (c == 0) return false;

    int16_t& length = textEntry.textLength;
    // The first key replaces the old text.
    if (length == 0 && c != '0') std::memset(buffer, 0, kTextFieldSize);

    // Return and a typed zero both confirm the entry.
    if (c == '0') {
        waitKeyRelease(platform::key::Return);
        length = 0;
        return true;
    }
    // The insert position is the end of the text; nothing after it stays.
    length = static_cast<int16_t>(strnlen(buffer, kMaxLength));
    if (c == kBackspace) {
        if (length > 0) --length;
        std::memset(buffer + length, 0, static_cast<size_t>(kTextFieldSize - length));
        return false;
    }
    // A character that would make the text longer or wider than the field allows is refused.
    if (length >= kMaxLength) return false;
    buffer[length] = static_cast<char>(c);
    std::memset(buffer + length + 1, 0, static_cast<size_t>(kTextFieldSize - length - 1));
    if (widthOf(buffer) > kMaxTextPixels)
        buffer[length] = '\0';
    else
        ++length;
    return false;
}

bool onWindowEvent(const platform::WindowEvent* event) {
    textEntry.pendingChar = 0;
    if (!event) return false;
    if (event->kind == platform::EventKind::Character) {
        // A carriage return leaves no character: editText sees Return through the key state.
        textEntry.pendingChar = event->character == '\r' ? 0 : event->character;
        recorder::noteChar(event->character);
        return false;
    }
    return true;
}

}  // namespace shell
