#include "shell/device_texts.h"

#include <array>
#include <cstring>
#include <string>

#include "platform/ini.h"
#include "platform/paths.h"
#include "shell/focus.h"
#include "shell/prefs.h"
#include "shell/texts.h"

namespace shell {
namespace {

constexpr int kFirst = 600, kCount = 20;
constexpr const char* kLanguageKeys[] = {"Eng", "Ger", "Fre", "Spa"};

// The game's help and message lines that say "click", and the controller's wording of each.
struct Wording {
    int16_t game, pad;
};
constexpr Wording kPadWording[] = {
    {53, 600},  {133, 601}, {158, 602}, {182, 603}, {183, 604},
    {225, 605}, {239, 606}, {243, 607}, {247, 608}, {423, 609},
    {300, 611}, {323, 612}, {338, 613},  // message box lines
};

struct DeviceTexts {
    int language = -2;  // the language loaded; -2 none yet
    std::array<std::array<char, kTextSize>, kCount> text{};
};
DeviceTexts own;

// Loaded once per language, at the first use.
void load() {
    const int language = prefs.language;
    if (own.language == language) return;
    own = DeviceTexts{};
    own.language = language;
    if (language < 0 || language > 3) return;
    platform::IniFile file;
    if (!file.load(platform::appPath("data\\languages.ini"))) return;
    for (int i = 0; i < kCount; ++i) {
        const std::string value = file.getString(kFirst + i, kLanguageKeys[language], kTextSize);
        std::memcpy(own.text[static_cast<size_t>(i)].data(), value.data(), value.size());
    }
}

}  // namespace

const char* deviceText(int n) {
    if (n < kFirst || n >= kFirst + kCount) return "";
    load();
    return own.text[static_cast<size_t>(n - kFirst)].data();
}

const char* helpText(int n) {
    if (lastDevice() == Device::Pad)
        for (const Wording& w : kPadWording)
            if (w.game == n && *deviceText(w.pad)) return deviceText(w.pad);
    return text(n);
}

}  // namespace shell
