/*
 * Runs the tables a screen is made of: button definitions fill the shared button records, clicks
 * are matched against the hovered button, and help entries are tested and drawn. The define calls
 * rely on setUpScreen having hidden the records and zeroed buttonCount first; dispatchClick and
 * drawHelp then read the hover state on later frames. The repeat helpers keep nothing themselves
 * and work on a clock and delay owned by the caller.
 */
#include "shell/screen_kit.h"

#include <algorithm>

#include "shell/device_texts.h"
#include "shell/layout_file.h"
#include "shell/resources.h"
#include "shell/status_bar.h"
#include "shell/texts.h"

namespace shell {

namespace {

// The count is one past the highest id and only grows here, so definition order is free: id 9
// makes it 10, and id 7 afterwards leaves it.
void countUpTo(int id) {
    if (id >= 0 && id < kButtonRecords && buttons.buttonCount <= id) buttons.buttonCount = static_cast<int16_t>(id + 1);
}

}  // namespace

void defineButton(const ButtonDef& d) {
    defineButton(d.id, d.sheet.x, d.sheet.y, d.sheet.w, d.sheet.h, d.x, d.y, d.visible, d.highlight, d.slot);
    countUpTo(d.id);
}

void defineButtons(std::span<const ButtonDef> defs) {
    for (const ButtonDef& d : defs) defineButton(d);
}

void defineLayoutButtons(int screen, int16_t lastId) {
    // Record 0 is read too, hence one more record than lastId.
    loadLayout(screen, lastId + 1);
    countUpTo(lastId);
}

void dropButtonsFrom(int16_t firstId) {
    for (int id = std::max<int>(firstId, 0); id < kButtonRecords; ++id) buttons.records[static_cast<size_t>(id)].visible = -1;
    if (firstId >= 0 && buttons.buttonCount > firstId) buttons.buttonCount = firstId;
}

bool dispatchClick(std::span<const Click> clicks) {
    if (!buttons.leftWasDown || buttons.hoveredButton <= 0) return false;
    for (const Click& c : clicks) {
        // An entry without a handler is passed over, so a later one with the same id can still
        // run.
        if (c.id != buttons.hoveredButton || !c.handler) continue;
        if (c.mode == ClickMode::Plain) {
            playSound(Sound::Click);
            // Waiting before the handler keeps this press from reaching a screen the handler
            // opens.
            waitMouseRelease();
        }
        c.handler();
        return true;
    }
    return false;
}

void drawHelp(std::span<const Help> help) {
    for (const Help& h : help) {
        if (h.when && !h.when()) continue;
        const bool applies = h.kind == Help::Kind::Hovered
                                 ? buttons.hoveredButton >= h.a && buttons.hoveredButton <= h.b
                                 : mouseIn(h.a, h.b, h.c, h.d);
        if (!applies) continue;
        for (const HelpText& line : h.lines)
            if (line.text >= 0) font().textCentered(helpText(line.text), h.centreX1, h.centreX2, line.y);
        if (h.extra) h.extra();
    }
}

std::string fitToWidth(std::string_view text, int width, int spacing) {
    const platform::BitmapFont& f = font();
    if (f.textWidth(text, spacing) <= width) return std::string(text);
    constexpr std::string_view kMore = "...";
    std::string_view kept = text;
    while (!kept.empty()) {
        // Cuts one char per round, then trailing spaces, so the dots follow a visible character.
        kept.remove_suffix(1);
        while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
        std::string shortened = std::string(kept) + std::string(kMore);
        if (f.textWidth(shortened, spacing) <= width) return shortened;
    }
    // When even the dots are too wide, the result is empty.
    return f.textWidth(kMore, spacing) <= width ? std::string(kMore) : std::string();
}

std::string fitNameToWidth(std::string_view text, int width, int spacing) {
    const size_t open = text.rfind(" (");
    if (open == std::string_view::npos || open == 0 || text.back() != ')') return fitToWidth(text, width, spacing);
    const std::string_view tail = text.substr(open);
    const int tailWidth = std::max(0, font().textWidth(tail, spacing));
    // A bracket part that fills the width alone is shortened along with the name.
    if (tailWidth >= width) return fitToWidth(text, width, spacing);
    return fitToWidth(text.substr(0, open), width - tailWidth, spacing) + std::string(tail);
}

bool repeatDue(uint32_t now, uint32_t clock, int16_t delay) {
    // Unsigned subtraction stays right when the millisecond counter wraps; a negative delay counts
    // as 0.
    return now - clock > static_cast<uint32_t>(delay < 0 ? 0 : delay);
}

void repeatTaken(uint32_t now, uint32_t& clock, int16_t& delay, RepeatRule rule) {
    clock = now;
    delay = static_cast<int16_t>(delay - rule.shorten);
    // With shorten 30, below 60 and floor 55, a delay of 80 drops to 50 and becomes 55.
    if (delay < rule.below) delay = rule.floor;
}

bool repeatStep(uint32_t now, uint32_t& clock, int16_t& delay, RepeatRule rule) {
    if (!repeatDue(now, clock, delay)) return false;
    repeatTaken(now, clock, delay, rule);
    return true;
}

bool refusalAloud(uint32_t now, uint32_t& clock, uint32_t gap) {
    // Must be compared before the clock is overwritten.
    const bool aloud = now - clock > gap;
    clock = now;
    return aloud;
}

bool refusalDue(uint32_t now, uint32_t& clock, uint32_t gap) {
    if (now - clock <= gap) return false;
    clock = now;
    return true;
}

}  // namespace shell
