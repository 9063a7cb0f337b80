#pragma once
// Hot-spot buttons: rectangles of the screen that react to the mouse, with an optional highlight cut
// from a picture sheet and drawn only while the mouse is over them.
#include <array>
#include <cstdint>

namespace shell {

constexpr int kButtonRecords = 50;

// 24 bytes in a layout file: twelve little-endian 16-bit fields in this order.
struct ButtonRecord {
    int16_t sheetX = 0;  // the highlight picture on its sheet
    int16_t sheetY = 0;
    int16_t width = 0;   // of the highlight and of the hot spot
    int16_t height = 0;
    int16_t x = 0;       // the hot spot's top-left corner on screen
    int16_t y = 0;
    int16_t visible = -1;   // 0 or more: live; -1: hidden, never hovered
    int16_t highlight = 0;  // 1: draw the highlight while hovered
    int16_t slot = 0;       // picture slot holding the sheet
    std::array<int16_t, 3> reserved{};  // kept as read from layout files
};

struct ButtonTable {
    std::array<ButtonRecord, kButtonRecords> records{};  // record 0 is never a button
    // Records in use, record 0 included: live ids are 1..buttonCount-1. No screen sets it: a set-up
    // starts it at 0 and the screen kit's define calls raise it (shell/screen_kit.h).
    int16_t buttonCount = 0;
    int16_t hoveredButton = 0;     // the button under the mouse this frame, 0 = none
    int16_t previousHovered = -1;  // the last non-zero hoveredButton; -1 after a set-up
    bool leftWasDown = false;      // the left button as last read by the input step or the draw step
    int16_t mouseX = 0;            // the mouse as read at the start of the input step
    int16_t mouseY = 0;
};

inline ButtonTable buttons;

// Writes every field of record id but the reserved ones.
void defineButton(int id, int sheetX, int sheetY, int width, int height, int x, int y, int visible,
                  int highlight, int slot);
// Both edges included.
bool pointInRect(float px, float py, float x1, float y1, float x2, float y2);
bool mouseIn(int x1, int y1, int x2, int y2);  // the stored mouse position

void hideAllButtons();
// Pumps window events until the left button is up (at least once); nothing is drawn meanwhile.
void waitMouseRelease();
// Waits for a key's release (window events are not dispatched meanwhile).
void waitKeyRelease(int key);

// Reads the left button and the mouse into the table and finds the hovered button; the lowest id
// wins where hot spots overlap. Plays the hover sound when the button differs from previousHovered.
void detectHover();
// Every screen's draw step ends with it: reads the left button again and draws the hovered button's
// highlight (in layout mode, while the button is held, the dragged button half transparent).
void drawHoveredButton();

}  // namespace shell
