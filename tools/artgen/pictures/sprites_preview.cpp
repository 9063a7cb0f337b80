// Looking at the fighters: every cell of both sheets numbered on the ring floor, frame strips of the
// punches, the walk and the fall as the fight screen plays them, and a ring at game size with the
// sprites turned and zoomed the way the fight screen draws them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "art/fight_sprites.h"
#include "image_io.h"
#include "pictures/sprites.h"

namespace artgen::sprites {
namespace {

namespace as = art::sprites;

// The return after the switch is reached only by a value that names no corner; it hands back a
// default colour instead of running off the end of the function.
Rgba cornerColour(Corner c) {
    switch (c) {
        case Corner::Red: return hex(0xb01820);
        case Corner::Blue: return hex(0x1838b0);
        case Corner::Neutral: return hex(0x505050);
    }
    return {};
}

// Blends the four pixels around (u, v) by how near each centre is. At u = 2.75, fx is 2.25, so
// column 2 weighs 0.75 and column 3 weighs 0.25. The weights of the four add up to 1.
Rgba sampleBilinear(const Canvas& src, float u, float v) {
    // u, v in pixel units, pixel centres at +0.5; outside the picture is transparent.
    const float fx = u - 0.5f, fy = v - 0.5f;
    // floor, not a plain cast, because fx can be negative: u = 0 gives -0.5, which must become
    // column -1 with tx 0.5. A cast would give column 0 and a negative weight.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    Rgba out{};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const float w = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            // The clamp keeps both indices inside the sheet, so a sample within half a pixel of
            // the sheet's border reads the border pixel twice.
            const int x = std::clamp(x0 + i, 0, src.width() - 1), y = std::clamp(y0 + j, 0, src.height() - 1);
            const Rgba& p = src.at(x, y);
            out.r += p.r * w, out.g += p.g * w, out.b += p.b * w, out.a += p.a * w;
        }
    return out;
}

void label(Canvas& c, const Context& ctx, const std::string& text, float x, float y, Rgba colour, float size = 12) {
    drawHintedText(c, ctx.fonts.sansBold, text, x, y, size, colour);
}

bool save(const std::filesystem::path& dir, const char* name, const Canvas& c) {
    return writePng((dir / name).string(), c);
}

// Every standing cell at twice its size, numbered, with the fighter that shows it.
Canvas standingContact(const Canvas& sheet, const Context& ctx) {
    const int k = 2, cell = as::kBoxerCellSize * k, pad = 22;
    // Rounded up, so a last row that is only partly filled still gets its space on the canvas.
    const int cols = as::kBoxerColumns, rows = (as::kBoxerFrames + cols - 1) / cols;
    Canvas out(cols * (cell + 6) + 6, rows * (cell + pad + 6) + 6, hex(0x30343c));
    for (int f = 0; f < as::kBoxerFrames; ++f) {
        const int x = 6 + f % cols * (cell + 6), y = 6 + f / cols * (cell + pad + 6);
        const StandCell info = standingCell(f);
        out.fillRect(x, y, cell, pad, cornerColour(info.corner));
        label(out, ctx, std::to_string(f) + "  " + info.use, static_cast<float>(x + 5), static_cast<float>(y + 16),
              hex(0xffffff));
        out.fillRect(x, y + pad, cell, cell, kRingFloor);
        const art::Region r = as::boxerFrame(f);
        // Nearest scaling repeats pixels unchanged, so the contact sheet shows the sheet's own
        // pixels and not smoothed ones.
        out.draw(sheet.crop(r.x, r.y, r.w, r.h).scaledNearest(k), x, y + pad);
        // The turning centre.
        out.fillRect(x + cell / 2 - 1, y + pad + cell / 2, 3, 1, hex(0x00a000, 0.6f));
        // The upright stroke of a small plus whose middle is half a cell in from the left and top,
        // the same point drawTurned turns and zooms about. A figure drawn off this mark would
        // swing round it when it turns.
        out.fillRect(x + cell / 2, y + pad + cell / 2 - 1, 1, 3, hex(0x00a000, 0.6f));
    }
    return out;
}

Canvas downContact(const Canvas& sheet, const Context& ctx) {
    const int cw = as::kDownCellWidth, ch = as::kDownCellHeight, pad = 22, cols = 8;
    // Plain division: the number of down cells has to be a multiple of 8, or the last cells would
    // run into the block of digits and banners.
    const int rows = as::kDownFrames / cols;
    const int extraTop = rows * (ch + pad + 6) + 6;
    // The lower block holds 12 pictures, five to a row, so three rows of 130. They start 24 below
    // extraTop, and the 30 covers that heading space plus a margin of 6.
    Canvas out(cols * (cw + 6) + 6, extraTop + 3 * 130 + 30, hex(0x30343c));
    for (int f = 0; f < as::kDownFrames; ++f) {
        const int x = 6 + f % cols * (cw + 6), y = 6 + f / cols * (ch + pad + 6);
        const DownCell info = downCell(f);
        out.fillRect(x, y, cw, pad, cornerColour(info.corner));
        label(out, ctx, std::to_string(f) + "  " + info.use, static_cast<float>(x + 5), static_cast<float>(y + 16),
              hex(0xffffff));
        out.fillRect(x, y + pad, cw, ch, kRingFloor);
        const art::Region r = as::downFrame(f);
        out.draw(sheet.crop(r.x, r.y, r.w, r.h), x, y + pad);
    }
    // The count and the banners at twice their size, each labelled.
    label(out, ctx, "count 0..9, knock-out and stoppage banners (2x)", 8, static_cast<float>(extraTop + 14),
          hex(0xffffff));
    // 0 to 9 are the digits, 10 the knock-out banner and 11 the stoppage banner. For n = 11 the
    // column is 1 and the row 2, so its plate starts at x = 256, y = extraTop + 284.
    for (int n = 0; n <= 11; ++n) {
        const art::Region r = n <= 9 ? as::countDigit(n) : (n == 10 ? as::kKnockOutBanner : as::kStoppageBanner);
        const int x = 6 + n % 5 * 250, y = extraTop + 24 + n / 5 * 130;
        out.fillRect(x, y, 240, 100, kRingFloor);
        const Canvas part = sheet.crop(r.x, r.y, r.w, r.h).scaledNearest(2);
        out.draw(part, x + (240 - part.width()) / 2, y + (100 - part.height()) / 2);
    }
    return out;
}

// Frame strips as the fight screen plays them: which sheet and which frame, turned to face down.
struct StripFrame {
    // Picks the sheet. The two sheets number their cells separately, so a frame number means
    // nothing without this flag.
    bool down;
    int frame;
};

// Draws one row per entry of lines: the string is the caption, the vector the frames from left to
// right. viewH is the height of the view in game pixels; zoomK enlarges the finished frame.
Canvas strip(const Canvas& boxers, const Canvas& down, const Context& ctx,
             const std::vector<std::pair<std::string, std::vector<StripFrame>>>& lines, int zoomK, int viewH) {
    const int cw = 130 * zoomK, ch = viewH * zoomK + 4, titleH = 20;
    // The longest row sets the width of the picture; shorter rows leave the background showing at
    // their right.
    size_t most = 0;
    for (const auto& l : lines) most = std::max(most, l.second.size());
    Canvas out(static_cast<int>(most) * cw + 12, static_cast<int>(lines.size()) * (ch + titleH) + 8,
               hex(0x30343c));
    for (size_t li = 0; li < lines.size(); ++li) {
        const int y0 = 4 + static_cast<int>(li) * (ch + titleH);
        label(out, ctx, lines[li].first, 8, static_cast<float>(y0 + 14), hex(0xffffff));
        for (size_t i = 0; i < lines[li].second.size(); ++i) {
            const StripFrame f = lines[li].second[i];
            const int x = 6 + static_cast<int>(i) * cw;
            Canvas frame(cw - 4, ch - 4, kRingFloor);
            // The fight screen: the fighter at (px, py) top-left, the standing cell unzoomed, the
            // down cell at zoom 0.9 about its own centre.
            const float px = (cw - 4) / 2.0f / zoomK - 62.5f, py = 4.0f;
            // The frame is composed at game scale first and enlarged afterwards, so turning and
            // zooming sample just as they would at game size. With zoomK 2 and viewH 125 this
            // canvas is 128 by 125, and px comes to 64 - 62.5 = 1.5.
            Canvas at1(static_cast<int>((cw - 4) / zoomK), static_cast<int>((ch - 4) / zoomK), kRingFloor);
            if (f.down) {
                const art::Region r = as::downFrame(f.frame);
                drawTurned(at1, down, r.x, r.y, r.w, r.h, px, py, 0, 0.9f);
            } else {
                const art::Region r = as::boxerFrame(f.frame);
                drawTurned(at1, boxers, r.x, r.y, r.w, r.h, px, py, 0, 1.0f);
            }
            frame = at1.scaledNearest(zoomK);
            out.copy(frame, 0, 0, frame.width(), frame.height(), x, y0 + titleH);
            // The D marks cells of the down sheet, so that D8 and 8 can be told apart in a row
            // that mixes both.
            label(out, ctx, (f.down ? "D" : "") + std::to_string(f.frame), static_cast<float>(x + 4),
                  static_cast<float>(y0 + titleH + 14), hex(0x101010));
        }
    }
    return out;
}

std::vector<StripFrame> standing(std::initializer_list<int> frames) {
    std::vector<StripFrame> v;
    for (int f : frames) v.push_back({false, f});
    return v;
}

// A ring at game size: the fighters at their ring positions, turned toward each other as the game
// turns them (the facing rule of the simulation), standing cells unzoomed and down cells at 0.9.
struct Placed {
    // The top-left corner of the unturned cell, not the fighter's centre; drawTurned adds half the
    // cell to find the centre.
    float x, y;
    bool down;
    int frame;
    // In degrees; 0 leaves the sprite as it is on the sheet, facing down the screen.
    float facing;
};

// Gives the angle in whole degrees that turns the fighter at (sx, sy) toward (ox, oy). From (150,
// 140) to (200, 185) the offset is (-50, -45), a is about 3.976, and the result is 407, the same
// turn as 47: down and to the right. Results run past 360, which does no harm because drawTurned
// only takes their sine and cosine.
float facingToward(float sx, float sy, float ox, float oy) {
    const float ex = sx - ox, ey = sy - oy;
    float d = std::sqrt(ex * ex + ey * ey);
    // Two fighters on the same spot would divide zero by zero; with d = 1 the cosine is 0 and a
    // definite angle still comes out.
    if (d == 0) d = 1;
    const float c = std::clamp(ey / d, -1.0f, 1.0f);
    // acos covers only half a turn, so the sign of ex chooses the half. The full turn is 6.28 here
    // and 57.32484 is 360 / 6.28; the two constants belong together and must change together.
    const float a = ex > 0 ? std::acos(c) : 6.28f - std::acos(c);
    return static_cast<float>(static_cast<int>(a * 57.32484f + 180.0f));
}

Canvas ring(const Canvas& boxers, const Canvas& down, const std::vector<Placed>& fighters) {
    Canvas c(500, 500, hex(0x202428));
    c.fillRect(60, 60, 380, 380, kRingFloor);
    // The ring posts' square: fighter positions 25..345 put the sprites' centres at 87..407.
    for (int i = 0; i < 3; ++i) {
        // Three nested squares, each 4 pixels further in on every side and therefore 8 shorter:
        // the outer one starts at 70 with sides of 360, the inner one at 78 with sides of 344.
        c.fillRect(70 + i * 4, 70 + i * 4, 360 - i * 8, 1, hex(0xc01820));
        c.fillRect(70 + i * 4, 430 - i * 4, 360 - i * 8, 1, hex(0xc01820));
        c.fillRect(70 + i * 4, 70 + i * 4, 1, 360 - i * 8, hex(0xc01820));
        c.fillRect(430 - i * 4, 70 + i * 4, 1, 360 - i * 8, hex(0xc01820));
    }
    // Fighters are drawn in list order, so a later one lies over an earlier one where they
    // overlap.
    for (const Placed& p : fighters) {
        const art::Region r = p.down ? as::downFrame(p.frame) : as::boxerFrame(p.frame);
        drawTurned(c, p.down ? down : boxers, r.x, r.y, r.w, r.h, std::trunc(p.x), std::trunc(p.y), p.facing,
                   p.down ? 0.9f : 1.0f);
    }
    return c;
}

}  // namespace

// Walks over the target's pixels and looks up where each came from in the source cell, which
// leaves no holes however the cell is turned. (x, y) places the unturned, unzoomed cell; turn and
// zoom both act about its centre. A positive angle turns anticlockwise on screen, and zoom must
// not be 0.
void drawTurned(Canvas& dst, const Canvas& src, int sx, int sy, int sw, int sh, float x, float y, float angle,
                float zoom) {
    const float cx = x + static_cast<float>(sw) / 2, cy = y + static_cast<float>(sh) / 2;
    const double rad = angle * 3.14159265358979323846 / 180.0;
    const auto cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    // Half the cell's diagonal after zooming, plus 2 pixels for rounding: the cell fits in this
    // radius at any angle. The box is then clipped to the target, so a sprite partly or wholly
    // outside it is cut off.
    const float reach = std::hypot(static_cast<float>(sw), static_cast<float>(sh)) * zoom / 2 + 2;
    const int x0 = std::max(0, static_cast<int>(cx - reach)), x1 = std::min(dst.width(), static_cast<int>(cx + reach));
    const int y0 = std::max(0, static_cast<int>(cy - reach)), y1 = std::min(dst.height(), static_cast<int>(cy + reach));
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            // Screen offset X = x cs + y sn, Y = -x sn + y cs; undone here.
            const float X = static_cast<float>(px) + 0.5f - cx, Y = static_cast<float>(py) + 0.5f - cy;
            const float lx = (X * cs - Y * sn) / zoom, ly = (X * sn + Y * cs) / zoom;
            const float u = lx + static_cast<float>(sw) / 2, v = ly + static_cast<float>(sh) / 2;
            // Anything outside the cell is skipped; without this test the neighbouring cells of
            // the sheet would appear around the fighter.
            if (u < 0 || v < 0 || u >= static_cast<float>(sw) || v >= static_cast<float>(sh)) continue;
            dst.blend(px, py, sampleBilinear(src, static_cast<float>(sx) + u, static_cast<float>(sy) + v));
        }
}

// Writes the preview pictures into directory and returns false if one could not be saved. When
// either sheet is absent from pictures there is nothing to preview, and that counts as success.
bool spritePreviews(const std::string& directory, const std::map<std::string, Canvas>& pictures,
                    const Context& ctx) {
    const auto boxers = pictures.find("gfx/BOXERS.png");
    const auto down = pictures.find("gfx/DOWN.png");
    if (boxers == pictures.end() || down == pictures.end()) return true;
    const std::filesystem::path dir = directory;
    bool ok = save(dir, "sprites_contact.png", standingContact(boxers->second, ctx));
    // save stands before && ok so that it runs even after an earlier failure; the other way round,
    // one failed picture would stop all later ones from being written.
    ok = save(dir, "sprites_down_contact.png", downContact(down->second, ctx)) && ok;

    // The way down and back up, with the lowest frame once: fall(8, 15) gives 8 to 15 and then 14
    // to 8, 15 frames in all.
    const auto fall = [](int first, int last) {
        std::vector<StripFrame> v;
        for (int f = first; f <= last; ++f) v.push_back({true, f});
        for (int f = last - 1; f >= first; --f) v.push_back({true, f});
        return v;
    };
    const std::vector<std::pair<std::string, std::vector<StripFrame>>> lines = {
        {"red short punch: guard 47, 18..24 (impact 23), guard 46", standing({47, 18, 19, 20, 21, 22, 23, 24, 46})},
        {"blue short punch: guard 50, 25..31 (impact 30), guard 50", standing({50, 25, 26, 27, 28, 29, 30, 31, 50})},
        {"red long punch: 33..38 (impact 37)", standing({47, 33, 34, 35, 36, 37, 38, 46})},
        {"blue long punch: 40..45 (impact 44)", standing({50, 40, 41, 42, 43, 44, 45, 50})},
        {"red walk 0..7, blue walk 9..17", standing({0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17})},
        {"guards: red 46 47 48, blue 49 50 51; neutral 32 39; red 8", standing({46, 47, 48, 49, 50, 51, 32, 39, 8})},
    };
    ok = save(dir, "sprites_strips.png", strip(boxers->second, down->second, ctx, lines, 2, 125)) && ok;
    const std::vector<std::pair<std::string, std::vector<StripFrame>>> falls = {
        {"red knocked down: guard, down 8..15, rising 14..8, guard", [&] {
             std::vector<StripFrame> v{{false, 47}};
             for (const StripFrame& f : fall(8, 15)) v.push_back(f);
             v.push_back({false, 46});
             return v;
         }()},
        {"blue knocked down: guard, down 1..7 (0 is never shown), rising 6..1, guard", [&] {
             std::vector<StripFrame> v{{false, 50}};
             for (const StripFrame& f : fall(1, 7)) v.push_back(f);
             v.push_back({false, 49});
             return v;
         }()},
    };
    // Unenlarged, but with a view twice as high as in the punch strips.
    ok = save(dir, "sprites_fall_strip.png", strip(boxers->second, down->second, ctx, falls, 1, 250)) && ok;

    // Close-ups of the key frames at four times their size.
    {
        // Red in the first four, blue in the last four, each as guard, short punch landing, long
        // punch landing and a walking step, so the same moments stand above each other.
        const int frames[] = {47, 23, 37, 3, 50, 30, 44, 12};
        const int k = 4, cell = as::kBoxerCellSize * k;
        Canvas zoom(4 * cell, 2 * cell, kRingFloor);
        for (int i = 0; i < 8; ++i) {
            const art::Region r = as::boxerFrame(frames[i]);
            zoom.draw(boxers->second.crop(r.x, r.y, r.w, r.h).scaledNearest(k), i % 4 * cell, i / 4 * cell);
            label(zoom, ctx, std::to_string(frames[i]), static_cast<float>(i % 4 * cell + 8),
                  static_cast<float>(i / 4 * cell + 20), hex(0x101010), 16);
        }
        ok = save(dir, "sprites_zoom_4x.png", zoom) && ok;
    }

    // Both walks at twice their size, one cycle each.
    {
        const int k = 2, cell = as::kBoxerCellSize * k;
        // Nine columns because the blue walk has cells 9 to 17; the red walk has only eight, and
        // the last place of its row stays bare floor.
        Canvas walk(9 * cell, 2 * cell, kRingFloor);
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < (row == 0 ? 8 : 9); ++i) {
                const int f = row == 0 ? i : 9 + i;
                const art::Region r = as::boxerFrame(f);
                walk.draw(boxers->second.crop(r.x, r.y, r.w, r.h).scaledNearest(k), i * cell, row * cell);
                label(walk, ctx, std::to_string(f), static_cast<float>(i * cell + 6),
                      static_cast<float>(row * cell + 16), hex(0x101010));
            }
        ok = save(dir, "sprites_walk_2x.png", walk) && ok;
    }

    // Game size: moments of a bout.
    std::vector<Canvas> rings;
    {
        const float ax = 150, ay = 140, bx = 200, by = 185;
        rings.push_back(ring(boxers->second, down->second,
                             {{ax, ay, false, 47, facingToward(ax, ay, bx, by)},
                              {bx, by, false, 30, facingToward(bx, by, ax, ay)}}));
    }
    {
        const float ax = 230, ay = 120, bx = 175, by = 140;
        rings.push_back(ring(boxers->second, down->second,
                             {{ax, ay, false, 37, facingToward(ax, ay, bx, by)},
                              {bx, by, false, 13, facingToward(bx, by, ax, ay)}}));
    }
    {
        const float ax = 120, ay = 150, bx = 300, by = 300;
        // The fallen fighter gets a fixed angle instead of one from facingToward; only the one
        // still standing is turned toward the other.
        rings.push_back(ring(boxers->second, down->second,
                             {{ax, ay, true, 15, 60},
                              {bx, by, false, 12, facingToward(bx, by, ax, ay)}}));
    }
    {
        const float ax = 100, ay = 100, bx = 250, by = 200;
        rings.push_back(ring(boxers->second, down->second,
                             {{ax, ay, false, 5, facingToward(ax, ay, bx, by)},
                              {bx, by, true, 7, 300}}));
    }
    // Each ring of 500 sits in a slot of 504 with 2 pixels of border on every side.
    Canvas all(static_cast<int>(rings.size()) * 504, 504, hex(0x101010));
    for (size_t i = 0; i < rings.size(); ++i) all.copy(rings[i], 0, 0, 500, 500, static_cast<int>(i) * 504 + 2, 2);
    ok = save(dir, "sprites_ring_1x.png", all) && ok;
    // 1008 is two slots, so the enlarged picture shows only the first two moments, both with the
    // two fighters standing. New moments put in front of them would change what appears here.
    ok = save(dir, "sprites_ring_2x.png", all.crop(0, 0, 1008, 504).scaledNearest(2)) && ok;
    return ok;
}

}  // namespace artgen::sprites
