// gfx/launcher.png: the launcher window's picture, 400 by 340. Rows 0..299 are the window's
// background (title, ring ropes, the options panel, the start button); below them sit the parts the
// launcher cuts out of the same picture:
//   (40, 310) 15x15    the check box frame, drawn at (70, 175), at alpha 0.7 and opaque when hovered
//   (5, 305)-(26, 328) the tick, drawn blended at (68, 167) when fullscreen is chosen
//   (69, 304) 100x30   the start button lit up, drawn opaque over the button at (149, 267)
//   (80k, 340) 80x24   language k's button lit up, drawn over the hovered and the chosen one
// The four language buttons hang on the ropes above the panel, each with its flag and its
// language's own name, the same in every language's picture.
// The game writes the panel's texts itself: "Available game options" centred at y 144, the option
// at (105, 177) and a wrapped note from y 210 in 40..360.
#include "art/launcher_sheet.h"
#include <cmath>

#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace artgen {
namespace {

using namespace art::launcher;
constexpr int kWidth = kSheet.width;
constexpr int kWindowHeight = kWindow.h;
constexpr int kHeight = kSheet.height;

constexpr int kBoxX = kCheckBoxX, kBoxY = kCheckBoxY, kBoxSize = kCheckBox.w;
constexpr int kBoxSheetX = kCheckBox.x, kBoxSheetY = kCheckBox.y;
constexpr int kTickX = kCheckBoxX - 2, kTickY = kCheckBoxY - 8, kTickW = kTick.w, kTickH = kTick.h;
constexpr int kTickSheetX = kTick.x, kTickSheetY = kTick.y;
constexpr int kButtonX = kStartX, kButtonY = kStartY, kButtonW = kStartLit.w, kButtonH = kStartLit.h;
constexpr int kButtonSheetX = kStartLit.x, kButtonSheetY = kStartLit.y;

const Rgba kNavyTop = hex(0x14245a);
const Rgba kNavyMid = hex(0x0c1640);
const Rgba kNavyDeep = hex(0x050a1e);
const Rgba kRed = hex(0xc0202c);
const Rgba kRedDark = hex(0x5c0a10);

void drawBackdrop(Canvas& c) {
    c.fillRect(0, 0, kWidth, kWindowHeight,
               linearGradient({0, 0}, {0, kWindowHeight}, {{0, kNavyTop}, {0.45f, kNavyMid}, {1, kNavyDeep}}));
    // The light over the ring, from above the title.
    c.fillRect(0, 0, kWidth, kWindowHeight,
               radialGradient({200, -30}, 260, {{0, hex(0x6f8cff, 0.28f)}, {0.55f, hex(0x3a56c0, 0.1f)}, {1, hex(0x000000, 0)}}));
    // Dark corners.
    c.fillRect(0, 0, kWidth, kWindowHeight,
               radialGradient({200, 150}, 300, {{0, hex(0x000000, 0)}, {0.7f, hex(0x000000, 0)}, {1, hex(0x000000, 0.45f)}}));
}

void drawTitle(Canvas& c, const Fonts& fonts) {
    TextStyle big;
    big.fill = linearGradient({0, 22}, {0, 62}, {{0, hex(0xfff6d8)}, {0.5f, hex(0xffd870)}, {1, hex(0xe0901c)}});
    big.outline = hex(0x2a0608);
    big.outlineWidth = 3.5f;
    big.shadow = hex(0x000000, 0.6f);
    big.shadowOffset = {2, 3};
    big.shadowBlur = 2.5f;
    big.tracking = 1.0f;
    drawStyledTextCentred(c, fonts.sansBold, "Varnel", 200, 60, 46, big);

    // A red ribbon carrying the rest of the name.
    const char* second = "Boxing Manager";
    const float size = 17;
    const float tracking = 1.6f;
    const float w = fonts.condensedBold.textWidth(second, size, tracking);
    const float rx = 200 - w / 2 - 16;
    const float rw = w + 32;
    Path ribbon;
    ribbon.roundedRect(rx, 69, rw, 24, 4);
    c.shadow(ribbon, {2, 3}, 2.5f, hex(0x000000, 0.5f));
    c.stroke(ribbon, 2.0f, hex(0x1c0306));
    c.fill(ribbon, linearGradient({0, 69}, {0, 93}, {{0, hex(0xe2404a)}, {0.5f, kRed}, {1, hex(0x80101a)}}));
    c.fillRect(static_cast<int>(rx + 3), 71, static_cast<int>(rw - 6), 1, hex(0xffffff, 0.25f));
    TextStyle small;
    small.fill = solid(hex(0xffffff));
    small.shadow = hex(0x300004, 0.8f);
    small.shadowOffset = {1, 1};
    small.tracking = tracking;
    drawStyledTextCentred(c, fonts.condensedBold, second, 200, 87, size, small);
}

// Three ring ropes between two corner posts, sagging a little.
void drawRopes(Canvas& c) {
    const float ys[] = {104, 113, 122};
    const Rgba colours[] = {kRed, hex(0xe8e8f0), kRed};
    for (int i = 0; i < 3; ++i) {
        Path rope;
        rope.moveTo(14, ys[i]).quadTo(200, ys[i] + 6, 386, ys[i]);
        c.shadow(strokeOutline(rope, 3.4f), {0, 3}, 2.0f, hex(0x000000, 0.45f));
        c.stroke(rope, 3.4f, darken(colours[i], 0.45f));
        c.stroke(rope, 2.2f, colours[i]);
        Path shine;
        shine.moveTo(14, ys[i] - 0.7f).quadTo(200, ys[i] + 5.3f, 386, ys[i] - 0.7f);
        c.stroke(shine, 0.8f, hex(0xffffff, 0.35f));
    }
    for (float x : {14.0f, 386.0f}) {
        Path post;
        post.roundedRect(x - 5, 96, 10, 36, 3);
        c.shadow(post, {2, 2}, 2.0f, hex(0x000000, 0.5f));
        c.stroke(post, 1.6f, hex(0x0a0a12));
        c.fill(post, linearGradient({x - 5, 0}, {x + 5, 0}, {{0, hex(0x8890a8)}, {0.4f, hex(0xe8ecf4)}, {1, hex(0x5a6078)}}));
        for (float y : ys) c.fillRect(static_cast<int>(x - 5), static_cast<int>(y - 2), 10, 4, hex(0x1a1e30, 0.8f));
    }
}

void drawPanel(Canvas& c) {
    Path panel;
    panel.roundedRect(24.5f, 134.5f, 351, 124, 8);
    c.shadow(panel, {0, 4}, 4.0f, hex(0x000000, 0.6f));
    c.fill(panel, linearGradient({0, 134}, {0, 258}, {{0, hex(0x182a66, 0.92f)}, {1, hex(0x0a1334, 0.92f)}}));
    c.stroke(panel, 1.0f, hex(0x7086d0, 0.7f));
    Path inner;
    inner.roundedRect(26.5f, 136.5f, 347, 120, 7);
    c.stroke(inner, 1.0f, hex(0x000000, 0.35f));
    // Under the heading: a red rule fading at both ends.
    c.fillRect(60, 160, 280, 2,
               linearGradient({60, 0}, {340, 0}, {{0, withAlpha(kRed, 0)}, {0.5f, kRed}, {1, withAlpha(kRed, 0)}}));
    c.fillRect(60, 162, 280, 1,
               linearGradient({60, 0}, {340, 0}, {{0, hex(0x000000, 0)}, {0.5f, hex(0x000000, 0.5f)}, {1, hex(0x000000, 0)}}));
    // The option's row and the note's area, each a shade darker.
    Path row;
    row.roundedRect(60, 170, 280, 25, 5);
    c.fill(row, hex(0x000000, 0.22f));
    Path note;
    note.roundedRect(36, 204, 328, 50, 5);
    c.fill(note, hex(0x000000, 0.14f));
}

// The start button's word in every language.
constexpr Words kStartWord{"Start", "Starten", "Jouer", "Jugar"};

void drawButton(Canvas& c, const Context& ctx, bool lit) {
    const Fonts& fonts = ctx.fonts;
    const float x = kButtonX, y = kButtonY, w = kButtonW, h = kButtonH;
    Path body;
    body.roundedRect(x + 1, y + 1, w - 2, h - 2, 6);
    c.stroke(body, 2.0f, lit ? hex(0xffd24a) : hex(0x1c0306));
    c.fill(body, lit ? linearGradient({0, y}, {0, y + h}, {{0, hex(0xff7a7a)}, {0.45f, hex(0xf0323c)}, {1, hex(0xa8141e)}})
                     : linearGradient({0, y}, {0, y + h}, {{0, hex(0xd03440)}, {0.45f, hex(0xa81a24)}, {1, kRedDark}}));
    Path gloss;
    gloss.roundedRect(x + 4, y + 3, w - 8, h / 2 - 3, 4);
    c.fill(gloss, linearGradient({0, y + 3}, hex(0xffffff, lit ? 0.4f : 0.25f), {0, y + h / 2}, hex(0xffffff, 0.02f)));
    TextStyle label;
    label.fill = solid(lit ? hex(0xffffff) : hex(0xf4eee8));
    label.shadow = hex(0x200004, 0.9f);
    label.shadowOffset = {1, 1};
    label.shadowBlur = lit ? 1.5f : 0.0f;
    const char* word = ctx.say(kStartWord);
    const FittedText f = fitText(fonts.sansBold, word, 16, 0, w - 16);
    if (!f.fitted) reportUnfitted(word, w - 16);
    label.tracking = f.tracking;
    const float size = f.size;
    drawStyledTextCentred(c, fonts.sansBold, word, x + w / 2, std::round(y + h / 2 + fonts.sansBold.capHeight(size) / 2),
                          size, label);
}

// ---- the language buttons ----

// A flag of 18 by 12 pixels at (x, y): England's, Germany's, France's and Spain's.
void drawFlag(Canvas& c, int language, float x, float y) {
    const float w = 18, h = 12;
    Path frame;
    frame.rect(x - 1, y - 1, w + 2, h + 2);
    c.fill(frame, hex(0x000000, 0.7f));
    switch (language) {
        case 0: {  // white with the red cross of St George
            c.fillRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), hex(0xf4f4f4));
            c.fillRect(static_cast<int>(x), static_cast<int>(y + 5), static_cast<int>(w), 2, hex(0xce1124));
            c.fillRect(static_cast<int>(x + 8), static_cast<int>(y), 2, static_cast<int>(h), hex(0xce1124));
            break;
        }
        case 1:  // black, red, gold
            c.fillRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), 4, hex(0x101010));
            c.fillRect(static_cast<int>(x), static_cast<int>(y + 4), static_cast<int>(w), 4, hex(0xdd0000));
            c.fillRect(static_cast<int>(x), static_cast<int>(y + 8), static_cast<int>(w), 4, hex(0xffce00));
            break;
        case 2:  // blue, white, red
            c.fillRect(static_cast<int>(x), static_cast<int>(y), 6, static_cast<int>(h), hex(0x0055a4));
            c.fillRect(static_cast<int>(x + 6), static_cast<int>(y), 6, static_cast<int>(h), hex(0xf4f4f4));
            c.fillRect(static_cast<int>(x + 12), static_cast<int>(y), 6, static_cast<int>(h), hex(0xef4135));
            break;
        default:  // red, yellow twice as wide, red
            c.fillRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), 3, hex(0xc60b1e));
            c.fillRect(static_cast<int>(x), static_cast<int>(y + 3), static_cast<int>(w), 6, hex(0xffc400));
            c.fillRect(static_cast<int>(x), static_cast<int>(y + 9), static_cast<int>(w), 3, hex(0xc60b1e));
            break;
    }
    // A little gloss over the cloth.
    c.fillRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), 4, hex(0xffffff, 0.12f));
}

// Each language by its own name.
constexpr const char* kLanguageNames[kLanguageCount] = {"English", "Deutsch", "Français", "Español"};

void drawLanguageButton(Canvas& c, const Fonts& fonts, int language, float x, float y, bool lit) {
    const float w = kLanguageW, h = kLanguageH;
    Path body;
    body.roundedRect(x + 1, y + 1, w - 2, h - 2, 5);
    c.shadow(body, {1, 2}, 1.5f, hex(0x000000, 0.5f));
    c.stroke(body, 1.6f, lit ? hex(0xffd24a) : hex(0x04071a));
    c.fill(body, lit ? linearGradient({0, y}, {0, y + h}, {{0, hex(0x4a6ad0)}, {0.5f, hex(0x2a44a0)}, {1, hex(0x14245a)}})
                     : linearGradient({0, y}, {0, y + h}, {{0, hex(0x24346e)}, {0.5f, hex(0x16224e)}, {1, hex(0x0a1230)}}));
    Path gloss;
    gloss.roundedRect(x + 3, y + 2, w - 6, h / 2 - 2, 3);
    c.fill(gloss, linearGradient({0, y + 2}, hex(0xffffff, lit ? 0.3f : 0.14f), {0, y + h / 2}, hex(0xffffff, 0.0f)));
    drawFlag(c, language, x + 6, y + 6);
    const char* name = kLanguageNames[language];
    const float room = w - 32;
    const FittedText f = fitHintedText(fonts.condensedBold, name, 11, 0, room);
    if (!f.fitted) reportUnfitted(name, room);
    const float cx = x + 28 + room / 2;
    const float baseline = std::round(y + h / 2 + fonts.condensedBold.capHeight(f.size) / 2);
    drawHintedTextCentred(c, fonts.condensedBold, name, cx + 1, baseline + 1, f.size, hex(0x000000, 0.7f));
    drawHintedTextCentred(c, fonts.condensedBold, name, cx, baseline, f.size, lit ? hex(0xfff2a8) : hex(0xe8ecf8));
}

// The check box frame: a dark well with a light rim, every pixel opaque (the hover draws it opaque).
Canvas makeCheckBox() {
    Canvas b(kBoxSize, kBoxSize, hex(0x04071a));
    b.fillRect(1, 1, kBoxSize - 2, kBoxSize - 2, hex(0xb8c4ea));
    b.fillRect(2, 2, kBoxSize - 4, kBoxSize - 4,
               linearGradient({0, 2}, hex(0x050a22), {0, kBoxSize - 2}, hex(0x1c2a5c)));
    b.fillRect(2, 2, kBoxSize - 4, 1, hex(0x000000, 0.6f));
    return b;
}

// The tick: a gold check mark with a dark edge, its foot inside the box and its long arm reaching out
// above the box's top right corner.
Canvas makeTick() {
    Canvas t(kTickW, kTickH);
    const float bx = kBoxX - kTickX;  // the box's corner in the tick's pixels
    const float by = kBoxY - kTickY;
    Path mark;
    mark.moveTo(bx + 3.0f, by + 6.5f).lineTo(bx + 7.0f, by + 11.0f).lineTo(bx + 16.2f, by - 4.6f);
    t.stroke(mark, 5.4f, hex(0x1a0a00));
    t.stroke(mark, 3.2f, linearGradient({0, 3}, {0, 20}, {{0, hex(0xfff2a8)}, {0.5f, hex(0xffcc30)}, {1, hex(0xe08a10)}}));
    return t;
}

Canvas makeLauncher(const Context& ctx) {
    Canvas base(kWidth, kWindowHeight);
    drawBackdrop(base);
    drawRopes(base);
    drawGlove(base, Affine::scale(-1.05f, 1.05f).then(Affine::rotate(-14)).then(Affine::translate(52, 56)));
    drawGlove(base, Affine::scale(1.05f, 1.05f).then(Affine::rotate(14)).then(Affine::translate(348, 56)));
    drawTitle(base, ctx.fonts);
    drawPanel(base);
    base.addGrain(0.008f, 0x1a2b3c4d);
    for (int k = 0; k < kLanguageCount; ++k)
        drawLanguageButton(base, ctx.fonts, k, static_cast<float>(languageX(k)), kLanguageY, false);

    Canvas normal = base;
    drawButton(normal, ctx, false);
    Canvas lit = base;
    drawButton(lit, ctx, true);

    Canvas picture(kWidth, kHeight);
    picture.copy(normal, 0, 0, kWidth, kWindowHeight, 0, 0);
    for (int y = 0; y < kWindowHeight; ++y)
        for (int x = 0; x < kWidth; ++x) picture.at(x, y).a = 1.0f;  // the background is drawn opaque
    picture.copy(makeCheckBox(), 0, 0, kBoxSize, kBoxSize, kBoxSheetX, kBoxSheetY);
    picture.copy(makeTick(), 0, 0, kTickW, kTickH, kTickSheetX, kTickSheetY);
    picture.copy(lit, kButtonX, kButtonY, kButtonW, kButtonH, kButtonSheetX, kButtonSheetY);
    for (int y = kButtonSheetY; y < kButtonSheetY + kButtonH; ++y)
        for (int x = kButtonSheetX; x < kButtonSheetX + kButtonW; ++x) picture.at(x, y).a = 1.0f;
    // The lit language buttons, each on the window's own ground under it and opaque.
    for (int k = 0; k < kLanguageCount; ++k) {
        Canvas litButton = base.crop(languageX(k), kLanguageY, kLanguageW, kLanguageH);
        drawLanguageButton(litButton, ctx.fonts, k, 0, 0, true);
        const art::Region r = languageLit(k);
        picture.copy(litButton, 0, 0, r.w, r.h, r.x, r.y);
        for (int y = r.y; y < r.y2(); ++y)
            for (int x = r.x; x < r.x2(); ++x) picture.at(x, y).a = 1.0f;
    }
    return picture;
}

}  // namespace

void addLauncher(Catalog& catalog) {
    catalog.push_back({"gfx/launcher.png", makeLauncher, 90, Painted::PerLanguage});
}

}  // namespace artgen
