#pragma once
// The button records of the two screens whose buttons come from layout files: the main menu
// (data\GUI1) and the new-manager screen (data\GUI2). The build writes both files from this table with
// the game's own writer (tools/layouts), so the buttons sit exactly where their pictures show them:
// each hot spot is the spot the art header paints the button at, each highlight its lit look.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "art/create_sheet.h"
#include "art/mainmenu_sheet.h"
#include "shell/buttons.h"
#include "shell/slots.h"
#include "shell/state.h"

namespace screens::layouts {

// A live button with its highlight, cut from the sheet in `slot`, shown at the spot.
constexpr shell::ButtonRecord button(art::Region lit, art::Region spot, int16_t slot) {
    shell::ButtonRecord r;
    r.sheetX = lit.x;
    r.sheetY = lit.y;
    r.width = lit.w;
    r.height = lit.h;
    r.x = spot.x;
    r.y = spot.y;
    r.visible = 1;
    r.highlight = 1;
    r.slot = slot;
    return r;
}

// Record 0 is never a button, but every layout file holds it.
inline constexpr shell::ButtonRecord kNoButton{};

// 1 new career, 2 load, 3 quick start, 4 quit.
inline constexpr std::array<shell::ButtonRecord, 5> kMainMenu = {
    kNoButton,
    button(art::mainmenu::kNewCareerLit, art::mainmenu::kNewCareerSpot, shell::slot::kBackground),
    button(art::mainmenu::kLoadLit, art::mainmenu::kLoadSpot, shell::slot::kBackground),
    button(art::mainmenu::kQuickStartLit, art::mainmenu::kQuickStartSpot, shell::slot::kBackground),
    button(art::mainmenu::kQuitLit, art::mainmenu::kQuitSpot, shell::slot::kBackground),
};

// 1 reset, 2 start the career, 3 open or close the nation list.
inline constexpr std::array<shell::ButtonRecord, 4> kCreateManager = {
    kNoButton,
    button(art::create::kResetLit, art::create::kResetSpot, shell::slot::kCreate),
    button(art::create::kStartLit, art::create::kStartSpot, shell::slot::kCreate),
    button(art::create::kNationButtonLit, art::create::kNationButtonSpot, shell::slot::kCreate),
};

struct LayoutFile {
    int screen;
    std::span<const shell::ButtonRecord> records;
};
inline constexpr LayoutFile kFiles[] = {{shell::kMainMenu, kMainMenu}, {shell::kCreateManager, kCreateManager}};

// A layout file is read back only up to its first byte 0x1A, so a record holding one would cut the
// file there. Names the first field that holds one ("record 2 y is 26"); empty when none does.
inline std::string endOfFileField(std::span<const shell::ButtonRecord> records) {
    constexpr const char* kNames[12] = {"sheet x", "sheet y", "width", "height", "x", "y", "visible",
                                        "highlight", "slot", "reserved 18", "reserved 20", "reserved 22"};
    for (size_t i = 0; i < records.size(); ++i) {
        const shell::ButtonRecord& r = records[i];
        const int16_t fields[12] = {r.sheetX, r.sheetY, r.width, r.height, r.x, r.y, r.visible,
                                    r.highlight, r.slot, r.reserved[0], r.reserved[1], r.reserved[2]};
        for (int f = 0; f < 12; ++f) {
            const auto v = static_cast<uint16_t>(fields[f]);
            if ((v & 0xff) == 0x1a || (v >> 8) == 0x1a)
                return "record " + std::to_string(i) + " " + kNames[f] + " is " + std::to_string(fields[f]);
        }
    }
    return {};
}

}  // namespace screens::layouts
