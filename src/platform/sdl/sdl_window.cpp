// Window, GL context, the offscreen picture and the frame.
#include <cstdio>
#include <cstring>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_backend_impl.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

namespace platform::sdl {

bool install() {
    if (dynamic_cast<SdlBackend*>(&backend())) return true;
    // Some desktops flicker when a windowed game asks the compositor to step aside.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __EMSCRIPTEN__
    // Keys reach the game while its canvas has the focus, and the page's own controls keep theirs.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "varnel: no display: %s\n", SDL_GetError());
        return false;
    }
    // The audio device is opened once the first frame is shown (presentFrame).
    installBackend(std::make_unique<SdlBackend>());
    return true;
}

SdlBackend::SdlBackend() : frameStart_(SDL_GetTicks()) {}

SdlBackend::~SdlBackend() {
    closeWindow();
    if (audio_) SDL_CloseAudioDevice(audio_);
    SDL_Quit();
}

bool SdlBackend::createWindow(int width, int height, bool windowed, const char* caption) {
    closeWindow();
    if (width <= 0 || height <= 0) return false;
    SDL_GL_ResetAttributes();
    // A desktop GL 2.1 context, which every desktop driver offers; the drawing keeps to what it
    // shares with OpenGL ES 2. VARNEL_GL_ES=1 asks for an ES 2 context instead, the browser's
    // drawing on the desktop.
    const char* es = SDL_getenv("VARNEL_GL_ES");
    if (es && *es && std::strcmp(es, "0") != 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (!windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#ifdef __EMSCRIPTEN__
    // In a browser the canvas keeps the picture's own size and the page scales it. Fullscreen is
    // the page's: asked for here while the launcher's Start click still counts as the player's
    // gesture, later by the page's button and F11.
    flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (!windowed) EM_ASM({ if (Module.setPageFullscreen) Module.setPageFullscreen(true); });
#endif
    const std::string title = cp1252ToUtf8(caption ? caption : "");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_) {
        std::fprintf(stderr, "varnel: cannot open the window: %s\n", SDL_GetError());
        return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        std::fprintf(stderr, "varnel: no OpenGL context: %s\n", SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    ++context_;
    pictureWidth_ = width;
    pictureHeight_ = height;
    if (!createPictureTarget()) {
        std::fprintf(stderr, "varnel: the OpenGL driver cannot draw offscreen\n");
        closeWindow();
        return false;
    }
    SDL_GL_SetSwapInterval(1);  // where the driver allows it; the frame hold paces the rest
    fitToDisplay(width, height);
    SDL_SetWindowMinimumSize(window_, width / 2, height / 2);
    SDL_ShowWindow(window_);
    SDL_StartTextInput();

    // A fresh window starts in front with nothing queued from the previous one.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pending_.clear();
    closed_ = false;
    focused_ = true;
    minimized_ = false;
    clearScreen(true);
    frameStart_ = SDL_GetTicks();
    return true;
}

// A window of the picture's own size is tiny on a dense display that the window system does not
// scale for us: grow it by a whole number so the pixels stay crisp.
void SdlBackend::fitToDisplay(int width, int height) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    if (dw > ww || dh > wh) return;  // the window system already maps points to more pixels
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    float dpi = 0;
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    const int scale = windowScaleFor(width, height, usable.w, usable.h, dpi);
    if (scale > 1) {
        SDL_SetWindowSize(window_, width * scale, height * scale);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
}

bool SdlBackend::createPictureTarget() {
    if (!gl_calls_.load() || !renderer_.create(gl_calls_)) return false;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    glGenTextures(1, &fboTexture_);
    glBindTexture(GL_TEXTURE_2D, fboTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pictureWidth_, pictureHeight_, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    gl_calls_.genFramebuffers(1, &fbo_);
    gl_calls_.bindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_calls_.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fboTexture_, 0);
    const bool complete = gl_calls_.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindTexture(GL_TEXTURE_2D, 0);
    return complete && glGetError() == GL_NO_ERROR;
}

void SdlBackend::releaseGl() {
    batch_.clear();  // its textures go with the context
    draws_.clear();
    // Textures of this context die with it; their handles stay known (stale) until released.
    for (auto& [handle, t] : textures_)
        if (t.context == context_ && t.name) {
            glDeleteTextures(1, &t.name);
            t.name = 0;
        }
    renderer_.release();
    if (fbo_) gl_calls_.deleteFramebuffers(1, &fbo_);
    if (fboTexture_) glDeleteTextures(1, &fboTexture_);
    fbo_ = fboTexture_ = 0;
}

void SdlBackend::closeWindow() {
    if (!window_) return;
    if (gl_) {
        SDL_GL_MakeCurrent(window_, gl_);
        releaseGl();
        SDL_GL_DeleteContext(gl_);
        gl_ = nullptr;
    }
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    pending_.clear();
    ownFullscreen_ = false;
}

void SdlBackend::setClearColor(float r, float g, float b, float a) {
    clear_[0] = r, clear_[1] = g, clear_[2] = b, clear_[3] = a;
}

bool SdlBackend::drawableIsPicture() const {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return dw == pictureWidth_ && dh == pictureHeight_;
}

// Where the frame's drawing goes: the window itself when it is the picture's size (no copy at the
// swap), the offscreen picture otherwise.
void SdlBackend::bindPicture() {
    flushBatch();
    direct_ = drawableIsPicture();
    gl_calls_.bindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : fbo_);
    // y grows downward; the picture's top row is the framebuffer's last.
    renderer_.setView(pictureWidth_, pictureHeight_);
}

void SdlBackend::clearScreen(bool clear) {
    if (!gl_) return;
    bindPicture();
    if (clear) {
        glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        drawnSinceSwap_ = true;
    }
}

PictureView SdlBackend::currentView() const {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return fitPicture(pictureWidth_, pictureHeight_, dw, dh);
}

// The frame on the screen: drawn straight into the window, a swap; drawn offscreen, the picture
// scaled into the window between black bars.
void SdlBackend::showPicture() {
    flushBatch();
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    if (direct_) {
        if (dw == pictureWidth_ && dh == pictureHeight_) {
            if (keepShown_) {
                glBindTexture(GL_TEXTURE_2D, fboTexture_);
                glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, pictureWidth_, pictureHeight_);
            }
            SDL_GL_SwapWindow(window_);
            drawnSinceSwap_ = false;
            shownDirect_ = true;
            shownKept_ = keepShown_;
            bindPicture();
            return;
        }
        // The window changed size while the frame was drawn into it: that frame goes into the
        // offscreen picture and is shown scaled like the ones after it.
        gl_calls_.bindFramebuffer(GL_FRAMEBUFFER, 0);
        glBindTexture(GL_TEXTURE_2D, fboTexture_);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, pictureWidth_, pictureHeight_);
    }
    const PictureView v = fitPicture(pictureWidth_, pictureHeight_, dw, dh);
    gl_calls_.bindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer_.setView(dw, dh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, fboTexture_);
    const GLint filter = v.sharp ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const auto x1 = static_cast<float>(v.x), y1 = static_cast<float>(v.y);
    const auto x2 = static_cast<float>(v.x + v.width), y2 = static_cast<float>(v.y + v.height);
    // The offscreen picture's rows run bottom to top.
    const GlVertex corners[4] = {{x1, y1, 0, 1, 1, 1, 1, 1}, {x2, y1, 1, 1, 1, 1, 1, 1},
                                 {x2, y2, 1, 0, 1, 1, 1, 1}, {x1, y2, 0, 0, 1, 1, 1, 1}};
    renderer_.drawQuads(corners, 4, true);
    SDL_GL_SwapWindow(window_);
    drawnSinceSwap_ = false;
    shownDirect_ = false;
    bindPicture();
}

void SdlBackend::presentFrame(bool pauseWhileInactive) {
    // The audio device is opened before the second frame is shown, so that the first one is on
    // the screen without waiting for it.
    if (framesShown_ > 0 && !audioTried_) {
        audioTried_ = true;
        openAudio();
    }
    if (gl_) showPicture();
    ++framesShown_;
    deliverFrameEvents();
    reapVoices();
    if (pauseWhileInactive && window_ && !closed_ && !active()) {
        // Blocks, still handling events, until the window is in front again or a quit arrives.
        while (!closed_ && !active()) {
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, 100)) translate(e);
            while (!pending_.empty()) deliverFront();
        }
        frameStart_ = SDL_GetTicks() - kMinFrameMs;
    }
    const Uint32 elapsed = SDL_GetTicks() - frameStart_;
    if (elapsed < kMinFrameMs) SDL_Delay(kMinFrameMs - elapsed);
    frameStart_ = SDL_GetTicks();
}

// One event other than a mouse move per frame: the game's text entry keeps only the character of
// the last event it was handed before its next frame, so a second key or character in the same
// frame would lose the first.
void SdlBackend::deliverFrameEvents() {
    startPump();
    for (;;) {
        if (pending_.empty()) {
            SDL_Event e;
            if (!SDL_PollEvent(&e)) return;
            translate(e);
            continue;
        }
        if (deliverFront() != EventKind::MouseMove) return;
    }
}

EventKind SdlBackend::deliverFront() {
    const WindowEvent e = pending_.front();
    pending_.pop_front();
    deliverEvent(e);
    return e.kind;
}

bool SdlBackend::pumpEvent() {
    startPump();
    if (pending_.empty()) {
        SDL_Event e;
        // Waits a moment for one, so that a caller looping on this sleeps instead of spinning.
        if (!SDL_PollEvent(&e) && !SDL_WaitEventTimeout(&e, 1)) return false;
        translate(e);
    }
    if (!pending_.empty()) deliverFront();
    return true;
}

void SdlBackend::messageBox(std::string_view title, std::string_view text) {
    const std::string t = cp1252ToUtf8(title), m = cp1252ToUtf8(text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, t.c_str(), m.c_str(), window_);
}

std::string SdlBackend::userDataFolder() {
    char* path = SDL_GetPrefPath("", "varnel");
    if (!path) return Backend::userDataFolder();
    std::string folder(path);
    SDL_free(path);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
#ifdef __EMSCRIPTEN__
    // In a browser this folder is kept in IndexedDB: the page mounts it and reads it in before the
    // prefs are read, then writes it back after every file written there (web/storage.js).
    EM_ASM({ if (Module.varnelStorage) Module.varnelStorage.keep(UTF8ToString($0)); }, folder.c_str());
    while (!EM_ASM_INT({ return !Module.varnelStorage || Module.varnelStorage.ready(); })) SDL_Delay(10);
#endif
    return folder;
}

}  // namespace platform::sdl
