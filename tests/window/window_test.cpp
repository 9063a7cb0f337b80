// The real window on a virtual display: what is drawn lands in the 800x600 picture (read back
// through a screenshot), the picture is shown letterboxed in a wider window with the mouse mapped
// back, and SDL's events reach the game one by one.
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "platform/graphic.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "support/temp_dir.h"

namespace {
using platform::EventKind;
using platform::Image;
using platform::WindowEvent;

std::vector<WindowEvent> received;
bool record(const WindowEvent* e) {
    received.push_back(*e);
    return true;
}

Image solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    Image img;
    img.width = w, img.height = h;
    for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, a});
    return img;
}
void paint(Image& img, int x1, int y1, int x2, int y2, std::array<uint8_t, 4> c) {
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) std::copy(c.begin(), c.end(), &img.rgba[static_cast<size_t>(y * img.width + x) * 4]);
}

struct Rgb {
    int r, g, b;
};
Rgb at(const Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[static_cast<size_t>(y * img.width + x) * 4];
    return {p[0], p[1], p[2]};
}
::testing::AssertionResult near(const Image& img, int x, int y, Rgb want, int tolerance = 2) {
    const Rgb got = at(img, x, y);
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.r << "," << got.g
                                         << "," << got.b << ", wanted " << want.r << "," << want.g << "," << want.b;
}

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(platform::sdl::install());
        window_ = new platform::GameWindow;
        ASSERT_TRUE(window_->create(800, 600, -1, true, "Varnel window test"));
        window_->setEventCallback(record);
    }
    static void TearDownTestSuite() {
        window_->setEventCallback(nullptr);
        delete window_;
    }
    void SetUp() override { received.clear(); }

    // The window's own pixels as the last present drew them, bottom-up rows turned top-down
    // (Mesa's software driver under Xvfb keeps the back buffer's contents across the swap).
    static Image windowPixels(int w, int h) {
        auto bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
        bind(GL_FRAMEBUFFER, 0);  // the window's framebuffer reads from its back buffer
        std::vector<uint8_t> raw(static_cast<size_t>(w * h * 4));
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        window_->clearScreen(false);  // back to drawing into the picture
        Image img;
        img.width = w, img.height = h;
        for (int y = h - 1; y >= 0; --y)
            img.rgba.insert(img.rgba.end(), raw.begin() + y * w * 4, raw.begin() + (y + 1) * w * 4);
        return img;
    }
    static void pumpFrames(int n) {
        for (int i = 0; i < n; ++i) window_->presentFrame(false);
    }

    static platform::GameWindow* window_;
    support::TempDir dir_;
};
platform::GameWindow* WindowTest::window_ = nullptr;

TEST_F(WindowTest, DrawsIntoThePictureAndTheScreenshotHoldsIt) {
    // 20x10: left half red, right half green, a blue top-left pixel.
    Image halves = solid(20, 10, 255, 0, 0);
    paint(halves, 10, 0, 20, 10, {0, 255, 0, 255});
    paint(halves, 0, 0, 1, 1, {0, 0, 255, 255});
    platform::KGraphic pic, white, half, stripes;
    ASSERT_TRUE(pic.loadImage(halves, "halves"));
    ASSERT_TRUE(white.loadImage(solid(8, 8, 255, 255, 255), "white"));
    ASSERT_TRUE(half.loadImage(solid(8, 8, 255, 255, 255, 128), "half"));
    Image bw = solid(2, 1, 0, 0, 0);
    paint(bw, 1, 0, 2, 1, {255, 255, 255, 255});
    ASSERT_TRUE(stripes.loadImage(bw, "bw"));

    window_->setClearColor(0, 0, 0.5f, 1);
    window_->clearScreen(true);
    platform::setNearestFiltering();
    pic.drawOpaque(0, 0, 20, 10, 10, 10);
    pic.drawOpaque(0, 0, 20, 10, 40, 10, true, false);                 // mirrored
    pic.drawOpaque(0, 0, 10, 5, 70, 10);                               // a part of the picture
    pic.drawTransformed(0, 0, 20, 10, 100, 100, 90, 1, 1);             // a quarter turn
    pic.drawTransformed(0, 0, 20, 10, 200, 100, 0, 2, 1);              // doubled about its centre
    half.drawBlended(0, 0, 8, 8, 300, 10);                             // alpha 128 over the blue
    half.drawOpaque(0, 0, 8, 8, 320, 10);                              // opaque ignores alpha
    white.drawTransformed(0, 0, 8, 8, 340, 10, 0, 1, 0.5f);            // alpha from the call
    platform::setColor(1, 0.5f, 0, 1);
    white.drawBlended(0, 0, 8, 8, 360, 10);                            // tinted
    platform::setColor(1, 1, 1, 1);
    platform::fillRect(400, 10, 410, 20, 0, 1, 0, 1);
    platform::fillRect(420, 10, 430, 20, 1, 0, 0, 0.5f);
    platform::drawLine(450, 15, 470, 15, 1, 1, 1, 1);
    stripes.drawTransformed(0, 0, 2, 1, 500, 10, 0, 8, 1);             // nearest: hard edge
    platform::setLinearFiltering();
    stripes.drawTransformed(0, 0, 2, 1, 500, 30, 0, 8, 1);             // linear: a ramp
    Image wide = solid(16, 1, 0, 0, 0);
    paint(wide, 8, 0, 16, 1, {255, 255, 255, 255});
    platform::KGraphic edge;
    ASSERT_TRUE(edge.loadImage(wide, "edge"));
    edge.drawOpaque(0, 0, 16, 1, 540, 10);                             // own size, whole pixels
    edge.drawOpaque(0, 0, 16, 1, 540.5f, 12);                          // half a pixel across
    platform::setNearestFiltering();

    const std::string path = dir_.file("screenshot.tga");
    ASSERT_TRUE(platform::saveScreenshot(path));
    const Image shot = platform::loadImageFile(path);
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);

    EXPECT_TRUE(near(shot, 5, 5, {0, 0, 128}));      // the clear colour
    EXPECT_TRUE(near(shot, 10, 10, {0, 0, 255}, 0)); // top-left pixel at the destination, exact
    EXPECT_TRUE(near(shot, 11, 10, {255, 0, 0}, 0));
    EXPECT_TRUE(near(shot, 19, 19, {255, 0, 0}, 0));
    EXPECT_TRUE(near(shot, 20, 10, {0, 255, 0}, 0));
    EXPECT_TRUE(near(shot, 29, 19, {0, 255, 0}, 0));
    EXPECT_TRUE(near(shot, 30, 10, {0, 0, 128}));    // nothing past the right edge
    EXPECT_TRUE(near(shot, 10, 20, {0, 0, 128}));
    EXPECT_TRUE(near(shot, 40, 10, {0, 255, 0}, 0)); // mirrored: green on the left
    EXPECT_TRUE(near(shot, 59, 10, {0, 0, 255}, 0)); // and the blue pixel at the far right
    EXPECT_TRUE(near(shot, 79, 14, {255, 0, 0}, 0));
    EXPECT_TRUE(near(shot, 80, 10, {0, 0, 128}));
    EXPECT_TRUE(near(shot, 70, 15, {0, 0, 128}));
    // Turned 90 degrees counterclockwise about (110, 105): the left (red) half points down.
    EXPECT_TRUE(near(shot, 110, 112, {255, 0, 0}, 0));
    EXPECT_TRUE(near(shot, 110, 98, {0, 255, 0}, 0));
    EXPECT_TRUE(near(shot, 102, 105, {0, 0, 128}));  // only 10 wide now
    EXPECT_TRUE(near(shot, 118, 105, {0, 0, 128}));
    // Zoom 2 about (210, 105): 40x20 from (190, 95).
    EXPECT_TRUE(near(shot, 190, 95, {0, 0, 255}, 0));
    EXPECT_TRUE(near(shot, 191, 96, {0, 0, 255}, 0));
    EXPECT_TRUE(near(shot, 192, 95, {255, 0, 0}, 0));
    EXPECT_TRUE(near(shot, 229, 114, {0, 255, 0}, 0));
    EXPECT_TRUE(near(shot, 189, 105, {0, 0, 128}));
    EXPECT_TRUE(near(shot, 230, 105, {0, 0, 128}));

    EXPECT_TRUE(near(shot, 303, 13, {128, 128, 191}));  // half white over (0, 0, 128)
    EXPECT_TRUE(near(shot, 323, 13, {255, 255, 255}));
    EXPECT_TRUE(near(shot, 343, 13, {128, 128, 191}));
    EXPECT_TRUE(near(shot, 363, 13, {255, 128, 0}));
    EXPECT_TRUE(near(shot, 405, 15, {0, 255, 0}, 0));
    EXPECT_TRUE(near(shot, 410, 15, {0, 0, 128}));  // right and bottom edges are exclusive
    EXPECT_TRUE(near(shot, 405, 20, {0, 0, 128}));
    EXPECT_TRUE(near(shot, 425, 15, {128, 0, 64}));
    EXPECT_TRUE(near(shot, 460, 15, {255, 255, 255}));
    EXPECT_TRUE(near(shot, 460, 16, {0, 0, 128}));

    // 2x1 zoomed 8 about (501, 10.5): 16x8 from (493, 7). Nearest has only black and white.
    int greys = 0;
    for (int x = 493; x < 509; ++x) {
        const int v = at(shot, x, 10).r;
        EXPECT_TRUE(v == 0 || v == 255) << x << ": " << v;
        const int s = at(shot, x, 30).r;
        if (s > 40 && s < 215) ++greys;
    }
    EXPECT_GE(greys, 4);  // linear filtering blends across the middle
    // Linear filtering of a picture at its own size on whole pixels gives its texels exactly; half
    // a pixel off, neighbouring texels blend.
    for (int x = 540; x < 556; ++x) EXPECT_TRUE(near(shot, x, 10, x < 548 ? Rgb{0, 0, 0} : Rgb{255, 255, 255}, 0)) << x;
    EXPECT_TRUE(near(shot, 548, 12, {128, 128, 128}, 2));

    // The frame hold: every present is at least 14 ms after the one before.
    window_->presentFrame(false);
    const uint32_t start = platform::millis();
    pumpFrames(5);
    EXPECT_GE(platform::millis() - start, 5 * platform::kMinFrameMs);
}

// window_tests_es runs these tests again with VARNEL_GL_ES=1: the same drawing through an OpenGL ES 2
// context, as a browser's WebGL gives it.
TEST_F(WindowTest, TheContextIsTheKindAskedFor) {
    const char* es = std::getenv("VARNEL_GL_ES");
    const bool wantEs = es && *es && std::strcmp(es, "0") != 0;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::strncmp(version, "OpenGL ES", 9) == 0, wantEs) << version;
}

// A row of more quads than one draw call can number (16-bit corner indices) goes out in parts,
// the last ones as well as the first.
TEST_F(WindowTest, ALongRowOfFillsIsDrawnWhole) {
    window_->setClearColor(0, 0, 0, 1);
    window_->clearScreen(true);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 800; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            platform::fillRect(fx, fy, fx + 1, fy + 1, 0, 1, 0, 1);  // 40,000 quads in one row
        }
    ASSERT_TRUE(platform::saveScreenshot(dir_.file("row.tga")));
    const Image shot = platform::loadImageFile(dir_.file("row.tga"));
    ASSERT_EQ(shot.width, 800);
    EXPECT_TRUE(near(shot, 0, 0, {0, 255, 0}, 0));
    EXPECT_TRUE(near(shot, 400, 20, {0, 255, 0}, 0));  // quad 16,400, in the second part
    EXPECT_TRUE(near(shot, 799, 49, {0, 255, 0}, 0));  // the last quad, in the third
    EXPECT_TRUE(near(shot, 400, 50, {0, 0, 0}, 0));
    window_->presentFrame(false);
}

// A window of the picture's size is drawn straight into; a screenshot taken between frames (as the
// scripted player's shots are) still holds the frame last shown, frame after frame, and one taken
// while a frame is drawn holds that frame.
TEST_F(WindowTest, ScreenshotBetweenFramesHoldsTheFrameLastShown) {
    const Rgb colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    for (const Rgb& c : colours) {
        window_->setClearColor(static_cast<float>(c.r) / 255, static_cast<float>(c.g) / 255,
                               static_cast<float>(c.b) / 255, 1);
        window_->clearScreen(true);
        platform::fillRect(700, 500, 710, 510, 1, 1, 1, 1);
        window_->presentFrame(false);
        window_->clearScreen(false);  // the next frame's view reset draws nothing
        ASSERT_TRUE(platform::saveScreenshot(dir_.file("between.tga")));
        const Image shot = platform::loadImageFile(dir_.file("between.tga"));
        ASSERT_EQ(shot.width, 800);
        ASSERT_EQ(shot.height, 600);
        EXPECT_TRUE(near(shot, 5, 5, c, 0));
        EXPECT_TRUE(near(shot, 799, 599, c, 0));
        EXPECT_TRUE(near(shot, 705, 505, {255, 255, 255}, 0));
    }
    window_->setClearColor(0, 0, 0, 1);
    window_->clearScreen(true);
    platform::fillRect(0, 0, 800, 10, 1, 0, 0, 1);
    ASSERT_TRUE(platform::saveScreenshot(dir_.file("during.tga")));
    const Image shot = platform::loadImageFile(dir_.file("during.tga"));
    EXPECT_TRUE(near(shot, 400, 5, {255, 0, 0}, 0));
    EXPECT_TRUE(near(shot, 400, 300, {0, 0, 0}, 0));
    window_->presentFrame(false);
}

TEST_F(WindowTest, WiderWindowShowsThePictureBetweenBarsAndMapsTheMouseBack) {
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdlWindow, nullptr);
    SDL_SetWindowSize(sdlWindow, 1000, 600);
    SDL_SetWindowPosition(sdlWindow, 0, 0);  // the whole window on the 1024x768 screen
    int w = 0, h = 0;
    for (int i = 0; i < 200 && (w != 1000 || h != 600); ++i) {
        pumpFrames(1);
        SDL_GL_GetDrawableSize(sdlWindow, &w, &h);
    }
    ASSERT_EQ(w, 1000);
    ASSERT_EQ(h, 600);

    // Top rows red, the rest green: upside down would show at once.
    window_->setClearColor(0, 1, 0, 1);
    window_->clearScreen(true);
    platform::fillRect(0, 0, 800, 100, 1, 0, 0, 1);
    window_->presentFrame(false);
    const Image shown = windowPixels(1000, 600);
    EXPECT_TRUE(near(shown, 50, 300, {0, 0, 0}, 0));    // left bar
    EXPECT_TRUE(near(shown, 950, 300, {0, 0, 0}, 0));   // right bar
    EXPECT_TRUE(near(shown, 100, 0, {255, 0, 0}, 0));
    EXPECT_TRUE(near(shown, 899, 99, {255, 0, 0}, 0));
    EXPECT_TRUE(near(shown, 100, 100, {0, 255, 0}, 0));
    EXPECT_TRUE(near(shown, 899, 599, {0, 255, 0}, 0));
    EXPECT_TRUE(near(shown, 99, 599, {0, 0, 0}, 0));

    // The screenshot is still the 800x600 picture.
    window_->clearScreen(false);
    Image shot;
    ASSERT_TRUE(platform::saveScreenshot(dir_.file("wide.tga")));
    shot = platform::loadImageFile(dir_.file("wide.tga"));
    EXPECT_EQ(shot.width, 800);
    EXPECT_TRUE(near(shot, 0, 0, {255, 0, 0}, 0));

    const std::tuple<int, int, int, int> cases[] = {
        {500, 300, 400, 300}, {100, 0, 0, 0}, {899, 599, 799, 599}, {50, 300, -50, 300}, {950, 10, 850, 10},
    };
    for (auto [wx, wy, px, py] : cases) {
        SDL_WarpMouseInWindow(sdlWindow, wx, wy);
        for (int i = 0; i < 50 && (platform::mouseX() != px || platform::mouseY() != py); ++i) pumpFrames(1);
        EXPECT_EQ(platform::mouseX(), px) << wx << "," << wy;
        EXPECT_EQ(platform::mouseY(), py) << wx << "," << wy;
    }
    bool sawMove = false;
    for (const WindowEvent& e : received)
        if (e.kind == EventKind::MouseMove && e.x == 400 && e.y == 300) sawMove = true;
    EXPECT_TRUE(sawMove);

    SDL_SetWindowSize(sdlWindow, 800, 600);
    pumpFrames(3);
}

void pushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}
void pushKey(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}
void pushWindowEvent(Uint32 windowId, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = what;
    SDL_PushEvent(&e);
}

// A click whose press and release arrive in one pump (a tap, a tool's instant click) still reads as
// down until the game next looks at the window system, so the frame after it sees the click.
TEST_F(WindowTest, AQuickClickReadsAsDownUntilTheNextPump) {
    pumpFrames(3);
    const Uint32 id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    for (Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = id;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = 200, e.button.y = 100;
        SDL_PushEvent(&e);
    }
    window_->presentFrame(false);
    EXPECT_TRUE(platform::leftButtonDown());
    EXPECT_TRUE(platform::leftButtonDown());  // reading it does not use it up
    // The game's wait for the release pumps: the release is there, the button is up.
    window_->pumpEvent();
    EXPECT_FALSE(platform::leftButtonDown());
    pumpFrames(2);
    EXPECT_FALSE(platform::leftButtonDown());
}

TEST_F(WindowTest, EventsReachTheGameOneFrameAtATime) {
    pumpFrames(3);
    received.clear();
    pushText("\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5" "a");  // é € (日 has no Windows-1252 byte) a
    pushKey(SDL_SCANCODE_RETURN, true);
    pushKey(SDL_SCANCODE_RETURN, false);
    pushKey(SDL_SCANCODE_BACKSPACE, true);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.state = SDL_PRESSED;
    click.button.x = 123, click.button.y = 45;
    SDL_PushEvent(&click);

    std::vector<size_t> perFrame;
    for (int i = 0; i < 12; ++i) {
        const size_t before = received.size();
        window_->presentFrame(false);
        size_t others = 0;
        for (size_t k = before; k < received.size(); ++k)
            if (received[k].kind != EventKind::MouseMove) ++others;
        EXPECT_LE(others, 1u) << "frame " << i;
    }
    std::vector<WindowEvent> got;
    for (const WindowEvent& e : received)
        if (e.kind != EventKind::MouseMove) got.push_back(e);
    ASSERT_EQ(got.size(), 9u);
    EXPECT_EQ(got[0].kind, EventKind::Character);
    EXPECT_EQ(got[0].character, 0xE9);
    EXPECT_EQ(got[1].character, 0x80);
    EXPECT_EQ(got[2].character, 'a');
    EXPECT_EQ(got[3].kind, EventKind::Key);
    EXPECT_EQ(got[3].key, platform::key::Return);
    EXPECT_TRUE(got[3].down);
    EXPECT_EQ(got[4].kind, EventKind::Character);
    EXPECT_EQ(got[4].character, 13);
    EXPECT_EQ(got[5].key, platform::key::Return);
    EXPECT_FALSE(got[5].down);
    EXPECT_EQ(got[6].key, platform::key::Backspace);
    EXPECT_EQ(got[7].character, 8);
    EXPECT_EQ(got[8].kind, EventKind::MouseButton);
    EXPECT_EQ(got[8].button, 2);
    EXPECT_TRUE(got[8].down);
    EXPECT_EQ(got[8].x, 123);
    EXPECT_EQ(got[8].y, 45);

    // Out of focus, the frame blocks until the window is in front again.
    const Uint32 id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());  // the GL window is per thread
    pushWindowEvent(id, SDL_WINDOWEVENT_FOCUS_LOST);
    std::thread back([id] {
        SDL_Delay(120);
        pushWindowEvent(id, SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    const uint32_t start = platform::millis();
    window_->presentFrame(true);
    back.join();
    EXPECT_GE(platform::millis() - start, 100u);

    EXPECT_FALSE(window_->windowClosed());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // SDL hands out events pushed after its last look at the window system on the next frame.
    for (int i = 0; i < 3 && !window_->windowClosed(); ++i) window_->presentFrame(true);
    EXPECT_TRUE(window_->windowClosed());
}

}  // namespace
