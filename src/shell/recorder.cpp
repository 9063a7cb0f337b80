#include "shell/recorder.h"

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/input.h"

namespace shell::recorder {
namespace {

struct InputState {
    int x = 0, y = 0;
    bool left = false, right = false;
    std::array<bool, platform::key::Count> keys{};
};

struct Recording {
    std::FILE* file = nullptr;
    InputState last;       // what the script has set so far
    uint64_t step = 0;     // steps sampled since the start
    uint64_t written = 0;  // the step of the last line written
    std::vector<uint8_t> chars;
};

std::unique_ptr<Recording> rec;

InputState readInput() {
    InputState s;
    s.x = platform::mouseX();
    s.y = platform::mouseY();
    s.left = platform::leftButtonDown();
    s.right = platform::rightButtonDown();
    for (int k = 0; k < platform::key::Count; ++k) s.keys[static_cast<size_t>(k)] = platform::isKeyDown(k);
    return s;
}

// Lines of one step go after a "frames" line that skips the steps in between.
void line(const char* text) {
    if (rec->step > rec->written) {
        std::fprintf(rec->file, "frames %llu\n", static_cast<unsigned long long>(rec->step - rec->written));
        rec->written = rec->step;
    }
    std::fprintf(rec->file, "%s\n", text);
}

void writeChanges() {
    const InputState now = readInput();
    InputState& was = rec->last;
    char buffer[64];
    if (now.x != was.x || now.y != was.y) {
        std::snprintf(buffer, sizeof buffer, "move %d %d", now.x, now.y);
        line(buffer);
    }
    if (now.left != was.left) line(now.left ? "press" : "release");
    if (now.right != was.right) line(now.right ? "rpress" : "rrelease");
    for (int k = 0; k < platform::key::Count; ++k) {
        const auto i = static_cast<size_t>(k);
        if (now.keys[i] == was.keys[i] || !*platform::keyName(k)) continue;
        std::snprintf(buffer, sizeof buffer, "%s %s", now.keys[i] ? "hold" : "let", platform::keyName(k));
        line(buffer);
    }
    // Characters last: a mouse event after a character would clear it.
    for (uint8_t c : rec->chars) {
        std::snprintf(buffer, sizeof buffer, "char %d", c);
        line(buffer);
    }
    rec->chars.clear();
    was = now;
}

}  // namespace

bool begin(const std::string& path, uint32_t clock, std::span<const uint8_t> prefs) {
    rec.reset();
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    rec = std::make_unique<Recording>();
    rec->file = f;
    std::fprintf(f, "# recorded input\nclock %u\n", clock);
    // An all-zero preferences file starts the game as no file does.
    std::string bytes;
    for (size_t i = 0; i < prefs.size(); ++i)
        if (prefs[i]) {
            bytes += ' ';
            bytes += std::to_string(i);
            bytes += '=';
            bytes += std::to_string(prefs[i]);
        }
    if (!bytes.empty()) std::fprintf(f, "prefs%s\n", bytes.c_str());
    writeChanges();  // the state before the first frame
    return true;
}

bool active() { return rec != nullptr; }

void sample() {
    if (!rec) return;
    ++rec->step;
    writeChanges();
}

void noteChar(uint8_t character) {
    if (rec) rec->chars.push_back(character);
}

void finish(bool closed) {
    if (!rec) return;
    // The close arrived with the last step sampled.
    if (closed) line("quit");
    std::fclose(rec->file);
    rec.reset();
}

}  // namespace shell::recorder
