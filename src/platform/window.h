#pragma once
#include "platform/types.h"

namespace platform {

// The game's window. The picture is always drawn at the size given to create; a larger window or
// fullscreen shows it scaled with its aspect kept and black bars (the mouse is mapped back).
class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // depth -1 keeps the desktop's; other depths are accepted and ignored.
    bool create(int width, int height, int depth, bool windowed, const char* caption);
    void setFullscreen(bool fullscreen);
    // Resets the view; clears to the clear colour when clear is true.
    void clearScreen(bool clear = true);
    void setClearColor(float r, float g, float b, float a);
    // Shows the frame, processes one pending event, holds each frame to at least 14 ms and, with
    // pauseWhileInactive, blocks while another window is in front.
    void presentFrame(bool pauseWhileInactive = true);
    bool windowClosed() const;
    void setEventCallback(EventCallback callback);
    // Processes one pending window event; false when there was none.
    bool pumpEvent();
    void close();
    bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

constexpr unsigned kMinFrameMs = 14;

}  // namespace platform
