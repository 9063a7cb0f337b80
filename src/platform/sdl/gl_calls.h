#pragma once
// The framebuffer-object entry points, which a GL 2.1 context offers only as extensions.
#include <SDL_opengl.h>

namespace platform::sdl {

struct GlCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;

    // Needs the current context; false when it has no framebuffer objects.
    bool load();
};

}  // namespace platform::sdl
