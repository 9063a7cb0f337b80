/*
 * Turns the text of a play script into a Script: start-up values such as the clock and prefs
 * bytes, plus a flat list of Commands in script order. loadScript reads a file and passes its text
 * to parseScript, which takes one line at a time, has split cut it into words and has Parser pick
 * the handler for the first word. Parsing stops at the first bad line, with whatever came before
 * it still in the caller's Script. Start-up lines are accepted only while the command list is
 * empty. describe goes the other way, from Command to text.
 */
#include "app/play/script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "app/play/game_values.h"
#include "platform/input.h"
#include "platform/pad.h"
#include "shell/state.h"

namespace play {
namespace {

// One script line after splitting. words[0] is the command name, and parseLine reads it without a
// check; that holds because parseScript skips blank lines before it splits.
struct Line {
    int number = 0;
    std::vector<std::string> words;
    std::string rest;  // everything after the first word, as written
};

// Words are separated by spaces; a word in double quotes may hold spaces, \" and \\ (any other
// backslash stands for itself, as in the game's file names).
bool split(const std::string& text, Line& line, std::string& error) {
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size()) break;
        std::string word;
        // A quote opens a quoted word only where a word starts: a"b stays one word with the quote
        // in it, while "a"b gives the two words a and b, since the closing quote ends the word
        // without a space. An empty pair of quotes gives an empty word.
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) {
                    word += text[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') word += text[i++];
        }
        // Only the first word sets rest. i stands just past it, so rest begins at the next
        // non-blank and keeps quotes, backslashes and trailing spaces. For a one-word line start
        // equals text.size(), where substr gives an empty string instead of throwing.
        if (line.words.empty()) {
            size_t start = i;
            while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
            line.rest = text.substr(start);
        }
        line.words.push_back(word);
    }
    return true;
}

// Succeeds only if the whole word is a decimal int: -5 passes, while +5, 12x, an empty word and a
// value too large for int fail. Use out only after a true result, as 12x still leaves 12 in it.
bool number(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end;
}

// The match is exact, so "On" is refused. out is written only when a word matches.
bool onOff(const std::string& word, int& out) {
    if (word == "on" || word == "yes" || word == "open") return out = 1, true;
    if (word == "off" || word == "no" || word == "closed") return out = 0, true;
    return false;
}

// Named prefs fields: the byte offset in the 62-byte file, how many bytes (little-endian), and
// whether the value is stored inverted (fullscreen is "not windowed").
struct PrefsField {
    const char* name;
    int offset, bytes;
    bool inverted;
};
// fullscreen and windowed share byte 5 with opposite sense, so fullscreen=1 and windowed=0 both
// store 0 there.
constexpr PrefsField kPrefsFields[] = {
    {"fullscreen", 5, 1, true}, {"windowed", 5, 1, false}, {"language", 8, 2, false}, {"first-run-done", 60, 1, false}};

// Fills one Script, a line at a time. The handlers share one signature so that a single table can
// dispatch to them, and they report failure by setting error and returning false. The message
// carries no file name or line number, because parseScript puts those in front.
class Parser {
public:
    explicit Parser(Script& s) : script_(s) {}

    bool parseLine(const Line& l, std::string& error) {
        // Set before the dispatch because push stamps line_ into new commands. The steps expanded
        // from one compound line therefore all carry that line's number.
        line_ = l.number;
        using Handler = bool (Parser::*)(const Line&, std::string&);
        struct Entry {
            const char* name;
            Handler handler;
        };
        // Names that share a handler are told apart inside it by words[0]. A new name for such a
        // handler needs its own case there, or it ends up in that handler's last branch.
        static constexpr Entry kCommands[] = {
            {"clock", &Parser::clock},     {"prefs", &Parser::prefsCommand}, {"frames", &Parser::frames},
            {"locale", &Parser::locale},
            {"move", &Parser::pointer},    {"click", &Parser::pointer},      {"rclick", &Parser::pointer},
            {"press", &Parser::button},    {"release", &Parser::button},     {"rpress", &Parser::button},
            {"rrelease", &Parser::button}, {"quit", &Parser::button},        {"key", &Parser::key},
            {"hold", &Parser::key},        {"let", &Parser::key},            {"type", &Parser::type},
            {"char", &Parser::character},  {"shot", &Parser::shot},          {"goto", &Parser::goTo},
            {"set", &Parser::set},         {"load", &Parser::load},          {"expect", &Parser::expect},
            {"wheel", &Parser::wheel},
            {"pad", &Parser::pad},         {"settings", &Parser::settings},
        };
        for (const Entry& e : kCommands)
            if (l.words[0] == e.name) return (this->*e.handler)(l, error);
        error = "unknown command '" + l.words[0] + "'";
        return false;
    }

private:
    // n counts the words after the command name: "move 3 4" has three words and passes for n = 2.
    static bool args(const Line& l, size_t n, std::string& error) {
        if (l.words.size() == n + 1) return true;
        error = "'" + l.words[0] + "' takes " + std::to_string(n) + " argument(s)";
        return false;
    }
    // i indexes words, where 0 is the command name. Check the word count first, as the handlers do
    // by calling args() ahead of it, because the word is read directly.
    static bool intArg(const Line& l, size_t i, int& out, std::string& error) {
        if (number(l.words[i], out)) return true;
        error = "not a number: '" + l.words[i] + "'";
        return false;
    }
    // Looks for commands already pushed. The start-up handlers push none, so their lines may come
    // in any order among themselves and may repeat: a second clock or locale replaces the first,
    // while prefs and settings lines add up.
    bool first(const Line& l, std::string& error) {
        if (script_.commands.empty()) return true;
        error = "'" + l.words[0] + "' must come before every other command";
        return false;
    }

    bool clock(const Line& l, std::string& error) {
        if (!first(l, error) || !args(l, 1, error)) return false;
        const std::string& v = l.words[1];
        // number() ends at the int limit, so this parses straight into the unsigned 32-bit field.
        // from_chars accepts no minus sign for an unsigned type and sets ec on overflow, which
        // enforces both ends of the range without a further test.
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), script_.clock);
        if (ec == std::errc() && p == v.data() + v.size()) return true;
        error = "clock takes milliseconds 0..4294967295";
        return false;
    }
    bool locale(const Line& l, std::string& error) {
        if (!first(l, error) || !args(l, 1, error)) return false;
        script_.locale = l.words[1];
        return true;
    }
    // prefs OFFSET=BYTE ... or FIELD=VALUE ... (fullscreen, windowed, language, first-run-done).
    bool prefsCommand(const Line& l, std::string& error) {
        if (!first(l, error)) return false;
        // Set even when no pair follows, so a bare prefs line still requests the file, just
        // without any bytes of its own.
        script_.writePrefs = true;
        for (size_t i = 1; i < l.words.size(); ++i) {
            const std::string& word = l.words[i];
            const size_t eq = word.find('=');
            int value = 0;
            // The value is checked before the key is looked at. "language=" fails here too, since
            // number() refuses the empty string after the equals sign.
            if (eq == std::string::npos || !number(word.substr(eq + 1), value)) {
                error = "prefs takes OFFSET=BYTE or FIELD=VALUE pairs";
                return false;
            }
            const std::string key = word.substr(0, eq);
            const PrefsField* field = nullptr;
            for (const PrefsField& f : kPrefsFields)
                if (key == f.name) field = &f;
            if (field) {
                const int limit = field->bytes == 2 ? 32767 : 255;
                if (value < 0 || value > limit) return error = "prefs " + key + " out of range", false;
                // Any non-zero value counts as true for an inverted field: fullscreen=1 stores 0
                // and fullscreen=0 stores 1.
                if (field->inverted) value = value ? 0 : 1;
                // Low byte first: language=300 adds (8, 44) and (9, 1), because 300 is 1 * 256 +
                // 44. The limit of 32767 keeps the top bit of a two-byte field clear.
                for (int b = 0; b < field->bytes; ++b)
                    script_.prefsBytes.emplace_back(field->offset + b, (value >> (8 * b)) & 0xff);
                continue;
            }
            int offset = 0;
            // A key that is no field name has to be a plain offset. Pairs are kept in the order
            // written and a repeated offset is not merged, so both entries reach the list.
            if (!number(key, offset) || offset < 0 || offset >= 62 || value < 0 || value > 255) {
                error = "prefs takes OFFSET=BYTE pairs (offsets 0..61) or the fields fullscreen, windowed, "
                        "language, first-run-done";
                return false;
            }
            script_.prefsBytes.emplace_back(offset, value);
        }
        return true;
    }
    bool frames(const Line& l, std::string& error) {
        int n = 0;
        if (!args(l, 1, error) || !intArg(l, 1, n, error)) return false;
        if (n < 0) return error = "frames cannot be negative", false;
        return add(Op::Frames, n);
    }
    // All three commands begin with a Move. "click 10 20" becomes Move 10 20, Press, Frames 1,
    // Release, Frames 1. The frame in the middle lets the game run a step with the button down;
    // with press and release back to back it could miss the click.
    bool pointer(const Line& l, std::string& error) {
        int x = 0, y = 0;
        if (!args(l, 2, error) || !intArg(l, 1, x, error) || !intArg(l, 2, y, error)) return false;
        add(Op::Move, x, y);
        const std::string& name = l.words[0];
        if (name == "move") return true;
        const bool right = name == "rclick";
        add(right ? Op::RPress : Op::Press);
        add(Op::Frames, 1);
        add(right ? Op::RRelease : Op::Release);
        return add(Op::Frames, 1);
    }
    bool button(const Line& l, std::string& error) {
        if (!args(l, 0, error)) return false;
        const std::string& name = l.words[0];
        // Quit is what remains when no other name matches, which is right only as long as the
        // table sends no sixth name here.
        const Op op = name == "press" ? Op::Press : name == "release" ? Op::Release
                      : name == "rpress" ? Op::RPress : name == "rrelease" ? Op::RRelease : Op::Quit;
        return add(op);
    }
    // hold and let give one step each, so the script decides how long the key stays down. key is
    // the whole stroke: Hold, Frames 1, Let, Frames 1. The name is resolved to its number here, so
    // a misspelt key stops the parse and not the run.
    bool key(const Line& l, std::string& error) {
        if (!args(l, 1, error)) return false;
        const int k = platform::keyFromName(l.words[1].c_str());
        if (k < 0) return error = "unknown key '" + l.words[1] + "'", false;
        const std::string& name = l.words[0];
        if (name == "hold") return add(Op::Hold, k);
        if (name == "let") return add(Op::Let, k);
        add(Op::Hold, k);
        add(Op::Frames, 1);
        add(Op::Let, k);
        return add(Op::Frames, 1);
    }
    bool type(const Line& l, std::string& error) {
        const auto& w = l.words;
        // One quoted word is typed without its quotes and with escapes resolved; anything else is
        // typed as written. So type "a b" and type a b both send a b, but type "a" b has three
        // words and sends the quotes as well. An empty pair of quotes gives empty text and is
        // refused.
        const std::string text = w.size() == 2 && !l.rest.empty() && l.rest[0] == '"' ? w[1] : l.rest;
        if (text.empty()) return error = "'type' needs a text", false;
        // unsigned char keeps bytes above 127 positive, so byte 0xE9 is stored as 233 and not as a
        // negative code. A frame follows each character, so a text of 5 bytes makes 10 commands.
        for (unsigned char c : text) {
            add(Op::Char, c);
            add(Op::Frames, 1);
        }
        return true;
    }
    bool character(const Line& l, std::string& error) {
        int c = 0;
        if (!args(l, 1, error) || !intArg(l, 1, c, error)) return false;
        // 255 is the highest code that the uint8_t of Target::typeChar can carry.
        if (c < 1 || c > 255) return error = "char takes a code 1..255", false;
        return add(Op::Char, c);
    }
    bool shot(const Line& l, std::string& error) {
        if (!args(l, 1, error)) return false;
        push(Op::Shot).text = l.words[1];
        return true;
    }
    bool goTo(const Line& l, std::string& error) {
        int screen = 0;
        if (!args(l, 1, error) || !intArg(l, 1, screen, error)) return false;
        // Screen states count from 1, so kScreenCount itself is still a valid state.
        if (screen < 1 || screen > shell::kScreenCount)
            return error = "goto takes a screen state 1.." + std::to_string(shell::kScreenCount), false;
        return add(Op::Goto, screen);
    }
    bool wheel(const Line& l, std::string& error) {
        // No range check follows: negative counts turn the wheel the other way, and 0 is accepted.
        int notches = 0;
        if (!args(l, 1, error) || !intArg(l, 1, notches, error)) return false;
        return add(Op::Wheel, notches);
    }
    bool set(const Line& l, std::string& error) {
        // The one text value: the manager's name, as a saved career may hold it.
        if (l.words.size() == 3 && l.words[1] == "manager-name") {
            // The new name goes into other because text already holds the name of the value; a
            // stays 0. With any other word count the line takes the numeric path below, where
            // args() reports it.
            Command& c = push(Op::Set);
            c.text = l.words[1];
            c.other = l.words[2];
            return true;
        }
        int value = 0;
        if (!args(l, 2, error) || !intArg(l, 2, value, error)) return false;
        // Checked while parsing, so an unknown name is reported with its line before any command
        // is run.
        if (!isSettableValue(l.words[1])) return error = "'set' does not know the value '" + l.words[1] + "'", false;
        Command& c = push(Op::Set);
        c.text = l.words[1];
        c.a = value;
        return true;
    }
    bool load(const Line& l, std::string& error) {
        int slot = 0;
        if (!args(l, 2, error) || !intArg(l, 1, slot, error)) return false;
        if (slot < 0 || slot > 99) return error = "load takes a picture slot 0..99", false;
        Command& c = push(Op::Load);
        c.a = slot;
        c.text = l.words[2];
        return true;
    }
    bool expect(const Line& l, std::string& error) { return parseExpect(l.words, error); }
    // pad stick X Y | pad press NAME | pad release NAME | pad button NAME | pad connect | pad disconnect
    bool pad(const Line& l, std::string& error) {
        // The argument count differs between subcommands, so each branch tests w.size() itself
        // instead of calling args(). The size includes "pad" and the subcommand: "pad stick 50
        // -100" has 4 words.
        const auto& w = l.words;
        if (w.size() < 2) return error = "'pad' needs stick, press, release, button, connect or disconnect", false;
        const std::string& what = w[1];
        if (what == "stick") {
            int x = 0, y = 0;
            if (w.size() != 4) return error = "'pad stick X Y' takes two numbers", false;
            if (!intArg(l, 2, x, error) || !intArg(l, 3, y, error)) return false;
            if (x < -100 || x > 100 || y < -100 || y > 100) return error = "'pad stick' takes -100..100", false;
            return add(Op::PadStick, x, y);
        }
        if (what == "connect" || what == "disconnect") {
            if (w.size() != 2) return error = "'pad " + what + "' takes no argument", false;
            return add(Op::PadConnect, what == "connect" ? 1 : 0);
        }
        if (what != "press" && what != "release" && what != "button")
            return error = "unknown pad command '" + what + "'", false;
        if (w.size() != 3) return error = "'pad " + what + "' takes a button name", false;
        const int b = platform::pad::buttonFromName(w[2].c_str());
        if (b < 0) return error = "unknown pad button '" + w[2] + "'", false;
        if (what == "press") return add(Op::PadPress, b);
        if (what == "release") return add(Op::PadRelease, b);
        // button is a whole push, expanded like a key stroke: down for one frame, then up for one
        // frame.
        add(Op::PadPress, b);
        add(Op::Frames, 1);
        add(Op::PadRelease, b);
        return add(Op::Frames, 1);
    }
    // settings LINE ...: the lines of a settings.ini written before start-up.
    bool settings(const Line& l, std::string& error) {
        if (!first(l, error)) return false;
        script_.writeSettings = true;
        // Each word becomes one line of the file, so a line with spaces needs quotes: settings "a
        // = 1" b=2 gives the two lines a = 1 and b=2.
        for (size_t i = 1; i < l.words.size(); ++i) script_.settingsLines.push_back(l.words[i]);
        return true;
    }

    // w[0] is "expect" and w[1] the subject, so arguments start at index 2. The command is built
    // in a local and pushed only once all its arguments have passed, so a failed expectation
    // leaves nothing in the list.
    bool parseExpect(const std::vector<std::string>& w, std::string& error) {
        if (w.size() < 2) return error = "'expect' needs a subject", false;
        const std::string& what = w[1];
        Command c;
        c.op = Op::Expect;
        c.line = line_;
        // n counts the words after the subject, one fewer than args() would count: "expect screen
        // 3" has three words and passes for n = 1.
        auto need = [&](size_t n) {
            if (w.size() == n + 2) return true;
            error = "'expect " + what + "' takes " + std::to_string(n) + " argument(s)";
            return false;
        };
        auto value = [&](size_t i, int& out) {
            if (number(w[i], out)) return true;
            error = "not a number: '" + w[i] + "'";
            return false;
        };
        auto flag = [&](size_t i, int& out) {
            if (onOff(w[i], out)) return true;
            error = "expected on/off, yes/no or open/closed: '" + w[i] + "'";
            return false;
        };
        struct Numbered { const char* name; Expect kind; };
        static const Numbered kNumbered[] = {{"screen", Expect::Screen}, {"previous", Expect::Previous},
                                             {"hovered", Expect::Hovered}, {"tutorial-step", Expect::TutorialStep}};
        static const Numbered kFlags[] = {{"tutorial", Expect::Tutorial}, {"menu-toggled", Expect::MenuToggled},
                                          {"fullscreen", Expect::Fullscreen}, {"window", Expect::Window}};
        static const Numbered kTexts[] = {{"drawn", Expect::Drawn}, {"not-drawn", Expect::NotDrawn},
                                          {"sound", Expect::Sound}, {"no-sound", Expect::NoSound}};
        // The three tables differ only in how the single argument is read: as a number into a, as
        // an on/off word into a, or unchanged into text. A new subject of one of these shapes
        // needs just a table row.
        for (const auto& n : kNumbered)
            if (what == n.name) {
                c.expect = n.kind;
                if (!need(1) || !value(2, c.a)) return false;
                return push(c);
            }
        for (const auto& n : kFlags)
            if (what == n.name) {
                c.expect = n.kind;
                if (!need(1) || !flag(2, c.a)) return false;
                return push(c);
            }
        for (const auto& n : kTexts)
            if (what == n.name) {
                c.expect = n.kind;
                if (!need(1)) return false;
                c.text = w[2];
                return push(c);
            }
        // expect value NAME N, or NAME LO HI for a range.
        if (what == "value") {
            if (w.size() != 4 && w.size() != 5) return error = "'expect value NAME N' or 'expect value NAME LO HI'", false;
            if (!isReadableValue(w[2])) return error = "'expect value' does not know the value '" + w[2] + "'", false;
            c.expect = Expect::Value;
            c.text = w[2];
            if (!value(3, c.a)) return false;
            // A single number is stored as a range of one: "expect value NAME 5" gives a = b = 5,
            // and "expect value NAME 5 9" gives a = 5, b = 9. Whoever checks it needs only the
            // range test.
            c.b = c.a;
            if (w.size() == 5 && !value(4, c.b)) return false;
            return push(c);
        }
        if (what == "pointer") {
            if (!need(2) || !value(2, c.a) || !value(3, c.b)) return false;
            c.expect = Expect::Pointer;
            return push(c);
        }
        if (what == "device") {
            if (!need(1)) return false;
            if (w[2] != "mouse" && w[2] != "keyboard" && w[2] != "pad")
                return error = "'expect device' takes mouse, keyboard or pad", false;
            c.expect = Expect::Device;
            c.text = w[2];
            return push(c);
        }
        if (what == "ended" || what == "running") {
            if (!need(0)) return false;
            // Both words share one kind and differ in a, so "running" is stored as Ended with a =
            // 0.
            c.expect = Expect::Ended;
            c.a = what == "ended" ? 1 : 0;
            return push(c);
        }
        if (what == "file") {
            if (w.size() < 4) return error = "'expect file NAME size N | byte OFFSET VALUE | missing'", false;
            c.text = w[2];
            if (w[3] == "missing" && w.size() == 4) {
                c.expect = Expect::FileMissing;
                return push(c);
            }
            if (w[3] == "size" && w.size() == 5) {
                c.expect = Expect::FileSize;
                // The && chain pushes only after the number has parsed; on failure value() has
                // already set the error.
                return value(4, c.a) && push(c);
            }
            if (w[3] == "byte" && w.size() == 6) {
                c.expect = Expect::FileByte;
                return value(4, c.a) && value(5, c.b) && push(c);
            }
            return error = "'expect file NAME size N | byte OFFSET VALUE | missing'", false;
        }
        // expect slot-equals SLOT GOLDEN: the slot file the game wrote and a committed golden slot.
        if (what == "slot-equals") {
            if (!need(2)) return false;
            c.expect = Expect::SlotEquals;
            c.text = w[2];
            c.other = w[3];
            return push(c);
        }
        error = "unknown expectation '" + what + "'";
        return false;
    }

    // Appends a command and returns a reference into the vector so that the caller can fill in its
    // fields. The next push may reallocate the vector and leave that reference dangling, so finish
    // with it before adding another command.
    Command& push(Op op) {
        Command c;
        c.op = op;
        c.line = line_;
        script_.commands.push_back(c);
        return script_.commands.back();
    }
    // Takes a finished command as it is, with line already set by the caller. It returns true so
    // that a handler can end with "return push(c)"; add() does the same.
    bool push(const Command& c) {
        script_.commands.push_back(c);
        return true;
    }
    bool add(Op op, int a = 0, int b = 0) {
        Command& c = push(op);
        c.a = a;
        c.b = b;
        return true;
    }

    // Refers to the caller's Script, which must outlive the parser.
    Script& script_;
    int line_ = 0;
};

}  // namespace

// Adds to out without clearing it, so pass a fresh Script: commands already in it would make every
// start-up line fail. Empty text, or text of only blank lines and comments, succeeds and adds
// nothing.
bool parseScript(const std::string& text, Script& out, std::string& error) {
    Parser parser(out);
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // getline removes only the \n, so a file with CRLF line ends would otherwise keep a \r at
        // the end of its last word, and "frames 1" would fail as not a number.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        size_t first = raw.find_first_not_of(" \t");
        // # starts a comment only as the first non-blank character. Later in a line it is an
        // ordinary word, so "frames 1 # wait" fails on its argument count.
        if (first == std::string::npos || raw[first] == '#') continue;
        Line line;
        line.number = number;
        std::string why;
        if (!split(raw, line, why) || !parser.parseLine(line, why)) {
            error = out.path + ":" + std::to_string(number) + ": " + why;
            return false;
        }
    }
    return true;
}

// Binary mode hands over the bytes unchanged on every platform and leaves line ends to
// parseScript. path has to be set before parsing because the error messages begin with it. An
// empty file is a valid script without commands.
bool loadScript(const std::string& path, Script& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    out.path = path;
    return parseScript(buffer.str(), out, error);
}

// Describes one plain step, so a click line shows up as its separate move, press, frames and
// release steps. The switch has no default, which lets a compiler warn when a new Op has no case;
// the final return covers values outside the enum.
std::string describe(const Command& c) {
    switch (c.op) {
        case Op::Frames: return "frames " + std::to_string(c.a);
        case Op::Move: return "move " + std::to_string(c.a) + " " + std::to_string(c.b);
        case Op::Press: return "press";
        case Op::Release: return "release";
        case Op::RPress: return "rpress";
        case Op::RRelease: return "rrelease";
        case Op::Hold: return std::string("hold ") + platform::keyName(c.a);
        case Op::Let: return std::string("let ") + platform::keyName(c.a);
        case Op::Char: return "char " + std::to_string(c.a);
        case Op::Wheel: return "wheel " + std::to_string(c.a);
        case Op::Shot: return "shot " + c.text;
        case Op::Quit: return "quit";
        case Op::Goto: return "goto " + std::to_string(c.a);
        case Op::Set:
            // The name of the value decides where the new value is kept: other for manager-name, a
            // for the numeric ones.
            return "set " + c.text + " " + (c.text == "manager-name" ? "\"" + c.other + "\"" : std::to_string(c.a));
        case Op::Load: return "load " + std::to_string(c.a) + " " + c.text;
        // The subject and arguments are left out; use the command's line to find the expectation
        // in the script.
        case Op::Expect: return "expect";
        case Op::PadStick: return "pad stick " + std::to_string(c.a) + " " + std::to_string(c.b);
        case Op::PadPress: return std::string("pad press ") + platform::pad::buttonName(c.a);
        case Op::PadRelease: return std::string("pad release ") + platform::pad::buttonName(c.a);
        case Op::PadConnect: return c.a ? "pad connect" : "pad disconnect";
    }
    return "";
}

}  // namespace play
