/*
 * Stands in for a real window, input device and clock: draw calls and sounds become DrawOp
 * records, and time moves only when the code here adds to a counter. Tests drive it through the
 * free functions at the end, which reach the one installed backend through self(). Presenting a
 * frame or pumping an event first steps the input source, then delivers queued events, so input
 * scripted in a step can arrive in that same call. Keys, buttons and pad are polled state and
 * change at once, while mouse moves and characters also travel through a queue.
 */
#include "platform/headless/headless.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>
#include <utility>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/window.h"

namespace platform::headless {
namespace {

// A blocking wait that pumps this many times without any scripted change gives up: everything is
// released so that a test with a missing "release" fails instead of hanging.
constexpr int kDryPumpLimit = 10000;

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(uint32_t start) : clock_(start) {}

    bool createWindow(int, int, bool windowed, const char*) override {
        open_ = true;
        closed_ = false;
        fullscreen_ = !windowed;
        return true;
    }
    void closeWindow() override { open_ = false; }
    void setFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
    // Clearing appends a record and does not empty the log, so ops noted earlier in the frame stay
    // ahead of it.
    void clearScreen(bool clear) override {
        if (clear) {
            DrawOp op;
            op.kind = DrawOp::Kind::Clear;
            op.r = clear_[0], op.g = clear_[1], op.b = clear_[2], op.a = clear_[3];
            current_.push_back(op);
        }
    }
    void setClearColor(float r, float g, float b, float a) override { clear_ = {r, g, b, a}; }
    // The finished log moves to last_ before the source steps and events go out, so a script sees
    // the completed frame in lastFrame() and anything drawn by an event handler counts toward the
    // next one.
    void presentFrame(bool) override {
        last_.swap(current_);
        current_.clear();
        ++frames_;
        clock_ += kMinFrameMs;
        dryPumps_ = 0;
        if (source_) source_->step(false);
        deliverFrameEvents();
    }
    bool windowClosed() const override { return closed_; }
    // Each pump costs one millisecond, so waits with a timeout still end. The dry count is raised
    // after the step: a script that changes input resets it to 0 and leaves this pump at 1, while
    // 10001 pumps without a change release everything.
    bool pumpEvent() override {
        if (source_) source_->step(true);
        ++clock_;
        bool any = deliverOne();
        if (++dryPumps_ > kDryPumpLimit) {
            ranDry_ = true;
            doReleaseAll();
            dryPumps_ = 0;
        }
        return any;
    }

    // Handles start at 1 and are not reused after destruction; 0 is kept for an empty image,
    // matching "none" in KGraphic.
    unsigned createTexture(const Image& image, const std::string& name) override {
        if (image.empty()) return 0;
        names_[++nextTexture_] = name;
        return nextTexture_;
    }
    void destroyTexture(unsigned texture) override { names_.erase(texture); }
    void draw(const DrawCommand& c) override {
        DrawOp op;
        op.kind = DrawOp::Kind::Picture;
        // The name is copied into the record, so the log stays readable after the texture is
        // destroyed. An unknown handle is still recorded, with an empty name.
        auto it = names_.find(c.texture);
        if (it != names_.end()) op.name = it->second;
        op.sx1 = c.sx1, op.sy1 = c.sy1, op.sx2 = c.sx2, op.sy2 = c.sy2;
        op.x = c.x, op.y = c.y;
        op.angle = c.angle, op.zoom = c.zoom, op.alpha = c.alpha;
        op.flipH = c.flipH, op.flipV = c.flipV;
        op.blended = c.blend == BlendMode::Blended;
        op.transformed = c.transformed;
        op.r = tint_[0], op.g = tint_[1], op.b = tint_[2], op.a = tint_[3];
        current_.push_back(op);
    }
    void setNearestFiltering(bool) override {}
    // The tint is both logged as its own op and kept, because later picture and text records copy
    // it. It carries over from frame to frame.
    void setColor(float r, float g, float b, float a) override {
        tint_ = {r, g, b, a};
        DrawOp op;
        op.kind = DrawOp::Kind::Color;
        op.r = r, op.g = g, op.b = b, op.a = a;
        current_.push_back(op);
    }
    void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b,
                  float a) override {
        shape(DrawOp::Kind::Rect, x1, y1, x2, y2, r, g, b, a);
    }
    void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                  float a) override {
        shape(DrawOp::Kind::Line, x1, y1, x2, y2, r, g, b, a);
    }
    bool readScreen(Image&) override { return false; }
    // Records the whole string once, beside the Picture ops of its glyphs. BitmapFont calls this
    // before drawing, so the Text op comes first.
    void noteText(const char* operation, std::string_view text, int x, int y) override {
        DrawOp op;
        op.kind = DrawOp::Kind::Text;
        op.name = operation;
        op.text = std::string(text);
        op.x = static_cast<float>(x), op.y = static_cast<float>(y);
        op.r = tint_[0], op.g = tint_[1], op.b = tint_[2], op.a = tint_[3];
        current_.push_back(op);
    }

    bool isKeyDown(int key) override { return key >= 0 && key < key::Count && keys_[key]; }
    // Steps the source without delivering events, so queued ones wait for the next pump or frame.
    // The limit uses a local count that scripted changes do not reset; releasing everything then
    // makes the loop condition false. A key out of range reads as up and returns at once.
    void waitKeyUp(int key) override {
        int pumps = 0;
        while (isKeyDown(key)) {
            if (source_) source_->step(true);
            ++clock_;
            if (++pumps > kDryPumpLimit) {
                ranDry_ = true;
                doReleaseAll();
            }
        }
    }
    int mouseX() override { return mx_; }
    int mouseY() override { return my_; }
    bool leftButtonDown() override { return left_; }
    int takeWheel() override { return std::exchange(wheel_, 0); }
    bool rightButtonDown() override { return right_; }
    void showSystemCursor(bool show) override { cursorShown_ = show; }
    PadState padState() override { return pad_; }
    void waitPadRelease(int button) override {
        int pumps = 0;
        while (button >= 0 && button < pad::Count && pad_.buttons[static_cast<size_t>(button)]) {
            if (source_) source_->step(true);
            ++clock_;
            if (++pumps > kDryPumpLimit) {
                ranDry_ = true;
                doReleaseAll();
            }
        }
    }

    uint32_t millis() override { return clock_; }
    // Returns immediately after moving the clock, and the input source is not stepped.
    void sleepMs(uint32_t ms) override { clock_ += ms; }

    int playPcm(std::shared_ptr<const PcmData>, int, bool, bool) override { return 0; }
    void stopVoice(int) override {}
    void setVoiceVolume(int, int) override {}
    void setVolumes(int, int) override {}
    // Kept twice: sounds_ collects names across frames until takeSounds(), while the op shows
    // where the sound fell among the frame's draws.
    void noteSound(const std::string& name) override {
        sounds_.push_back(name);
        DrawOp op;
        op.kind = DrawOp::Kind::Sound;
        op.name = name;
        current_.push_back(op);
    }
    void messageBox(std::string_view title, std::string_view text) override {
        messages_.push_back(std::string(title) + ": " + std::string(text));
    }

    // Script-side controls.
    void shape(DrawOp::Kind kind, float x1, float y1, float x2, float y2, float r, float g, float b,
               float a) {
        DrawOp op;
        op.kind = kind;
        op.x = x1, op.y = y1, op.x2 = x2, op.y2 = y2;
        op.r = r, op.g = g, op.b = b, op.a = a;
        current_.push_back(op);
    }
    // As the window backend does: queued events in order until one other than a mouse move has
    // gone out, the rest wait for the next frame (the text entry keeps one character per frame).
    void deliverFrameEvents() {
        // With a move, 'a' and 'b' queued, this frame delivers the move and 'a', and the next
        // delivers 'b'. Each event is removed before its delivery, so a handler that pumps again
        // cannot receive it twice.
        while (!pending_.empty()) {
            WindowEvent e = pending_.front();
            pending_.pop_front();
            deliverEvent(e);
            if (e.kind != EventKind::MouseMove) break;
        }
    }
    bool deliverOne() {
        if (pending_.empty()) return false;
        WindowEvent e = pending_.front();
        pending_.pop_front();
        deliverEvent(e);
        return true;
    }
    void queue(const WindowEvent& e) {
        pending_.push_back(e);
        dryPumps_ = 0;
    }
    // Mouse position, wheel notches and queued events are left as they are.
    void doReleaseAll() {
        keys_.fill(false);
        left_ = right_ = false;
        pad_.buttons.fill(false);
        pad_.stickX = pad_.stickY = 0;
    }

    std::array<bool, key::Count> keys_{};
    int mx_ = 0, my_ = 0;
    bool left_ = false, right_ = false;
    PadState pad_;
    uint32_t clock_;
    bool open_ = false, closed_ = false, fullscreen_ = false, cursorShown_ = true, ranDry_ = false;
    int wheel_ = 0;
    int dryPumps_ = 0;
    std::array<float, 4> clear_{0, 0, 0, 1};
    std::array<float, 4> tint_{1, 1, 1, 1};
    std::vector<DrawOp> current_, last_;
    uint64_t frames_ = 0;
    unsigned nextTexture_ = 0;
    std::unordered_map<unsigned, std::string> names_;
    std::vector<std::string> sounds_, messages_;
    std::deque<WindowEvent> pending_;
    InputSource* source_ = nullptr;
};

// Not an owner: the object belongs to whatever installBackend() stores.
HeadlessBackend* instance = nullptr;

HeadlessBackend& self() {
    if (!instance) install(0);
    return *instance;
}

}  // namespace

// Everything starts afresh, including the logs and the input source, so setInputSource() has to be
// called again after each install. The pointer is taken before the move, which leaves b empty.
void install(uint32_t startClock) {
    auto b = std::make_unique<HeadlessBackend>(startClock);
    instance = b.get();
    installBackend(std::move(b));
}

bool active() { return instance != nullptr && &backend() == instance; }

// The source is not owned and must outlive its use here; null stops the stepping.
void setInputSource(InputSource* source) { self().source_ = source; }

// Setting the same position again queues no event but still counts as script activity for the dry
// limit.
void setMouse(int x, int y) {
    auto& s = self();
    s.dryPumps_ = 0;
    if (x != s.mx_ || y != s.my_) {
        s.mx_ = x, s.my_ = y;
        WindowEvent e;
        e.kind = EventKind::MouseMove;
        e.x = x, e.y = y;
        s.queue(e);
    }
}
// Notches add up until takeWheel() hands over the sum and zeroes it: 2 then -1 reads as 1.
void turnWheel(int notches) { self().wheel_ += notches; }
void setButtons(bool left, bool right) {
    auto& s = self();
    s.dryPumps_ = 0;
    s.left_ = left, s.right_ = right;
}
void setKey(int key, bool down) {
    auto& s = self();
    s.dryPumps_ = 0;
    if (key >= 0 && key < key::Count) s.keys_[key] = down;
}
// Queues a character only; the key state that isKeyDown() reads is untouched.
void typeChar(uint8_t character) {
    WindowEvent e;
    e.kind = EventKind::Character;
    e.character = character;
    self().queue(e);
}
void requestClose() { self().closed_ = true; }
void setPad(const PadState& pad) {
    auto& s = self();
    s.dryPumps_ = 0;
    s.pad_ = pad;
}
PadState pad() { return self().pad_; }
void releaseAll() { self().doReleaseAll(); }
void advanceClock(uint32_t ms) { self().clock_ += ms; }
uint32_t clock() { return self().clock_; }
// A reference to the live log, which grows with each draw and is emptied when the frame is
// presented. Copy it to compare frames.
const std::vector<DrawOp>& currentFrame() { return self().current_; }
const std::vector<DrawOp>& lastFrame() { return self().last_; }
uint64_t framesPresented() { return self().frames_; }
std::vector<std::string> takeSounds() { return std::exchange(self().sounds_, {}); }
std::vector<std::string> takeMessages() { return std::exchange(self().messages_, {}); }
bool windowOpen() { return self().open_; }
bool windowFullscreen() { return self().fullscreen_; }
bool systemCursorShown() { return self().cursorShown_; }
// Stays true once set, until a fresh install.
bool inputRanDry() { return self().ranDry_; }

// Matches a substring within a single text op, so "Round 1" is also found in "Round 12", but not
// when split over two draws.
bool lastFrameHasText(const std::string& text) {
    const auto& ops = self().last_;
    return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Text && op.text.find(text) != std::string::npos;
    });
}

}  // namespace platform::headless
