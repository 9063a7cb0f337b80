// gfx/CALENDAR.jpg: the month's news box, 256 by 256, drawn opaque at (272, 172) when the calendar
// advances, so it is centred on x 400 and covers y 172..427. The game writes over it in white, centred
// in 0..800: the new month and year with glyph tops at y 305 (row 133 here), "news of the month" at
// 330 (row 158) and up to four lines of news from 350 in steps of 15 (rows 178..233), each at most
// about 236 pixels wide. Above them: a newspaper and a torn-off calendar leaf.
#include <cmath>

#include "pictures/career_style.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace artgen {
namespace {

using namespace career;

constexpr int kSize = 256;
constexpr Rgba kOutline = hex(0x0a0608);

void newspaper(Canvas& c, const Context& ctx) {
    const Affine tilt = Affine::rotate(-5).then(Affine::translate(104, 66));
    Path page;
    page.rect(-78, -50, 156, 100);
    const Path pageP = page.transformed(tilt);
    c.shadow(pageP, {5, 6}, 4.0f, hex(0, 0.6f));
    c.stroke(pageP, 2.0f, kOutline);
    c.fill(pageP, linearGradient({0, 16}, hex(0xf8f4e8), {0, 116}, hex(0xd8d0bc)));
    // Masthead, rules, a photo of a glove, columns of text.
    Canvas sheet(156, 100, hex(0xf6f2e4, 0));
    drawStyledTextCentred(sheet, ctx.fonts.serifBold, "VARNEL SPORTS", 78, 17, 15, TextStyle{solid(hex(0x1a1410))});
    sheet.fillRect(6, 21, 144, 2, hex(0x1a1410));
    sheet.fillRect(6, 25, 144, 1, hex(0x1a1410, 0.7f));
    sheet.fillRect(8, 30, 64, 52, hex(0x5a6078));
    sheet.fillRect(8, 30, 64, 52, radialGradient({40, 40}, 50, {{0, hex(0xffffff, 0.35f)}, {1, hex(0, 0.2f)}}));
    drawGlove(sheet, Affine::scale(0.95f, 0.95f).then(Affine::rotate(-20)).then(Affine::translate(40, 58)));
    sheet.fillRect(80, 30, 66, 6, hex(0x1a1410, 0.85f));
    for (int i = 0; i < 8; ++i) {
        const int w = i == 7 ? 40 : 66;
        sheet.fillRect(80, 41 + 5 * i, w, 2, hex(0x5a5040, 0.65f));
    }
    for (int i = 0; i < 2; ++i) sheet.fillRect(8, 87 + 5 * i, i == 1 ? 90 : 138, 2, hex(0x5a5040, 0.65f));
    // The paper's print, turned with the page: each pixel samples the flat print bilinearly.
    const float r = 5.0f * 3.14159265f / 180.0f;
    auto texel = [&](int u, int v) { return u < 0 || v < 0 || u >= 156 || v >= 100 ? Rgba{} : sheet.at(u, v); };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 104, dy = static_cast<float>(y) + 0.5f - 66;
            const float u = dx * std::cos(r) - dy * std::sin(r) + 78 - 0.5f;
            const float v = dx * std::sin(r) + dy * std::cos(r) + 50 - 0.5f;
            const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
            if (iu < -1 || iv < -1 || iu >= 156 || iv >= 100) continue;
            const float fu = u - static_cast<float>(iu), fv = v - static_cast<float>(iv);
            Rgba acc{};
            const Rgba q[4] = {texel(iu, iv), texel(iu + 1, iv), texel(iu, iv + 1), texel(iu + 1, iv + 1)};
            const float w[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
            for (int k = 0; k < 4; ++k) {
                acc.r += q[k].r * q[k].a * w[k];
                acc.g += q[k].g * q[k].a * w[k];
                acc.b += q[k].b * q[k].a * w[k];
                acc.a += q[k].a * w[k];
            }
            if (acc.a <= 0) continue;
            c.blend(x, y, {acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a});
        }
}

void calendarLeaf(Canvas& c, const Context& ctx) {
    const Affine tilt = Affine::rotate(9).then(Affine::translate(198, 70));
    Path leaf;
    leaf.rect(-34, -40, 68, 80);
    const Path leafP = leaf.transformed(tilt);
    c.shadow(leafP, {5, 6}, 4.0f, hex(0, 0.6f));
    c.stroke(leafP, 2.0f, kOutline);
    c.fill(leafP, linearGradient({0, 30}, hex(0xffffff), {0, 110}, hex(0xdcdce6)));
    Path head;
    head.rect(-34, -40, 68, 20);
    c.fill(head.transformed(tilt), linearGradient({0, 26}, hex(0xf04a52), {0, 50}, hex(0xa01620)));
    for (float x : {-18.0f, 14.0f}) {
        Path ring;
        ring.roundedRect(x, -46, 5, 12, 2.5f);
        const Path ringP = ring.transformed(tilt);
        c.stroke(ringP, 1.6f, kOutline);
        c.fill(ringP, linearGradient({0, 20}, hex(0xf0f2f8), {0, 40}, hex(0x8a90a4)));
    }
    // A big "1": the first day of the new month.
    Path one = ctx.fonts.sansBold.textPath("1", -9, 30, 46);
    c.fill(one.transformed(tilt), hex(0x1c2448));
    // The torn edge along the bottom.
    Path torn;
    torn.moveTo(-34, 40);
    for (int i = 0; i <= 12; ++i) torn.lineTo(-34.0f + 68.0f * static_cast<float>(i) / 12.0f, i % 2 == 0 ? 40.0f : 37.0f);
    c.stroke(torn.transformed(tilt), 1.0f, hex(0x8a8a9a));
}

Canvas makeNewsBox(const Context& ctx) {
    Canvas c(kSize, kSize, kNavyDeep);
    c.fillRect(0, 0, kSize, kSize, kInk);
    c.fillRect(1, 1, kSize - 2, kSize - 2, linearGradient({0, 0}, {0, kSize}, {{0, kNavyTop}, {0.5f, kNavyMid}, {1, kNavyDeep}}));
    Path rim;
    rim.rect(2.5f, 2.5f, kSize - 5, kSize - 5);
    c.stroke(rim, 1.0f, withAlpha(kRed, 0.9f));
    Path inner;
    inner.rect(4.5f, 4.5f, kSize - 9, kSize - 9);
    c.stroke(inner, 1.0f, withAlpha(kGold, 0.35f));
    // The picture area, lit from above.
    c.fillRect(8, 8, kSize - 16, 116,
               radialGradient({128, 20}, 150, {{0, hex(0x6f8cff, 0.35f)}, {0.6f, hex(0x3a56c0, 0.1f)}, {1, hex(0, 0)}}));
    newspaper(c, ctx);
    calendarLeaf(c, ctx);
    // The text area: the date on a red band, a rule, then the news.
    drawTitleBand(c, {8, 128, kSize - 16, 20});
    c.fillRect(24, 172, kSize - 48, 1,
               linearGradient({24, 0}, {kSize - 24.0f, 0}, {{0, withAlpha(kGold, 0)}, {0.5f, kGold}, {1, withAlpha(kGold, 0)}}));
    Path well;
    well.roundedRect(8, 174, kSize - 16, 74, 5);
    c.fill(well, hex(0x000000, 0.3f));
    c.addGrain(0.006f, 0xca1e0da7);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) c.at(x, y).a = 1.0f;
    return c;
}

}  // namespace

void addNewsBox(Catalog& catalog) { catalog.push_back({"gfx/CALENDAR.jpg", makeNewsBox, 92}); }

}  // namespace artgen
