#pragma once
// The fighters seen from above, for gfx/BOXERS.png and gfx/DOWN.png. A figure is drawn in body
// coordinates: origin between the shoulders, +y toward the other fighter (the game turns each cell
// about its centre so that +y points at the opponent), +x the fighter's left (his lead side).
#include <map>
#include <string>

#include "canvas.h"
#include "catalog.h"

namespace artgen::sprites {

// The two corners: the opponent (fighter 0) in red, the player's boxer (fighter 1) in blue; cells no
// fighter draws in play are neutral.
enum class Corner { Red, Blue, Neutral };

struct Look {
    Rgba skin, skinShade, skinLight;
    Rgba hair;  // alpha 0: shaved head
    Rgba glove, gloveShade, gloveLight;
    Rgba cuff;
    Rgba trunks, trunksShade, band;
    Rgba boot, bootShade, sock;
    Rgba ink;  // outlines
};
const Look& lookOf(Corner corner);

// What a standing cell shows.
enum class Move { Guard, Walk, Jab, Cross };
struct StandPose {
    Move move = Move::Guard;
    float t = 0;  // Guard: breath 0..1; Walk: phase 0..1; Jab, Cross: reach 0..1 (1 at the impact frame)
};
// A fall from the stagger (0) to lying still (7); the rise plays the same pictures backward.
inline constexpr int kFallSteps = 8;

struct StandCell {
    Corner corner;
    StandPose pose;
    const char* use;  // for the contact sheet
};
struct DownCell {
    Corner corner;
    int step;  // 0..7
    const char* use;
};
// The frame tables of the two fighters, resolved to what each cell of the sheets shows.
StandCell standingCell(int frame);
DownCell downCell(int frame);

// One cell, transparent outside the figure.
Canvas drawStanding(const StandPose& pose, Corner corner);  // 125 by 125
Canvas drawDown(int step, Corner corner);                   // 160 by 260

// Gives each fully transparent pixel the colour of its drawn neighbours, so that smooth filtering of
// the turned sprites does not pull dark fringes in from the empty background.
void bleedColour(Canvas& c);

// Turned and zoomed draw of a rectangle of a picture about the centre of its destination, as the
// game's transformed draw does (positive angles turn counterclockwise on screen), smooth filtering.
void drawTurned(Canvas& dst, const Canvas& src, int sx, int sy, int sw, int sh, float x, float y, float angle,
                float zoom);

// The ring floor the sprites are judged on in the previews.
inline constexpr Rgba kRingFloor = hex(0xc9ced6);

// Contact sheets and frame strips of both sheets, written into the preview folder.
bool spritePreviews(const std::string& directory, const std::map<std::string, Canvas>& pictures,
                    const Context& ctx);

}  // namespace artgen::sprites
