#pragma once
// The OpenGL the window draws with: only what OpenGL ES 2 (and so WebGL) shares with a desktop GL 2.1
// context. One vertex buffer of corners, one shader pair (a texel, or white, times the corner's
// colour) and an orthographic projection in a uniform; nothing of the fixed-function pipeline.
#if defined(__EMSCRIPTEN__) || defined(VARNEL_GLES_HEADERS)
#include <SDL_opengles2.h>
#else
#include <SDL_opengl.h>
#endif

#include <cstddef>

namespace platform::sdl {

// The entry points past GL 1.1, which a desktop library need not export: looked up in the current
// context.
struct GlCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;

    PFNGLCREATESHADERPROC createShader = nullptr;
    PFNGLSHADERSOURCEPROC shaderSource = nullptr;
    PFNGLCOMPILESHADERPROC compileShader = nullptr;
    PFNGLGETSHADERIVPROC getShaderiv = nullptr;
    PFNGLGETSHADERINFOLOGPROC getShaderInfoLog = nullptr;
    PFNGLDELETESHADERPROC deleteShader = nullptr;
    PFNGLCREATEPROGRAMPROC createProgram = nullptr;
    PFNGLATTACHSHADERPROC attachShader = nullptr;
    PFNGLBINDATTRIBLOCATIONPROC bindAttribLocation = nullptr;
    PFNGLLINKPROGRAMPROC linkProgram = nullptr;
    PFNGLGETPROGRAMIVPROC getProgramiv = nullptr;
    PFNGLGETPROGRAMINFOLOGPROC getProgramInfoLog = nullptr;
    PFNGLUSEPROGRAMPROC useProgram = nullptr;
    PFNGLDELETEPROGRAMPROC deleteProgram = nullptr;
    PFNGLGETUNIFORMLOCATIONPROC getUniformLocation = nullptr;
    PFNGLUNIFORM1IPROC uniform1i = nullptr;
    PFNGLUNIFORMMATRIX4FVPROC uniformMatrix4fv = nullptr;

    PFNGLGENBUFFERSPROC genBuffers = nullptr;
    PFNGLDELETEBUFFERSPROC deleteBuffers = nullptr;
    PFNGLBINDBUFFERPROC bindBuffer = nullptr;
    PFNGLBUFFERDATAPROC bufferData = nullptr;
    PFNGLENABLEVERTEXATTRIBARRAYPROC enableVertexAttribArray = nullptr;
    PFNGLVERTEXATTRIBPOINTERPROC vertexAttribPointer = nullptr;

    // An OpenGL ES (or WebGL) context rather than a desktop one: its shaders are GLSL ES 1.00.
    bool es = false;

    // Needs the current context; false when it lacks shaders, buffers or framebuffer objects.
    bool load();
};

// One corner of a quad or one end of a line, in the picture's pixels (y grows downward).
struct GlVertex {
    float x, y, u, v, r, g, b, a;
};

// Draws quads (four corners each, clockwise from the top-left) and lines (two ends each) into the
// bound framebuffer. Blending, the bound texture and its filtering are the caller's. A frame's
// corners go to the driver at once (fill), and its draws then take their parts of them: one
// vertex upload a frame, however many textures and blend changes the frame holds.
class GlRenderer {
public:
    // Needs the current context with load()ed calls; false when the shaders do not build.
    bool create(const GlCalls& gl);
    void release();

    // The viewport and projection for a framebuffer of this size, its top row first.
    void setView(int width, int height);
    // The vertex buffer's contents, for the draws that follow.
    void fill(const GlVertex* vertices, size_t count);
    // Vertices first..first+count-1 of the buffer as quads or as lines.
    void drawQuadsAt(size_t first, size_t count, bool textured);
    void drawLinesAt(size_t first, size_t count);
    // fill and draw at once: the buffer then holds just these.
    void drawQuads(const GlVertex* corners, size_t count, bool textured);

private:
    struct Program {
        GLuint name = 0;
        GLint projection = -1;
    };
    bool build(Program& program, bool textured);
    void use(const Program& program);
    void pointAt(size_t first);  // the attributes read from vertex `first` on

    const GlCalls* gl_ = nullptr;
    Program textured_, untextured_;
    GLuint current_ = 0;
    GLuint vertices_ = 0, indices_ = 0;
    size_t pointedAt_ = 0;  // the vertex the attributes read from
    float projection_[16] = {};
};

}  // namespace platform::sdl
