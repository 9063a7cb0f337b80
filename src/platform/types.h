#pragma once
// Plain value types shared by the platform layer's backends and its users.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A decoded picture: width x height pixels, RGBA, 8 bits per channel, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool empty() const { return width <= 0 || height <= 0; }
};

// Window events delivered to the callback registered with GameWindow::setEventCallback.
enum class EventKind : int { None = 0, MouseMove = 1, MouseButton = 2, Key = 3, Character = 4, Close = 5 };

struct WindowEvent {
    EventKind kind = EventKind::None;
    int x = 0;          // mouse position in client pixels (800x600 picture space)
    int y = 0;
    int button = 0;     // 1 left, 2 right, for MouseButton
    bool down = false;  // MouseButton / Key
    int key = -1;       // kit key number for Key events
    uint8_t character = 0;  // Windows-1252 byte for Character events (13 for Return, 8 for Backspace)
};

using EventCallback = bool (*)(const WindowEvent* event);

}  // namespace platform
