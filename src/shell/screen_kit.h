#pragma once
// What a screen is made of. Each screen file holds its buttons, its clicks and its help lines as
// tables of these records, next to its set-up, draw and input functions (the tutorial's steps are one
// table of the screens, shell/tutorial.h); the shell only runs the tables it is given.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "art/region.h"
#include "shell/buttons.h"
#include "shell/slots.h"

namespace shell {

// The navigation bar holds button ids 1..6 on every career screen (1 leads to the calendar); the
// screens number their own buttons from 7.
inline constexpr int16_t kNavFirst = 1, kNavLast = 6, kNavCalendar = 1;
inline constexpr int16_t kFirstScreenButton = 7;

// A hot-spot button: its highlight's rectangle on the sheet in `slot` (which is also the hot spot's
// size) and the hot spot's top-left corner on the screen.
struct ButtonDef {
    int16_t id;
    art::Region sheet;
    int16_t x, y;
    int16_t slot;
    int16_t visible = 1;    // -1: defined but hidden
    int16_t highlight = 1;  // 1: the highlight is drawn while hovered
};

// The screen's buttons are ids 1..buttonCount-1 (shell/buttons.h). Each set-up starts with every
// record hidden and none counted; these calls define buttons and raise buttonCount to cover every id
// they define, hidden ones included, so that a screen never counts its buttons by hand.
void defineButton(const ButtonDef& def);
void defineButtons(std::span<const ButtonDef> defs);
// Buttons 1..lastId whose places come from the screen's layout file (data\GUI<screen>): records
// 0..lastId read from it as far as it holds them, and counted whether or not it does.
void defineLayoutButtons(int screen, int16_t lastId);
// Hides the buttons from `firstId` on and takes the count back below them: a page's buttons replaced
// by another page's.
void dropButtonsFrom(int16_t firstId);

enum class ClickMode : uint8_t {
    Plain,  // the click sound, the wait for the release, then the handler
    Own,    // the handler at once: it plays its own sounds, refuses or repeats while held
};

struct Click {
    int16_t id;
    void (*handler)();
    ClickMode mode = ClickMode::Plain;
};

// With the left button down over a button that has an entry, runs it as its mode says. True when a
// handler ran.
bool dispatchClick(std::span<const Click> clicks);

// One line of help: a localized text and the y it is drawn at.
struct HelpText {
    int16_t text = -1;
    int16_t y = 0;
};

struct Rect {
    int16_t x1, y1, x2, y2;  // both edges included
};

// Help for what the pointer is over: a range of hovered buttons or a rectangle of the screen, with an
// optional extra condition and an optional drawing after the lines.
struct Help {
    static constexpr int kMaxLines = 6;
    enum class Kind : uint8_t { Hovered, Over };

    Kind kind = Kind::Hovered;
    int16_t a = 0, b = 0, c = 0, d = 0;  // hovered ids a..b, or the rectangle (a, b)-(c, d)
    std::array<HelpText, kMaxLines> lines{};
    bool (*when)() = nullptr;
    void (*extra)() = nullptr;
    int16_t centreX1 = 0, centreX2 = 800;  // the lines are centred between these

    static constexpr Help hovered(int from, int to, std::initializer_list<HelpText> lines,
                                  bool (*when)() = nullptr, void (*extra)() = nullptr) {
        Help h;
        h.kind = Kind::Hovered;
        h.a = static_cast<int16_t>(from);
        h.b = static_cast<int16_t>(to);
        h.fill(lines, when, extra);
        return h;
    }
    static constexpr Help over(Rect r, std::initializer_list<HelpText> lines, bool (*when)() = nullptr,
                               void (*extra)() = nullptr) {
        Help h;
        h.kind = Kind::Over;
        h.a = r.x1;
        h.b = r.y1;
        h.c = r.x2;
        h.d = r.y2;
        h.fill(lines, when, extra);
        return h;
    }
    constexpr Help centred(int x1, int x2) const {
        Help h = *this;
        h.centreX1 = static_cast<int16_t>(x1);
        h.centreX2 = static_cast<int16_t>(x2);
        return h;
    }

private:
    constexpr void fill(std::initializer_list<HelpText> given, bool (*w)(), void (*e)()) {
        size_t i = 0;
        for (const HelpText& t : given)
            if (i < lines.size()) lines[i++] = t;
        when = w;
        extra = e;
    }
};

// Two help tables as one, in order (a screen's own lines and a shared panel's).
template <size_t N, size_t M>
constexpr std::array<Help, N + M> joinHelp(const std::array<Help, N>& first, const std::array<Help, M>& second) {
    std::array<Help, N + M> all{};
    for (size_t i = 0; i < N; ++i) all[i] = first[i];
    for (size_t i = 0; i < M; ++i) all[N + i] = second[i];
    return all;
}

// Every entry whose condition holds draws its lines, in table order.
void drawHelp(std::span<const Help> help);

// The text as the font draws it (with the given spacing), shortened to `width` pixels with "..." at
// its end when it is wider: a long name keeps to its box instead of running over its neighbours.
std::string fitToWidth(std::string_view text, int width, int spacing = 0);
// The same for a text ending in " (...)" (a name and its nation or date): only the part before it
// is shortened, so the part in brackets stays whole.
std::string fitNameToWidth(std::string_view text, int width, int spacing = 0);

// The navigation bar of the career screens: button and the screen it leads to. A target of the game
// menu ends the input step.
struct NavigationTarget {
    int16_t button;
    int16_t screen;
};

// The navigation bar's part of the input step; true when the step ends here (the game menu opened).
bool handleNavigationBar(std::span<const NavigationTarget> targets);

// Hold-to-repeat of a stepper button held down. A step is due once more than `delay` ms have passed
// since `clock`; a step taken sets the clock to now and shortens the delay by `shorten`, a delay that
// falls below `below` becoming `floor`. The screen keeps the delay (back to its start while the mouse
// button is up) and the clock (shell::state.repeatClock).
struct RepeatRule {
    int16_t shorten;
    int16_t below;
    int16_t floor;
};
bool repeatDue(uint32_t now, uint32_t clock, int16_t delay);
void repeatTaken(uint32_t now, uint32_t& clock, int16_t& delay, RepeatRule rule);
// Due and taken at once: the stepper that steps whether or not its value can move. True when due.
bool repeatStep(uint32_t now, uint32_t& clock, int16_t& delay, RepeatRule rule);
// A held stepper that cannot move sounds its refusal only once more than `gap` ms have passed since
// the clock: true then. The clock is set to now either way, so a stepper held at its limit stays
// silent after the first refusal.
bool refusalAloud(uint32_t now, uint32_t& clock, uint32_t gap);
// The same, but the clock is set only by a refusal that sounds: held at its limit, the stepper
// refuses aloud once per `gap` ms.
bool refusalDue(uint32_t now, uint32_t& clock, uint32_t gap);

}  // namespace shell
