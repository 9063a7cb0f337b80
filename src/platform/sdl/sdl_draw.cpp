// Pictures as textures, drawn as single quads into the frame (the window's back buffer or the
// offscreen picture, sdl_window.cpp).
#include <cmath>
#include <cstring>

#include "platform/sdl/sdl_backend_impl.h"

namespace platform::sdl {
namespace {
// A picture drawn at its own size on whole pixels: every pixel centre falls on a texel centre,
// where linear filtering gives exactly the nearest texel.
bool pixelAligned(const DrawCommand& c) {
    const auto whole = [](float v) { return v == std::floor(v); };
    const bool plain = !c.transformed || (c.angle == 0 && c.zoom == 1);
    return plain && whole(c.x) && whole(c.y) && whole(c.sx1) && whole(c.sy1) && whole(c.sx2) && whole(c.sy2);
}

void clearGlErrors() {
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}
}  // namespace

unsigned SdlBackend::createTexture(const Image& image, const std::string&) {
    if (!gl_ || image.empty() ||
        image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return 0;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (image.width > maxSize || image.height > maxSize) return 0;
    // The frame's pending draws bind their own textures when they are made: a new texture does not
    // touch them.
    clearGlErrors();
    Texture t;
    t.width = image.width;
    t.height = image.height;
    t.context = context_;
    t.nearest = nearest_;
    glGenTextures(1, &t.name);
    glBindTexture(GL_TEXTURE_2D, t.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLint filter = t.nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &t.name);
        return 0;
    }
    const unsigned handle = nextTexture_++;
    if (nextTexture_ == 0) nextTexture_ = 1;
    textures_[handle] = t;
    return handle;
}

void SdlBackend::destroyTexture(unsigned texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    // A texture of an earlier window's context is already gone; its name may now belong to
    // another texture of the new context.
    if (gl_ && it->second.context == context_ && it->second.name) {
        flushBatch();
        glDeleteTextures(1, &it->second.name);
    }
    textures_.erase(it);
}

void SdlBackend::setColor(float r, float g, float b, float a) {
    tint_[0] = r, tint_[1] = g, tint_[2] = b, tint_[3] = a;
}

void SdlBackend::draw(const DrawCommand& c) {
    if (!gl_) return;
    auto it = textures_.find(c.texture);
    if (it == textures_.end() || it->second.context != context_ || !it->second.name) return;
    Texture& t = it->second;
    const float w = c.sx2 - c.sx1, h = c.sy2 - c.sy1;
    if (w == 0 || h == 0) return;

    const bool blend = c.blend != BlendMode::Opaque;
    // Nearest sampling is much cheaper for a software driver; where it gives the same pixels as
    // linear filtering it is used whatever the filtering chosen.
    const bool nearest = nearest_ || pixelAligned(c);
    joinDraw(BatchKind::Pictures, &t, blend, nearest);
    float u1 = c.sx1 / static_cast<float>(t.width), u2 = c.sx2 / static_cast<float>(t.width);
    float v1 = c.sy1 / static_cast<float>(t.height), v2 = c.sy2 / static_cast<float>(t.height);
    if (c.flipH) std::swap(u1, u2);
    if (c.flipV) std::swap(v1, v2);
    const float alpha = tint_[3] * (c.transformed ? c.alpha : 1.0f);

    // Corners relative to the destination's centre: top-left, top-right, bottom-right, bottom-left.
    float dx[4] = {-w / 2, w / 2, w / 2, -w / 2};
    float dy[4] = {-h / 2, -h / 2, h / 2, h / 2};
    const float cx = c.x + w / 2, cy = c.y + h / 2;
    if (c.transformed) {
        // Positive angles turn counterclockwise as seen on the screen (y grows downward): a
        // sprite drawn facing down, turned by 90, faces right.
        const double rad = c.angle * 3.14159265358979323846 / 180.0;
        const auto cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
        for (int i = 0; i < 4; ++i) {
            const float x = dx[i] * c.zoom, y = dy[i] * c.zoom;
            dx[i] = x * cs + y * sn;
            dy[i] = -x * sn + y * cs;
        }
    }
    const float us[4] = {u1, u2, u2, u1}, vs[4] = {v1, v1, v2, v2};
    for (int i = 0; i < 4; ++i)
        batch_.push_back({cx + dx[i], cy + dy[i], us[i], vs[i], tint_[0], tint_[1], tint_[2], alpha});
}

void SdlBackend::joinDraw(BatchKind kind, Texture* texture, bool blend, bool nearest) {
    drawnSinceSwap_ = true;
    if (!draws_.empty()) {
        PendingDraw& last = draws_.back();
        if (last.kind == kind && last.texture == texture && last.blend == blend && last.nearest == nearest) return;
    }
    draws_.push_back({kind, texture, blend, nearest, batch_.size(), 0});
}

void SdlBackend::flushBatch() {
    if (draws_.empty()) return;
    draws_.back().count = batch_.size() - draws_.back().first;
    for (size_t i = 0; i + 1 < draws_.size(); ++i) draws_[i].count = draws_[i + 1].first - draws_[i].first;
    renderer_.fill(batch_.data(), batch_.size());
    bool blending = false, first = true;
    GLuint bound = 0;
    for (const PendingDraw& d : draws_) {
        if (d.count == 0) continue;
        if (first || blending != d.blend) {
            if (d.blend) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
            blending = d.blend;
            first = false;
        }
        if (d.kind == BatchKind::Lines) {
            renderer_.drawLinesAt(d.first, d.count);
            continue;
        }
        if (d.kind == BatchKind::Fills) {
            renderer_.drawQuadsAt(d.first, d.count, false);
            continue;
        }
        Texture& t = *d.texture;
        if (bound != t.name) {
            glBindTexture(GL_TEXTURE_2D, t.name);
            bound = t.name;
        }
        if (t.nearest != d.nearest) {
            t.nearest = d.nearest;
            const GLint filter = t.nearest ? GL_NEAREST : GL_LINEAR;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        }
        renderer_.drawQuadsAt(d.first, d.count, true);
    }
    batch_.clear();
    draws_.clear();
}

void SdlBackend::fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    if (!gl_) return;
    joinDraw(BatchKind::Fills, nullptr, true, false);
    batch_.push_back({x1, y1, 0, 0, r, g, b, a});
    batch_.push_back({x2, y1, 0, 0, r, g, b, a});
    batch_.push_back({x2, y2, 0, 0, r, g, b, a});
    batch_.push_back({x1, y2, 0, 0, r, g, b, a});
}

// Through the pixel centres.
void SdlBackend::drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    if (!gl_) return;
    joinDraw(BatchKind::Lines, nullptr, true, false);
    batch_.push_back({x1 + 0.5f, y1 + 0.5f, 0, 0, r, g, b, a});
    batch_.push_back({x2 + 0.5f, y2 + 0.5f, 0, 0, r, g, b, a});
}

bool SdlBackend::readScreen(Image& out) {
    if (!gl_) return false;
    const size_t row = static_cast<size_t>(pictureWidth_) * 4;
    std::vector<uint8_t> raw(row * static_cast<size_t>(pictureHeight_));
    flushBatch();
    clearGlErrors();
    // The picture being drawn, or else the last one shown. Drawn straight into the window, the
    // first is in the back buffer; the last one shown is in the offscreen picture when it was kept
    // there, otherwise (the first screenshot between frames) it is read from the back buffer, which
    // the software drivers of virtual displays leave as it was, and from then on frames are kept.
    bool inWindow = drawnSinceSwap_ ? direct_ : shownDirect_;
    if (inWindow && !drawnSinceSwap_) {
        if (shownKept_) inWindow = false;
        keepShown_ = true;
    }
    // The window's framebuffer reads from its back buffer.
    gl_calls_.bindFramebuffer(GL_FRAMEBUFFER, inWindow ? 0 : fbo_);
    glReadPixels(0, 0, pictureWidth_, pictureHeight_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    const bool read = glGetError() == GL_NO_ERROR;
    // Drawing goes on where it went.
    gl_calls_.bindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : fbo_);
    if (!read) return false;
    out.width = pictureWidth_;
    out.height = pictureHeight_;
    out.rgba.resize(raw.size());
    // GL rows run bottom to top; the picture is opaque whatever blending left in its alpha.
    for (int y = 0; y < pictureHeight_; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * row],
                    &raw[static_cast<size_t>(pictureHeight_ - 1 - y) * row], row);
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

}  // namespace platform::sdl
