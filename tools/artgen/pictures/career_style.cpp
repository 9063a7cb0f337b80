/*
 * Paints the shared parts of the career screens: backdrop, panels, wells, title bands, buttons,
 * labels, arrows and ropes. Each draw function lays opaque shapes first and then translucent light
 * and shade over them, so the order of its calls is part of the look. Boxes are nested by
 * insetting them and reducing the corner radius by about the same amount, which keeps borders even
 * round the corners. Text goes through fitLabel, which settles the size, before drawLabel places
 * it on the same baseline.
 */
#include "pictures/career_style.h"

#include <cmath>

namespace artgen::career {
namespace {

// Callers pass radii already reduced and held at 0 or more; a radius of 0 gives a plain rectangle.
Path shape(Box b, float radius) {
    Path p;
    if (radius > 0)
        p.roundedRect(b.x, b.y, b.w, b.h, radius);
    else
        p.rect(b.x, b.y, b.w, b.h);
    return p;
}

struct ButtonColours {
    Rgba top, middle, bottom, edge;
};

// Lit buttons get a gold edge, except grey ones, whose edge only turns lighter.
ButtonColours coloursOf(Look look, bool lit) {
    switch (look) {
        case Look::Red:
            return lit ? ButtonColours{hex(0xff8080), hex(0xf0323c), hex(0xa8141e), kGold}
                       : ButtonColours{hex(0xd8404a), hex(0xa81a24), kRedDark, hex(0x1c0306)};
        case Look::Green:
            return lit ? ButtonColours{hex(0x9cf08a), hex(0x30b040), hex(0x107020), kGold}
                       : ButtonColours{hex(0x60c060), hex(0x208a30), hex(0x0c4418), hex(0x031406)};
        case Look::Blue:
            return lit ? ButtonColours{hex(0x8aa8ff), hex(0x3a5ee0), hex(0x1a2c90), kGold}
                       : ButtonColours{hex(0x4c68c8), hex(0x26408e), hex(0x101c50), hex(0x02040e)};
        case Look::Grey:
            return lit ? ButtonColours{hex(0xb0b4c4), hex(0x7c8296), hex(0x4a5064), hex(0x9aa0b8)}
                       : ButtonColours{hex(0x8a8ea0), hex(0x5a6074), hex(0x30364a), hex(0x10121c)};
    }
    // Reached only by a value that is none of the four looks; it yields default colours.
    return {};
}

}  // namespace

void drawPanel(Canvas& c, Box b, float radius) {
    // The whole shape is filled first; the body, one pixel smaller on each side, then leaves a
    // one-pixel border of it showing.
    c.fill(shape(b, radius), kInk);
    const Box body = b.inset(1);
    c.fill(shape(body, std::max(0.0f, radius - 1)),
           linearGradient({0, body.y}, {0, body.bottom()}, {{0, kNavyTop}, {0.5f, kNavyMid}, {1, kNavyDeep}}));
    // An inset of 1.5 puts the line's middle on pixel centres when b has whole coordinates, so the
    // rim sits crisply just inside the border.
    c.stroke(shape(b.inset(1.5f), std::max(0.0f, radius - 1.5f)), 1.0f, withAlpha(kRim, 0.55f));
}

void drawWell(Canvas& c, Box b, float radius) {
    // Darker at the top than at the bottom, so that the well looks sunk into its panel.
    c.fill(shape(b, radius), linearGradient({0, b.y}, hex(0x03050f), {0, b.bottom()}, hex(0x0b1336)));
    // Shade under the top edge, light along the bottom edge.
    c.fillRect(static_cast<int>(b.x + radius / 2), static_cast<int>(b.y), static_cast<int>(b.w - radius), 1,
               hex(0x000000, 0.7f));
    // Both lines stop half a radius short of each side to stay clear of the rounded corners: with
    // a width of 100 and a radius of 8 they start 4 in and run for 92.
    c.fillRect(static_cast<int>(b.x + radius / 2), static_cast<int>(b.bottom() - 1), static_cast<int>(b.w - radius), 1,
               withAlpha(kRim, 0.45f));
}

void drawTitleBand(Canvas& c, Box b) {
    c.fillRect(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w), static_cast<int>(b.h),
               linearGradient({0, b.y}, {0, b.bottom()}, {{0, hex(0xd8384a)}, {0.45f, kRed}, {1, hex(0x780c16)}}));
    c.fillRect(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w), 1, hex(0xffffff, 0.28f));
    // The gold hairline fades out at both ends.
    c.fillRect(static_cast<int>(b.x), static_cast<int>(b.bottom() - 1), static_cast<int>(b.w), 1,
               linearGradient({b.x, 0}, {b.right(), 0},
                              {{0, withAlpha(kGold, 0.15f)}, {0.5f, kGold}, {1, withAlpha(kGold, 0.15f)}}));
}

void drawButton(Canvas& c, Box b, Look look, bool lit, float radius) {
    const ButtonColours k = coloursOf(look, lit);
    const Path outer = shape(b, radius);
    // The edge colour fills the full shape and stays visible as a one-pixel frame round the body.
    c.fill(outer, k.edge);
    const Box body = b.inset(1);
    c.fill(shape(body, std::max(0.0f, radius - 1)),
           linearGradient({0, body.y}, {0, body.bottom()}, {{0, k.top}, {0.5f, k.middle}, {1, k.bottom}}));
    // Gloss on the upper half.
    const Box gloss{body.x + 1, body.y + 1, body.w - 2, std::floor(body.h / 2) - 1};
    // The gloss ends at the button's middle: a height of 22 gives a body of 20 and a gloss 9 high,
    // starting 2 below the top.
    c.fill(shape(gloss, std::max(0.0f, radius - 2)),
           linearGradient({0, gloss.y}, hex(0xffffff, lit ? 0.38f : 0.24f), {0, gloss.bottom()}, hex(0xffffff, 0.03f)));
}

FittedText fitLabel(const FontFace& font, std::string_view text, Box b, float size, bool hinted) {
    // The width is fitted first; the loop below then deals with the height.
    const float room = b.w - 2 * kLabelPadding;
    FittedText f = hinted ? fitHintedText(font, text, size, 0, room) : fitText(font, text, size, 0, room);
    // Accents on capitals reach above the cap height: they too stay inside the box.
    while (f.fitted) {
        // Centres the capitals in the box: with the middle at 110 and a cap height of 10 the
        // baseline is 115. drawLabel repeats this formula, and the two must stay the same or the
        // height check no longer holds for what is drawn.
        const float baseline = std::round(b.centreY() + font.capHeight(f.size) / 2);
        const float above = hinted ? static_cast<float>(hintedInkAbove(font, text, f.size)) : inkAbove(font, text, f.size);
        if (baseline - above >= b.y) break;
        f.size -= 0.25f;
        // Bounds the loop: at a requested size of 16 it gives up below 9.92. The label is then
        // reported, yet f is still returned and drawn at the size reached.
        if (f.size < size * 0.62f) f.fitted = false;
    }
    if (!f.fitted) reportUnfitted(text, room);
    return f;
}

void drawLabel(Canvas& c, const FontFace& font, std::string_view text, Box b, float size, Rgba colour, bool shadow) {
    // Decided by the requested size, not the fitted one, so labels asked for at the same size are
    // drawn the same way even if some had to shrink.
    const bool hinted = size < 14;
    const FittedText f = fitLabel(font, text, b, size, hinted);
    const float baseline = std::round(b.centreY() + font.capHeight(f.size) / 2);
    if (hinted) {
        // Hinted text takes its tracking in whole pixels.
        const int tracking = static_cast<int>(f.tracking);
        // The shadow goes first, one pixel right and down, so that the text covers it.
        if (shadow)
            drawHintedTextCentred(c, font, text, b.centreX() + 1, baseline + 1, f.size, hex(0x000000, 0.6f), tracking);
        drawHintedTextCentred(c, font, text, b.centreX(), baseline, f.size, colour, tracking);
        return;
    }
    TextStyle style;
    style.fill = solid(colour);
    style.tracking = f.tracking;
    if (shadow) {
        style.shadow = hex(0x000000, 0.65f);
        style.shadowOffset = {1, 1};
    }
    drawStyledTextCentred(c, font, text, b.centreX(), baseline, f.size, style);
}

Path arrowHead(float cx, float cy, float size, bool left) {
    // cx, cy is the middle of the arrow's bounding box: a size of 10 gives a head 10 high and 9
    // wide, with its tip 4.5 from cx.
    const float h = size / 2;
    const float w = size * 0.45f;
    Path p;
    if (left)
        p.polygon({{cx + w, cy - h}, {cx + w, cy + h}, {cx - w, cy}});
    else
        p.polygon({{cx - w, cy - h}, {cx + w, cy}, {cx - w, cy + h}});
    return p;
}

void drawRopes(Canvas& c, float x0, float x1, float y, float gap) {
    const Rgba colours[] = {kRed, hex(0xe8e8f0), kRed};
    for (int i = 0; i < 3; ++i) {
        // gap is measured between the ropes' middles, and y is the middle of the top one.
        const float ry = y + gap * static_cast<float>(i);
        Path rope;
        rope.moveTo(x0, ry).lineTo(x1, ry);
        c.shadow(strokeOutline(rope, 3.0f), {0, 2}, 1.5f, hex(0x000000, 0.5f));
        // The darker line is one pixel wider than the coloured one above it, leaving half a pixel
        // of outline on each side.
        c.stroke(rope, 3.0f, darken(colours[i], 0.5f));
        c.stroke(rope, 2.0f, colours[i]);
        Path shine;
        shine.moveTo(x0, ry - 0.6f).lineTo(x1, ry - 0.6f);
        c.stroke(shine, 0.7f, hex(0xffffff, 0.35f));
    }
}

void drawScreenBase(Canvas& c) {
    c.fillRect(0, 0, 800, 600,
               linearGradient({0, 0}, {0, 600}, {{0, kNavyTop}, {0.35f, kNavyMid}, {1, kNavyDeep}}));
    // The glow's centre lies above the screen, so only its lower part shows, fading out at y =
    // 440.
    c.fillRect(0, 0, 800, 600,
               radialGradient({400, -80}, 520, {{0, hex(0x6f8cff, 0.22f)}, {0.6f, hex(0x3a56c0, 0.06f)}, {1, hex(0, 0)}}));
    // Darkens the corners: clear up to 0.7 × 560 = 392 pixels from the middle, then rising. The
    // corners are 500 away, where the black reaches an alpha of about 0.32.
    c.fillRect(0, 0, 800, 600,
               radialGradient({400, 300}, 560, {{0, hex(0, 0)}, {0.7f, hex(0, 0)}, {1, hex(0, 0.5f)}}));
}

}  // namespace artgen::career
