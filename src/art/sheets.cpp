#include "art/sheets.h"

#include "art/launcher_sheet.h"
#include "art/menu_sheet.h"

namespace art {
namespace {

constexpr Sheet kSheets[] = {
    launcher::kSheet,
    menu::kSheet,
};

}  // namespace

std::span<const Sheet> allSheets() { return kSheets; }

}  // namespace art
