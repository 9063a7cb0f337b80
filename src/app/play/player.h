#pragma once
// Runs a play script against the game: commands up to the first "frames" before start-up, then a
// batch at every step of the game (a presented frame, or an event pump while the game waits).
#include <cstdint>
#include <set>
#include <string>

#include "app/play/script.h"
#include "app/play/target.h"

namespace play {

class Player final : public StepSource {
public:
    Player(const Script& script, Target& target, bool trace);

    // Before start-up: the commands up to the first "frames".
    void start();
    void step(bool waiting) override;
    // After the program has returned: the remaining commands (waits pass at once; input fails).
    void finish();

    int failures() const { return failures_; }
    uint64_t steps() const { return steps_; }

private:
    void run();
    void execute(const Command& c);
    void check(const Command& c);
    void checkSlot(const Command& c);
    void fail(const Command& c, const std::string& what);
    void endOfScript();

    const Script& script_;
    Target& target_;
    bool trace_;
    size_t next_ = 0;
    int countdown_ = 0;
    uint64_t steps_ = 0;
    bool left_ = false, right_ = false;
    platform::PadState pad_;
    bool ended_ = false;     // the program has returned
    bool finished_ = false;  // the script has run out
    bool closed_ = false;    // the window was closed because it did
    int failures_ = 0;
    // The sounds played since the last sound expectation, each name once: the target's log is
    // drained every step, so a long run keeps no more than the names of the game's sounds.
    std::set<std::string> sounds_;
    void collectSounds();
};

}  // namespace play
