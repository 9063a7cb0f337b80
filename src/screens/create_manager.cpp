// Until its contents are built, the new-manager screen holds only its help lines.
#include "screens/create_manager.h"


namespace screens {
namespace {

using shell::Help;

bool listClosed() { return !createManagerView.nationListOpen; }

// The five skill rows (training, insight, persuasion, dealing, E), while the nation list is closed.
constexpr Help kHelp[] = {
    Help::over({380, 272, 730, 301}, {{54, 535}, {55, 550}, {56, 565}}, listClosed),
    Help::over({380, 302, 730, 331}, {{57, 535}, {58, 550}, {59, 565}}, listClosed),
    Help::over({380, 332, 730, 361}, {{60, 535}, {61, 550}, {62, 565}}, listClosed),
    Help::over({380, 362, 730, 391}, {{63, 535}, {64, 550}}, listClosed),
    Help::over({380, 392, 730, 421}, {{65, 535}, {66, 550}}, listClosed),
};

}  // namespace

const shell::ScreenEntry kCreateManagerScreen{nullptr, nullptr, nullptr, kHelp};

}  // namespace screens
