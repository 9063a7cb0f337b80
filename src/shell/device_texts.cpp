#include "shell/device_texts.h"

#include <cstdint>

#include "shell/focus.h"
#include "shell/texts.h"

namespace shell {
namespace {

// The game's help and message lines that say "click", and the controller's wording of each.
struct Wording {
    int16_t game, pad;
};
constexpr Wording kPadWording[] = {
    {53, 738},  {133, 739}, {158, 740}, {182, 741}, {183, 742}, {225, 743}, {239, 744},
    {243, 745}, {247, 746}, {423, 747}, {300, 749}, {323, 750}, {338, 751},
};

}  // namespace

const char* deviceText(int n) { return text(n); }

const char* helpText(int n) {
    if (lastDevice() == Device::Pad)
        for (const Wording& w : kPadWording)
            if (w.game == n && *text(w.pad)) return text(w.pad);
    return text(n);
}

}  // namespace shell
