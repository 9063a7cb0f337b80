/*
 * Writes enlarged PNG pictures of the finished art so that it can be checked by eye: the font
 * sheet, the cursors on several grounds and the launcher window in three states. writePreviews
 * creates the output folder, runs the three local previews on the shared picture map, then the
 * career, sprite and portrait ones. Pictures are looked up by their game path, and a preview here
 * whose pictures are absent is skipped and counts as success. Failures are gathered in one flag,
 * so one failed write doesn't stop the later ones.
 */
#include "preview.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "image_io.h"
#include "pictures/sprites.h"
#include "preview_font.h"
#include "shell/glyphs.h"

namespace artgen {
namespace {

bool save(const std::filesystem::path& dir, const char* name, const Canvas& c) {
    return writePng((dir / name).string(), c);
}

bool fontPreviews(const std::filesystem::path& dir, const Canvas& sheet) {
    // The sheet, 4x, over dark grey with the cells outlined.
    const int k = 4;
    Canvas big(sheet.width() * k, sheet.height() * k, hex(0x202020));
    big.draw(sheet.scaledNearest(k), 0, 0);
    // The glyph table ends at a record whose code is 0. The lines are drawn after the enlargement,
    // so they stay one pixel thin, while the cell's position and size are multiplied by k to match
    // the scaled sheet.
    for (const shell::GlyphRecord* g = shell::glyphTable(); g->code != 0; ++g) {
        const Rgba edge = hex(0x4060ff, 0.6f);
        big.fillRect(g->x1 * k, g->y1 * k, g->advance * k, 1, edge);
        big.fillRect(g->x1 * k, g->y1 * k, 1, g->height * k, edge);
        // The red line marks the baseline, kGlyphBaseline sheet rows below the top of the cell.
        big.fillRect(g->x1 * k, (g->y1 + shell::kGlyphBaseline) * k, g->advance * k, 1, hex(0xff4040, 0.5f));
    }
    bool ok = save(dir, "font_sheet_4x.png", big);

    const SheetFont font(sheet);
    // Accented letters are single bytes written as hex escapes. An escape swallows all hex digits
    // after it, so a literal is split where the next letter is one, as in "\xDC" "berblick", where
    // b and e would otherwise join the code.
    const char* lines[] = {
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "abcdefghijklmnopqrstuvwxyz 0123456789",
        "!?:.,<>$\"'()%/+=- \xFC\xF6\xE4\xDC\xD6\xC4 \xE0\xE8\xEC\xF2\xF9",
        "The quick brown fox jumps over the lazy dog.",
        "Varnel Boxing Manager - Rankings: 1. Jack Morales (27-3)",
        "Purse: $12500  Money: -$350  Win ratio: 87%",
        ("M\xFCller, J\xFCrgen  K\xE4mpfer  \xD6sterreich  \xC4rger  \xDC" "berblick"),
        "Citt\xE0 perch\xE8 cos\xEC per\xF2 pi\xF9 - \"Round 12\" 'KO' 3/12 + 5 = 8",
        "Available game options   Start game in fullscreen",
        "\xE9\xEA\xEB\xE2\xE1\xE7\xEE\xEF\xED\xF4\xF3\xFB\xFA\xFF\xF1\x9C\xDF \xBF? \xA1! \xABoui\xBB",
        "\xC9\xC8\xCA\xC0\xC2\xC1\xC7\xCE\xCD\xD4\xD3\xDB\xD9\xDA\xD1\x8C \xC9t\xC9 \xC0 \xC7" "A",
        "La f\xE9" "d\xE9ration s'est r\xE9unie. T\xE9l\xE9, ma\xEEtre, no\xEBl, c\x9Cur, \xE0 bient\xF4t",
        "\xBFQui\xE9n gan\xF3? \xA1" "El ni\xF1o! A\xF1o, cami\xF3n, m\xE1s, ra\xEDz, \xFAltimo",
        "Gro\xDF" "e Stra\xDF" "e, Ma\xDF, wei\xDF, Fu\xDF" "ball - \xC9lan, \xC1" "frica, \xCDndice, \xD3scar",
    };
    // The fourteen lines make the sample 12 + 14 * 16 = 236 rows high, with the last line placed
    // at 6 + 13 * 16 = 214.
    const int lineStep = 16;
    const int n = static_cast<int>(std::size(lines));
    for (int variant = 0; variant < 2; ++variant) {
        const bool dark = variant == 0;
        Canvas sample(520, 12 + n * lineStep, dark ? hex(0x101a38) : hex(0xe8e0d0));
        for (int i = 0; i < n; ++i)
            font.left(sample, lines[i], 8, 6 + i * lineStep, dark ? hex(0xffffff) : hex(0x201008));
        // The save stands left of && so that it runs even when an earlier one has failed.
        ok = save(dir, dark ? "font_text_dark.png" : "font_text_light.png", sample) && ok;
        ok = save(dir, dark ? "font_text_dark_3x.png" : "font_text_light_3x.png", sample.scaledNearest(3)) && ok;
    }
    return ok;
}

bool cursorPreviews(const std::filesystem::path& dir, const std::map<std::string, Canvas>& pictures) {
    const auto arrow = pictures.find("gfx/pointer.tga");
    const auto hand = pictures.find("gfx/Pointer2.tga");
    const auto shadow = pictures.find("gfx/Pointer_s.tga");
    if (arrow == pictures.end() || hand == pictures.end() || shadow == pictures.end()) return true;
    // Each cursor as the main loop draws it: shadow at +2,+2 with alpha 0.5, then the picture; over
    // dark, light, mid and striped ground.
    const Rgba grounds[] = {hex(0x0a1028), hex(0xf0f0f0), hex(0x7a2020), hex(0x808080)};
    // Four grounds across and two rows down, in cells of 48: the arrow in the upper row, the hand
    // in the lower.
    Canvas strip(4 * 48, 2 * 48);
    for (int i = 0; i < 4; ++i) {
        for (int row = 0; row < 2; ++row) {
            strip.fillRect(i * 48, row * 48, 48, 48, grounds[i]);
            // The fourth ground gets two darker rows in every four.
            if (i == 3)
                for (int y = 0; y < 48; y += 4) strip.fillRect(i * 48, row * 48 + y, 48, 2, hex(0x303030));
            strip.draw(shadow->second, i * 48 + 8 + 2, row * 48 + 8 + 2, 0.5f);
            strip.draw(row == 0 ? arrow->second : hand->second, i * 48 + 8, row * 48 + 8);
            // Painted last so that the cursor can't cover it.
            strip.fillRect(i * 48 + 8, row * 48 + 8, 1, 1, hex(0x00ff00));  // the hot spot
        }
    }
    bool ok = save(dir, "cursors_4x.png", strip.scaledNearest(4));
    ok = save(dir, "cursors_1x.png", strip) && ok;
    // Cells of 34 put the three pictures at x 1, 35 and 69.
    Canvas raw(3 * 34, 34, hex(0x606060));
    raw.draw(arrow->second, 1, 1);
    raw.draw(hand->second, 35, 1);
    raw.draw(shadow->second, 69, 1);
    return save(dir, "cursor_pictures_4x.png", raw.scaledNearest(4)) && ok;
}

bool launcherPreviews(const std::filesystem::path& dir, const std::map<std::string, Canvas>& pictures) {
    const auto launcher = pictures.find("gfx/launcher.png");
    const auto sheet = pictures.find("gfx/font.tga");
    if (launcher == pictures.end() || sheet == pictures.end()) return true;
    const Canvas& pic = launcher->second;
    const SheetFont font(sheet->second);
    const Rgba white = hex(0xffffff);
    bool ok = save(dir, "launcher_picture.png", pic);
    // 0: idle with the tick (fullscreen), 1: start button hovered, 2: check box hovered, no tick.
    Canvas frames(3 * 400 + 2 * 4, 300, hex(0x000000));
    // Frames step by 404, their 400 columns plus a gap of 4, so they start at 0, 404 and 808.
    for (int state = 0; state < 3; ++state) {
        Canvas f(400, 300, hex(0x000000));
        // The window is the picture's top 300 rows; the check box, button and tick pieces are cut
        // from below them.
        f.copy(pic, 0, 0, 400, 300, 0, 0);
        f.draw(pic.crop(40, 310, 15, 15), 70, 175, 0.7f);
        font.left(f, "Start game in fullscreen", 105, 177, white);
        font.wrappedCentred(f,
                            "You can toggle between windowed and fullscreen playing mode inside the game pressing "
                            "the F11 key. ",
                            40, 360, 210, 4, white);
        font.centred(f, "Available game options", 0, 400, 144, white);
        if (state == 1) f.copy(pic, 69, 304, 100, 30, 149, 267);
        if (state == 2) f.copy(pic, 40, 310, 15, 15, 70, 175);
        // The tick goes on after the hovered box, which it overlaps and which would otherwise
        // paint over it.
        if (state != 2) f.draw(pic.crop(5, 305, 21, 23), 68, 167);
        frames.copy(f, 0, 0, 400, 300, state * 404, 0);
    }
    ok = save(dir, "launcher_frames.png", frames) && ok;
    // The 808 columns hold the first two frames with their gaps, so the hovered check box appears
    // only in the normal-sized picture.
    return save(dir, "launcher_frames_2x.png", frames.crop(0, 0, 808, 300).scaledNearest(2)) && ok;
}

}  // namespace

bool writePreviews(const std::string& directory, const std::map<std::string, Canvas>& pictures, const Context& ctx) {
    const std::filesystem::path dir = directory;
    std::error_code ec;
    // A folder that already exists isn't an error here. This has to come before the previews,
    // which write straight into it.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot create %s\n", directory.c_str());
        return false;
    }
    bool ok = true;
    if (const auto sheet = pictures.find("gfx/font.tga"); sheet != pictures.end())
        ok = fontPreviews(dir, sheet->second) && ok;
    ok = cursorPreviews(dir, pictures) && ok;
    ok = launcherPreviews(dir, pictures) && ok;
    ok = careerPreviews(directory, pictures) && ok;
    ok = sprites::spritePreviews(directory, pictures, ctx) && ok;
    ok = portraitPreviews(directory, pictures, ctx) && ok;
    return ok;
}

}  // namespace artgen
