#pragma once
#include "canvas.h"

// Drawings that several pictures share.
namespace artgen {

// A red boxing glove seen from the back, pointing up, cuff at the bottom, with its drop shadow; drawn
// around (0, 0) at about 34 by 44 pixels before the placement.
void drawGlove(Canvas& c, const Affine& place);

// A five-pointed star, point up, between the outer and inner radius around (cx, cy).
Path starPath(float cx, float cy, float outer, float inner);

}  // namespace artgen
