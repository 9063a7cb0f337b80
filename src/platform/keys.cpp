/*
 * Translates key codes to script names and back. keyName holds the naming rules; keyFromName walks
 * the codes and compares against it, so apart from two aliases a name is defined in one place.
 */
#include <cstring>
#include <string>

#include "platform/input.h"

namespace platform {
namespace {
// Entries must stay in code order, because keyName uses the code itself as the index.
const char* const kFixedNames[] = {"LEFT",  "UP",     "DOWN",   "RIGHT", "SPACE",     "LSHIFT",
                                   "RSHIFT", "RETURN", "LCTRL", "RCTRL"};
const char* const kOtherNames[] = {"BACKSPACE", "TAB", "ESCAPE"};
const char* const kEditNames[] = {"DELETE", "INSERT", "HOME", "END", "PAGEUP", "PAGEDOWN"};
}  // namespace

const char* keyName(int k) {
    // Names that are built rather than tabled live here, so such a pointer holds only until the
    // next one is built.
    static std::string scratch;
    if (k >= key::Left && k <= key::RightCtrl) return kFixedNames[k];
    if (k >= key::F1 && k <= key::F12) return (scratch = "F" + std::to_string(k - key::F1 + 1)).c_str();
    if (k >= key::Backspace && k <= key::Escape) return kOtherNames[k - key::Backspace];
    if (k >= key::A && k < key::A + 26) return (scratch = std::string(1, char('A' + k - key::A))).c_str();
    if (k >= key::Digit0 && k < key::Digit0 + 10)
        return (scratch = std::string(1, char('0' + k - key::Digit0))).c_str();
    if (k >= key::Keypad0 && k < key::Keypad0 + 10)
        return (scratch = "KP" + std::to_string(k - key::Keypad0)).c_str();
    if (k >= key::Delete && k <= key::PageDown) return kEditNames[k - key::Delete];
    return "";
}

int keyFromName(const char* name) {
    if (!name || !*name) return -1;
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (upper == "ESC") return key::Escape;
    if (upper == "ENTER") return key::Return;
    // Codes 77 to 79 yield "", which cannot match since empty input has already returned.
    for (int k = 0; k < key::Count; ++k)
        if (upper == keyName(k)) return k;
    return -1;
}

}  // namespace platform
