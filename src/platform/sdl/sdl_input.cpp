// Keyboard and mouse: SDL events to the game's window events, key state in the kit's numbering.
#include <algorithm>
#include <array>
#include <utility>

#include "platform/input.h"
#include "platform/sdl/sdl_backend_impl.h"
#include "platform/text_encoding.h"

namespace platform::sdl {
namespace {

// Physical keys (scancodes) of each kit key; the keypad's Enter counts as Return.
struct KeyScancodes {
    // A slot left at SDL_SCANCODE_UNKNOWN means no key; kitKey and scancodesDown both refuse that
    // value, so most entries can leave alt unset.
    SDL_Scancode main = SDL_SCANCODE_UNKNOWN, alt = SDL_SCANCODE_UNKNOWN;
};

// Built at compile time and indexed by kit key. A kit key given no entry here keeps two unknown
// slots and never matches or reads as down. The loops rely on the kit's F keys, letters, digits
// and keypad digits each being numbered in one unbroken run.
constexpr std::array<KeyScancodes, key::Count> buildKeyTable() {
    std::array<KeyScancodes, key::Count> t{};
    t[key::Left] = {SDL_SCANCODE_LEFT};
    t[key::Up] = {SDL_SCANCODE_UP};
    t[key::Down] = {SDL_SCANCODE_DOWN};
    t[key::Right] = {SDL_SCANCODE_RIGHT};
    t[key::Space] = {SDL_SCANCODE_SPACE};
    t[key::LeftShift] = {SDL_SCANCODE_LSHIFT};
    t[key::RightShift] = {SDL_SCANCODE_RSHIFT};
    t[key::Return] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER};
    t[key::LeftCtrl] = {SDL_SCANCODE_LCTRL};
    t[key::RightCtrl] = {SDL_SCANCODE_RCTRL};
    for (int i = 0; i < 12; ++i) t[key::F1 + i] = {static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i)};
    t[key::Backspace] = {SDL_SCANCODE_BACKSPACE};
    t[key::Tab] = {SDL_SCANCODE_TAB};
    t[key::Escape] = {SDL_SCANCODE_ESCAPE};
    for (int i = 0; i < 26; ++i) t[key::A + i] = {static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)};
    // SDL numbers the digit row 1..9 then 0, and the keypad the same way.
    t[key::Digit0] = {SDL_SCANCODE_0};
    // For i = 1 this gives SDL_SCANCODE_1 and for i = 9 SDL_SCANCODE_9; zero is set apart above
    // because SDL places it after nine.
    for (int i = 1; i < 10; ++i) t[key::Digit0 + i] = {static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i - 1)};
    t[key::Keypad0] = {SDL_SCANCODE_KP_0};
    for (int i = 1; i < 10; ++i) t[key::Keypad0 + i] = {static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + i - 1)};
    t[key::Delete] = {SDL_SCANCODE_DELETE};
    t[key::Insert] = {SDL_SCANCODE_INSERT};
    t[key::Home] = {SDL_SCANCODE_HOME};
    t[key::End] = {SDL_SCANCODE_END};
    t[key::PageUp] = {SDL_SCANCODE_PAGEUP};
    t[key::PageDown] = {SDL_SCANCODE_PAGEDOWN};
    return t;
}
constexpr auto kKeys = buildKeyTable();

// Reverse lookup by a linear scan of kKeys; returns -1 for a scancode the kit has no key for.
int kitKey(SDL_Scancode code) {
    // Without this test an unknown scancode would match the first entry whose alt slot is unused.
    if (code == SDL_SCANCODE_UNKNOWN) return -1;
    for (int k = 0; k < key::Count; ++k)
        if (kKeys[k].main == code || kKeys[k].alt == code) return k;
    return -1;
}

// Reads SDL's live key array, which changes only when events are pumped. Takes a kit key, not a
// scancode; one out of range reads as up.
bool scancodesDown(int k) {
    if (k < 0 || k >= key::Count) return false;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    auto down = [&](SDL_Scancode c) { return c != SDL_SCANCODE_UNKNOWN && c < count && state[c]; };
    return down(kKeys[k].main) || down(kKeys[k].alt);
}

}  // namespace

// Scales window points to drawable pixels, then lets drawableToPicture undo the placement that
// fitPicture chose. With an 800 point wide window and a 1600 pixel drawable, sx is 2 and wx = 100
// becomes 200 before that last step. With no window the position passes through unchanged.
void SdlBackend::windowToPicture(int wx, int wy, int& x, int& y) const {
    if (!window_) {
        x = wx, y = wy;
        return;
    }
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    // Mouse positions come in window points; the picture is placed in drawable pixels.
    const double sx = ww > 0 ? static_cast<double>(dw) / ww : 1.0;
    const double sy = wh > 0 ? static_cast<double>(dh) / wh : 1.0;
    drawableToPicture(fitPicture(pictureWidth_, pictureHeight_, dw, dh), pictureWidth_,
                      pictureHeight_, wx * sx, wy * sy, x, y);
}

void SdlBackend::mousePicture(int& x, int& y) const {
    int wx = 0, wy = 0;
    if (window_ && SDL_GetMouseFocus() != window_) {
        // Outside the window SDL keeps the last inside position; the game wants to know it left.
        int gx = 0, gy = 0, px = 0, py = 0;
        // The desktop position less the window's own gives a position relative to the window: a
        // pointer at 250 with the window at 300 yields -50.
        SDL_GetGlobalMouseState(&gx, &gy);
        SDL_GetWindowPosition(window_, &px, &py);
        wx = gx - px, wy = gy - py;
    } else {
        SDL_GetMouseState(&wx, &wy);
    }
    windowToPicture(wx, wy, x, y);
}

// Used for keys and characters, whose SDL events carry no mouse position, so the pointer's place
// at the time of translation is stored. Mouse events build their own entry from the event's
// coordinates.
void SdlBackend::queue(EventKind kind, int button, bool down, int key, uint8_t character) {
    WindowEvent e;
    e.kind = kind;
    mousePicture(e.x, e.y);
    e.button = button;
    e.down = down;
    e.key = key;
    e.character = character;
    pending_.push_back(e);
}

// Turns one SDL event into state changes and any number of pending_ entries, possibly none.
// Nothing is handed to the game here; deliverFront does that later, in queue order.
void SdlBackend::translate(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            // An event left over from another window must not close or unfocus the current one.
            if (!window_ || ev.window.windowID != SDL_GetWindowID(window_)) break;
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: minimized_ = false; break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION: {
            WindowEvent e;
            e.kind = EventKind::MouseMove;
            windowToPicture(ev.motion.x, ev.motion.y, e.x, e.y);
            pending_.push_back(e);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ev.button.button == SDL_BUTTON_LEFT    ? 1
                               : ev.button.button == SDL_BUTTON_RIGHT ? 2
                                                                      : 0;
            // Buttons other than left (1) and right (2) produce no event.
            if (button == 0) break;
            WindowEvent e;
            e.kind = EventKind::MouseButton;
            windowToPicture(ev.button.x, ev.button.y, e.x, e.y);
            e.button = button;
            e.down = ev.type == SDL_MOUSEBUTTONDOWN;
            // A quick click (a tap, or a tool's click) brings its press and release in one pump, and
            // SDL's button state has already let go: the press is kept until the next pump.
            if (button == 1 && e.down) leftLatched_ = true;
            pending_.push_back(e);
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Scancode code = ev.key.keysym.scancode;
            const int k = kitKey(code);
            // Auto-repeat is dropped here, so holding a key queues a single press.
            if (k >= 0 && !ev.key.repeat) {
                queue(EventKind::Key, 0, true, k);
                // Lets isKeyDown still report a key whose press and release arrive in the same
                // pump.
                keyLatched_[static_cast<size_t>(k)] = true;
            }
            // Return and Backspace reach the text entry as characters; Backspace repeats.
            if (k == key::Return && !ev.key.repeat) queue(EventKind::Character, 0, false, -1, 13);
            if (k == key::Backspace) queue(EventKind::Character, 0, false, -1, 8);
            break;
        }
        case SDL_KEYUP: {
            // The latch is left set on release; startPump clears it.
            const int k = kitKey(ev.key.keysym.scancode);
            if (k >= 0) queue(EventKind::Key, 0, false, k);
            break;
        }
        case SDL_MOUSEWHEEL:
            // Movement adds up until takeWheel collects it. A flipped wheel reports reversed
            // values, so y = -1 counts as 1.
            if (window_ && ev.wheel.windowID == SDL_GetWindowID(window_))
                wheel_ += ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
            break;
        case SDL_TEXTINPUT:
            // One text event may hold several characters; each is queued separately, since
            // deliverFrameEvents hands out at most one such event a frame.
            for (char c : utf8ToCp1252(ev.text.text))
                queue(EventKind::Character, 0, false, -1, static_cast<uint8_t>(c));
            break;
        default:
            break;
    }
}

// Down if pressed since the last startPump or held now.
bool SdlBackend::isKeyDown(int k) {
    return (k >= 0 && k < key::Count && keyLatched_[static_cast<size_t>(k)]) || scancodesDown(k);
}

// Tests scancodesDown rather than isKeyDown: latches are cleared only by startPump, which this
// loop does not call, so a latched key would never read as released.
void SdlBackend::waitKeyUp(int k) {
    // Polls the key state only: events stay queued for the frames that follow.
    for (;;) {
        SDL_PumpEvents();
        if (!scancodesDown(k)) return;
        // SDL_HasEvent only looks, so the quit stays queued for translate to set closed_.
        if (SDL_HasEvent(SDL_QUIT)) return;  // a quit must not wait for the key
        SDL_Delay(1);
    }
}

int SdlBackend::mouseX() {
    int x = 0, y = 0;
    mousePicture(x, y);
    return x;
}

int SdlBackend::mouseY() {
    int x = 0, y = 0;
    mousePicture(x, y);
    return y;
}

// Must run before a pump's events are translated, as deliverFrameEvents and pumpEvent do; clearing
// afterwards would discard the presses just latched.
void SdlBackend::startPump() {
    leftLatched_ = false;
    keyLatched_.fill(false);
}

bool SdlBackend::leftButtonDown() {
    return leftLatched_ || (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
}

// Reading also resets the total, so the same movement is not reported twice.
int SdlBackend::takeWheel() { return std::exchange(wheel_, 0); }

bool SdlBackend::rightButtonDown() {
    return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_RIGHT)) != 0;
}

void SdlBackend::showSystemCursor(bool show) {
    // cursorShown_ has to agree with SDL's real cursor state, or this early return would skip a
    // needed change.
    if (show == cursorShown_) return;
    cursorShown_ = show;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform::sdl
