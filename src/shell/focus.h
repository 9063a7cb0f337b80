#pragma once
// Play without a mouse. A game controller moves the pointer with its stick, snaps it to the nearest
// live button with its d-pad, and clicks with A; the keyboard moves between the live buttons in
// reading order with Tab and clicks with Return or Space. Both only place the pointer, hold the left
// button and tap keys: the screens read them as the mouse and the keys they already read.
//
// The targets are the live buttons of the screen and the other click areas the screen declares with
// its ScreenEntry's focusAreas function (list rows, the commentary area, ...).
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "shell/screen_kit.h"

namespace shell {

// What a target is for besides a click: the triggers step pages with the targets so marked.
enum class AreaRole : uint8_t { Plain, PageBack, PageForward };

struct FocusArea {
    Rect rect;
    AreaRole role = AreaRole::Plain;
};

// The click areas a screen declares this frame, besides its buttons.
struct FocusAreas {
    static constexpr int kMax = 64;
    std::array<FocusArea, kMax> items{};
    int count = 0;
    void add(Rect r, AreaRole role = AreaRole::Plain) {
        if (count < kMax) items[static_cast<size_t>(count++)] = {r, role};
    }
    // A button that steps pages or lists: the triggers click it.
    void pageButton(int id, AreaRole role);
};

// One thing the pointer can be snapped to.
struct FocusTarget {
    Rect rect;
    int16_t button = 0;  // the live button, 0 for a click area
    AreaRole role = AreaRole::Plain;
};

constexpr int kMaxTargets = kButtonRecords + FocusAreas::kMax;
struct FocusTargets {
    std::array<FocusTarget, kMaxTargets> items{};
    int count = 0;
    std::span<const FocusTarget> all() const { return {items.data(), static_cast<size_t>(count)}; }
};

// The live buttons (ids 1..buttonCount-1 that are not hidden) and the current screen's areas, in
// reading order (rows top to bottom, left to right in a row); an area on a button's spot is left out.
FocusTargets collectTargets();

enum class Direction : uint8_t { Up, Down, Left, Right };
// The target nearest to (x, y) in a direction (from the centre of the target under (x, y), which
// is never chosen); -1 when there is none that way.
int snapTarget(std::span<const FocusTarget> targets, int x, int y, Direction d);
// The next (step 1) or previous (step -1) target in reading order from the one under (x, y), or
// from where (x, y) would stand in that order; -1 when there are no targets.
int stepTarget(std::span<const FocusTarget> targets, int x, int y, int step);
// The target under (x, y), -1 for none.
int targetAt(std::span<const FocusTarget> targets, int x, int y);

// The stick's pointer speed in pixels per frame for a deflection of 0..1 (past the dead zone it
// grows with the square of the deflection), at a speed setting of 1..10, after the stick has been
// held out for heldFrames; the fast button multiplies it.
float stickSpeed(float deflection, int speedSetting, int heldFrames, bool fast);
constexpr float kStickDeadZone = 0.2f;

// The device the player used last; help texts name its buttons.
enum class Device : uint8_t { Mouse, Keyboard, Pad };
Device lastDevice();

// The pointer speed and the controller's switch, from settings.ini beside the prefs.
struct PlayerSettings {
    bool controller = true;
    int pointerSpeed = 5;  // 1..10
};
inline PlayerSettings playerSettings;
constexpr int kMinPointerSpeed = 1, kMaxPointerSpeed = 10;
// Reads the settings file (missing, damaged or out-of-range values keep their defaults).
void readPlayerSettings();
PlayerSettings parsePlayerSettings(const std::string& text);

// An on-screen row of letters for the name field while a controller is used: the screen that edits
// a text puts it at (x, y) among its areas. A on a letter types it.
void letterRow(FocusAreas& areas, int x, int y);

// The frame's part of the controller and the keys: run at the start of every frame pass.
void focusFrame();
// The focus mark on a click area without a highlight, and the letter row: after the screen's draw.
void drawFocus();
// Back to the start of the program (no held buttons, the mouse as the last device).
void resetFocus();

}  // namespace shell
