// The real game on a virtual display, played with xdotool's instant clicks (the press and the release
// in one go, like a touchpad tap): through the launcher, the main menu's quick start, onto the career
// screens. The game runs from a scratch copy of its folder, so its prefs and screenshot stay there.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/image.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, p)) out += buffer;
        pclose(p);
    }
    return out;
}

// The ids of the game's windows that are shown, newest last.
std::vector<std::string> gameWindows() {
    std::vector<std::string> ids;
    std::string all = run(std::string(VARNEL_XDOTOOL) + " search --onlyvisible --name 'Varnel Boxing Manager' 2>/dev/null");
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        if (end > start) ids.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

// Waits for a shown window of the given width, up to a few seconds; empty when none came.
std::string waitForWindow(int width) {
    for (int i = 0; i < 100; ++i) {
        for (const std::string& id : gameWindows()) {
            const std::string geometry = run(std::string(VARNEL_XDOTOOL) + " getwindowgeometry " + id);
            if (geometry.find("Geometry: " + std::to_string(width) + "x") != std::string::npos) return id;
        }
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

void tap(const std::string& window, int x, int y) {
    run(std::string(VARNEL_XDOTOOL) + " mousemove --window " + window + " " + std::to_string(x) + " " +
        std::to_string(y) + " click 1");
}

class QuickClicks : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string(VARNEL_XDOTOOL).empty()) GTEST_SKIP() << "xdotool is not installed";
        const fs::path game = VARNEL_RUNTIME_DIR;
        const fs::path here = folder_.path();
        fs::copy_file(game / "varnel", here / "varnel");
        fs::copy(game / "data", here / "data", fs::copy_options::recursive);
        fs::create_directory_symlink(game / "gfx", here / "gfx");
        fs::create_directory_symlink(game / "snd", here / "snd");
        fs::create_directory(here / "save");
        // A later run in a window: no tutorial over the screens.
        std::vector<uint8_t> prefs(62, 0);
        prefs[5] = 1;
        prefs[60] = 1;
        platform::writeFile((here / "prefs").string(), prefs);
    }
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    void start() {
        const std::string program = folder_.file("varnel");
        pid_ = fork();
        if (pid_ == 0) {
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    support::TempDir folder_;
    pid_t pid_ = -1;
};

// How many of a few points far from any text show the picture `file` of the game's folder.
int pointsLike(const platform::Image& shot, const char* file) {
    const platform::Image picture = platform::loadImageFile(std::string(VARNEL_RUNTIME_DIR) + "/" + file);
    if (picture.width < 800 || shot.width != 800 || shot.height != 600) return 0;
    int same = 0;
    const int points[][2] = {{8, 300}, {790, 300}, {60, 30}, {400, 8}, {12, 590}, {700, 590}};
    for (const auto& p : points) {
        const size_t a = (static_cast<size_t>(p[1]) * 800 + static_cast<size_t>(p[0])) * 4;
        const size_t b = (static_cast<size_t>(p[1]) * static_cast<size_t>(picture.width) + static_cast<size_t>(p[0])) * 4;
        bool near = true;
        for (int c = 0; c < 3; ++c) near = near && std::abs(shot.rgba[a + c] - picture.rgba[b + c]) <= 2;
        same += near;
    }
    return same;
}

TEST_F(QuickClicks, ReachTheCareerScreensFromTheLauncher) {
    start();
    const std::string launcher = waitForWindow(400);
    ASSERT_FALSE(launcher.empty()) << "no launcher window";
    std::this_thread::sleep_for(300ms);
    tap(launcher, 190, 280);  // start
    const std::string game = waitForWindow(800);
    ASSERT_FALSE(game.empty()) << "the launcher's start button did not take the instant click";
    // A slow machine (or a sanitizer build) may take a while to show the main menu and then to make
    // the quick start's world: look at the screen until it shows a career screen, tapping quick start
    // whenever it shows the main menu. One tap on a ready menu is all it should take.
    int taps = 0, careerPoints = 0;
    for (int look = 0; look < 60 && careerPoints < 6; ++look) {
        // F12 writes the picture on screen; the key is held for a few frames, as a player would.
        fs::remove(folder_.file("screenshot.tga"));
        run(std::string(VARNEL_XDOTOOL) + " keydown --window " + game + " F12");
        std::this_thread::sleep_for(200ms);
        run(std::string(VARNEL_XDOTOOL) + " keyup --window " + game + " F12");
        std::this_thread::sleep_for(200ms);
        const platform::Image shot = platform::loadImageFile(folder_.file("screenshot.tga"));
        // The career screens lie on the common sheet's background; the main menu's is another picture.
        careerPoints = pointsLike(shot, "gfx/menu.jpg");
        if (careerPoints < 6 && pointsLike(shot, "gfx/mainmenu.jpg") == 6) {
            tap(game, 400, 371);  // quick start
            ++taps;
            std::this_thread::sleep_for(300ms);
        }
    }
    EXPECT_EQ(careerPoints, 6) << "the picture on screen is not a career screen";
    EXPECT_GE(taps, 1);
}

}  // namespace
