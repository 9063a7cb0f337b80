#include "shell/shell_fixture.h"

#include "shell/focus.h"

#include <cstdlib>
#include <fstream>

#include "platform/image.h"
#include "platform/paths.h"
#include "screens/career_frame.h"
#include "screens/tutorial.h"
#include "shell/program.h"
#include "world/random.h"

namespace shell_test {

ScreenLog screenLog;
std::function<void()> screenInputAction;

namespace {

constexpr int kNavigationCount = 7;

void careerSetUp(int screen) {
    ++screenLog.setUps[static_cast<size_t>(screen)];
    if (screen != shell::kGameMenu || shell::state.previousScreen != shell::kMainMenu)
        screens::defineNavigationBar();
    // A live button 7 far from the navigation bar, as the career screens have.
    shell::defineButton(7, 0, 0, 40, 40, 600, 300, 1, 1, 6);
    // Last id plus one, 7 + 1 = 8, whatever count the screen before had left.
    shell::buttons.buttonCount = 8;
}

template <int Screen>
void setUpOf() {
    if (shell::isCareerScreen(Screen)) {
        careerSetUp(Screen);
    } else {
        ++screenLog.setUps[Screen];
        shell::buttons.buttonCount = 0;
    }
}

template <int Screen>
void drawOf() {
    shell::drawHoveredButton();
}

template <int Screen>
void inputOf() {
    // Logged before the action runs, so the action finds its own call at the back of the log, and
    // the button state noted is the one from before it.
    screenLog.inputs.push_back(Screen);
    screenLog.lastInputLeftWasDown = shell::buttons.leftWasDown;
    screenLog.lastInputHovered = shell::buttons.hoveredButton;
    if (screenInputAction) screenInputAction();
}

// The frames the game's own entries carry (the screens' tests hold them against the real entries).
constexpr shell::Frame standInFrame(int screen) {
    using enum shell::Screen;
    if (screen == kBoxers || screen == kFinances || screen == kRankings || screen == kMarket)
        return shell::Frame::CareerWithManagerLine;
    if (screen == kCalendar || screen == kGameMenu) return shell::Frame::Career;
    return shell::Frame::Own;
}

template <int... S>
constexpr shell::ScreenTable makeTable(std::integer_sequence<int, S...>) {
    // A blank entry takes index 0 so that the index equals the screen id: S = 0 makes the entry
    // for screen 1.
    return {shell::ScreenEntry{},
            shell::ScreenEntry{setUpOf<S + 1>, drawOf<S + 1>, inputOf<S + 1>, {}, nullptr, standInFrame(S + 1)}...};
}

constexpr shell::ScreenTable kStandIns = makeTable(std::make_integer_sequence<int, shell::kScreenCount>{});

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shell-test-XXXXXX").string();
    // mkdtemp fills in the six X's in place, hence the writable string, and creates a new folder
    // for this fixture alone.
    path_ = mkdtemp(pattern.data());
    std::filesystem::create_directories(path_ / "data");
    std::filesystem::create_directories(path_ / "save");
    // The game's own data files: world generation needs them (a test may overwrite or remove any).
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VARNEL_SOURCE_DIR) + "/data"))
        std::filesystem::copy_file(entry.path(), path_ / "data" / entry.path().filename());
    platform::setAppBase(path_.string());
}

ScratchFolder::~ScratchFolder() {
    // With an error code, remove_all reports a file error instead of throwing, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    std::filesystem::create_directories((path_ / relative).parent_path());
    platform::writeFile((path_ / relative).string(), bytes);
}

void ScratchFolder::write(const std::string& relative, const std::string& text) const {
    write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> ScratchFolder::read(const std::string& relative) const {
    std::vector<uint8_t> bytes;
    platform::readFile((path_ / relative).string(), bytes);
    return bytes;
}

bool ScratchFolder::exists(const std::string& relative) const { return std::filesystem::exists(path_ / relative); }

void Steps::step(bool waiting) {
    if (waiting) ++waitingPumps;
    else ++frames;
    if (next_ < actions_.size()) {
        // Copied out and counted before it runs: an action may call then(), and a growing vector
        // would move the function being executed.
        auto action = actions_[next_++];
        action();
        return;
    }
    // With the script used up, a wait for a key or button to be let go would otherwise never end.
    if (waiting) hl::releaseAll();
    if (closeWhenDone) hl::requestClose();
}

void ShellTest::SetUp() {
    hl::install(0);
    hl::setInputSource(&steps);
    shell::resetShellState();
    shell::state.quitRequested = false;  // as in the game window
    shell::buttons = shell::ButtonTable{};
    shell::textEntry = shell::TextEntry{};
    shell::prefs = shell::Preferences{};
    shell::settings = shell::DeveloperSettings{};
    shell::resetFocus();
    shell::playerSettings = shell::PlayerSettings{};
    world::process = world::ProcessState{};
    world::career.managerPanelOpen = 0;
    screenLog = ScreenLog{};
    screenInputAction = nullptr;
    shell::registerScreens(kStandIns);
    shell::registerNavigation(screens::navigationTargets());
    shell::registerTutorial(screens::tutorial::steps());
    shell::registerOverlays(shell::OverlayHooks{});
    shell::loadSoundTable();
    shell::loadFont();
    window.create(800, 600, 16, true, "test");
    shell::setWindow(&window);
    // Throws away sounds noted during set-up, so a test's first sounds() call reports just its
    // own.
    hl::takeSounds();
}

void ShellTest::TearDown() {
    shell::releaseResources();
    // The shell lets go of the window before it closes; the input source and the action are
    // dropped too, as they may refer to members or locals that end with the test.
    shell::setWindow(nullptr);
    window.close();
    hl::setInputSource(nullptr);
    screenInputAction = nullptr;
}

void ShellTest::pressAt(int x, int y) {
    hl::setMouse(x, y);
    hl::setButtons(true, false);
}

bool ShellTest::frame() { return shell::mainLoopPass(window); }

void ShellTest::enter(int screen) { shell::goToScreen(screen); }

std::vector<std::string> ShellTest::sounds() {
    std::vector<std::string> names;
    for (const std::string& s : hl::takeSounds()) names.push_back(std::filesystem::path(s).filename().string());
    return names;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a tail longer than
    // s.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace shell_test
