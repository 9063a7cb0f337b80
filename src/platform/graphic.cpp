/*
 * Wraps backend textures as pictures and forwards colour, filtering and shape calls. load decodes
 * a file and passes it to loadImage, which creates the texture; the draw methods pack the handle
 * and rectangles into a DrawCommand for the active backend, and do nothing while the handle is 0.
 * A texture is destroyed through whichever backend is active at that moment, so release pictures
 * before switching to a backend that does not know their handles.
 */
#include "platform/graphic.h"

#include "platform/backend.h"
#include "platform/image.h"

namespace platform {

KGraphic::KGraphic() = default;
KGraphic::~KGraphic() { release(); }

bool KGraphic::load(const std::string& path) {
    return loadImage(loadImageFile(path), path);
}

bool KGraphic::loadImage(const Image& image, const std::string& name) {
    // Comes first so that a failed load leaves an empty picture and not the previous one.
    release();
    if (image.empty()) return false;
    texture_ = backend().createTexture(image, name);
    if (texture_ == 0) return false;
    // Size and name are set only once a texture exists, so they agree with loaded().
    width_ = image.width;
    height_ = image.height;
    name_ = name;
    return true;
}

void KGraphic::release() {
    // The check allows repeated release, and keeps an empty picture from calling backend(), which
    // could install the headless one.
    if (texture_) backend().destroyTexture(texture_);
    texture_ = 0;
    width_ = height_ = 0;
    name_.clear();
}

namespace {
DrawCommand command(unsigned texture, float sx1, float sy1, float sx2, float sy2, float x, float y,
                    bool flipH, bool flipV, BlendMode blend) {
    // Angle 0, zoom 1, alpha 1 and transformed = false stay at their defaults here.
    DrawCommand c;
    c.texture = texture;
    c.sx1 = sx1, c.sy1 = sy1, c.sx2 = sx2, c.sy2 = sy2;
    c.x = x, c.y = y;
    c.flipH = flipH, c.flipV = flipV;
    c.blend = blend;
    return c;
}
}  // namespace

void KGraphic::drawOpaque(float sx1, float sy1, float sx2, float sy2, float x, float y, bool flipH,
                          bool flipV) const {
    if (!texture_) return;
    backend().draw(command(texture_, sx1, sy1, sx2, sy2, x, y, flipH, flipV, BlendMode::Opaque));
}

void KGraphic::drawBlended(float sx1, float sy1, float sx2, float sy2, float x, float y, bool flipH,
                           bool flipV) const {
    if (!texture_) return;
    backend().draw(command(texture_, sx1, sy1, sx2, sy2, x, y, flipH, flipV, BlendMode::Blended));
}

void KGraphic::drawTransformed(float sx1, float sy1, float sx2, float sy2, float x, float y,
                               float angle, float zoom, float alpha, bool flipH, bool flipV) const {
    if (!texture_) return;
    DrawCommand c = command(texture_, sx1, sy1, sx2, sy2, x, y, flipH, flipV, BlendMode::Blended);
    c.angle = angle, c.zoom = zoom, c.alpha = alpha;
    // Set even for angle 0 and zoom 1: it tells which method drew, not whether the picture is
    // turned.
    c.transformed = true;
    backend().draw(c);
}

void setNearestFiltering() { backend().setNearestFiltering(true); }
void setLinearFiltering() { backend().setNearestFiltering(false); }
void setColor(float r, float g, float b, float a) { backend().setColor(r, g, b, a); }

void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    backend().fillRect(x1, y1, x2, y2, r, g, b, a);
}
void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    backend().drawLine(x1, y1, x2, y2, r, g, b, a);
}

bool saveScreenshot(const std::string& path) {
    Image screen;
    // The headless backend returns false here, so no file is written under it.
    if (!backend().readScreen(screen)) return false;
    return writeFile(path, encodeTga(screen));
}

}  // namespace platform
