#pragma once
// The SDL2 + OpenGL backend. While the window's drawable is the size given to createWindow, the game
// draws straight into its back buffer and presentFrame swaps. Otherwise (a resized, fullscreen or
// high-density window) it draws into an offscreen picture of that size, which presentFrame shows
// scaled into the window with its aspect kept and black bars.
#include <SDL.h>

#include <array>
#include <deque>
#include <vector>
#include <unordered_map>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/mixer.h"
#include "platform/sdl/gl_calls.h"
#include "platform/viewport.h"

namespace platform::sdl {

class SdlBackend final : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;

    // Window (sdl_window.cpp).
    bool createWindow(int width, int height, bool windowed, const char* caption) override;
    void closeWindow() override;
    void setFullscreen(bool fullscreen) override;
    void clearScreen(bool clear) override;
    void setClearColor(float r, float g, float b, float a) override;
    void presentFrame(bool pauseWhileInactive) override;
    bool windowClosed() const override { return closed_; }
    bool pumpEvent() override;

    // Pictures (sdl_draw.cpp).
    unsigned createTexture(const Image& image, const std::string& name) override;
    void destroyTexture(unsigned texture) override;
    void draw(const DrawCommand& command) override;
    void setNearestFiltering(bool nearest) override { nearest_ = nearest; }
    void setColor(float r, float g, float b, float a) override;
    void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b,
                  float a) override;
    void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                  float a) override;
    bool readScreen(Image& out) override;
    void noteText(const char*, std::string_view, int, int) override {}

    // Input (sdl_input.cpp).
    bool isKeyDown(int key) override;
    void waitKeyUp(int key) override;
    int mouseX() override;
    int mouseY() override;
    bool leftButtonDown() override;
    int takeWheel() override;
    bool rightButtonDown() override;
    void showSystemCursor(bool show) override;
    PadState padState() override;  // sdl_pad.cpp
    void waitPadRelease(int button) override;

    uint32_t millis() override { return SDL_GetTicks(); }
    void sleepMs(uint32_t ms) override { SDL_Delay(ms); }

    // Sound (sdl_audio.cpp).
    int playPcm(std::shared_ptr<const PcmData> pcm, int volume, bool loop, bool music) override;
    void stopVoice(int voice) override;
    void setVoiceVolume(int voice, int volume) override;
    void setVolumes(int music, int effects) override;
    void noteSound(const std::string&) override {}

    void messageBox(std::string_view title, std::string_view text) override;
    std::string userDataFolder() override;

private:
    struct Texture {
        GLuint name = 0;
        int width = 0, height = 0;
        unsigned context = 0;  // the GL context generation it lives in
        bool nearest = false;  // its current filtering
    };

    // sdl_draw.cpp: the frame's drawing is kept until the frame is shown, read, or its target or
    // one of its textures changes; then its corners go to the driver in one upload and its draws
    // follow in their order. Pictures drawn one after another with the same texture, blending and
    // filtering are one draw, and so are filled rectangles in a row, and lines in a row.
    void flushBatch();

    // sdl_window.cpp
    bool createPictureTarget();
    void releaseGl();
    void bindPicture();
    void showPicture();
    bool drawableIsPicture() const;
    void fitToDisplay(int width, int height);
    bool active() const { return focused_ && !minimized_; }

    // sdl_fullscreen.cpp
    bool windowManagerFullscreen() const;  // a window manager is there to make windows fullscreen
    void enterOwnFullscreen();
    void leaveOwnFullscreen();
    PictureView currentView() const;

    // sdl_input.cpp
    void translate(const SDL_Event& event);  // appends to pending_ and tracks window state
    void queue(EventKind kind, int button = 0, bool down = false, int key = -1, uint8_t character = 0);
    void mousePicture(int& x, int& y) const;
    void windowToPicture(int wx, int wy, int& x, int& y) const;
    void deliverFrameEvents();
    void startPump();  // a new look at the window system: a latched press has been seen
    EventKind deliverFront();  // hands the oldest queued event to the game's callback

    // sdl_audio.cpp
    void openAudio();
    static void audioCallback(void* self, Uint8* stream, int length);
    void reapVoices();

    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    unsigned context_ = 0;  // generation, raised for every context made
    GlCalls gl_calls_;
    GlRenderer renderer_;
    GLuint fbo_ = 0, fboTexture_ = 0;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    // This frame is drawn straight into the window's back buffer (chosen when the view is reset).
    bool direct_ = false;
    // Something was drawn since the last swap: in direct drawing the picture is then in the back
    // buffer, otherwise the last one shown is in the front buffer.
    bool drawnSinceSwap_ = false;
    bool shownDirect_ = false;  // the last swap showed a picture drawn straight into the window
    // After a swap the back buffer's contents are undefined: once a screenshot has been asked for
    // between frames, every frame drawn into the window is also copied into the offscreen picture
    // before its swap, and such screenshots read that copy.
    bool keepShown_ = false;
    bool shownKept_ = false;  // the offscreen picture holds the last frame shown

    bool closed_ = false, focused_ = true, minimized_ = false;
    bool cursorShown_ = true;
    // A left press reads as down until the next pump, even when its release came with it.
    bool leftLatched_ = false;
    // The same for keys: a tap whose press and release come in one pump is still seen once.
    std::array<bool, key::Count> keyLatched_{};
    std::array<Uint32, key::Count> keyWaitedAt_{};  // when the game last waited for each key's release
    // Fullscreen without a window manager: the window itself covers the display, and goes back to
    // where it was.
    bool ownFullscreen_ = false;
    int wheel_ = 0;  // notches turned since the game last looked
    SDL_Rect windowedPlace_{};
    Uint32 frameStart_ = 0;
    std::deque<WindowEvent> pending_;

    float clear_[4] = {0, 0, 0, 1};
    float tint_[4] = {1, 1, 1, 1};
    bool nearest_ = true;
    std::unordered_map<unsigned, Texture> textures_;
    // What a draw holds: pictures of one texture, or filled rectangles or lines, both drawn
    // without a texture.
    enum class BatchKind { Pictures, Fills, Lines };
    struct PendingDraw {
        BatchKind kind;
        Texture* texture;  // pictures only; textures_ keeps it in place, and is not changed before a flush
        bool blend;
        bool nearest;
        size_t first, count;  // its part of batch_
    };
    std::vector<GlVertex> batch_;       // the frame's corners and ends so far
    std::vector<PendingDraw> draws_;    // and its draws, in order
    // A new draw of this kind (and for pictures, texture, blending and filtering) unless the last
    // one is the same.
    void joinDraw(BatchKind kind, Texture* texture, bool blend, bool nearest);
    unsigned nextTexture_ = 1;

    SDL_AudioDeviceID audio_ = 0;
    bool audioTried_ = false;  // the device is opened once, after the first frame
    unsigned framesShown_ = 0;
    Mixer mixer_;
};

}  // namespace platform::sdl
