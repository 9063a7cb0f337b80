#pragma once
#include <vector>

#include "catalog.h"
#include "pictures/career_style.h"

// The regions of gfx/menu.jpg, the common sheet of the career screens (the table with their users is
// at the top of menu_sheet.cpp), and the painters of its parts.
namespace artgen::menu {

struct Region {
    int x = 0, y = 0, w = 0, h = 0;
    career::Box box() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    }
};

inline constexpr int kSheetWidth = 1024;
inline constexpr int kSheetHeight = 1024;

inline constexpr Region kBackground{0, 0, 800, 600};
// Navigation button k = 1..6: its hot spot on the screen and its lit picture on the sheet. Neighbours
// share one pixel column.
constexpr Region navCell(int k) { return {25 + 75 * (k - 1), 19, 76, 75}; }
constexpr Region navLit(int k) { return {75 * (k - 1), 600, 76, 75}; }
constexpr Region navLabel(int k) { return {800, 33 * (k - 1), 199, 33}; }
inline constexpr Region kLabelSpot{522, 25, 199, 33};   // where the labels are drawn
inline constexpr Region kManagerLine{490, 64, 270, 21};  // the clickable manager line

inline constexpr Region kShadowRight{1000, 0, 5, 110};
inline constexpr Region kShadowBottom{0, 1015, 375, 9};

// Boxers screen: the column between the portrait and the stable list, drawn at (303, 110), with the
// two view buttons and four page tabs on it.
inline constexpr Region kTabColumn{800, 209, 117, 258};
inline constexpr int kTabColumnScreenX = 303, kTabColumnScreenY = 110;
inline constexpr Region kPortraitButton{920, 233, 97, 22};  // shares its last row with the next one
inline constexpr Region kHistoryButton{920, 254, 97, 22};
constexpr Region tabLit(int k) { return {920, 338 + 30 * k, 101, 26}; }  // k = 0..3
constexpr Region tabScreen(int k) { return {310, 239 + 30 * k, 101, 26}; }
inline constexpr Region kPortraitScreen{313, 145, 97, 22};
inline constexpr Region kHistoryScreen{313, 175, 97, 22};

inline constexpr Region kMinus{922, 209, 18, 20};
inline constexpr Region kPlus{941, 209, 18, 20};
inline constexpr Region kSearch{922, 284, 88, 20};
inline constexpr Region kReset{922, 305, 88, 20};

constexpr Region financePage(int p) { return {840, 470 + 180 * p, 180, 180}; }  // p = 0..2

// Stable list rows, g = 1 (categories 1..3), 2 (4..8), 3 (9..17).
constexpr Region stableRow(int g) { return {0, 621 + 55 * g, 322, 55}; }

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

// List headers (19 rows of column heads, then two list rows) and the stripes of two more rows,
// which are the headers' last 36 rows; every list row is 17 rows high, its last row a separator.
inline constexpr Region kMarketHeader{1, 959, 326, 53};
inline constexpr Region kMarketStripe{1, 977, 326, 36};
inline constexpr Region kRankingsHeader{331, 959, 327, 53};
inline constexpr Region kRankingsStripe{331, 977, 327, 36};
inline constexpr int kListHeadHeight = 18;
inline constexpr int kListRowHeight = 17;

inline constexpr Region kNameStrip{700, 1005, 256, 17};
// The frames of the finance pictures share this colour with the name strip, whose first rows are the
// last rows of the third picture.
inline constexpr Rgba kStripColour = hex(0x060a1c);

// Every region the game cuts from the sheet, named, for the check that the sheet holds them all and
// for the preview that outlines them.
struct NamedRegion {
    const char* name;
    Region region;
};
std::vector<NamedRegion> sheetRegions();

// Painters. Each paints its part at the part's place on the sheet (or on the background).
Canvas paintBackground(const Context& ctx);               // 800 by 600, without the navigation buttons
void paintNavTiles(Canvas& screen, const Context& ctx, bool lit);  // the six buttons at their places
void paintNavLabels(Canvas& sheet, const Context& ctx);
void drawNavIcon(Canvas& c, const Context& ctx, int k, float cx, float cy);  // k = 1..6, about 40 by 40
void paintLabelBox(Canvas& c, Region r);                   // the label's frame, without text

void paintProfilePanels(Canvas& sheet, const Context& ctx);
void paintListHeaders(Canvas& sheet, const Context& ctx);
void paintStableRows(Canvas& sheet, const Context& ctx);
void paintTabColumn(Canvas& sheet, const Context& ctx);
void paintSmallParts(Canvas& sheet, const Context& ctx);  // buttons, arrows, marks, shadows, strip
void paintFinancePictures(Canvas& sheet, const Context& ctx);

}  // namespace artgen::menu
