#pragma once
// A headless shell in a scratch program folder, with a screen table of stand-in screens that behave
// like the real ones where the frame depends on them (buttons, navigation bar, set-up counts).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/window.h"
#include "shell/buttons.h"
#include "shell/prefs.h"
#include "shell/resources.h"
#include "shell/screen_frame.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "shell/text_entry.h"
#include "world/records.h"

namespace shell_test {

namespace hl = platform::headless;

// A scratch program folder: every relative game path resolves into it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
    void write(const std::string& relative, const std::string& text) const;
    std::vector<uint8_t> read(const std::string& relative) const;
    bool exists(const std::string& relative) const;

private:
    std::filesystem::path path_;
};

// Scripted input, one action per step of the game (a presented frame or a pump of a wait). When the
// actions run out, waits are ended by letting go of everything.
class Steps final : public hl::InputSource {
public:
    void step(bool waiting) override;
    void then(std::function<void()> action) { actions_.push_back(std::move(action)); }
    int waitingPumps = 0;
    int frames = 0;
    bool closeWhenDone = false;

private:
    std::vector<std::function<void()>> actions_;
    size_t next_ = 0;
};

// What the stand-in screens saw.
struct ScreenLog {
    std::array<int, shell::kLastScreen + 1> setUps{};  // by screen id
    std::vector<int> inputs;     // screen of each input call
    bool lastInputLeftWasDown = false;
    int lastInputHovered = -1;
    std::vector<std::string> overlays;  // overlay hooks in call order
};
extern ScreenLog screenLog;
// Called by every stand-in screen's input step (after logging).
extern std::function<void()> screenInputAction;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the mouse at (x, y) with the left button down; the next wait releases it.
    void pressAt(int x, int y);
    // One pass of the main loop.
    bool frame();
    // Enters a screen the way the game does.
    void enter(int screen);
    std::vector<std::string> sounds();  // file names of the sounds played since the last call

    ScratchFolder folder;
    Steps steps;
    platform::GameWindow window;
};

bool endsWith(const std::string& s, const std::string& tail);

}  // namespace shell_test
