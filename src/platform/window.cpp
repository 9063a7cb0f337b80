/*
 * Forwards the game's window calls to the current platform backend. The object's own state is the
 * open flag, which create sets from the backend's answer and close clears, so closing twice, or
 * destroying a closed window, does nothing.
 */
#include "platform/window.h"

#include "platform/backend.h"

namespace platform {

GameWindow::~GameWindow() { close(); }

bool GameWindow::create(int width, int height, int, bool windowed, const char* caption) {
    // A second create replaces the window, so the old one is closed first.
    if (open_) close();
    open_ = backend().createWindow(width, height, windowed, caption ? caption : "");
    return open_;
}

void GameWindow::setFullscreen(bool fullscreen) {
    if (open_) backend().setFullscreen(fullscreen);
}
void GameWindow::clearScreen(bool clear) { backend().clearScreen(clear); }
void GameWindow::setClearColor(float r, float g, float b, float a) {
    backend().setClearColor(r, g, b, a);
}
void GameWindow::presentFrame(bool pauseWhileInactive) { backend().presentFrame(pauseWhileInactive); }
bool GameWindow::windowClosed() const { return backend().windowClosed(); }
void GameWindow::setEventCallback(EventCallback callback) { setEventCallbackFn(callback); }
bool GameWindow::pumpEvent() { return backend().pumpEvent(); }

void GameWindow::close() {
    if (!open_) return;
    backend().closeWindow();
    open_ = false;
}

}  // namespace platform
