/*
 * Asks the X server for the pixels of the root window, for a window's place on it, and whether a
 * window manager answers. Each public call opens its own connection, which closes on return, and
 * gives an empty or false result if none opens. The two calls that ask about windows which may be
 * gone swap in an error handler and share one flag, so they must not overlap.
 */
#include "window/x_display.h"

#include <cstdlib>

// X11's headers define macros such as None and Status: they come after everything else.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace xdisplay {
namespace {

struct Connection {
    Display* d = XOpenDisplay(nullptr);
    ~Connection() {
        if (d) XCloseDisplay(d);
    }
};

// Cleared before each guarded run of requests. Without noteError in place, Xlib's default handler
// would end the process on a bad window.
bool badRequest = false;
int noteError(Display*, XErrorEvent*) {
    badRequest = true;
    return 0;
}

Window checkWindow(Display* d, Window w, Atom check) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    // Xlib returns format 32 items as longs, whatever their size on the wire, so the data can be
    // read as a Window.
    if (XGetWindowProperty(d, w, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data)
        found = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return found;
}

}  // namespace

platform::Image rootPicture() {
    platform::Image img;
    Connection c;
    if (!c.d) return img;
    const Window root = DefaultRootWindow(c.d);
    XWindowAttributes a;
    XGetWindowAttributes(c.d, root, &a);
    XImage* x = XGetImage(c.d, root, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes,
                          ZPixmap);
    if (!x) return img;
    img.width = a.width, img.height = a.height;
    img.rgba.reserve(static_cast<size_t>(a.width * a.height * 4));
    for (int y = 0; y < a.height; ++y)
        for (int px = 0; px < a.width; ++px) {
            const unsigned long p = XGetPixel(x, px, y);
            // A pixel of 0x102030 becomes 16, 32, 48 with alpha 255.
            img.rgba.insert(img.rgba.end(), {static_cast<uint8_t>((p >> 16) & 255), static_cast<uint8_t>((p >> 8) & 255),
                                             static_cast<uint8_t>(p & 255), 255});
        }
    XDestroyImage(x);
    return img;
}

Place windowPlace(const std::string& id) {
    Place place;
    Connection c;
    if (!c.d) return place;
    const Window w = static_cast<Window>(std::strtoul(id.c_str(), nullptr, 10));
    badRequest = false;
    auto previous = XSetErrorHandler(noteError);
    XWindowAttributes a;
    Window child = 0;
    if (XGetWindowAttributes(c.d, w, &a) &&
        XTranslateCoordinates(c.d, w, DefaultRootWindow(c.d), 0, 0, &place.x, &place.y, &child)) {
        place.width = a.width;
        place.height = a.height;
    }
    // Errors arrive asynchronously: sync before the old handler returns and before the flag is
    // read.
    XSync(c.d, False);
    XSetErrorHandler(previous);
    if (badRequest) place = {};
    return place;
}

bool windowManagerRunning() {
    Connection c;
    if (!c.d) return false;
    const Atom check = XInternAtom(c.d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    badRequest = false;
    auto previous = XSetErrorHandler(noteError);
    const Window wm = checkWindow(c.d, DefaultRootWindow(c.d), check);
    // The window named by the root must name itself too, which a leftover property of a dead
    // window manager fails.
    const bool alive = wm != 0 && checkWindow(c.d, wm, check) == wm;
    XSync(c.d, False);
    XSetErrorHandler(previous);
    return alive && !badRequest;
}

}  // namespace xdisplay
