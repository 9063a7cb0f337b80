#pragma once
// Drawings shared by the fight-night pictures (the corner, the fight room, the text-only panel and
// the result pictures): the two corners' colours, gloves in a corner's colour, the bell.
#include "canvas.h"
#include "pictures/career_style.h"

namespace artgen::fightnight {

// The opponent fights from the red corner, the player's boxer from the blue one, as on the sprites.
struct CornerColours {
    Rgba light, mid, dark, ink;
};
inline constexpr CornerColours kRedCorner{hex(0xff7a70), hex(0xd8262e), hex(0x6a0810), hex(0x1c0306)};
inline constexpr CornerColours kBlueCorner{hex(0x8ab4ff), hex(0x2a5ee0), hex(0x0c1c6a), hex(0x030618)};

// A glove seen from the back, pointing up, cuff at the bottom, about 34 by 44 pixels around (0, 0)
// before the placement; with its drop shadow when `shadow`.
void drawCornerGlove(Canvas& c, const Affine& place, const CornerColours& k, bool shadow = true);

// The ring bell, about `size` pixels wide around (cx, cy).
void drawBell(Canvas& c, float cx, float cy, float size);

// A sheet's part painted on its own canvas, then copied into its region.
void placePart(Canvas& sheet, const Canvas& part, int x, int y);

// A JPEG sheet: every pixel opaque.
void makeOpaque(Canvas& c);

// A plate for a number or a title: dark navy with a gold rim.
void drawPlate(Canvas& c, career::Box b, float radius);

}  // namespace artgen::fightnight
