// Contact sheets of the boxers' portraits, numbered, for checking at a glance that no two look alike,
// and the portraits at full size in the boxers screen's frame with a name strip over their bottom.
#include <cstdio>
#include <filesystem>
#include <string>

#include "image_io.h"
#include "layer.h"
#include "pictures/menu_sheet.h"
#include "preview.h"
#include "preview_font.h"

namespace artgen {
namespace {

constexpr int kPortraits = 38;

std::string portraitName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "gfx/boxer%02d.jpg", n);
    return name;
}

// A grid of the portraits, each scaled by halving it `halvings` times, a number over each.
Canvas sheet(const std::map<std::string, Canvas>& pictures, const Context& ctx, int first, int last, int columns,
             int halvings) {
    const int tile = 256 >> halvings;
    const int gap = 6, label = 18;
    const int count = last - first + 1;
    const int rows = (count + columns - 1) / columns;
    Canvas out(gap + columns * (tile + gap), gap + rows * (tile + label + gap), hex(0x10131c));
    for (int n = first; n <= last; ++n) {
        const auto it = pictures.find(portraitName(n));
        if (it == pictures.end()) continue;
        Canvas pic = it->second;
        for (int h = 0; h < halvings; ++h) pic = halved(pic);
        const int i = n - first;
        const int x = gap + (i % columns) * (tile + gap);
        const int y = gap + (i / columns) * (tile + label + gap);
        char number[8];
        std::snprintf(number, sizeof number, "%02d", n);
        drawHintedTextCentred(out, ctx.fonts.sansBold, number, static_cast<float>(x + tile / 2), static_cast<float>(y + 13), 12,
                              n >= 29 ? hex(0xffcc30) : hex(0xe0e4f0));
        out.fillRect(x - 1, y + label - 1, tile + 2, tile + 2, hex(0xffffff));
        out.copy(pic, 0, 0, tile, tile, x, y + label);
    }
    return out;
}

// The left of the boxers screen as the game draws it: the frame's white edge, the portrait opaque at
// (45, 110), the name strip over its bottom at alpha 0.6 and the name on it; for a few portraits.
Canvas onScreen(const std::map<std::string, Canvas>& pictures, const std::vector<int>& numbers) {
    const auto sheet = pictures.find("gfx/menu.jpg");
    const auto font = pictures.find("gfx/font.tga");
    if (sheet == pictures.end() || font == pictures.end()) return {};
    const SheetFont text(font->second);
    const char* names[] = {"Jack Morales", "Pedro Alvarez", "Kenji Sato", "Amadou Diallo", "Rocco Bellini", "Sam Okafor"};
    const int w = 280, h = 290;
    Canvas out(static_cast<int>(numbers.size()) * w, h, hex(0x000000));
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto pic = pictures.find(portraitName(numbers[i]));
        if (pic == pictures.end()) continue;
        Canvas screen(800, 600, hex(0x000000));
        screen.copy(sheet->second, menu::kBackground.x, menu::kBackground.y, 800, 600, 0, 0);
        screen.fillRect(44, 109, 258, 258, hex(0xffffff));
        screen.copy(pic->second, 0, 0, 256, 256, 45, 110);
        const menu::Region strip = menu::kNameStrip;
        screen.draw(sheet->second.crop(strip.x, strip.y, strip.w, strip.h), 45, 349, 0.6f);
        const char* name = names[i % std::size(names)];
        text.centred(screen, name, 45, 300, 351, hex(0xffffff));
        out.copy(screen, 33, 100, w, h, static_cast<int>(i) * w, 0);
    }
    return out;
}

}  // namespace

bool portraitPreviews(const std::string& directory, const std::map<std::string, Canvas>& pictures, const Context& ctx) {
    if (pictures.find(portraitName(1)) == pictures.end()) return true;
    const std::filesystem::path dir = directory;
    bool ok = writePng((dir / "portraits_contact.png").string(), sheet(pictures, ctx, 1, kPortraits, 8, 1));
    ok = writePng((dir / "portraits_full_01-20.png").string(), sheet(pictures, ctx, 1, 20, 5, 0)) && ok;
    ok = writePng((dir / "portraits_full_21-38.png").string(), sheet(pictures, ctx, 21, kPortraits, 5, 0)) && ok;
    const Canvas screen = onScreen(pictures, {1, 10, 22, 29, 36});
    if (screen.width() > 0) ok = writePng((dir / "portraits_on_screen.png").string(), screen) && ok;
    // Each one alone, at full size and doubled.
    std::error_code ec;
    std::filesystem::create_directories(dir / "portraits", ec);
    for (int n = 1; n <= kPortraits; ++n) {
        const auto it = pictures.find(portraitName(n));
        if (it == pictures.end()) continue;
        char name[32];
        std::snprintf(name, sizeof name, "boxer%02d.png", n);
        ok = writePng((dir / "portraits" / name).string(), it->second) && ok;
        std::snprintf(name, sizeof name, "boxer%02d_2x.png", n);
        ok = writePng((dir / "portraits" / name).string(), it->second.scaledNearest(2)) && ok;
    }
    return ok;
}

}  // namespace artgen
