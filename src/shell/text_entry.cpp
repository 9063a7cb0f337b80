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

constexpr int kMaxLength = 20;       // the 21st character is replaced by every further key
constexpr int kMaxTextPixels = 220;  // wider texts are cut back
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
    // The first key replaces the old text, except on the create-manager screen, where typing
    // overwrites the old name from its start.
    if (length == 0 && c != '0' && state.screenState != kCreateManager)
        std::memset(buffer, 0, kTextFieldSize);

    // Return and a typed zero both confirm the entry.
    if (c == '0') {
        waitKeyRelease(platform::key::Return);
        length = 0;
        return true;
    }
    if (c == kBackspace) {
        if (length > 0) --length;
        buffer[length] = '\0';
        return false;
    }
    if (length < kMaxLength + 1 && widthOf(buffer) < kMaxTextPixels + 1)
        buffer[length] = static_cast<char>(c);
    if (++length > kMaxLength) length = kMaxLength;
    if (widthOf(buffer) > kMaxTextPixels) {
        buffer[length] = '\0';
        --length;
    }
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
