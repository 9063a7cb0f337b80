#pragma once
// gfx/text-only.png: the text-only view of the fight, 512 by 512 with alpha, picture slot 23: the
// commentary panel, its two scroll buttons, the end labels and the three line icons. Regions are
// (x, y, width, height), far edges excluded.
#include "art/region.h"

namespace art::text_only {

// The panel, blended at kPanelAt. Its last rows are left clear: the scroll buttons, drawn before it,
// reach into them.
inline constexpr Region kPanel{0, 0, 455, 410};
inline constexpr Region kPanelAt{23, 30, 455, 410};
inline constexpr int kPanelArtHeight = 398;  // painted rows of the panel
// The panel in parts, each drawn at kPanelAt plus its place on the sheet: the two fully opaque
// blocks (the header row, and the rows of the log under the header's see-through band), drawn opaque,
// and the rest of the painted rows around them, blended.
inline constexpr Region kPanelOpaque[] = {{4, 7, 447, 22}, {4, 37, 447, 358}};
inline constexpr Region kPanelEdges[] = {
    {0, 0, 455, 7}, {0, 29, 455, 8}, {0, 395, 455, 3},
    {0, 7, 4, 22}, {451, 7, 4, 22}, {0, 37, 4, 358}, {451, 37, 4, 358},
};
// Where the screen writes on the panel: the headers at y 42, line i of twelve at y 76 + 30i; text
// from x 28, the time centred in 330..435, the icon at x 440.
inline constexpr int kHeaderY = 42;
inline constexpr int kFirstRowY = 76;
inline constexpr int kRowStep = 30;

// Scroll one line up, one line down.
inline constexpr Region kScrollUp{0, 414, 225, 44};
inline constexpr Region kScrollDown{280, 414, 169, 44};
inline constexpr Region kScrollUpAt{25, 430, 225, 44};
inline constexpr Region kScrollDownAt{305, 430, 169, 44};

// End labels, blended under the panel: the fight is over / the round is over, and the click that
// goes on.
inline constexpr Region kFightOver{223, 464, 197, 25};
inline constexpr Region kRoundOver{223, 492, 201, 20};
inline constexpr Region kClickOn{31, 464, 133, 27};

// Line icons: the opponent's lines, the player's boxer's lines, the referee's.
inline constexpr Region kOpponentIcon{458, 2, 37, 32};
inline constexpr Region kPlayerIcon{458, 42, 37, 32};
inline constexpr Region kRefereeIcon{458, 75, 37, 29};

inline constexpr NamedRegion kRegions[] = {
    {"panel", kPanel},
    {"panel header block", kPanelOpaque[0]}, {"panel log block", kPanelOpaque[1]},
    {"panel top edge", kPanelEdges[0]}, {"panel band", kPanelEdges[1]}, {"panel bottom edge", kPanelEdges[2]},
    {"panel header left", kPanelEdges[3]}, {"panel header right", kPanelEdges[4]},
    {"panel log left", kPanelEdges[5]}, {"panel log right", kPanelEdges[6]},           {"scroll up", kScrollUp},       {"scroll down", kScrollDown},
    {"fight over", kFightOver},  {"round over", kRoundOver},     {"click on", kClickOn},
    {"opponent icon", kOpponentIcon}, {"player icon", kPlayerIcon}, {"referee icon", kRefereeIcon},
};

inline constexpr Sheet kSheet{"gfx/text-only.png", 512, 512, kRegions};

}  // namespace art::text_only
