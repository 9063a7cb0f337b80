#pragma once
// What the player drives: the headless backend, or the SDL window through a scripted backend.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"

namespace play {

// The player is called at every step of the game through the headless backend's InputSource
// interface, which the window target calls the same way.
using StepSource = platform::headless::InputSource;

class Target {
public:
    virtual ~Target() = default;
    virtual void setSource(StepSource* source) = 0;
    virtual void setMouse(int x, int y) = 0;
    virtual void setButtons(bool left, bool right) = 0;
    virtual void turnWheel(int notches) = 0;
    virtual void setKey(int key, bool down) = 0;
    virtual void typeChar(uint8_t character) = 0;
    virtual void setPad(const platform::PadState& pad) = 0;
    virtual void requestClose() = 0;
    virtual void releaseAll() = 0;

    virtual bool lastFrameHasText(std::string_view text) = 0;
    virtual std::vector<std::string> takeSounds() = 0;
    virtual bool windowOpen() = 0;
    virtual bool fullscreen() = 0;
    virtual bool screenshot(const std::string& path) = 0;
};

// The headless backend, installed with the fake clock at clock.
Target& installHeadless(uint32_t clock);
// The SDL backend wrapped in a scripted one (fake clock, scripted input, a log of drawn texts);
// nullptr when there is no display.
// With sdlPad the controller commands drive a virtual controller attached through SDL, which the
// game then reads as a real one; false leaves the script's controller answering directly.
Target* installWindow(uint32_t clock, bool sdlPad = false);

}  // namespace play
