/*
 * Keeps the button table, finds the button under the mouse, draws its highlight and turns clicks
 * on the navigation bar into screen changes. detectHover stores the mouse position and the hovered
 * id in the shared buttons state, and drawHoveredButton and handleNavigationBar work from that, so
 * it has to run before them. Id 0 means no button, and a negative visible value hides one.
 */
#include "shell/buttons.h"

#include "platform/input.h"
#include "platform/window.h"
#include "shell/press_guard.h"
#include "shell/recorder.h"
#include "shell/resources.h"
#include "shell/screen_frame.h"
#include "shell/screen_kit.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "shell/tutorial.h"

namespace shell {

void defineButton(int id, int sheetX, int sheetY, int width, int height, int x, int y, int visible,
                  int highlight, int slot) {
    // An id outside the table is ignored without notice.
    if (id < 0 || id >= kButtonRecords) return;
    ButtonRecord& b = buttons.records[static_cast<size_t>(id)];
    b.sheetX = static_cast<int16_t>(sheetX);
    b.sheetY = static_cast<int16_t>(sheetY);
    b.width = static_cast<int16_t>(width);
    b.height = static_cast<int16_t>(height);
    b.x = static_cast<int16_t>(x);
    b.y = static_cast<int16_t>(y);
    b.visible = static_cast<int16_t>(visible);
    b.highlight = static_cast<int16_t>(highlight);
    b.slot = static_cast<int16_t>(slot);
}

// Both edges count as inside, so buttons that share an edge overlap there and detectHover picks
// the lower id.
bool pointInRect(float px, float py, float x1, float y1, float x2, float y2) {
    return x1 <= px && px <= x2 && y1 <= py && py <= y2;
}

// Tests the position detectHover last stored, not the live mouse.
bool mouseIn(int x1, int y1, int x2, int y2) {
    return pointInRect(buttons.mouseX, buttons.mouseY, static_cast<float>(x1),
                       static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
}

void hideAllButtons() {
    for (ButtonRecord& b : buttons.records) b.visible = -1;
}

void waitMouseRelease() {
    // The body runs before the test so that events are pumped at least once, and pumping goes on
    // while the button is held.
    do {
        window().pumpEvent();
        recorder::sample();
    } while (platform::leftButtonDown());
}

void waitKeyRelease(int key) {
    platform::waitKeyUp(key);
    recorder::sample();
}

void detectHover() {
    buttons.leftWasDown = leftPressed();
    buttons.mouseX = static_cast<int16_t>(platform::mouseX());
    buttons.mouseY = static_cast<int16_t>(platform::mouseY());
    // previousHovered follows only non-zero values: leaving a button and coming back to it is silent.
    if (buttons.hoveredButton > 0) buttons.previousHovered = buttons.hoveredButton;
    buttons.hoveredButton = 0;
    for (int id = 1; id < buttons.buttonCount && id < kButtonRecords; ++id) {
        const ButtonRecord& b = buttons.records[static_cast<size_t>(id)];
        if (b.visible < 0) continue;
        if (mouseIn(b.x, b.y, b.x + b.width, b.y + b.height)) {
            buttons.hoveredButton = static_cast<int16_t>(id);
            // Moving from button 7 to 8 plays the sound; going from 7 to empty space and back to 7
            // does not.
            if (id != buttons.previousHovered) playSound(Sound::Over);
            return;
        }
    }
}

void drawHoveredButton() {
    buttons.leftWasDown = leftPressed();
    if (buttons.hoveredButton < 1 || buttons.hoveredButton >= kButtonRecords) return;
    const ButtonRecord& b = buttons.records[static_cast<size_t>(buttons.hoveredButton)];
    const int sx2 = b.sheetX + b.width, sy2 = b.sheetY + b.height;
    // In layout mode a held button is drawn this way even if it is hidden or has no highlight.
    if (settings.layoutMode && buttons.leftWasDown) {
        drawSlotTransformed(b.slot, b.sheetX, b.sheetY, sx2, sy2, b.x, b.y, 0.5f);
        return;
    }
    if (b.visible >= 0 && b.highlight == 1) drawSlotOpaque(b.slot, b.sheetX, b.sheetY, sx2, sy2, b.x, b.y);
}

// Returns true only when the game menu was opened; a change to another screen returns false, just
// like a click that hit no target.
bool handleNavigationBar(std::span<const NavigationTarget> targets) {
    // Buttons from kFirstScreenButton up belong to the screen itself, so their clicks are left
    // alone here, without waiting for the release.
    if (!buttons.leftWasDown || !isCareerScreen(state.screenState) || buttons.hoveredButton >= kFirstScreenButton)
        return false;
    // Every click here waits and stores the screen, also a click on empty space.
    waitMouseRelease();
    state.previousScreen = state.screenState;
    for (const NavigationTarget& t : targets) {
        if (t.button != buttons.hoveredButton) continue;
        playSound(Sound::Click);
        // Reported before goToScreen, while the screen the tutorial step belongs to is still the
        // current one.
        tutorialEvent(TutorialEvent::navigation(t.button));
        if (t.screen == kGameMenu) {
            state.menuToggled = true;
            goToScreen(kGameMenu);
            return true;
        }
        goToScreen(t.screen);
        return false;
    }
    return false;
}

}  // namespace shell
