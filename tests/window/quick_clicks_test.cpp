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
#include "window/x_display.h"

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

// A key pressed through the X server as a keyboard would: it goes to the window that has the
// keyboard focus, wherever the pointer is.
void pressKey(const char* name, std::chrono::milliseconds hold = 100ms) {
    run(std::string(VARNEL_XDOTOOL) + " keydown " + name);
    std::this_thread::sleep_for(hold);
    run(std::string(VARNEL_XDOTOOL) + " keyup " + name);
}

// How far the display inside `place` is from the game's 800x600 picture `shot`: the mean difference
// of the colours of a grid of points, 0..255. A zoomed or cropped picture is far off.
double differenceFromShot(const platform::Image& root, const xdisplay::Place& place, const platform::Image& shot) {
    if (shot.width != 800 || shot.height != 600 || place.width <= 0 || root.width <= 0) return 255;
    double sum = 0;
    int n = 0;
    for (int gy = 0; gy < 30; ++gy)
        for (int gx = 0; gx < 40; ++gx) {
            const int sx = 10 + gx * 20, sy = 10 + gy * 20;
            const int rx = place.x + (2 * sx + 1) * place.width / 1600, ry = place.y + (2 * sy + 1) * place.height / 1200;
            if (rx < 0 || ry < 0 || rx >= root.width || ry >= root.height) return 255;
            const uint8_t* a = &shot.rgba[(static_cast<size_t>(sy) * 800 + static_cast<size_t>(sx)) * 4];
            const uint8_t* b = &root.rgba[(static_cast<size_t>(ry) * static_cast<size_t>(root.width) + static_cast<size_t>(rx)) * 4];
            for (int c = 0; c < 3; ++c) sum += std::abs(a[c] - b[c]);
            n += 3;
        }
    return sum / n;
}

// Keeps the display's picture for a look when VARNEL_WINDOW_SHOTS names a folder.
void keepPicture(const platform::Image& root, const std::string& name) {
    if (const char* dir = std::getenv("VARNEL_WINDOW_SHOTS")) platform::writeFile(std::string(dir) + "/" + name, platform::encodePng(root));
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
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        stopWindowManager();
    }
    // The game has not ended (a zombie that has is reaped here).
    bool running() {
        if (pid_ <= 0 || ended_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) ended_ = true;
        return !ended_;
    }
    // Openbox on the test's display, until the test ends; false when it is not installed.
    bool startWindowManager() {
        if (std::string(VARNEL_OPENBOX).empty()) return false;
        wm_ = fork();
        if (wm_ == 0) {
            execl(VARNEL_OPENBOX, VARNEL_OPENBOX, static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 50 && !xdisplay::windowManagerRunning(); ++i) std::this_thread::sleep_for(100ms);
        return xdisplay::windowManagerRunning();
    }
    void stopWindowManager() {
        if (wm_ <= 0) return;
        kill(wm_, SIGTERM);
        int status = 0;
        waitpid(wm_, &status, 0);
        wm_ = -1;
    }
    // The game's own picture through F12, held for a few frames; empty when no file came.
    platform::Image gameShot() {
        fs::remove(folder_.file("screenshot.tga"));
        pressKey("F12", 200ms);
        std::this_thread::sleep_for(300ms);
        return platform::loadImageFile(folder_.file("screenshot.tga"));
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
    pid_t pid_ = -1, wm_ = -1;
    bool ended_ = false;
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

// A double click on the launcher's start: its second press lands on the game window, where the main
// menu's quit opens under the pointer. The game goes on at the main menu.
TEST_F(QuickClicks, ADoubleClickOnStartLeavesTheMainMenuShown) {
    start();
    const std::string launcher = waitForWindow(400);
    ASSERT_FALSE(launcher.empty()) << "no launcher window";
    std::this_thread::sleep_for(300ms);
    const xdisplay::Place place = xdisplay::windowPlace(launcher);
    run(std::string(VARNEL_XDOTOOL) + " mousemove " + std::to_string(place.x + 190) + " " + std::to_string(place.y + 280) +
        " click 1");
    // The second click as soon as the game window is there, where the pointer stayed.
    std::string game;
    for (int i = 0; i < 500 && game.empty(); ++i) {
        for (const std::string& id : gameWindows())
            if (xdisplay::windowPlace(id).width == 800) game = id;
        if (game.empty()) std::this_thread::sleep_for(10ms);
    }
    ASSERT_FALSE(game.empty()) << "no game window";
    run(std::string(VARNEL_XDOTOOL) + " click 1");
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(running()) << "the double click ended the game";
    int menuPoints = 0;
    for (int look = 0; look < 20 && menuPoints < 6 && running(); ++look)
        menuPoints = pointsLike(gameShot(), "gfx/mainmenu.jpg");
    EXPECT_EQ(menuPoints, 6) << "the main menu is not shown";
}

// F11 pressed and released five times, with and without a window manager: each press switches once,
// the keys still reach the game afterwards (with the pointer away from its window), and the display
// shows the whole picture, fullscreen and again in its window.
class WindowKey : public QuickClicks, public ::testing::WithParamInterface<bool> {};

TEST_P(WindowKey, EachPressSwitchesOnceAndThePictureStaysWhole) {
    const bool withManager = GetParam();
    if (withManager && !startWindowManager()) GTEST_SKIP() << "openbox is not installed";
    if (!withManager) {
        ASSERT_FALSE(xdisplay::windowManagerRunning());
    }
    start();
    const std::string launcher = waitForWindow(400);
    ASSERT_FALSE(launcher.empty()) << "no launcher window";
    std::this_thread::sleep_for(300ms);
    tap(launcher, 190, 280);
    const std::string game = waitForWindow(800);
    ASSERT_FALSE(game.empty()) << "no game window";
    std::this_thread::sleep_for(1000ms);
    const xdisplay::Place windowed = xdisplay::windowPlace(game);
    ASSERT_EQ(windowed.width, 800);
    run(std::string(VARNEL_XDOTOOL) + " mousemove 1015 5");
    for (int press = 1; press <= 5; ++press) {
        pressKey("F11");
        std::this_thread::sleep_for(800ms);
        const xdisplay::Place p = xdisplay::windowPlace(game);
        EXPECT_EQ(p.width, press % 2 ? 1024 : 800) << "after press " << press;
    }
    const platform::Image fullShot = gameShot();
    ASSERT_EQ(fullShot.width, 800) << "F12 did not reach the game after the switches";
    const platform::Image full = xdisplay::rootPicture();
    keepPicture(full, withManager ? "f11_fullscreen_wm.png" : "f11_fullscreen.png");
    EXPECT_LT(differenceFromShot(full, {0, 0, 1024, 768}, fullShot), 12.0);

    pressKey("F11");
    std::this_thread::sleep_for(800ms);
    const xdisplay::Place back = xdisplay::windowPlace(game);
    EXPECT_EQ(back.width, 800);
    EXPECT_EQ(back.height, 600);
    const platform::Image windowShot = gameShot();
    ASSERT_EQ(windowShot.width, 800) << "F12 did not reach the game in its window";
    const platform::Image shown = xdisplay::rootPicture();
    keepPicture(shown, withManager ? "f11_window_wm.png" : "f11_window.png");
    EXPECT_LT(differenceFromShot(shown, back, windowShot), 12.0);
    // And the game still answers the mouse: quick start leads to a career screen.
    tap(game, 400, 371);
    int careerPoints = 0;
    for (int look = 0; look < 20 && careerPoints < 6; ++look) careerPoints = pointsLike(gameShot(), "gfx/menu.jpg");
    EXPECT_EQ(careerPoints, 6);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, WindowKey, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? std::string("Openbox") : std::string("NoWindowManager");
                         });

}  // namespace
