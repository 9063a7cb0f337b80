#include "platform/sdl/gl_calls.h"

#include <SDL.h>

#include <string>

namespace platform::sdl {
namespace {
template <class Fn>
bool find(Fn& fn, const char* name, const char* suffix) {
    fn = reinterpret_cast<Fn>(SDL_GL_GetProcAddress((std::string(name) + suffix).c_str()));
    return fn != nullptr;
}
}  // namespace

bool GlCalls::load() {
    // GLX hands out an address for any name, so ask the context what it offers first: the core
    // names from GL 3.0 or the ARB extension, the EXT ones otherwise.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const bool core = (version && version[0] >= '3' && version[0] <= '9') ||
                      SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object");
    if (!core && !SDL_GL_ExtensionSupported("GL_EXT_framebuffer_object")) return false;
    const char* suffix = core ? "" : "EXT";
    return find(genFramebuffers, "glGenFramebuffers", suffix) &&
           find(deleteFramebuffers, "glDeleteFramebuffers", suffix) &&
           find(bindFramebuffer, "glBindFramebuffer", suffix) &&
           find(framebufferTexture2D, "glFramebufferTexture2D", suffix) &&
           find(checkFramebufferStatus, "glCheckFramebufferStatus", suffix);
}

}  // namespace platform::sdl
