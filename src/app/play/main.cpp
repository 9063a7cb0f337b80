// varnel-play: runs the real game on a script's input (docs/scripting.md).
//   varnel-play [--window [--sdl-pad]] [--trace] [--keep] [--folder DIR] SCRIPT
// Exit status: 0 when every expectation held, 1 when one failed, 2 for a bad script or folder,
// 77 when --window finds no display.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/play/folder.h"
#include "app/play/player.h"
#include "app/play/script.h"
#include "app/play/target.h"
#include "app/screen_table.h"
#include "platform/paths.h"
#include "shell/program.h"

namespace {

// The exit status that Automake's test harness counts as a skipped test, not a failed one.
constexpr int kSkipped = 77;

// Returns the status along with the message, so main can end with "return usage()".
int usage() {
    std::fprintf(stderr, "usage: varnel-play [--window [--sdl-pad]] [--trace] [--keep] [--folder DIR] SCRIPT\n");
    return 2;
}

}  // namespace

// Everything the game reads at start-up, its folder, locale, prefs and settings, is put in place
// first; then the target and the player are made, and only then does the program run.
int main(int argc, char** argv) {
    bool window = false, trace = false, keep = false, sdlPad = false;
    std::string folder, scriptPath;
    for (int i = 1; i < argc; ++i) {
        // "--folder" as the last argument has no folder after it, so it falls through to the test
        // for a leading '-' and prints the usage. A second script path ends there too.
        if (std::strcmp(argv[i], "--window") == 0) window = true;
        else if (std::strcmp(argv[i], "--trace") == 0) trace = true;
        else if (std::strcmp(argv[i], "--keep") == 0) keep = true;
        else if (std::strcmp(argv[i], "--sdl-pad") == 0) sdlPad = true;
        else if (std::strcmp(argv[i], "--folder") == 0 && i + 1 < argc) folder = argv[++i];
        else if (argv[i][0] == '-' || !scriptPath.empty()) return usage();
        else scriptPath = argv[i];
    }
    if (scriptPath.empty()) return usage();

    play::Script script;
    std::string error;
    if (!play::loadScript(scriptPath, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }

    play::ProgramFolder programFolder;
    // A failure up to this point and in the two writes below gives status 2, which keeps a broken
    // set-up apart from a failed expectation.
    if (!programFolder.prepare(platform::executableFolder(), folder, keep, error)) {
        std::fprintf(stderr, "varnel-play: %s\n", error.c_str());
        return 2;
    }
    platform::setAppBase(programFolder.path());
    // The locale decides a first run's language: only the script's own counts.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    // LC_ALL overrides the other locale variables, so setting this one is enough. Without a locale
    // in the script all three stay unset.
    if (!script.locale.empty()) setenv("LC_ALL", script.locale.c_str(), 1);
    if (script.writePrefs && !programFolder.writePrefs(script.prefsBytes, error)) {
        std::fprintf(stderr, "varnel-play: %s\n", error.c_str());
        return 2;
    }

    if (script.writeSettings && !programFolder.writeSettings(script.settingsLines, error)) {
        std::fprintf(stderr, "varnel-play: %s\n", error.c_str());
        return 2;
    }

    play::Target* target = nullptr;
    if (window) {
        // The pad choice matters only with a window; the headless target does not take it.
        target = play::installWindow(script.clock, sdlPad);
        if (!target) {
            std::fprintf(stderr, "varnel-play: no display for --window; skipped\n");
            return kSkipped;
        }
    } else {
        target = &play::installHeadless(script.clock);
    }

    play::Player player(script, *target, trace);
    // The player must be the source before the program runs, since its waits count down only
    // through step().
    target->setSource(&player);
    app::registerGame();
    player.start();
    shell::runProgram();
    // Runs what is left of the script after the game has returned. This can add failures, so the
    // count is read only afterwards.
    player.finish();
    // The player is a local of main, while the headless target is static and lives on, so the
    // platform must not keep a pointer to it.
    target->setSource(nullptr);

    if (keep) std::fprintf(stderr, "varnel-play: program folder kept in %s\n", programFolder.path().c_str());
    if (player.failures() > 0) {
        std::fprintf(stderr, "varnel-play: %s: %d expectation(s) failed after %llu steps\n", scriptPath.c_str(),
                     player.failures(), static_cast<unsigned long long>(player.steps()));
        return 1;
    }
    std::printf("varnel-play: %s: passed (%llu steps)\n", scriptPath.c_str(),
                static_cast<unsigned long long>(player.steps()));
    return 0;
}
