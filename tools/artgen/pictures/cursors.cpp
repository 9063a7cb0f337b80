// The mouse cursors: gfx/pointer.tga (arrow), gfx/Pointer2.tga (pointing hand, shown over a live
// button) and gfx/Pointer_s.tga (the arrow's shadow). 32 by 32 with alpha; the game draws them with
// their top-left pixel at the mouse position, so the arrow's tip and the hand's finger point there,
// and it draws the shadow 2 px right and down at half opacity under either picture.
#include "pictures/pictures.h"

namespace artgen {
namespace {

constexpr int kSize = 32;
const Rgba kInk = hex(0x0c0c10);
const Rgba kShade = hex(0x8c8c98);

// White face with a faint shading towards the bottom, so the arrow reads as a solid object.
Paint face(float top, float bottom) {
    return linearGradient({0, top}, {0, bottom}, {{0, hex(0xffffff)}, {0.6f, hex(0xf4f4f6)}, {1, hex(0xd6d8de)}});
}

Path arrowShape() {
    Path p;
    p.polygon({{1.0f, 1.0f}, {1.0f, 19.2f}, {5.4f, 15.0f}, {8.9f, 22.6f}, {11.6f, 21.4f}, {8.1f, 13.9f}, {14.0f, 13.9f}});
    return p;
}

constexpr float kOutline = 2.2f;  // centred on the edge: about 1.1 px shows outside the face

Canvas makeArrow(const Context&) {
    Canvas c(kSize, kSize);
    const Path shape = arrowShape();
    c.stroke(shape, kOutline, kInk);
    c.fill(shape, face(1, 22));
    return c;
}

Canvas makeArrowShadow(const Context&) {
    const Path shape = arrowShape();
    Mask silhouette = fillMask(shape, kSize, kSize);
    silhouette.unite(fillMask(strokeOutline(shape, kOutline), kSize, kSize));
    Canvas c(kSize, kSize);
    c.fill(silhouette.blurred(1.6f).scale(1.1f), solid(hex(0x000000, 0.9f)));
    return c;
}

// A right hand seen from the back, index finger stretched, tilted so the fingertip is near the
// top-left corner. Drawn upright around the fingertip (0, 0), then turned and placed.
Canvas makeHand(const Context&) {
    const Affine place = Affine::rotate(-18).then(Affine::translate(3.6f, 1.0f));
    Path parts;
    parts.roundedRect(-2.4f, 0.0f, 4.8f, 15.0f, 2.4f);     // index finger
    parts.roundedRect(-2.6f, 11.0f, 14.2f, 11.6f, 3.6f);   // back of the hand
    parts.roundedRect(2.0f, 8.6f, 4.2f, 7.0f, 2.1f);       // middle finger, folded
    parts.roundedRect(5.8f, 9.4f, 3.9f, 7.0f, 1.9f);       // ring finger
    parts.roundedRect(9.3f, 10.8f, 3.2f, 6.2f, 1.6f);      // little finger
    Path thumb;
    thumb.moveTo(-1.4f, 18.0f).lineTo(-4.9f, 14.0f);
    Path thumbShape = strokeOutline(thumb, 4.3f);
    Path cuff;
    cuff.roundedRect(-1.6f, 21.8f, 13.2f, 4.4f, 1.2f);

    const Path hand = Path(parts).append(thumbShape).transformed(place);
    const Path sleeve = cuff.transformed(place);
    Canvas c(kSize, kSize);
    c.stroke(hand, kOutline, kInk);
    c.stroke(sleeve, kOutline, kInk);
    c.fill(sleeve, linearGradient({0, 18}, hex(0xb8c4dc), {0, 30}, hex(0x8494b4)));
    c.fill(hand, face(0, 26));
    // Creases between the folded fingers and along the index finger.
    Path creases;
    creases.moveTo(6.0f, 12.6f).lineTo(6.0f, 15.4f);
    creases.moveTo(9.5f, 13.4f).lineTo(9.5f, 16.0f);
    creases.moveTo(2.4f, 12.8f).lineTo(2.4f, 15.2f);
    c.stroke(creases.transformed(place), 0.8f, kShade);
    return c;
}

}  // namespace

void addCursors(Catalog& catalog) {
    catalog.push_back({"gfx/pointer.tga", makeArrow});
    catalog.push_back({"gfx/Pointer2.tga", makeHand});
    catalog.push_back({"gfx/Pointer_s.tga", makeArrowShadow});
}

}  // namespace artgen
