// The bare programs the game's start-up and frames are measured against: SDL and OpenGL and nothing
// of the game.
//
//   varnel_bare startup    opens a 400x300 window (as the launcher's), presents one cleared frame,
//                          writes "presented" to stderr and ends
//   varnel_bare frames N   opens an 800x600 window and presents N frames, each one 800x600 picture
//                          and 300 small blended quads (about what a career screen draws), held to
//                          14 ms a frame like the game's
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr Uint32 kMinFrameMs = 14;

SDL_Window* openWindow(int width, int height, SDL_GLContext& gl) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL);
    if (!window) return nullptr;
    gl = SDL_GL_CreateContext(window);
    if (!gl) return nullptr;
    SDL_GL_SetSwapInterval(1);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return window;
}

GLuint texture(int width, int height, unsigned seed) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>((i * 2654435761u + seed) >> 13);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return name;
}

void quad(float x, float y, float w, float h) {
    glTexCoord2f(0, 0), glVertex2f(x, y);
    glTexCoord2f(1, 0), glVertex2f(x + w, y);
    glTexCoord2f(1, 1), glVertex2f(x + w, y + h);
    glTexCoord2f(0, 1), glVertex2f(x, y + h);
}

int startup() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return 77;
    SDL_GLContext gl = nullptr;
    SDL_Window* window = openWindow(400, 300, gl);
    if (!window) return 77;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::fprintf(stderr, "presented\n");
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int frames(int count) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return 77;
    SDL_GLContext gl = nullptr;
    SDL_Window* window = openWindow(800, 600, gl);
    if (!window) return 77;
    const GLuint picture = texture(800, 600, 1), glyph = texture(16, 16, 2);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Uint32 frameStart = SDL_GetTicks();
    for (int f = 0; f < count; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, picture);
        glBegin(GL_QUADS);
        quad(0, 0, 800, 600);
        glEnd();
        glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, glyph);
        // One quad per call, as the game's kit draws its pictures and glyphs.
        for (int q = 0; q < 300; ++q) {
            glBegin(GL_QUADS);
            quad(static_cast<float>(20 + (q % 30) * 25), static_cast<float>(40 + (q / 30) * 50), 10, 12);
            glEnd();
        }
        SDL_GL_SwapWindow(window);
        const Uint32 elapsed = SDL_GetTicks() - frameStart;
        if (elapsed < kMinFrameMs) SDL_Delay(kMinFrameMs - elapsed);
        frameStart = SDL_GetTicks();
    }
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "startup") == 0) return startup();
    if (argc >= 3 && std::strcmp(argv[1], "frames") == 0) return frames(std::atoi(argv[2]));
    std::fprintf(stderr, "usage: varnel_bare startup | frames N\n");
    return 2;
}
