/*
 * Draws the month's news box and the manager's skill panel from picture slots and the text table.
 * Both functions ask for their pictures on every call, which costs little because loadPicture
 * returns at once for an occupied slot. The values shown come from the career and process records,
 * which are only read here. Later draws cover earlier ones, so the order of calls is the layering.
 */
#include "shell/overlays.h"

#include "platform/format.h"
#include "platform/graphic.h"
#include "art/menu_sheet.h"
#include "shell/resources.h"
#include "shell/slots.h"
#include "shell/texts.h"
#include "world/records.h"

namespace shell {
namespace {

using world::career;

// The news of the month: the first and last text of each event type's lines.
constexpr int kEventLines[11][2] = {{0, -1},  {1, 3},   {4, 6},   {7, 9},   {10, 13}, {14, 16},
                                    {17, 19}, {20, 23}, {24, 27}, {28, 30}, {31, 33}};

// A month outside 0..11 falls back to entry 0, so the index stays inside the table.
const char* monthName() {
    const int month = career.month >= 0 && career.month < 12 ? career.month : 0;
    return texts.monthAbbrev[month];
}

}  // namespace

void drawEventBox() {
    const platform::BitmapFont& f = font();
    loadPicture(slot::kCalendar, "gfx\\CALENDAR.jpg");
    drawSlotFrame(slot::kCalendar, 272, 172, 1);
    f.textCentered(platform::formatText("%s %d", {monthName(), static_cast<int>(career.year)}), 0, 800,
                   305);
    f.textCentered(text(0), 0, 800, 330);
    const int type = world::process.pendingEvent;
    // Other types leave the box with just the date and text 0, and keep the table index in range.
    if (type < 1 || type > 10) return;
    int y = 350;
    // Type 4 covers texts 10 to 13, drawn at y 350, 365, 380 and 395.
    for (int n = kEventLines[type][0]; n <= kEventLines[type][1]; ++n, y += 15)
        f.textCentered(text(n), 0, 800, y);
}

void drawManagerPanel() {
    const platform::BitmapFont& f = font();
    loadPicture(slot::kMenu, "gfx\\menu.jpg");
    loadPicture(slot::kSkillPoint, "gfx\\SKILLPOINT.tga");
    drawSlotAlpha(slot::kMenu, art::menu::kShadowBottom, 229, 318, 0.6f);
    drawSlotAlpha(slot::kMenu, art::menu::kShadowRight, 599, 210, 0.6f);
    drawSlot(slot::kMenu, art::menu::kConditionPanel, 224, 205);
    drawSlot(slot::kMenu, art::menu::kCloseMark, 584, 208);
    for (int i = 0; i < 5; ++i) drawSlotAlpha(slot::kMenu, art::menu::kManagerSkillStrip, 230, 229 + 18 * i, 0.7f);
    f.textCentered(text(34), 235, 585, 209);

    const world::Manager& m = career.manager;
    const int16_t skills[5] = {m.skillTraining, m.skillInsight, m.skillPersuasion, m.skillDealing,
                               m.skillE};
    const int rowY[5] = {229, 247, 266, 284, 302};
    const int labelY[5] = {231, 249, 267, 285, 303};
    for (int i = 0; i < 5; ++i) {
        // A skill of 3 puts marks at x 337, 349 and 361; zero or less draws none.
        for (int k = 0; k < skills[i]; ++k) drawSlotFrame(slot::kSkillPoint, 337 + 12 * k, rowY[i], 2);
        f.textCentered(text(35 + i), 235, 330, labelY[i]);
    }
}

}  // namespace shell
