// The shell's one-time text load and its per-frame work on the headless backend.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/headless/headless.h"
#include "platform/image.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "shell/buttons.h"
#include "shell/focus.h"
#include "shell/program.h"
#include "shell/resources.h"
#include "shell/screen_frame.h"
#include "shell/state.h"
#include "shell/texts.h"

namespace {

// Makes a new, uniquely named folder with an empty data subfolder and points the app base at it.
// The caller owns the folder and removes it when its loop is done.
std::filesystem::path scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shell-bench-XXXXXX").string();
    // mkdtemp writes the generated name over the X's, so the pattern has to be a writable string.
    std::filesystem::path folder = mkdtemp(pattern.data());
    std::filesystem::create_directories(folder / "data");
    platform::setAppBase(folder.string());
    return folder;
}

// A languages file of the game's size: 556 sections with four languages of 60 characters each.
void BM_LoadTexts(benchmark::State& state) {
    const auto folder = scratchFolder();
    std::string ini;
    for (int n = 0; n < shell::kTextCount; ++n) {
        ini += '[';
        ini += std::to_string(n);
        ini += "]\r\n";
        // Each language line is 66 bytes (4 for the key and equals sign, 60 letters, 2 for the
        // line end), so section 0 takes 5 + 4 * 66 = 269 bytes.
        for (const char* key : {"Eng", "Ger", "Fre", "Spa"}) {
            ini += key;
            ini += '=';
            ini.append(60, 'a');
            ini += "\r\n";
        }
    }
    // Written before the timed loop, so building the file is not part of the result.
    platform::writeFile((folder / "data/languages.ini").string(), std::vector<uint8_t>(ini.begin(), ini.end()));
    for (auto _ : state) {
        shell::loadTexts(shell::kSpanish);
        benchmark::DoNotOptimize(shell::texts.text[555][0]);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadTexts)->Unit(benchmark::kMillisecond);

// One main-loop pass over a screen with 49 live buttons (the hover scan's worst case) and its draw.
void BM_MainLoopPass(benchmark::State& state) {
    const auto folder = scratchFolder();
    platform::headless::install(0);
    platform::GameWindow window;
    window.create(800, 600, 16, true, "bench");
    shell::setWindow(&window);
    shell::ScreenTable table{};
    table[shell::kCalendar] = {nullptr, [] { shell::drawHoveredButton(); }, nullptr};
    shell::registerScreens(table);
    shell::resetShellState();
    shell::state.quitRequested = false;
    shell::loadSoundTable();
    shell::loadFont();
    shell::goToScreen(shell::kCalendar);
    // Record 0 is skipped; the count set below is therefore one more than the number of buttons
    // defined here.
    for (int id = 1; id < shell::kButtonRecords; ++id) shell::defineButton(id, 0, 0, 10, 10, 12 * id, 500, 1, 1, 6);
    shell::buttons.buttonCount = shell::kButtonRecords;
    // Beyond every button: the largest coordinate given above is 12 * 49 = 588, plus a size of 10,
    // so the scan finds no match to stop at.
    platform::headless::setMouse(790, 590);
    for (auto _ : state) benchmark::DoNotOptimize(shell::mainLoopPass(window));
    shell::releaseResources();
    // The window is a local of this function, so the shell must drop its pointer before the
    // function returns.
    shell::setWindow(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MainLoopPass);

// The controller's share of a frame at its worst: every one of the 49 buttons live and 64 click
// areas declared, gathered into reading order, and a d-pad snap from each in every direction.
void BM_FocusTargetsAndSnaps(benchmark::State& state) {
    platform::headless::install(0);
    shell::ScreenTable table{};
    table[shell::kCalendar] = {nullptr, nullptr, nullptr, {}, {}, [](shell::FocusAreas& areas) {
        for (int i = 0; i < shell::FocusAreas::kMax; ++i)
            areas.add({static_cast<int16_t>(20 + 12 * (i % 8)), static_cast<int16_t>(100 + 20 * (i / 8)),
                       static_cast<int16_t>(30 + 12 * (i % 8)), static_cast<int16_t>(115 + 20 * (i / 8))});
    }};
    shell::registerScreens(table);
    shell::resetShellState();
    shell::goToScreen(shell::kCalendar);
    for (int id = 1; id < shell::kButtonRecords; ++id) shell::defineButton(id, 0, 0, 10, 10, 12 * id, 500, 1, 1, 6);
    shell::buttons.buttonCount = shell::kButtonRecords;
    for (auto _ : state) {
        const shell::FocusTargets t = shell::collectTargets();
        int sum = 0;
        for (const shell::FocusTarget& target : t.all())
            for (shell::Direction d : {shell::Direction::Up, shell::Direction::Down, shell::Direction::Left,
                                       shell::Direction::Right})
                sum += shell::snapTarget(t.all(), target.rect.x1 + 2, target.rect.y1 + 2, d);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["targets"] = shell::collectTargets().count;
    shell::registerScreens(shell::ScreenTable{});
}
BENCHMARK(BM_FocusTargetsAndSnaps);

// One frame's focus step with a controller connected and nothing pressed: what every frame pays.
void BM_FocusFrameIdle(benchmark::State& state) {
    platform::headless::install(0);
    shell::ScreenTable table{};
    table[shell::kCalendar] = {nullptr, nullptr, nullptr};
    shell::registerScreens(table);
    shell::resetShellState();
    shell::resetFocus();
    shell::goToScreen(shell::kCalendar);
    for (int id = 1; id < shell::kButtonRecords; ++id) shell::defineButton(id, 0, 0, 10, 10, 12 * id, 500, 1, 1, 6);
    shell::buttons.buttonCount = shell::kButtonRecords;
    platform::PadState pad;
    pad.connected = true;
    platform::headless::setPad(pad);
    for (auto _ : state) shell::focusFrame();
    shell::registerScreens(shell::ScreenTable{});
}
BENCHMARK(BM_FocusFrameIdle);

}  // namespace

