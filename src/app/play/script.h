#pragma once
// A play script: one command per line (docs/scripting.md). Parsing expands the compound commands
// (click, rclick, key, type) into the plain steps they stand for.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace play {

enum class Op {
    Frames,    // a: number of steps to let pass
    Move,      // a, b: mouse position
    Press, Release, RPress, RRelease,
    Hold, Let,  // a: key number
    Char,       // a: character code, delivered as a typed character
    Wheel,      // a: notches of the mouse wheel, up positive
    Shot,       // text: file
    Quit,       // the window reports quit
    Goto,       // a: screen state entered the way the game does (screenState, then setUpScreen)
    Set,        // text: a named game value; a: its new value
    Load,       // a: picture slot; text: picture file, loaded as loadPicture does
    PadStick,   // a, b: the left stick, percent of full deflection (-100..100, y downward)
    PadPress, PadRelease,  // a: controller button (platform::pad)
    PadConnect,  // a: 1 plugged in, 0 pulled out
    Expect,
};

enum class Expect {
    Screen, Previous, Hovered, TutorialStep,  // a: value
    Tutorial, MenuToggled, Fullscreen, Window, Ended,  // a: 1 on/open/yes, 0 off/closed/no
    Drawn, NotDrawn,                          // text
    Sound, NoSound,                           // text: the end of a sound's file name
    FileSize, FileByte, FileMissing,          // text: file; a: size or offset; b: byte value
    Value,                                    // text: a named game value; a..b: the range it must lie in
    SlotEquals,                               // text: a slot file of the program folder; other: the golden slot
    Pointer,                                  // a, b: where the game reads the pointer
    Device,                                   // text: mouse, keyboard or pad, the device used last
};

struct Command {
    Op op = Op::Frames;
    Expect expect = Expect::Screen;
    int line = 0;
    int a = 0, b = 0;
    std::string text;
    std::string other;  // a second file: the golden slot of slot-equals, as the script names it
};

struct Script {
    std::string path;
    uint32_t clock = 0;                          // the fake clock's value at start-up
    std::vector<std::pair<int, int>> prefsBytes;  // offset, value: a prefs file written before start
    bool writePrefs = false;
    std::string locale;  // LC_ALL for the run; none set when empty (English on a first run)
    std::vector<std::string> settingsLines;  // settings.ini written before start-up, when given
    bool writeSettings = false;
    std::vector<Command> commands;
};

// False with a message naming the line on any error.
bool parseScript(const std::string& text, Script& out, std::string& error);
bool loadScript(const std::string& path, Script& out, std::string& error);

// The command as a script line (for traces and failure messages).
std::string describe(const Command& c);

}  // namespace play
