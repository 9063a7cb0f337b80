#include "platform/sdl/gl_calls.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace platform::sdl {
namespace {
template <class Fn>
bool find(Fn& fn, const char* name, const char* suffix = "") {
    fn = reinterpret_cast<Fn>(SDL_GL_GetProcAddress((std::string(name) + suffix).c_str()));
    return fn != nullptr;
}

// A batch longer than this many quads goes to the driver in parts: the corners are numbered
// with 16 bits, all that WebGL 1 indexes with.
constexpr size_t kMaxQuads = 65536 / 4;

// Attribute locations, bound before linking.
constexpr GLuint kPosition = 0, kTexCoord = 1, kColor = 2;

// The same source serves GLSL 1.10 and GLSL ES 1.00: only the first lines differ (ES has a
// version of its own and wants a precision for the fragment shader's floats).
const char* const kVertexShader = R"(
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 color;
uniform mat4 projection;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_Position = projection * vec4(position, 0.0, 1.0);
    vTexCoord = texCoord;
    vColor = color;
}
)";

const char* const kFragmentShader = R"(
varying vec2 vTexCoord;
varying vec4 vColor;
#ifdef TEXTURED
uniform sampler2D picture;
#endif
void main() {
#ifdef TEXTURED
    gl_FragColor = texture2D(picture, vTexCoord) * vColor;
#else
    gl_FragColor = vColor;
#endif
}
)";

const char* const kDesktopPrefix = "#version 110\n";
const char* const kEsVertexPrefix = "#version 100\n";
const char* const kEsFragmentPrefix =
    "#version 100\n"
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
    "precision highp float;\n"
    "#else\n"
    "precision mediump float;\n"
    "#endif\n";

GLuint compile(const GlCalls& gl, GLenum kind, const std::string& source) {
    const GLuint shader = gl.createShader(kind);
    if (!shader) return 0;
    const char* text = source.c_str();
    gl.shaderSource(shader, 1, &text, nullptr);
    gl.compileShader(shader);
    GLint ok = GL_FALSE;
    gl.getShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        gl.getShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "varnel: a shader does not compile: %s\n", log);
        gl.deleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

bool GlCalls::load() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) return false;
    es = std::strncmp(version, "OpenGL ES", 9) == 0;
    // GLX hands out an address for any name, so ask the context what it offers first. Shaders and
    // buffers are core from GL 2.0 and in ES 2; framebuffer objects are core in ES 2 and from GL
    // 3.0 or with the ARB extension, the EXT ones otherwise.
    if (!es && (version[0] < '2' || version[0] > '9')) return false;
    const bool core = es || (version[0] >= '3' && version[0] <= '9') ||
                      SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object");
    if (!core && !SDL_GL_ExtensionSupported("GL_EXT_framebuffer_object")) return false;
    const char* fbo = core ? "" : "EXT";
    return find(genFramebuffers, "glGenFramebuffers", fbo) &&
           find(deleteFramebuffers, "glDeleteFramebuffers", fbo) &&
           find(bindFramebuffer, "glBindFramebuffer", fbo) &&
           find(framebufferTexture2D, "glFramebufferTexture2D", fbo) &&
           find(checkFramebufferStatus, "glCheckFramebufferStatus", fbo) &&
           find(createShader, "glCreateShader") && find(shaderSource, "glShaderSource") &&
           find(compileShader, "glCompileShader") && find(getShaderiv, "glGetShaderiv") &&
           find(getShaderInfoLog, "glGetShaderInfoLog") && find(deleteShader, "glDeleteShader") &&
           find(createProgram, "glCreateProgram") && find(attachShader, "glAttachShader") &&
           find(bindAttribLocation, "glBindAttribLocation") && find(linkProgram, "glLinkProgram") &&
           find(getProgramiv, "glGetProgramiv") && find(getProgramInfoLog, "glGetProgramInfoLog") &&
           find(useProgram, "glUseProgram") && find(deleteProgram, "glDeleteProgram") &&
           find(getUniformLocation, "glGetUniformLocation") && find(uniform1i, "glUniform1i") &&
           find(uniformMatrix4fv, "glUniformMatrix4fv") && find(genBuffers, "glGenBuffers") &&
           find(deleteBuffers, "glDeleteBuffers") && find(bindBuffer, "glBindBuffer") &&
           find(bufferData, "glBufferData") &&
           find(enableVertexAttribArray, "glEnableVertexAttribArray") &&
           find(vertexAttribPointer, "glVertexAttribPointer");
}

bool GlRenderer::build(Program& program, bool textured) {
    const GlCalls& gl = *gl_;
    const std::string defines = textured ? "#define TEXTURED\n" : "";
    const GLuint vs = compile(gl, GL_VERTEX_SHADER, (gl.es ? kEsVertexPrefix : kDesktopPrefix) + std::string(kVertexShader));
    const GLuint fs = compile(gl, GL_FRAGMENT_SHADER,
                              (gl.es ? kEsFragmentPrefix : kDesktopPrefix) + defines + kFragmentShader);
    program.name = vs && fs ? gl.createProgram() : 0;
    if (program.name) {
        gl.attachShader(program.name, vs);
        gl.attachShader(program.name, fs);
        gl.bindAttribLocation(program.name, kPosition, "position");
        gl.bindAttribLocation(program.name, kTexCoord, "texCoord");
        gl.bindAttribLocation(program.name, kColor, "color");
        gl.linkProgram(program.name);
    }
    if (vs) gl.deleteShader(vs);  // kept until the program goes
    if (fs) gl.deleteShader(fs);
    if (!program.name) return false;
    GLint ok = GL_FALSE;
    gl.getProgramiv(program.name, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        gl.getProgramInfoLog(program.name, sizeof log, nullptr, log);
        std::fprintf(stderr, "varnel: the shaders do not link: %s\n", log);
        return false;
    }
    program.projection = gl.getUniformLocation(program.name, "projection");
    gl.useProgram(program.name);
    current_ = program.name;
    if (textured) gl.uniform1i(gl.getUniformLocation(program.name, "picture"), 0);
    return program.projection >= 0;
}

bool GlRenderer::create(const GlCalls& gl) {
    release();
    gl_ = &gl;
    if (!build(textured_, true) || !build(untextured_, false)) return false;

    // The corners of quad q are 4q..4q+3; its two triangles share the diagonal from the top-left
    // to the bottom-right corner.
    std::vector<GLushort> order(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        const auto c = static_cast<GLushort>(q * 4);
        const GLushort six[6] = {c, static_cast<GLushort>(c + 1), static_cast<GLushort>(c + 2),
                                 c, static_cast<GLushort>(c + 2), static_cast<GLushort>(c + 3)};
        std::memcpy(&order[q * 6], six, sizeof six);
    }
    gl.genBuffers(1, &indices_);
    gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl.bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(order.size() * sizeof(GLushort)), order.data(),
                  GL_STATIC_DRAW);

    // The one vertex buffer stays bound with the attributes pointing into it; each frame refills it.
    gl.genBuffers(1, &vertices_);
    gl.bindBuffer(GL_ARRAY_BUFFER, vertices_);
    pointedAt_ = 1;
    pointAt(0);
    gl.enableVertexAttribArray(kPosition);
    gl.enableVertexAttribArray(kTexCoord);
    gl.enableVertexAttribArray(kColor);
    return glGetError() == GL_NO_ERROR;
}

void GlRenderer::release() {
    if (!gl_) return;
    if (textured_.name) gl_->deleteProgram(textured_.name);
    if (untextured_.name) gl_->deleteProgram(untextured_.name);
    if (vertices_) gl_->deleteBuffers(1, &vertices_);
    if (indices_) gl_->deleteBuffers(1, &indices_);
    textured_ = untextured_ = Program{};
    vertices_ = indices_ = current_ = 0;
    pointedAt_ = 0;
    std::memset(projection_, 0, sizeof projection_);
    gl_ = nullptr;
}

void GlRenderer::setView(int width, int height) {
    glViewport(0, 0, width, height);
    // x from 0 to width, y from height at the bottom to 0 at the top: the matrix of an orthographic
    // projection onto those bounds, columns first.
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const float m[16] = {2 / w, 0, 0, 0, 0, 2 / -h, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    if (std::memcmp(m, projection_, sizeof m) == 0) return;
    std::memcpy(projection_, m, sizeof m);
    for (const Program* p : {&textured_, &untextured_}) {
        use(*p);
        gl_->uniformMatrix4fv(p->projection, 1, GL_FALSE, projection_);
    }
}

void GlRenderer::use(const Program& program) {
    if (current_ == program.name) return;
    gl_->useProgram(program.name);
    current_ = program.name;
}

void GlRenderer::pointAt(size_t first) {
    if (first == pointedAt_) return;
    pointedAt_ = first;
    const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    const size_t base = first * sizeof(GlVertex);
    const auto at = [base](size_t field) { return reinterpret_cast<const void*>(base + field); };
    gl_->vertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, x)));
    gl_->vertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, u)));
    gl_->vertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, r)));
}

void GlRenderer::fill(const GlVertex* vertices, size_t count) {
    // New storage every time, so that the driver need not wait for the draws still reading the
    // old: once a frame, since a software driver allocates it anew for every call.
    gl_->bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(GlVertex)), vertices, GL_STREAM_DRAW);
}

void GlRenderer::drawQuadsAt(size_t first, size_t count, bool textured) {
    use(textured ? textured_ : untextured_);
    for (size_t done = 0; done + 4 <= count; done += kMaxQuads * 4) {
        const size_t quads = std::min(kMaxQuads, (count - done) / 4);
        pointAt(first + done);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

void GlRenderer::drawLinesAt(size_t first, size_t count) {
    use(untextured_);
    pointAt(first);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(count));
}

void GlRenderer::drawQuads(const GlVertex* corners, size_t count, bool textured) {
    fill(corners, count);
    drawQuadsAt(0, count, textured);
}

}  // namespace platform::sdl
