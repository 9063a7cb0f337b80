/*
 * Gathers the sheets declared in the separate headers into one constant table, so a caller can
 * walk the pictures and their regions in a single loop.
 */
#include "art/sheets.h"

#include "art/create_sheet.h"
#include "art/fight_sprites.h"
#include "art/launcher_sheet.h"
#include "art/loadsave_sheet.h"
#include "art/mainmenu_sheet.h"
#include "art/menu_sheet.h"
#include "art/panright01_sheet.h"
#include "art/fight_room_sheet.h"
#include "art/result_sheet.h"
#include "art/starlet_sheet.h"
#include "art/text_only_sheet.h"
#include "art/panels_sheet.h"
#include "art/ranks_sheet.h"

namespace art {
namespace {

// A header with several pictures gives one entry per file: the three result pictures are three
// entries sharing one region list.
constexpr Sheet kSheets[] = {
    launcher::kSheet,
    menu::kSheet,
    panright01::kSheet,
    starlet::kSheet,
    fight_room::kSheet,
    text_only::kSheet,
    result::kVictory,
    result::kDraw,
    result::kLost,
    panels::kLeftSheet,
    panels::kRightSheet,
    ranks::kSheet,
    mainmenu::kSheet,
    create::kSheet,
    loadsave::kSheet,
    sprites::kBoxersSheet,
    sprites::kDownSheet,
};

}  // namespace

std::span<const Sheet> allSheets() { return kSheets; }

}  // namespace art
