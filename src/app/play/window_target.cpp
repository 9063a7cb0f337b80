// Scripted play in a real window: the SDL backend draws and plays, while this wrapper answers the
// clock and the input from the script and keeps a log of the drawn texts, so that a script behaves
// the same as on the headless backend.
#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <utility>

#include "app/play/target.h"
#include "platform/backend.h"
#include "platform/graphic.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/window.h"

namespace play {
namespace {

using platform::Backend;

// Serves two sides at once: the game calls it as its Backend, and the script player calls it as
// its Target. The player gets its turn when the game presents a frame, pumps events or waits for a
// release; source_->step then calls the Target setters. Keys, buttons and position change at once
// for polling, while moves and characters queue in pending_ until the step returns.
class ScriptedBackend final : public Backend, public Target {
public:
    ScriptedBackend(std::unique_ptr<Backend> inner, uint32_t clock, bool sdlPad)
        : inner_(std::move(inner)), clock_(clock), sdlPad_(sdlPad) {}

    // Target.
    void setSource(StepSource* source) override { source_ = source; }
    // Setting the same position again queues no event. The position starts at 0, 0, so a first
    // move to 0, 0 queues none either.
    void setMouse(int x, int y) override {
        if (x == mx_ && y == my_) return;
        mx_ = x, my_ = y;
        platform::WindowEvent e;
        e.kind = platform::EventKind::MouseMove;
        e.x = x, e.y = y;
        pending_.push_back(e);
    }
    void setButtons(bool left, bool right) override { left_ = left, right_ = right; }
    // Notches add up until the game asks: +2 and then -1 make takeWheel return 1, and 0 after
    // that.
    void turnWheel(int notches) override { wheel_ += notches; }
    void setKey(int key, bool down) override {
        if (key >= 0 && key < platform::key::Count) keys_[static_cast<size_t>(key)] = down;
    }
    void typeChar(uint8_t character) override {
        platform::WindowEvent e;
        e.kind = platform::EventKind::Character;
        e.character = character;
        pending_.push_back(e);
    }
    void setPad(const platform::PadState& pad) override {
        // Kept even when SDL carries the controller, because releaseAll edits this copy and sends
        // it again.
        pad_ = pad;
        if (!sdlPad_) return;
        // The virtual controller is plugged in and pulled out as the script's is.
        if (!pad.connected) {
            platform::sdl::detachVirtualPad();
            return;
        }
        if (platform::sdl::attachVirtualPad()) platform::sdl::setVirtualPad(pad);
    }
    // Only raises a flag, which the game sees through windowClosed; the real window stays open
    // until the game closes it. createWindow clears the flag.
    void requestClose() override { closed_ = true; }
    // Lets go of keys, mouse buttons, pad buttons and the stick. The pointer position, unread
    // wheel notches, queued events and the pad's connected state stay as they are.
    void releaseAll() override {
        keys_.fill(false);
        left_ = right_ = false;
        pad_.buttons.fill(false);
        pad_.stickX = pad_.stickY = 0;
        if (sdlPad_) platform::sdl::setVirtualPad(pad_);
    }
    // Matches any part of a single drawn text. Words the game drew with two separate calls are not
    // found as one string.
    bool lastFrameHasText(std::string_view text) override {
        for (const std::string& t : last_)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    // Empties the log as it returns it, so a sound is reported by one call only.
    std::vector<std::string> takeSounds() override { return std::exchange(sounds_, {}); }
    bool windowOpen() override { return open_; }
    bool fullscreen() override { return fullscreen_; }
    bool screenshot(const std::string& path) override {
        platform::Image screen;
        if (!inner_->readScreen(screen)) return false;
        // The test is case-sensitive, and any ending other than .png gives a TGA. The size check
        // comes first so that size() - 4 cannot wrap around on a short path.
        const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
        return platform::writeFile(path, png ? platform::encodePng(screen) : platform::encodeTga(screen));
    }

    // Window.
    bool createWindow(int width, int height, bool windowed, const char* caption) override {
        open_ = inner_->createWindow(width, height, windowed, caption);
        fullscreen_ = open_ && !windowed;
        closed_ = false;
        return open_;
    }
    void closeWindow() override {
        inner_->closeWindow();
        open_ = false;
    }
    void setFullscreen(bool fullscreen) override {
        inner_->setFullscreen(fullscreen);
        fullscreen_ = fullscreen;
    }
    void clearScreen(bool clear) override { inner_->clearScreen(clear); }
    void setClearColor(float r, float g, float b, float a) override { inner_->setClearColor(r, g, b, a); }
    void presentFrame(bool) override {
        // A scripted run never pauses for another window in front.
        inner_->presentFrame(false);
        // The texts of the frame just shown move to last_ before the player steps, so an
        // expectation checked in that step sees this frame and not the one before. The clock has
        // also advanced by then.
        last_.swap(current_);
        current_.clear();
        clock_ += platform::kMinFrameMs;
        if (source_) source_->step(false);
        deliverPending();
    }
    bool windowClosed() const override { return closed_ || inner_->windowClosed(); }
    bool pumpEvent() override {
        // The real window's events are still pumped, but the result is dropped: the return value
        // tells only whether scripted events were delivered. Unlike presentFrame, the clock moves
        // on after the step.
        inner_->pumpEvent();
        if (source_) source_->step(true);
        ++clock_;
        return deliverPending();
    }

    // Pictures.
    unsigned createTexture(const platform::Image& image, const std::string& name) override {
        return inner_->createTexture(image, name);
    }
    void destroyTexture(unsigned texture) override { inner_->destroyTexture(texture); }
    void draw(const platform::DrawCommand& command) override { inner_->draw(command); }
    void setNearestFiltering(bool nearest) override { inner_->setNearestFiltering(nearest); }
    void setColor(float r, float g, float b, float a) override { inner_->setColor(r, g, b, a); }
    void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override {
        inner_->fillRect(x1, y1, x2, y2, r, g, b, a);
    }
    void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override {
        inner_->drawLine(x1, y1, x2, y2, r, g, b, a);
    }
    bool readScreen(platform::Image& out) override { return inner_->readScreen(out); }
    void noteText(const char* operation, std::string_view text, int x, int y) override {
        current_.emplace_back(text);
        inner_->noteText(operation, text, x, y);
    }

    // Input, from the script.
    bool isKeyDown(int key) override {
        return key >= 0 && key < platform::key::Count && keys_[static_cast<size_t>(key)];
    }
    // The game blocks here until the key is up, so the player must be stepped inside the loop to
    // reach the command that releases it. Without a source nothing could ever do that, so
    // everything is let go and the wait ends. Events queued meanwhile stay pending until the next
    // frame or pump.
    void waitKeyUp(int key) override {
        while (isKeyDown(key)) {
            if (!source_) {
                releaseAll();
                break;
            }
            source_->step(true);
            ++clock_;
        }
    }
    int mouseX() override { return mx_; }
    int mouseY() override { return my_; }
    bool leftButtonDown() override { return left_; }
    int takeWheel() override {
        inner_->takeWheel();  // the real wheel does not play a script
        return std::exchange(wheel_, 0);
    }
    bool rightButtonDown() override { return right_; }
    void showSystemCursor(bool show) override { inner_->showSystemCursor(show); }
    // The script's controller, or SDL's reading of the virtual one the script moves.
    platform::PadState padState() override { return sdlPad_ ? inner_->padState() : pad_; }
    void waitPadRelease(int button) override {
        // Works like waitKeyUp, but asks padState() each time round, so with sdlPad the wait ends
        // when SDL reports the button up.
        while (padState().buttons[static_cast<size_t>(button)]) {
            if (!source_) {
                releaseAll();
                break;
            }
            source_->step(true);
            ++clock_;
        }
    }

    // The fake clock: 14 ms per frame, 1 ms per event pump, as on the headless backend.
    uint32_t millis() override { return clock_; }
    // Does not really sleep: time jumps ahead by ms, so waits in the game cost a script no real
    // time.
    void sleepMs(uint32_t ms) override { clock_ += ms; }

    // Sound.
    int playPcm(std::shared_ptr<const platform::PcmData> pcm, int volume, bool loop, bool music) override {
        return inner_->playPcm(std::move(pcm), volume, loop, music);
    }
    void stopVoice(int voice) override { inner_->stopVoice(voice); }
    void setVoiceVolume(int voice, int volume) override { inner_->setVoiceVolume(voice, volume); }
    void setVolumes(int music, int effects) override { inner_->setVolumes(music, effects); }
    void noteSound(const std::string& name) override {
        sounds_.push_back(name);
        inner_->noteSound(name);
    }

    // A modal box would stop an unattended run; the text goes to stderr only.
    void messageBox(std::string_view, std::string_view) override {}

private:
    // Empties the whole queue, including events added while it runs. Each event is copied and
    // removed before delivery, so if its handler pumps events again, the same one is not delivered
    // twice.
    bool deliverPending() {
        bool any = !pending_.empty();
        while (!pending_.empty()) {
            platform::WindowEvent e = pending_.front();
            pending_.pop_front();
            platform::deliverEvent(e);
        }
        return any;
    }

    std::unique_ptr<Backend> inner_;
    // Not owned, and may be null: frames and pumps then run without a player.
    StepSource* source_ = nullptr;
    uint32_t clock_;
    int mx_ = 0, my_ = 0, wheel_ = 0;
    bool left_ = false, right_ = false;
    std::array<bool, platform::key::Count> keys_{};
    bool sdlPad_ = false;
    platform::PadState pad_;
    std::deque<platform::WindowEvent> pending_;
    bool open_ = false, fullscreen_ = false, closed_ = false;
    // current_ collects the texts of the frame being drawn, last_ holds those of the last one
    // presented.
    std::vector<std::string> current_, last_, sounds_;
};

}  // namespace

// The SDL backend is installed first, then taken back out and wrapped, and the wrapper is
// installed in its place. Ownership goes to the platform layer, so the returned pointer must not
// be deleted and is valid only while this backend lives.
Target* installWindow(uint32_t clock, bool sdlPad) {
    if (!platform::sdl::install()) return nullptr;
    if (sdlPad && !platform::sdl::attachVirtualPad()) {
        std::fprintf(stderr, "varnel-play: SDL cannot attach a virtual controller\n");
        return nullptr;
    }
    auto wrapper = std::make_unique<ScriptedBackend>(platform::takeBackend(), clock, sdlPad);
    // Fetched before the move, which leaves wrapper empty.
    Target* target = wrapper.get();
    platform::installBackend(std::move(wrapper));
    return target;
}

}  // namespace play
