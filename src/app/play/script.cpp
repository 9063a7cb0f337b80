#include "app/play/script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "app/play/game_values.h"
#include "platform/input.h"

namespace play {
namespace {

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
        if (line.words.empty()) {
            size_t start = i;
            while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
            line.rest = text.substr(start);
        }
        line.words.push_back(word);
    }
    return true;
}

bool number(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end;
}

bool onOff(const std::string& word, int& out) {
    if (word == "on" || word == "yes" || word == "open") return out = 1, true;
    if (word == "off" || word == "no" || word == "closed") return out = 0, true;
    return false;
}

class Parser {
public:
    explicit Parser(Script& s) : script_(s) {}

    bool parseLine(const Line& l, std::string& error) {
        const auto& w = l.words;
        const std::string& name = w[0];
        line_ = l.number;
        auto args = [&](size_t n) {
            if (w.size() == n + 1) return true;
            error = "'" + name + "' takes " + std::to_string(n) + " argument(s)";
            return false;
        };
        auto intArg = [&](size_t i, int& out) {
            if (number(w[i], out)) return true;
            error = "not a number: '" + w[i] + "'";
            return false;
        };
        auto keyArg = [&](size_t i, int& out) {
            out = platform::keyFromName(w[i].c_str());
            if (out >= 0) return true;
            error = "unknown key '" + w[i] + "'";
            return false;
        };

        if (name == "clock" || name == "prefs") {
            if (!script_.commands.empty()) {
                error = "'" + name + "' must come before every other command";
                return false;
            }
            if (name == "clock") {
                if (!args(1)) return false;
                const std::string& v = w[1];
                auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), script_.clock);
                if (ec == std::errc() && p == v.data() + v.size()) return true;
                error = "clock takes milliseconds 0..4294967295";
                return false;
            }
            script_.writePrefs = true;
            for (size_t i = 1; i < w.size(); ++i) {
                size_t eq = w[i].find('=');
                int offset = 0, value = 0;
                if (eq == std::string::npos || !number(w[i].substr(0, eq), offset) ||
                    !number(w[i].substr(eq + 1), value) || offset < 0 || offset >= 62 || value < 0 ||
                    value > 255) {
                    error = "prefs takes OFFSET=BYTE pairs, offsets 0..61";
                    return false;
                }
                script_.prefsBytes.emplace_back(offset, value);
            }
            return true;
        }
        if (name == "frames") {
            int n = 0;
            if (!args(1) || !intArg(1, n)) return false;
            if (n < 0) return error = "frames cannot be negative", false;
            return add(Op::Frames, n);
        }
        if (name == "move" || name == "click" || name == "rclick") {
            int x = 0, y = 0;
            if (!args(2) || !intArg(1, x) || !intArg(2, y)) return false;
            add(Op::Move, x, y);
            if (name == "move") return true;
            const bool right = name == "rclick";
            add(right ? Op::RPress : Op::Press);
            add(Op::Frames, 1);
            add(right ? Op::RRelease : Op::Release);
            return add(Op::Frames, 1);
        }
        if (name == "press" || name == "release" || name == "rpress" || name == "rrelease" || name == "quit") {
            if (!args(0)) return false;
            Op op = name == "press" ? Op::Press : name == "release" ? Op::Release
                  : name == "rpress" ? Op::RPress : name == "rrelease" ? Op::RRelease : Op::Quit;
            return add(op);
        }
        if (name == "key" || name == "hold" || name == "let") {
            int k = 0;
            if (!args(1) || !keyArg(1, k)) return false;
            if (name == "hold") return add(Op::Hold, k);
            if (name == "let") return add(Op::Let, k);
            add(Op::Hold, k);
            add(Op::Frames, 1);
            add(Op::Let, k);
            return add(Op::Frames, 1);
        }
        if (name == "type") {
            std::string text = w.size() == 2 && !l.rest.empty() && l.rest[0] == '"' ? w[1] : l.rest;
            if (text.empty()) return error = "'type' needs a text", false;
            for (unsigned char c : text) {
                add(Op::Char, c);
                add(Op::Frames, 1);
            }
            return true;
        }
        if (name == "char") {
            int c = 0;
            if (!args(1) || !intArg(1, c)) return false;
            if (c < 1 || c > 255) return error = "char takes a code 1..255", false;
            return add(Op::Char, c);
        }
        if (name == "shot") {
            if (!args(1)) return false;
            Command& c = push(Op::Shot);
            c.text = w[1];
            return true;
        }
        if (name == "goto") {
            int screen = 0;
            if (!args(1) || !intArg(1, screen)) return false;
            if (screen < 1 || screen > 12) return error = "goto takes a screen state 1..12", false;
            return add(Op::Goto, screen);
        }
        if (name == "set") {
            int value = 0;
            if (!args(2) || !intArg(2, value)) return false;
            if (!isSettableValue(w[1])) return error = "'set' does not know the value '" + w[1] + "'", false;
            Command& c = push(Op::Set);
            c.text = w[1];
            c.a = value;
            return true;
        }
        if (name == "load") {
            int slot = 0;
            if (!args(2) || !intArg(1, slot)) return false;
            if (slot < 0 || slot > 99) return error = "load takes a picture slot 0..99", false;
            Command& c = push(Op::Load);
            c.a = slot;
            c.text = w[2];
            return true;
        }
        if (name == "expect") return parseExpect(w, error);
        error = "unknown command '" + name + "'";
        return false;
    }

private:
    bool parseExpect(const std::vector<std::string>& w, std::string& error) {
        if (w.size() < 2) return error = "'expect' needs a subject", false;
        const std::string& what = w[1];
        Command c;
        c.op = Op::Expect;
        c.line = line_;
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
        if (what == "ended" || what == "running") {
            if (!need(0)) return false;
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
                return value(4, c.a) && push(c);
            }
            if (w[3] == "byte" && w.size() == 6) {
                c.expect = Expect::FileByte;
                return value(4, c.a) && value(5, c.b) && push(c);
            }
            return error = "'expect file NAME size N | byte OFFSET VALUE | missing'", false;
        }
        error = "unknown expectation '" + what + "'";
        return false;
    }

    Command& push(Op op) {
        Command c;
        c.op = op;
        c.line = line_;
        script_.commands.push_back(c);
        return script_.commands.back();
    }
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

    Script& script_;
    int line_ = 0;
};

}  // namespace

bool parseScript(const std::string& text, Script& out, std::string& error) {
    Parser parser(out);
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        size_t first = raw.find_first_not_of(" \t");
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
        case Op::Shot: return "shot " + c.text;
        case Op::Quit: return "quit";
        case Op::Goto: return "goto " + std::to_string(c.a);
        case Op::Set: return "set " + c.text + " " + std::to_string(c.a);
        case Op::Load: return "load " + std::to_string(c.a) + " " + c.text;
        case Op::Expect: return "expect";
    }
    return "";
}

}  // namespace play
