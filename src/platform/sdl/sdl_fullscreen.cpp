// Fullscreen and back. With a window manager SDL asks it to make the window fullscreen. Without one
// nobody acts on that request while SDL still takes the window for the display's size, which showed
// a zoomed, cropped picture; there the window itself is moved over the whole display, and back.
#include "platform/sdl/sdl_backend_impl.h"

#include <algorithm>

// After the game's own headers: X11's headers define macros such as None.
#include <SDL_syswm.h>

namespace platform::sdl {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(VARNEL_HAVE_X11)
namespace {

bool badWindow = false;
int noteError(Display*, XErrorEvent*) {
    badWindow = true;
    return 0;
}

// The window named by the _NET_SUPPORTING_WM_CHECK property of `w`, or 0.
Window checkWindow(Display* d, Window w, Atom check) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(d, w, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data)
        found = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return found;
}

}  // namespace

bool SdlBackend::windowManagerFullscreen() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window_ || !SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* d = info.info.x11.display;
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    // A window manager that has gone leaves its property on the root: its own window must still
    // exist and carry the same property.
    XSync(d, False);
    badWindow = false;
    auto previous = XSetErrorHandler(noteError);
    const Window wm = checkWindow(d, DefaultRootWindow(d), check);
    const bool alive = wm != 0 && checkWindow(d, wm, check) == wm;
    XSync(d, False);
    XSetErrorHandler(previous);
    return alive && !badWindow;
}
#else
bool SdlBackend::windowManagerFullscreen() const { return true; }
#endif

void SdlBackend::enterOwnFullscreen() {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) != 0) return;
    SDL_GetWindowPosition(window_, &windowedPlace_.x, &windowedPlace_.y);
    SDL_GetWindowSize(window_, &windowedPlace_.w, &windowedPlace_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
    ownFullscreen_ = true;
}

void SdlBackend::leaveOwnFullscreen() {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowedPlace_.w, windowedPlace_.h);
    SDL_SetWindowPosition(window_, windowedPlace_.x, windowedPlace_.y);
    SDL_SetWindowInputFocus(window_);
    ownFullscreen_ = false;
}

void SdlBackend::setFullscreen(bool fullscreen) {
#ifdef __EMSCRIPTEN__
    (void)fullscreen;  // the page's F11 handler switches it
    return;
#endif
    if (!window_) return;
    const bool sdlFullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (fullscreen) {
        if (ownFullscreen_ || sdlFullscreen) return;
        if (windowManagerFullscreen())
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        else
            enterOwnFullscreen();
        return;
    }
    if (ownFullscreen_) {
        leaveOwnFullscreen();
        return;
    }
    if (!sdlFullscreen) return;
    SDL_SetWindowFullscreen(window_, 0);
    if (!windowManagerFullscreen()) {
        // Opened fullscreen with no window manager: back to the picture's own size, centred.
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        SDL_SetWindowSize(window_, pictureWidth_, pictureHeight_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        SDL_SetWindowInputFocus(window_);
    }
}

}  // namespace platform::sdl
