#pragma once
// gfx/menu.jpg, the common sheet of the career screens (picture slot 6), 1024 by 1024: every region
// the game cuts from it. Regions are (x, y, width, height); far edges excluded.
#include "art/region.h"

namespace art::menu {

inline constexpr int kSheetWidth = 1024;
inline constexpr int kSheetHeight = 1024;

constexpr Region rect(int x, int y, int w, int h) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h)};
}

// The background of the boxers, finances, rankings, market and game-menu screens, at (0, 0).
inline constexpr Region kBackground{0, 0, 800, 600};
// The background around the content area (36, 100)-(764, 500), each part drawn where it lies on the
// background: the screens that cover the whole area with opaque panels draw only these.
inline constexpr Region kBackgroundAbove{0, 0, 800, 100};
inline constexpr Region kBackgroundBelow{0, 500, 800, 100};
inline constexpr Region kBackgroundLeft{0, 100, 36, 400};
inline constexpr Region kBackgroundRight{764, 100, 36, 400};
inline constexpr Region kBackgroundAround[] = {kBackgroundAbove, kBackgroundBelow, kBackgroundLeft, kBackgroundRight};
// The two columns beside the finances screen's right panel, which ends at x 762.
inline constexpr Region kBackgroundBesideBooks{762, 100, 2, 400};
// Navigation button k = 1..6: its hot spot on the screen and its lit picture on the sheet. Neighbours
// share one pixel column.
constexpr Region navCell(int k) { return rect(25 + 75 * (k - 1), 19, 76, 75); }
constexpr Region navLit(int k) { return rect(75 * (k - 1), 600, 76, 75); }
constexpr Region navLabel(int k) { return rect(800, 33 * (k - 1), 199, 33); }
inline constexpr Region kLabelSpot{522, 25, 199, 33};   // where the labels are drawn
inline constexpr Region kManagerLine{490, 64, 270, 21};  // the clickable manager line

// Card shadows, alpha 0.6: the manager card's at (599, 210) and (229, 318); the message box takes
// the first 90 rows of the right one and the bottom one in two pieces.
inline constexpr Region kShadowRight{1000, 0, 5, 110};
inline constexpr Region kShadowBottom{0, 1015, 375, 9};
inline constexpr Region kMessageShadowRight{1000, 0, 5, 90};
inline constexpr Region kMessageShadowBottomEnd{0, 1015, 25, 9};

// Boxers screen: the column between the portrait and the stable list, drawn at (303, 110), with the
// two view buttons and four page tabs on it.
inline constexpr Region kTabColumn{800, 209, 117, 258};
inline constexpr int kTabColumnScreenX = 303, kTabColumnScreenY = 110;
inline constexpr Region kPortraitButton{920, 233, 97, 22};  // shares its last row with the next one
inline constexpr Region kHistoryButton{920, 254, 97, 22};
constexpr Region tabLit(int k) { return rect(920, 338 + 30 * k, 101, 26); }  // k = 0..3
constexpr Region tabScreen(int k) { return rect(310, 239 + 30 * k, 101, 26); }
inline constexpr Region kPortraitScreen{313, 145, 97, 22};
inline constexpr Region kHistoryScreen{313, 175, 97, 22};

inline constexpr Region kMinus{922, 209, 18, 20};
inline constexpr Region kPlus{941, 209, 18, 20};
inline constexpr Region kSearch{922, 284, 88, 20};
inline constexpr Region kReset{922, 305, 88, 20};

constexpr Region financePage(int p) { return rect(840, 470 + 180 * p, 180, 180); }  // p = 0..2

// Stable list rows, g = 1 (categories 1..3), 2 (4..8), 3 (9..17).
constexpr Region stableRow(int g) { return rect(0, 621 + 55 * g, 322, 55); }

inline constexpr Region kPageLeftDim{328, 680, 21, 21};
inline constexpr Region kPageRightDim{350, 680, 21, 21};
inline constexpr Region kPageLeft{378, 680, 21, 21};
inline constexpr Region kPageRight{400, 680, 21, 21};
inline constexpr Region kCloseMark{328, 712, 11, 12};

inline constexpr Region kAction{344, 712, 85, 18};
inline constexpr Region kInForce{344, 732, 85, 18};   // the same picture as kTalkUsed, two rows higher
inline constexpr Region kTalkUsed{344, 734, 85, 18};
inline constexpr Region kOk{344, 752, 85, 18};
inline constexpr Region kCancel{344, 772, 85, 18};
inline constexpr Region kAdvance{344, 792, 85, 32};
inline constexpr Region kPlay{378, 926, 32, 32};
inline constexpr Region kInstant{416, 926, 32, 32};

// The four profile pages, 375 by 118, drawn at (44, 375); the condition page is also the manager card.
inline constexpr Region kSkillsPanel{0, 841, 375, 118};
inline constexpr Region kTrainingPanel{453, 601, 375, 118};
inline constexpr Region kPersonalPanel{453, 721, 375, 118};
inline constexpr Region kConditionPanel{453, 841, 375, 118};
inline constexpr int kPanelTitleHeight = 18;
inline constexpr Region kCandidateStrip{0, 841, 375, 18};  // the skills page's title band
inline constexpr Region kValueBox{157, 865, 28, 19};       // on the skills page, first row
inline constexpr Region kRowStrip{459, 815, 136, 16};      // on the personal page, last row
inline constexpr Region kManagerSkillStrip{459, 815, 106, 16};  // the manager card's skill rows

// List headers (19 rows of column heads, then two list rows) and the stripes of two more rows,
// which are the headers' last 36 rows; every list row is 17 rows high, its last row a separator.
inline constexpr Region kMarketHeader{1, 959, 326, 53};
inline constexpr Region kMarketStripe{1, 977, 326, 36};
inline constexpr Region kRankingsHeader{331, 959, 327, 53};
inline constexpr Region kRankingsStripe{331, 977, 327, 36};
inline constexpr int kListHeadHeight = 18;
inline constexpr int kListRowHeight = 17;

inline constexpr Region kNameStrip{700, 1005, 256, 17};

inline constexpr NamedRegion kRegions[] = {
    {"background", kBackground},
    {"background above", kBackgroundAbove}, {"background below", kBackgroundBelow},
    {"background left", kBackgroundLeft}, {"background right", kBackgroundRight},
    {"background beside the books", kBackgroundBesideBooks},
    {"navigation lit 1", navLit(1)}, {"navigation lit 2", navLit(2)}, {"navigation lit 3", navLit(3)},
    {"navigation lit 4", navLit(4)}, {"navigation lit 5", navLit(5)}, {"navigation lit 6", navLit(6)},
    {"navigation label 1", navLabel(1)}, {"navigation label 2", navLabel(2)},
    {"navigation label 3", navLabel(3)}, {"navigation label 4", navLabel(4)},
    {"navigation label 5", navLabel(5)}, {"navigation label 6", navLabel(6)},
    {"right shadow", kShadowRight}, {"bottom shadow", kShadowBottom},
    {"message right shadow", kMessageShadowRight}, {"message bottom shadow end", kMessageShadowBottomEnd},
    {"tab column", kTabColumn}, {"portrait", kPortraitButton}, {"history", kHistoryButton},
    {"tab lit 1", tabLit(0)}, {"tab lit 2", tabLit(1)}, {"tab lit 3", tabLit(2)}, {"tab lit 4", tabLit(3)},
    {"minus", kMinus}, {"plus", kPlus}, {"search", kSearch}, {"reset", kReset},
    {"finance page 1", financePage(0)}, {"finance page 2", financePage(1)}, {"finance page 3", financePage(2)},
    {"stable row 1", stableRow(1)}, {"stable row 2", stableRow(2)}, {"stable row 3", stableRow(3)},
    {"page left dim", kPageLeftDim}, {"page right dim", kPageRightDim},
    {"page left", kPageLeft}, {"page right", kPageRight}, {"close mark", kCloseMark},
    {"action", kAction}, {"in force", kInForce}, {"talk used", kTalkUsed}, {"ok", kOk},
    {"cancel", kCancel}, {"advance", kAdvance}, {"play", kPlay}, {"instant", kInstant},
    {"skills page", kSkillsPanel}, {"training page", kTrainingPanel}, {"personal page", kPersonalPanel},
    {"condition page", kConditionPanel}, {"candidate strip", kCandidateStrip}, {"value box", kValueBox},
    {"row strip", kRowStrip}, {"manager skill strip", kManagerSkillStrip},
    {"market header", kMarketHeader}, {"market stripe", kMarketStripe},
    {"rankings header", kRankingsHeader}, {"rankings stripe", kRankingsStripe},
    {"name strip", kNameStrip},
};

inline constexpr Sheet kSheet{"gfx/menu.jpg", kSheetWidth, kSheetHeight, kRegions};

}  // namespace art::menu
