#pragma once
#include <vector>

#include "curves.h"
#include "layer.h"
#include "pictures/portrait.h"

// What the portrait painters share while one portrait is painted: the canvas, the look, the head
// frame's placement and the skin's colours, with helpers that rasterise head-frame shapes and shade
// through them.
namespace artgen::portrait {

struct Skin {
    Rgba base, light, dark;
    Rgba lip;
    Rgba shadow;  // multiplied in for the form's shadows
    Rgba deep;    // multiplied in for creases and holes
    Rgba sheen;   // screened in for highlights
    float sheenGain = 1;
};

Skin skinOf(float tone);

// Canvas pixels per head-frame unit.
inline constexpr float kHeadScale = 1.1f;

class Sketch {
public:
    Sketch(Canvas& canvas, const Look& look);

    Canvas& c;
    const Look& k;
    Skin skin;
    Affine place;  // head frame to canvas
    std::vector<Vec2> outline;  // the head's silhouette in the head frame, closed, from the crown clockwise
    Layer head;                 // the head's silhouette on the canvas (skull and face, without ears)
    Layer figure;               // everything of the boxer painted so far, for the rim light
    void addToFigure(const Layer& l) { figure = unite(figure, l); }

    Vec2 at(float x, float y) const { return place.apply({x, y}); }
    Vec2 at(Vec2 p) const { return place.apply(p); }
    Path toCanvas(const Path& headPath) const { return headPath.transformed(place); }
    // Coverage of a head-frame shape on the canvas.
    Layer cover(const Path& headPath) const { return rasterize(headPath.transformed(place), kSize, kSize); }
    Layer coverCanvas(const Path& canvasPath) const { return rasterize(canvasPath, kSize, kSize); }

    void shade(const Layer& l, float opacity) { paintLayer(c, l, skin.shadow, opacity, Blend::Multiply); }
    void deepen(const Layer& l, float opacity) { paintLayer(c, l, skin.deep, opacity, Blend::Multiply); }
    // Highlights count for more on darker skin, where they carry the form.
    void light(const Layer& l, float opacity) { paintLayer(c, l, skin.sheen, opacity * skin.sheenGain, Blend::Screen); }
    void put(const Layer& l, Rgba colour, float opacity = 1.0f) { paintLayer(c, l, colour, opacity); }
    void put(const Layer& l, const Paint& paint, float opacity = 1.0f) { paintLayer(c, l, paint, opacity); }
    // Soft shading of a head-frame shape, kept on the head.
    Layer soft(const Path& headPath, float blur) const { return intersect(cover(headPath).blurred(blur), head); }
};

// Painting steps, in the order the portrait calls them.
void paintBackground(Sketch& s);
void paintBody(Sketch& s);          // shoulders, chest and neck, with what is worn under the head
void paintHairBehind(Sketch& s);    // hair that hangs behind the head (long hair, dreadlocks, an afro)
void paintHead(Sketch& s);          // skin, ears and the features
void paintBeard(Sketch& s);
void paintHair(Sketch& s);          // hair over the skull and the forehead
void paintFront(Sketch& s);         // gloves raised in front of the chest, the towel's front, the robe
void paintFinish(Sketch& s);        // rim light, vignette, frame edge, grain

// Head-frame geometry the steps share.
float hairTopY(const Look& k);  // top of the scalp at the middle
Path lipsPath(const Look& k);   // both lips, for keeping beards off them

}  // namespace artgen::portrait
