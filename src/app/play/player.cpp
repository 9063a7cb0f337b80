/*
 * Feeds a script's commands to the running game and counts the expectations that fail. run() is
 * the one loop: it takes commands from next_ onward until a "frames" wait or the end of the
 * script. start() enters it before the game runs, step() when a wait has counted down, and
 * finish() once the game has returned. Input goes out through the target, while other commands
 * change the shell or the game values directly. The calls must come in that order, because
 * finish() sets ended_, after which waits pass at once and further input counts as a failure.
 */
#include "app/play/player.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/image.h"
#include "platform/paths.h"
#include "app/play/game_values.h"
#include "platform/input.h"
#include "shell/buttons.h"
#include "shell/focus.h"
#include "shell/resources.h"
#include "shell/screen_frame.h"
#include "shell/state.h"
#include "world/save_slot.h"

namespace play {
namespace {

// A script that never lets the game end fails instead of running for ever.
constexpr uint64_t kStepLimit = 20'000'000;
constexpr uint64_t kGraceSteps = 1'000'000;  // to end after the window was closed

bool endsWith(const std::string& s, const std::string& tail) {
    // Sound names are full paths with '/' separators; scripts may write game names with '\'.
    std::string t = tail;
    // With '\' turned into '/', a script's "snd\bell.wav" matches a played "/run/snd/bell.wav".
    for (char& c : t)
        if (c == '\\') c = '/';
    // The size test comes first because the sizes are unsigned: with a tail longer than the name,
    // the subtraction would wrap to a huge position.
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

std::string flagName(int v) { return v ? "on" : "off"; }

}  // namespace

Player::Player(const Script& script, Target& target, bool trace)
    : script_(script), target_(target), trace_(trace) {}

// Without any "frames" in the script, this already runs all of it, and the first step then closes
// the window.
void Player::start() { run(); }

void Player::collectSounds() {
    for (std::string& s : target_.takeSounds()) sounds_.insert(std::move(s));
}

// One call per step of the game. It counts the step, drains the sounds, applies the limits and
// then either closes the window, goes on waiting or runs the next batch.
void Player::step(bool) {
    if (ended_) return;
    ++steps_;
    collectSounds();
    // Tested for equality so that the failure is counted once, though the game may go on for many
    // steps.
    if (steps_ == kStepLimit) {
        std::fprintf(stderr, "%s: the game ran %llu steps without the script ending\n", script_.path.c_str(),
                     static_cast<unsigned long long>(kStepLimit));
        ++failures_;
        // Skips the remaining commands, so that finish() does not report each of them as a further
        // failure. With finished_ set, the block below closes the window in this same step.
        next_ = script_.commands.size();
        finished_ = true;
    } else if (steps_ > kStepLimit + kGraceSteps) {
        std::fprintf(stderr, "%s: the game does not end after its window was closed\n", script_.path.c_str());
        // The game ignores the request to close, so returning would not end it. _Exit stops the
        // process at once, without destructors, with the status of a failed expectation.
        std::_Exit(1);
    }
    if (finished_) {
        // The step after the script ran out: let go of everything and close the window, so that a
        // game still waiting or running ends at its next check.
        if (!closed_) {
            // Set so that the release and the request are sent once, not at every step until the
            // game ends.
            closed_ = true;
            target_.releaseAll();
            target_.requestClose();
        }
        return;
    }
    // "frames 3" sets 3: the next two steps bring it to 1 and return, and the third reaches 0 and
    // runs the next batch.
    if (countdown_ > 0 && --countdown_ > 0) return;
    run();
}

void Player::run() {
    // next_ moves on before the command is carried out, so a run resumed after "frames" starts
    // with the command behind it.
    while (next_ < script_.commands.size()) {
        const Command& c = script_.commands[next_++];
        if (c.op == Op::Frames) {
            if (trace_) std::fprintf(stderr, "[step %llu] frames %d\n", static_cast<unsigned long long>(steps_), c.a);
            // After the program has returned no more steps come, so a wait would never finish and
            // is passed over.
            if (ended_) continue;
            countdown_ = c.a;
            // Leaves the loop until step() has counted down. "frames 0" does not wait, and the
            // next command belongs to the same batch.
            if (countdown_ > 0) return;
            continue;
        }
        execute(c);
    }
    endOfScript();
}

void Player::endOfScript() { finished_ = true; }

// ended_ must be set before run(): it lets the waits pass and lets the script check that the
// program has ended. A wait still counting when the game returned is dropped.
void Player::finish() {
    ended_ = true;
    run();
}

void Player::execute(const Command& c) {
    if (trace_ && c.op != Op::Expect)
        std::fprintf(stderr, "[step %llu] %s\n", static_cast<unsigned long long>(steps_), describe(c).c_str());
    // Expectations are dealt with before the test for an ended program, because files, values and
    // sounds can still be checked then.
    if (c.op == Op::Expect) {
        check(c);
        return;
    }
    // Input with no program to receive it means the game ended earlier than the script assumes.
    // "quit" is exempt, as what it asks for has already happened.
    if (ended_ && c.op != Op::Quit) {
        fail(c, "the program had already ended before '" + describe(c) + "'");
        return;
    }
    switch (c.op) {
        case Op::Move: target_.setMouse(c.a, c.b); break;
        // The target takes both buttons at once, so the player remembers each one. Pressing the
        // left button while the right is held sends both as down.
        case Op::Press: target_.setButtons(left_ = true, right_); break;
        case Op::Release: target_.setButtons(left_ = false, right_); break;
        case Op::RPress: target_.setButtons(left_, right_ = true); break;
        case Op::RRelease: target_.setButtons(left_, right_ = false); break;
        case Op::Hold: target_.setKey(c.a, true); break;
        case Op::Let: target_.setKey(c.a, false); break;
        case Op::Char: target_.typeChar(static_cast<uint8_t>(c.a)); break;
        case Op::Wheel: target_.turnWheel(c.a); break;
        case Op::Quit:
            if (!ended_) target_.requestClose();
            break;
        case Op::Goto: shell::goToScreen(c.a); break;
        case Op::Set:
            // The name is the one settable value that is text, so it takes the command's second
            // string instead of its number.
            if (c.text == "manager-name")
                setManagerName(c.other);
            else
                setGameValue(c.text, c.a);
            break;
        case Op::Load: shell::loadPicture(c.a, c.text); break;
        case Op::PadStick:
            pad_.connected = true;
            // Scripts give the stick in hundredths: 50 becomes 0.5 and -100 becomes -1. The
            // buttons held in pad_ are sent along unchanged.
            pad_.stickX = static_cast<float>(c.a) / 100.0f;
            pad_.stickY = static_cast<float>(c.b) / 100.0f;
            target_.setPad(pad_);
            break;
        case Op::PadPress:
        case Op::PadRelease:
            pad_.connected = true;
            // Changes one button and sends the whole pad, so the stick and other held buttons stay
            // as they were. Using the pad also connects it.
            pad_.buttons[static_cast<size_t>(c.a)] = c.op == Op::PadPress;
            target_.setPad(pad_);
            break;
        case Op::PadConnect:
            if (c.a) {
                pad_.connected = true;
            } else {
                // Disconnecting clears the stick and the buttons as well, so a pad connected again
                // later does not start with something still held.
                pad_ = platform::PadState{};
            }
            target_.setPad(pad_);
            break;
        case Op::Shot: {
            // Made absolute against the current directory, so the target's own idea of a base
            // folder does not matter.
            const std::string path = std::filesystem::absolute(c.text).string();
            // A missing picture is only reported, not counted as a failure, so the same script can
            // pass without a window.
            if (!target_.screenshot(path))
                std::fprintf(stderr, "%s:%d: no screenshot (%s)\n", script_.path.c_str(), c.line,
                             "headless frames are not pictures, or the screen cannot be read");
            break;
        }
        default: break;
    }
}

// Compares one fact about the game with what the script expects. A mismatch goes to fail() and the
// script carries on, so one run can report several.
void Player::check(const Command& c) {
    auto expectValue = [&](const char* what, long long actual, long long wanted) {
        if (actual != wanted)
            fail(c, std::string(what) + " is " + std::to_string(actual) + ", expected " + std::to_string(wanted));
    };
    auto expectFlag = [&](const char* what, bool actual) {
        // The script's number is reduced to on or off before comparing, so any nonzero number
        // means on.
        if (actual != (c.a != 0)) fail(c, std::string(what) + " is " + flagName(actual) + ", expected " + flagName(c.a));
    };
    const auto& shellState = shell::state;
    switch (c.expect) {
        case Expect::Screen: expectValue("screenState", shellState.screenState, c.a); break;
        case Expect::Previous: expectValue("previousScreen", shellState.previousScreen, c.a); break;
        case Expect::Hovered: expectValue("hoveredButton", shell::buttons.hoveredButton, c.a); break;
        case Expect::TutorialStep: expectValue("tutorialStep", shellState.tutorialStep, c.a); break;
        case Expect::Tutorial: expectFlag("the tutorial", shellState.tutorialOn); break;
        case Expect::MenuToggled: expectFlag("menuToggled", shellState.menuToggled); break;
        case Expect::Fullscreen: expectFlag("fullscreen", target_.fullscreen()); break;
        case Expect::Window: expectFlag("the window", target_.windowOpen()); break;
        case Expect::Ended: expectFlag("the program's end", ended_); break;
        case Expect::Drawn:
            if (!target_.lastFrameHasText(c.text)) fail(c, "\"" + c.text + "\" was not drawn in the last frame");
            break;
        case Expect::NotDrawn:
            if (target_.lastFrameHasText(c.text)) fail(c, "\"" + c.text + "\" was drawn in the last frame");
            break;
        case Expect::Sound:
        case Expect::NoSound: {
            // Picks up sounds played since the last step began; without it, a check in the same
            // batch as the action would miss them.
            collectSounds();
            bool played = false;
            for (const std::string& s : sounds_) played = played || endsWith(s, c.text);
            if (c.expect == Expect::Sound && !played) fail(c, "no sound \"" + c.text + "\" since the last sound check");
            if (c.expect == Expect::NoSound && played) fail(c, "sound \"" + c.text + "\" was played");
            // Both kinds of check empty the log, whatever their result. Two checks in a row do not
            // see the same sound, so the second looks only at what was played in between.
            sounds_.clear();
            break;
        }
        case Expect::Value: {
            const int actual = readGameValue(c.text);
            // The range includes both ends, and a single expected number has c.a equal to c.b. The
            // message then leaves out the "..".
            if (actual < c.a || actual > c.b)
                fail(c, c.text + " is " + std::to_string(actual) + ", expected " + std::to_string(c.a) +
                            (c.b != c.a ? ".." + std::to_string(c.b) : ""));
            break;
        }
        case Expect::SlotEquals: checkSlot(c); break;
        case Expect::Pointer:
            if (platform::mouseX() != c.a || platform::mouseY() != c.b)
                fail(c, "the pointer is at " + std::to_string(platform::mouseX()) + " " +
                            std::to_string(platform::mouseY()) + ", expected " + std::to_string(c.a) + " " +
                            std::to_string(c.b));
            break;
        case Expect::Device: {
            const shell::Device d = shell::lastDevice();
            const char* name = d == shell::Device::Pad ? "pad" : d == shell::Device::Keyboard ? "keyboard" : "mouse";
            if (c.text != name) fail(c, std::string("the device used last is ") + name + ", expected " + c.text);
            break;
        }
        case Expect::FileSize:
        case Expect::FileByte:
        case Expect::FileMissing: {
            std::vector<uint8_t> bytes;
            // The file is looked up by its user path and read anew for each check, so the script
            // sees what the game has written so far.
            const bool present = platform::readFile(platform::userPath(c.text), bytes);
            if (c.expect == Expect::FileMissing) {
                if (present) fail(c, c.text + " exists");
            } else if (!present) {
                fail(c, c.text + " is missing");
            } else if (c.expect == Expect::FileSize) {
                // The size is compared with c.a. For a byte, c.a is the offset, tested against the
                // size before it is used, and c.b the expected number.
                expectValue((c.text + " size").c_str(), static_cast<long long>(bytes.size()), c.a);
            } else if (c.a < 0 || static_cast<size_t>(c.a) >= bytes.size()) {
                fail(c, c.text + " has no byte " + std::to_string(c.a));
            } else {
                expectValue((c.text + " byte " + std::to_string(c.a)).c_str(), bytes[static_cast<size_t>(c.a)], c.b);
            }
            break;
        }
    }
}

// The slot file the game wrote against a committed golden slot (a path relative to the script's
// folder). A mismatch names the first differing field. With VARNEL_UPDATE_GOLDEN set (not "0"), the
// golden slot is written from the game's instead, for an intended change of behaviour, as long as
// every expectation before it held.
void Player::checkSlot(const Command& c) {
    std::vector<uint8_t> slot;
    if (!platform::readFile(platform::userPath(c.text), slot)) {
        fail(c, c.text + " is missing");
        return;
    }
    std::filesystem::path golden(c.other);
    // For a script "tests/play/a.txt", the golden path "../gold/s.sav" becomes
    // "tests/play/../gold/s.sav" and, once normalised, "tests/gold/s.sav".
    if (golden.is_relative()) golden = std::filesystem::path(script_.path).parent_path() / golden;
    golden = golden.lexically_normal();
    const char* update = std::getenv("VARNEL_UPDATE_GOLDEN");
    // Unset, empty and "0" all mean compare; any other text means write.
    if (update && *update && std::string_view(update) != "0") {
        // A road that broke on the way does not become the golden career.
        if (failures_ > 0) {
            fail(c, "the golden slot " + golden.string() + " is not written after a failed expectation");
            return;
        }
        std::error_code ec;
        // An error here is not reported by itself: if the folder is really missing, the write
        // below fails and says so.
        std::filesystem::create_directories(golden.parent_path(), ec);
        if (platform::writeFile(golden.string(), slot))
            std::fprintf(stderr, "%s:%d: golden slot %s written from %s\n", script_.path.c_str(), c.line,
                         golden.string().c_str(), c.text.c_str());
        else
            fail(c, "the golden slot " + golden.string() + " cannot be written");
        return;
    }
    std::vector<uint8_t> expected;
    if (!platform::readFile(golden.string(), expected)) {
        fail(c, "the golden slot " + golden.string() + " is missing (VARNEL_UPDATE_GOLDEN=1 writes it)");
        return;
    }
    // An empty name means that no difference was found, and the expectation holds.
    const std::string field = world::firstDifference(slot, expected);
    if (field.empty()) return;
    size_t differing = 0;
    // Counts only over the length both files share, so extra bytes at the end of the longer one
    // are not in the number.
    for (size_t i = 0; i < slot.size() && i < expected.size(); ++i) differing += slot[i] != expected[i];
    fail(c, c.text + " differs from the golden slot " + golden.string() + " first at " + field + " (" +
                std::to_string(differing) + " bytes differ; VARNEL_UPDATE_GOLDEN=1 rewrites the golden slot)");
}

// Records the failure without stopping the script. The message starts with the script's path and
// the command's line, and main turns the count into the exit status.
void Player::fail(const Command& c, const std::string& what) {
    ++failures_;
    std::fprintf(stderr, "%s:%d: %s (at step %llu)\n", script_.path.c_str(), c.line, what.c_str(),
                 static_cast<unsigned long long>(steps_));
}

}  // namespace play
