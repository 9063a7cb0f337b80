/*
 * Connects a play script to the headless platform. The target holds no state of its own: input,
 * the step source and the questions about the last frame are all passed to the platform's headless
 * functions, so installHeadless() must come before the target is used.
 */
#include "app/play/target.h"
#include "platform/graphic.h"

namespace play {
namespace {

namespace hl = platform::headless;

class HeadlessTarget final : public Target {
public:
    void setSource(StepSource* source) override { hl::setInputSource(source); }
    void setMouse(int x, int y) override { hl::setMouse(x, y); }
    void setButtons(bool left, bool right) override { hl::setButtons(left, right); }
    void turnWheel(int notches) override { hl::turnWheel(notches); }
    void setKey(int key, bool down) override { hl::setKey(key, down); }
    void typeChar(uint8_t character) override { hl::typeChar(character); }
    void setPad(const platform::PadState& pad) override { hl::setPad(pad); }
    void requestClose() override { hl::requestClose(); }
    void releaseAll() override { hl::releaseAll(); }
    bool lastFrameHasText(std::string_view text) override { return hl::lastFrameHasText(std::string(text)); }
    std::vector<std::string> takeSounds() override { return hl::takeSounds(); }
    bool windowOpen() override { return hl::windowOpen(); }
    bool fullscreen() override { return hl::windowFullscreen(); }
    // Headless frames are not pictures.
    bool screenshot(const std::string&) override { return false; }
};

}  // namespace

Target& installHeadless(uint32_t clock) {
    // Being static, the target outlives the caller's use of the returned reference, and a second
    // call hands back the same object. The clock is passed on at every call.
    static HeadlessTarget target;
    hl::install(clock);
    return target;
}

}  // namespace play
