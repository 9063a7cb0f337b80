/*
 * Turns controller and keyboard input into pointer positions and left-button holds, so that
 * screens written for the mouse need no other input path. focusFrame compares this frame's buttons
 * and keys with the last frame's, gathers the targets when a press needs them, moves the pointer,
 * and tells the platform which pad buttons and which key stand for the left button. collectTargets
 * builds the sorted list that snapping, stepping and drawing share, and in passing decides whether
 * the letter row is on screen. drawFocus runs after the screen's draw and gathers again, because
 * the input step may have changed the screen. The state between frames lives in one Focus object,
 * which resetFocus replaces whole.
 */
#include "shell/focus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/font.h"
#include "platform/graphic.h"
#include "platform/ini.h"
#include "platform/input.h"
#include "platform/pad.h"
#include "platform/paths.h"
#include "platform/image.h"
#include "platform/types.h"
#include "shell/buttons.h"
#include "shell/device_texts.h"
#include "shell/resources.h"
#include "shell/screen_frame.h"
#include "shell/state.h"
#include "shell/text_entry.h"

namespace shell {
namespace {

namespace key = platform::key;
using platform::pad::Button;

// The letter row: 26 letters, a hyphen, a space, Backspace and OK (a typed '0' confirms the entry).
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ- ";
constexpr int kLetterCount = 26 + 2;
// Cells 0..27 are the characters of kLetters, cell 28 is Backspace and cell 29 is OK; letterOf,
// letterCell and drawFocus all rely on this order.
constexpr int kRowCells = kLetterCount + 2;
constexpr int kRowLength = 15;  // cells in each of its two rows
constexpr int kCellWidth = 19, kOkWidth = 28, kCellHeight = 20;
constexpr uint8_t kBackspace = 8;

// The keys the focus reads for itself.
constexpr int kWatchedKeys[] = {key::Tab, key::Left, key::Up, key::Down, key::Right, key::Return, key::Space};

struct Focus {
    platform::PadState before;
    std::array<bool, key::Count> keysBefore{};
    Device device = Device::Mouse;
    // Kept apart from the placed pointer, which is whole pixels: a light push can move less than
    // one pixel a frame, and rounding each step would lose it.
    float x = 0, y = 0;  // the pointer as the stick moves it, to the fraction of a pixel
    bool stickMoving = false;
    int heldFrames = 0;
    bool swallowA = false;  // A went down on a letter: it holds no button until let go
    // A bit mask (1u << button), joined to A's bit when the left-button mask is handed to the
    // platform.
    uint32_t pageButton = 0;  // the trigger that holds the left button on a page target
    // The mouse as last read while the pointer was not placed; -1 means no reading yet, so the
    // first one does not count as a movement.
    int realX = -1, realY = -1;
    // The letter row, as the current screen put it this frame.
    bool rowShown = false;
    int rowX = 0, rowY = 0;
    bool lastTypedSpace = false;
};
Focus focus;

struct Centre {
    int x, y;
};
Centre centre(const Rect& r) { return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2}; }
bool inside(const Rect& r, int x, int y) { return r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2; }
bool sameRect(const Rect& a, const Rect& b) { return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2; }

// Rows of the reading order are bands of this height.
constexpr int kReadingBand = 12;
// The band number outweighs x as long as x stays below 10000. A centre at (400, 130) is in band 10
// and gives 100400; one at (20, 132) is in band 11 and gives 110020, so it comes later although it
// lies further left.
long readingKey(const Rect& r) {
    const Centre c = centre(r);
    return static_cast<long>(c.y / kReadingBand) * 10000 + c.x;
}

// Cells are 2 less than their pitch, and inside() counts both edges, so one pixel between
// neighbours belongs to no cell. Cell 17 is column 2 of the second row: it starts at rowX + 38,
// rowY + 20 and ends at rowX + 55, rowY + 38.
Rect letterCell(int i) {
    const int x = focus.rowX + kCellWidth * (i % kRowLength);
    const int y = focus.rowY + kCellHeight * (i / kRowLength);
    const int w = i == kRowCells - 1 ? kOkWidth : kCellWidth;
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + w - 2),
            static_cast<int16_t>(y + kCellHeight - 2)};
}

uint8_t letterOf(int i) {
    if (i < kLetterCount) {
        const char c = kLetters[i];
        // Each word starts with a capital, the rest of it is small.
        const bool capital = textEntry.textLength == 0 || focus.lastTypedSpace;
        // Adding 32 makes an ASCII capital small; the hyphen and the space lie outside A..Z and
        // pass unchanged.
        return static_cast<uint8_t>(capital || c < 'A' || c > 'Z' ? c : c + 32);
    }
    return i == kLetterCount ? kBackspace : '0';
}

// rowShown and the row's position are only as fresh as the last collectTargets, so focusFrame
// gathers before it asks.
int letterAt(int x, int y) {
    if (!focus.rowShown) return -1;
    for (int i = 0; i < kRowCells; ++i)
        if (inside(letterCell(i), x, y)) return i;
    return -1;
}

void windowSize(int& w, int& h) {
    const bool launcher = state.screenState == kLauncher;
    w = launcher ? 400 : 800;
    h = launcher ? 300 : 600;
}

// Also writes the stick's own position: if the d-pad snaps while the stick is held out, the next
// stick step then goes on from the target instead of jumping back.
void place(int x, int y) {
    int w = 0, h = 0;
    windowSize(w, h);
    x = std::clamp(x, 1, w - 1);
    y = std::clamp(y, 1, h - 1);
    platform::placePointer(x, y);
    focus.x = static_cast<float>(x), focus.y = static_cast<float>(y);
}

// Ignores an index out of range, so callers can pass on the -1 of snapTarget or stepTarget and the
// pointer stays where it is.
void placeOn(const FocusTargets& t, int index) {
    if (index < 0 || index >= t.count) return;
    const Centre c = centre(t.items[static_cast<size_t>(index)].rect);
    place(c.x, c.y);
}

void moveWithStick(const platform::PadState& pad) {
    // The deflection's length. Past the dead zone it is above zero, so the divisions by m below
    // are sound and give a pure direction; a diagonal may exceed 1, hence the min for the speed.
    const float m = std::sqrt(pad.stickX * pad.stickX + pad.stickY * pad.stickY);
    if (m <= kStickDeadZone) {
        focus.stickMoving = false;
        focus.heldFrames = 0;
        return;
    }
    focus.device = Device::Pad;
    // Starts from the real pointer when the stick leaves the dead zone, or when the pointer is no
    // longer a placed one; otherwise the kept fraction carries on.
    if (!focus.stickMoving || !platform::pointerPlaced()) {
        focus.x = static_cast<float>(platform::mouseX());
        focus.y = static_cast<float>(platform::mouseY());
    }
    focus.stickMoving = true;
    const float speed = stickSpeed(std::min(m, 1.0f), playerSettings.pointerSpeed, focus.heldFrames,
                                   pad.buttons[Button::RightShoulder] || pad.buttons[Button::LeftShoulder]);
    ++focus.heldFrames;
    int w = 0, h = 0;
    windowSize(w, h);
    focus.x = std::clamp(focus.x + pad.stickX / m * speed, 1.0f, static_cast<float>(w - 1));
    focus.y = std::clamp(focus.y + pad.stickY / m * speed, 1.0f, static_cast<float>(h - 1));
    platform::placePointer(static_cast<int>(std::lround(focus.x)), static_cast<int>(std::lround(focus.y)));
}

// The first match in reading order wins when several targets have the role.
int pageTarget(const FocusTargets& t, AreaRole role) {
    for (int i = 0; i < t.count; ++i)
        if (t.items[static_cast<size_t>(i)].role == role) return i;
    return -1;
}

// The new-manager screen edits its name field all the time: Space types, Return confirms.
bool typingScreen() { return state.screenState == kCreateManager; }

void typeLetter(int cell) {
    // The letter is chosen before lastTypedSpace changes, since letterOf reads it: after a space
    // the next letter is still a capital, and the one after that is small.
    const uint8_t c = letterOf(cell);
    focus.lastTypedSpace = c == ' ';
    // As a typed character reaches the text entry.
    platform::WindowEvent e;
    e.kind = platform::EventKind::Character;
    e.character = c;
    onWindowEvent(&e);
}

}  // namespace

// Builds the same rectangle as collectTargets does for the button, so the area merges into that
// button's target and only passes its role on. Hidden buttons and ids not in use add nothing.
void FocusAreas::pageButton(int id, AreaRole role) {
    if (id <= 0 || id >= kButtonRecords) return;
    const ButtonRecord& b = buttons.records[static_cast<size_t>(id)];
    if (b.visible < 0 || id >= buttons.buttonCount) return;
    add({b.x, b.y, static_cast<int16_t>(b.x + b.width), static_cast<int16_t>(b.y + b.height)}, role);
}

FocusTargets collectTargets() {
    FocusTargets t;
    auto push = [&](const FocusTarget& f) {
        // Surplus targets are dropped. At most 49 buttons and 64 areas can arrive, which is below
        // kMaxTargets (114).
        if (t.count < kMaxTargets) t.items[static_cast<size_t>(t.count++)] = f;
    };
    for (int id = 1; id < buttons.buttonCount && id < kButtonRecords; ++id) {
        const ButtonRecord& b = buttons.records[static_cast<size_t>(id)];
        if (b.visible < 0 || b.width <= 0 || b.height <= 0) continue;
        push({{b.x, b.y, static_cast<int16_t>(b.x + b.width), static_cast<int16_t>(b.y + b.height)},
              static_cast<int16_t>(id)});
    }
    FocusAreas areas;
    // Cleared before the screen declares its areas, because the screen's function may call
    // letterRow, which sets it again.
    focus.rowShown = false;
    if (const auto fn = screenEntry(state.screenState).focusAreas) fn(areas);
    // The manager line opens the manager panel on the screens that have it (the shell's own click).
    if (managerLineOpensPanel(state.screenState))
        areas.add({kManagerLineX1, kManagerLineY1, kManagerLineX2, kManagerLineY2});
    // An area with exactly a button's rectangle becomes no second target, which would make Tab
    // stop twice on one spot; its role, if it has one, moves to the button. Areas that differ by
    // even a pixel stay separate.
    for (int i = 0; i < areas.count; ++i) {
        const FocusArea& a = areas.items[static_cast<size_t>(i)];
        bool onButton = false;
        for (int j = 0; j < t.count; ++j) {
            FocusTarget& b = t.items[static_cast<size_t>(j)];
            if (b.button > 0 && sameRect(b.rect, a.rect)) {
                onButton = true;
                if (a.role != AreaRole::Plain) b.role = a.role;
            }
        }
        if (!onButton) push({a.rect, 0, a.role});
    }
    // Stable, so targets with equal keys keep the order they were added in, buttons before areas.
    std::stable_sort(t.items.begin(), t.items.begin() + t.count,
                     [](const FocusTarget& a, const FocusTarget& b) { return readingKey(a.rect) < readingKey(b.rect); });
    return t;
}

// Edges count as inside; where targets overlap, the first in the list wins.
int targetAt(std::span<const FocusTarget> targets, int x, int y) {
    for (size_t i = 0; i < targets.size(); ++i)
        if (inside(targets[i].rect, x, y)) return static_cast<int>(i);
    return -1;
}

// Scores each target by its distance along the direction plus three times its sideways gap, and
// takes the lowest. From (100, 100) going right, a level target centred at x 200 scores 100; one
// centred at x 140 whose top edge is at y 130 scores 40 + 3 * 30 = 130 and loses, though it is
// nearer.
int snapTarget(std::span<const FocusTarget> targets, int x, int y, Direction d) {
    const int from = targetAt(targets, x, y);
    if (from >= 0) {
        const Centre c = centre(targets[static_cast<size_t>(from)].rect);
        x = c.x, y = c.y;
    }
    const int dx = d == Direction::Right ? 1 : d == Direction::Left ? -1 : 0;
    const int dy = d == Direction::Down ? 1 : d == Direction::Up ? -1 : 0;
    int best = -1;
    long bestScore = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        const Rect& r = targets[i].rect;
        const Centre c = centre(r);
        // One of dx and dy is 0, so this is the signed distance between centres on one axis; zero
        // or less means level or behind, and the target is skipped.
        const int along = (c.x - x) * dx + (c.y - y) * dy;
        if (along <= 0) continue;
        // The gap across the direction, from the point to the target's nearer edge (0 when level).
        int across = 0;
        if (dx != 0) across = y < r.y1 ? r.y1 - y : y > r.y2 ? y - r.y2 : 0;
        else across = x < r.x1 ? r.x1 - x : x > r.x2 ? x - r.x2 : 0;
        const long score = along + 3L * across;
        // The strict comparison leaves a tie with the earlier target in reading order.
        if (best < 0 || score < bestScore) best = static_cast<int>(i), bestScore = score;
    }
    return best;
}

// The targets must be in reading order, as collectTargets leaves them; both ends wrap round.
int stepTarget(std::span<const FocusTarget> targets, int x, int y, int step) {
    const int n = static_cast<int>(targets.size());
    if (n == 0) return -1;
    const int from = targetAt(targets, x, y);
    // The second modulo handles a negative remainder: with 5 targets, step -1 from 0 gives (-1 +
    // 5) % 5 = 4.
    if (from >= 0) return ((from + step) % n + n) % n;
    // The point's own key, by the same formula as readingKey, so that it can be compared with the
    // targets' keys.
    const long here = static_cast<long>(y / kReadingBand) * 10000 + x;
    if (step > 0) {
        for (int i = 0; i < n; ++i)
            if (readingKey(targets[static_cast<size_t>(i)].rect) > here) return i;
        return 0;
    }
    for (int i = n - 1; i >= 0; --i)
        if (readingKey(targets[static_cast<size_t>(i)].rect) < here) return i;
    return n - 1;
}

float stickSpeed(float deflection, int speedSetting, int heldFrames, bool fast) {
    if (deflection <= kStickDeadZone) return 0;
    const float d = std::min(deflection, 1.0f);
    // Rescaled so that speed grows from 0 at the dead zone's edge instead of starting with a jump.
    const float n = (d - kStickDeadZone) / (1 - kStickDeadZone);
    const int setting = std::clamp(speedSetting, kMinPointerSpeed, kMaxPointerSpeed);
    const float top = 3.0f + 2.0f * static_cast<float>(setting);  // pixels per frame at full deflection
    // Held out, the pointer gathers speed over a third of a second.
    const float ramp = std::min(1.0f, 0.4f + 0.03f * static_cast<float>(std::max(heldFrames, 0)));
    // Deflection 0.6 at setting 5 gives n = 0.5 and top = 13: 13 * 0.25 * 0.4 = 1.3 pixels in the
    // first frame, 3.25 from frame 20 on, when the ramp reaches 1, and 8.125 with the fast button.
    return top * n * n * ramp * (fast ? 2.5f : 1.0f);
}

Device lastDevice() { return focus.device; }

PlayerSettings parsePlayerSettings(const std::string& text) {
    PlayerSettings s;
    platform::IniFile file;
    file.loadFromMemory(text);
    const std::string controller = file.getString("controls", "controller", 16);
    if (controller == "0" || controller == "off" || controller == "no") s.controller = false;
    const std::string speed = file.getString("controls", "pointer-speed", 16);
    // The first character is checked so that a word is not read as a number; a number outside
    // 1..10, such as 0 or 11, leaves the default of 5.
    if (!speed.empty() && ((speed[0] >= '0' && speed[0] <= '9') || speed[0] == ' ')) {
        const int v = platform::parseLeadingInt(speed);
        if (v >= kMinPointerSpeed && v <= kMaxPointerSpeed) s.pointerSpeed = v;
    }
    return s;
}

void readPlayerSettings() {
    std::vector<uint8_t> bytes;
    constexpr size_t kMaxBytes = 64 * 1024;
    if (!platform::readFile(platform::userPath("settings.ini"), bytes, kMaxBytes)) {
        // Put back to the defaults, so a failed read does not leave values from an earlier one.
        playerSettings = PlayerSettings{};
        return;
    }
    playerSettings = parsePlayerSettings(std::string(bytes.begin(), bytes.end()));
}

// Meant to be called from a screen's focusAreas function, after collectTargets has cleared
// rowShown. Its 30 cells use up nearly half of the 64 areas a screen may declare. The position is
// stored first because letterCell reads it.
void letterRow(FocusAreas& areas, int x, int y) {
    if (focus.device != Device::Pad) return;
    focus.rowShown = true;
    focus.rowX = x, focus.rowY = y;
    for (int i = 0; i < kRowCells; ++i) areas.add(letterCell(i));
}

void resetFocus() {
    focus = Focus{};
    platform::resetSyntheticInput();
}

void focusFrame() {
    platform::clearTappedKeys();
    // A controller switched off reads as an empty pad: no button counts as pressed, the stick
    // rests, and holds left from before are let go by the code below.
    const platform::PadState pad = playerSettings.controller ? platform::padState() : platform::PadState{};
    auto pressed = [&](int b) { return pad.buttons[static_cast<size_t>(b)] && !focus.before.buttons[static_cast<size_t>(b)]; };
    bool keyPressed[key::Count] = {};
    // Every watched key is recorded each frame, used or not, so that a key held down counts as
    // pressed in its first frame only.
    for (int k : kWatchedKeys) {
        const bool down = platform::keyHeld(k);
        keyPressed[k] = down && !focus.keysBefore[static_cast<size_t>(k)];
        focus.keysBefore[static_cast<size_t>(k)] = down;
    }

    // The real mouse moved: it is the device again.
    if (!platform::pointerPlaced()) {
        const int x = platform::mouseX(), y = platform::mouseY();
        // Only tested while the pointer is not a placed one, since a placed position would look
        // like a mouse movement.
        if ((x != focus.realX || y != focus.realY) && focus.realX >= 0) focus.device = Device::Mouse;
        focus.realX = x, focus.realY = y;
    }
    // Comes after the mouse test, so a button press wins when both happen in one frame, and before
    // any gathering, since letterRow adds its cells only when the device is the pad.
    for (int b = 0; b < platform::pad::Count; ++b)
        if (pressed(b)) focus.device = Device::Pad;

    // The targets are gathered only when a press needs them (they also say whether the letter row
    // shows).
    FocusTargets targets;
    bool gathered = false;
    auto gather = [&]() -> const FocusTargets& {
        if (!gathered) targets = collectTargets();
        gathered = true;
        return targets;
    };
    const int px = platform::mouseX(), py = platform::mouseY();

    // The controller.
    if (!pad.buttons[Button::A]) focus.swallowA = false;
    // gather() is called here for its side effect: it refreshes rowShown, without which letterAt
    // could answer for a row that is gone.
    if (pressed(Button::A) && (gather(), letterAt(px, py) >= 0)) {
        // Keeps this press from also clicking the screen under the letter; the line above lifts it
        // once A is up.
        focus.swallowA = true;
        typeLetter(letterAt(px, py));
    }
    if (pressed(Button::X) && (gather(), focus.rowShown)) typeLetter(kLetterCount);  // X: Backspace
    // B is Escape, held as long as B is; Start is Escape where Escape opens the game menu.
    platform::mapPadKey(Button::B, playerSettings.controller ? key::Escape : -1);
    platform::mapPadKey(Button::Start, playerSettings.controller && isCareerScreen(state.screenState) ? key::Escape : -1);
    const Direction kPadDirections[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
    // Counts on the four d-pad buttons being numbered in the same order as kPadDirections.
    for (int i = 0; i < 4; ++i)
        if (pressed(Button::DpadUp + i)) placeOn(gather(), snapTarget(gather().all(), px, py, kPadDirections[i]));
    for (int b : {static_cast<int>(Button::LeftTrigger), static_cast<int>(Button::RightTrigger)}) {
        if (!pressed(b)) continue;
        const int t = pageTarget(gather(), b == Button::LeftTrigger ? AreaRole::PageBack : AreaRole::PageForward);
        if (t < 0) continue;
        // The pointer goes to the page target first; the trigger then holds the left button there
        // just as A would.
        placeOn(gather(), t);
        focus.pageButton = 1u << b;
    }
    if (focus.pageButton && !(pad.buttons[Button::LeftTrigger] || pad.buttons[Button::RightTrigger]))
        focus.pageButton = 0;
    moveWithStick(pad);
    // The mask names the buttons that stand for the left button, not those that are down, so A is
    // in it even while up, unless swallowed.
    platform::setPadLeftButtons(playerSettings.controller
                                    ? (focus.swallowA ? 0u : 1u << Button::A) | focus.pageButton
                                    : 0u);
    // Stored after the last use of pressed(), which compares against it.
    focus.before = pad;

    // The keyboard.
    const bool shift = platform::isKeyDown(key::LeftShift) || platform::isKeyDown(key::RightShift);
    // Read again, because the controller's part may have moved the pointer since px and py.
    const int x = platform::mouseX(), y = platform::mouseY();
    if (keyPressed[key::Tab]) {
        focus.device = Device::Keyboard;
        placeOn(gather(), stepTarget(gather().all(), x, y, shift ? -1 : 1));
    }
    const int kKeyDirections[4][2] = {{key::Up, 0}, {key::Down, 1}, {key::Left, 2}, {key::Right, 3}};
    for (const auto& kd : kKeyDirections)
        if (keyPressed[kd[0]]) {
            focus.device = Device::Keyboard;
            // The pointer is read afresh for each key, so two arrows pressed in one frame move it
            // one after the other.
            placeOn(gather(), snapTarget(gather().all(), platform::mouseX(), platform::mouseY(), kPadDirections[kd[1]]));
        }
    // Return or Space holds the left button while it is down. Where a name is being typed, Space is
    // a letter and Return clicks only where the keys or the controller put the pointer (held there, it
    // is the button and does not confirm the name).
    if (platform::clickKey() >= 0 && !platform::keyHeld(platform::clickKey())) platform::setClickKey(-1);
    // One click key at a time: while Return holds the button, pressing Space does nothing, and the
    // other way round.
    if (platform::clickKey() < 0) {
        if (keyPressed[key::Return] && (!typingScreen() || platform::pointerPlaced())) {
            // Stays on the pad if that was the device, or the letter row would vanish while a name
            // is being entered.
            focus.device = focus.device == Device::Pad ? Device::Pad : Device::Keyboard;
            platform::setClickKey(key::Return);
        } else if (keyPressed[key::Space] && !typingScreen()) {
            focus.device = Device::Keyboard;
            platform::setClickKey(key::Space);
        }
    }
}

void drawFocus() {
    if (focus.device == Device::Mouse && !focus.rowShown) return;
    // Gathered again: the input step may have changed the screen, and the letter row with it.
    const FocusTargets t = collectTargets();
    if (focus.rowShown) {
        const platform::BitmapFont& f = font();
        // The OK cell is the last of the second row and the widest: it ends at rowX + 292, beyond
        // the first row's end at rowX + 283, so its corner bounds the whole row.
        const int x2 = letterCell(kRowCells - 1).x2, y2 = letterCell(kRowCells - 1).y2;
        platform::fillRect(static_cast<float>(focus.rowX - 3), static_cast<float>(focus.rowY - 3),
                           static_cast<float>(x2 + 3), static_cast<float>(y2 + 3), 0, 0, 0, 0.75f);
        const int under = letterAt(platform::mouseX(), platform::mouseY());
        for (int i = 0; i < kRowCells; ++i) {
            const Rect r = letterCell(i);
            const float lit = i == under ? 0.6f : 0.2f;
            platform::fillRect(r.x1, r.y1, r.x2, r.y2, lit, lit, lit, 0.9f);
        }
        for (int i = 0; i < kRowCells; ++i) {
            const Rect r = letterCell(i);
            const uint8_t c = letterOf(i);
            if (c == ' ') {  // the font has no mark for a space: a bar at the cell's foot
                platform::fillRect(static_cast<float>(r.x1 + 4), static_cast<float>(r.y2 - 4),
                                   static_cast<float>(r.x2 - 4), static_cast<float>(r.y2 - 3), 1, 1, 1, 1);
                continue;
            }
            // Backspace and OK need labels of their own, as letterOf returns the codes they type
            // (8 and '0'), not something to show.
            const std::string label = i == kLetterCount + 1 ? std::string("OK")
                                      : i == kLetterCount   ? std::string("<")
                                                            : std::string(1, static_cast<char>(c));
            f.textCentered(label, r.x1, r.x2, r.y1 + 3);
        }
    }
    if (letterAt(platform::mouseX(), platform::mouseY()) >= 0)
        font().textCentered(deviceText(kTextLetterRow), 0, 800, 550);
    if (focus.device == Device::Mouse || !platform::pointerPlaced()) return;
    const int i = targetAt(t.all(), platform::mouseX(), platform::mouseY());
    if (i < 0) return;
    const FocusTarget& target = t.items[static_cast<size_t>(i)];
    // A button with a highlight shows it as when hovered; anything else gets a frame.
    if (target.button > 0 && buttons.records[static_cast<size_t>(target.button)].highlight == 1) return;
    // The letter under the pointer is already drawn brighter, so it gets no frame.
    if (letterAt(platform::mouseX(), platform::mouseY()) >= 0) return;
    const Rect& r = target.rect;
    const float x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
    constexpr float cr = 1.0f, cg = 0.85f, cb = 0.3f, ca = 0.9f;
    platform::drawLine(x1, y1, x2, y1, cr, cg, cb, ca);
    platform::drawLine(x2, y1, x2, y2, cr, cg, cb, ca);
    platform::drawLine(x2, y2, x1, y2, cr, cg, cb, ca);
    platform::drawLine(x1, y2, x1, y1, cr, cg, cb, ca);
}

}  // namespace shell
