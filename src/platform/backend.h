#pragma once
// The seam between the kit's operations and a concrete backend (SDL + OpenGL, or headless).
// Game code never includes this file; the platform's own sources and the backends do.
#include <cstdint>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/pad.h"
#include "platform/types.h"

namespace platform {

struct PcmData {
    int channels = 2;
    int rate = 44100;
    std::vector<int16_t> samples;  // interleaved
};

enum class BlendMode { Opaque, Blended };

struct DrawCommand {
    unsigned texture = 0;
    float sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;  // source, right/bottom exclusive
    float x = 0, y = 0;                        // destination top-left before rotation and zoom
    float angle = 0, zoom = 1, alpha = 1;
    bool flipH = false, flipV = false;
    BlendMode blend = BlendMode::Blended;
    bool transformed = false;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Window.
    virtual bool createWindow(int width, int height, bool windowed, const char* caption) = 0;
    virtual void closeWindow() = 0;
    virtual void setFullscreen(bool fullscreen) = 0;
    virtual void clearScreen(bool clear) = 0;
    virtual void setClearColor(float r, float g, float b, float a) = 0;
    virtual void presentFrame(bool pauseWhileInactive) = 0;
    virtual bool windowClosed() const = 0;
    virtual bool pumpEvent() = 0;

    // Pictures.
    virtual unsigned createTexture(const Image& image, const std::string& name) = 0;
    virtual void destroyTexture(unsigned texture) = 0;
    virtual void draw(const DrawCommand& command) = 0;
    virtual void setNearestFiltering(bool nearest) = 0;
    virtual void setColor(float r, float g, float b, float a) = 0;
    virtual void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b,
                          float a) = 0;
    virtual void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b,
                          float a) = 0;
    virtual bool readScreen(Image& out) = 0;
    // A text operation of the font, for the draw log (the glyphs are drawn as pictures as well).
    virtual void noteText(const char* operation, std::string_view text, int x, int y) = 0;

    // Input.
    virtual bool isKeyDown(int key) = 0;
    virtual void waitKeyUp(int key) = 0;
    virtual int mouseX() = 0;
    virtual int mouseY() = 0;
    virtual bool leftButtonDown() = 0;
    // The mouse wheel's notches since the last call, away from the player (up) positive.
    virtual int takeWheel() { return 0; }
    virtual bool rightButtonDown() = 0;
    virtual void showSystemCursor(bool show) = 0;
    // The first connected game controller; none by default.
    virtual PadState padState() { return {}; }
    // Waits until the controller's button is let go, as waitKeyUp does for a key.
    virtual void waitPadRelease(int button);

    // Time.
    virtual uint32_t millis() = 0;
    virtual void sleepMs(uint32_t ms) = 0;

    // Sound: returns a voice handle (0 = none).
    virtual int playPcm(std::shared_ptr<const PcmData> pcm, int volume, bool loop, bool music) = 0;
    virtual void stopVoice(int voice) = 0;
    virtual void setVoiceVolume(int voice, int volume) = 0;
    virtual void setVolumes(int music, int effects) = 0;
    virtual void noteSound(const std::string& name) = 0;

    virtual void messageBox(std::string_view title, std::string_view text) = 0;
    // The user's data folder for the player's own files; by default the XDG rule.
    virtual std::string userDataFolder();
};

// The active backend; the headless one until another is installed.
Backend& backend();
void installBackend(std::unique_ptr<Backend> backend);
// Hands the active backend to the caller, e.g. a backend that wraps it; install another one next.
std::unique_ptr<Backend> takeBackend();

// Event callback registered with GameWindow::setEventCallback (backends deliver through this).
void setEventCallbackFn(EventCallback callback);
bool deliverEvent(const WindowEvent& event);

// Ogg Vorbis sounds: a whole file decoded to 16-bit samples; nullptr when it cannot be read or holds
// no sound. Files larger than kMaxOggFileBytes are not read, and the samples stop at kMaxPcmSamples
// (a longer sound is cut there). The longest sound of the game, the theme, is a 0.9 MB file of 56
// seconds of 44.1 kHz stereo (5 million samples).
constexpr size_t kMaxOggFileBytes = size_t{16} << 20;
constexpr size_t kMaxPcmSamples = size_t{300} * 48000 * 2;  // five minutes of 48 kHz stereo
// All the sounds held at once stop at twice that (the sound samples share it, see sound.h).
constexpr size_t kMaxTotalPcmSamples = 2 * kMaxPcmSamples;
std::shared_ptr<const PcmData> decodeOgg(const std::string& path, size_t maxSamples = kMaxPcmSamples);
std::shared_ptr<const PcmData> decodeOggBytes(std::span<const uint8_t> bytes,
                                              size_t maxSamples = kMaxPcmSamples);

}  // namespace platform
