// The glyph table and the generated font sheet agree: the cells are where the table says, every
// drawable glyph has ink inside its cell and none outside any cell. The letters added for French,
// Spanish and German come after the font's first glyphs, which keep their cells and their pixels,
// and every character of the texts file can be drawn.
#include "shell/glyphs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "platform/regular_file.h"

namespace {

platform::Image fontSheet() { return platform::loadImageFile(std::string(VARNEL_RUNTIME_DIR) + "/gfx/font.tga"); }

uint8_t alphaAt(const platform::Image& sheet, int x, int y) {
    return sheet.rgba[static_cast<size_t>(y * sheet.width + x) * 4 + 3];
}

TEST(GlyphTable, FirstRowsAndPackingRules) {
    const shell::GlyphRecord* t = shell::glyphTable();
    const shell::GlyphRecord first[5] = {
        {'A', 0, 0, 9, 10, 10, 11}, {'B', 10, 0, 18, 10, 9, 11}, {'C', 19, 0, 27, 10, 9, 11},
        {'D', 28, 0, 37, 10, 10, 11}, {'E', 38, 0, 45, 10, 8, 11}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t[i].code, first[i].code);
        EXPECT_EQ(t[i].x1, first[i].x1);
        EXPECT_EQ(t[i].y1, first[i].y1);
        EXPECT_EQ(t[i].x2, first[i].x2);
        EXPECT_EQ(t[i].y2, first[i].y2);
        EXPECT_EQ(t[i].advance, first[i].advance);
        EXPECT_EQ(t[i].height, first[i].height);
    }
    std::set<int> codes;
    int count = 0;
    for (; t[count].code != 0; ++count) {
        const shell::GlyphRecord& g = t[count];
        EXPECT_TRUE(codes.insert(g.code).second) << "character " << g.code << " twice";
        EXPECT_EQ(g.x2 - g.x1 + 1, g.advance) << count;
        EXPECT_EQ(g.y2 - g.y1 + 1, g.height) << count;
        EXPECT_GE(g.x1, 0);
        EXPECT_LT(g.x2, shell::kGlyphSheetWidth);
        EXPECT_LT(g.y2, shell::kGlyphSheetHeight);
        for (int j = 0; j < count; ++j) {
            const shell::GlyphRecord& o = t[j];
            const bool apart = g.x1 > o.x2 || o.x1 > g.x2 || g.y1 > o.y2 || o.y1 > g.y2;
            EXPECT_TRUE(apart) << "cells " << j << " and " << count << " overlap";
        }
    }
    EXPECT_EQ(count, shell::kGlyphCount);
    // Characters the font still cannot draw are skipped by every text operation.
    for (int c : {int('#'), int('&'), int('*'), int(';'), int('['), int(']'), int('_'), 0x80, 0xE6})
        EXPECT_EQ(codes.count(c), 0u) << c;
}

// The font's first 91 glyphs as they were before letters were added: their cells in table order
// (character, x1, y1, advance, height), and a digest of their pixels on the generated sheet.
struct FirstGlyph {
    uint8_t code;
    int16_t x1, y1, advance, height;
};
constexpr FirstGlyph kFirstGlyphs[shell::kFirstGlyphCount] = {
    {'A', 0, 0, 10, 11},     {'B', 10, 0, 9, 11},     {'C', 19, 0, 9, 11},     {'D', 28, 0, 10, 11},
    {'E', 38, 0, 8, 11},     {'F', 46, 0, 8, 11},     {'G', 54, 0, 10, 11},    {'H', 64, 0, 10, 11},
    {'I', 74, 0, 4, 11},     {'J', 78, 0, 8, 11},     {'K', 86, 0, 9, 11},     {'L', 95, 0, 8, 11},
    {'M', 103, 0, 12, 11},   {'N', 115, 0, 9, 11},    {'O', 124, 0, 11, 11},   {'P', 135, 0, 9, 11},
    {'Q', 144, 0, 11, 13},   {'R', 155, 0, 9, 11},    {'S', 164, 0, 9, 11},    {'T', 173, 0, 10, 11},
    {'U', 183, 0, 10, 11},   {'W', 193, 0, 12, 11},   {'V', 205, 0, 10, 11},   {'X', 215, 0, 10, 11},
    {'Y', 225, 0, 10, 11},   {'Z', 235, 0, 10, 11},   {'b', 245, 0, 8, 11},    {'d', 0, 14, 8, 11},
    {'f', 8, 14, 7, 11},     {'h', 15, 14, 8, 11},    {'i', 23, 14, 4, 11},    {'j', 27, 14, 6, 13},
    {'k', 33, 14, 8, 11},    {'l', 41, 14, 4, 11},    {'a', 45, 14, 8, 11},    {'c', 53, 14, 8, 11},
    {'e', 61, 14, 8, 11},    {'g', 69, 14, 8, 13},    {'m', 77, 14, 12, 11},   {'n', 89, 14, 8, 11},
    {'o', 97, 14, 9, 11},    {'p', 106, 14, 8, 13},   {'t', 114, 14, 6, 11},   {'!', 120, 14, 4, 11},
    {'?', 124, 14, 8, 11},   {'q', 132, 14, 8, 13},   {'r', 140, 14, 7, 11},   {'s', 147, 14, 7, 11},
    {'u', 154, 14, 8, 11},   {'w', 162, 14, 12, 11},  {'v', 174, 14, 8, 11},   {'x', 182, 14, 8, 11},
    {'y', 190, 14, 8, 13},   {'z', 198, 14, 7, 11},   {':', 205, 14, 4, 11},   {'.', 209, 14, 4, 11},
    {',', 213, 14, 5, 12},   {'0', 218, 14, 9, 11},   {'1', 227, 14, 5, 11},   {'2', 232, 14, 9, 11},
    {'3', 241, 14, 9, 11},   {'4', 0, 28, 9, 11},     {'5', 9, 28, 9, 11},     {'6', 18, 28, 9, 11},
    {'7', 27, 28, 9, 11},    {'8', 36, 28, 9, 11},    {'9', 45, 28, 9, 11},    {'<', 54, 28, 7, 11},
    {'>', 61, 28, 7, 11},    {'$', 68, 28, 14, 13},   {'"', 82, 28, 7, 12},    {'\'', 89, 28, 5, 12},
    {'(', 94, 28, 6, 13},    {')', 100, 28, 6, 13},   {'%', 106, 28, 11, 14},  {'/', 117, 28, 7, 13},
    {'+', 124, 28, 8, 13},   {'=', 132, 28, 8, 13},   {' ', 140, 28, 8, 8},    {'-', 148, 28, 7, 13},
    {0xFC, 155, 28, 8, 12},  {0xF6, 163, 28, 8, 12},  {0xE4, 171, 28, 8, 12},  {0xDC, 179, 28, 9, 12},
    {0xD6, 188, 28, 11, 12}, {0xC4, 199, 28, 11, 12}, {0xE0, 210, 28, 10, 12}, {0xE8, 220, 28, 10, 12},
    {0xEC, 230, 28, 6, 12},  {0xF2, 236, 28, 10, 12}, {0xF9, 246, 28, 10, 12},
};
// FNV-1a of the alpha of those cells, row by row, in table order, as the sheet had them.
constexpr uint64_t kFirstGlyphsDigest = 0x716a0a45a2612293ull;

TEST(GlyphTable, TheFirstGlyphsKeepTheirCellsAndPixels) {
    const shell::GlyphRecord* t = shell::glyphTable();
    for (int i = 0; i < shell::kFirstGlyphCount; ++i) {
        const FirstGlyph& f = kFirstGlyphs[i];
        EXPECT_EQ(t[i].code, f.code) << i;
        EXPECT_EQ(t[i].x1, f.x1) << i;
        EXPECT_EQ(t[i].y1, f.y1) << i;
        EXPECT_EQ(t[i].advance, f.advance) << i;
        EXPECT_EQ(t[i].height, f.height) << i;
    }
    const platform::Image sheet = fontSheet();
    ASSERT_FALSE(sheet.empty());
    uint64_t digest = 0xcbf29ce484222325ull;
    for (const FirstGlyph& f : kFirstGlyphs)
        for (int y = f.y1; y < f.y1 + f.height; ++y)
            for (int x = f.x1; x < f.x1 + f.advance; ++x) {
                digest ^= alphaAt(sheet, x, y);
                digest *= 0x100000001b3ull;
            }
    EXPECT_EQ(digest, kFirstGlyphsDigest) << std::hex << digest;
}

TEST(GlyphTable, FontSheetHasInkOnlyInsideCells) {
    const platform::Image sheet = fontSheet();
    ASSERT_FALSE(sheet.empty());
    ASSERT_EQ(sheet.width, shell::kGlyphSheetWidth);
    ASSERT_EQ(sheet.height, shell::kGlyphSheetHeight);
    std::vector<int> owner(static_cast<size_t>(sheet.width * sheet.height), -1);
    const shell::GlyphRecord* t = shell::glyphTable();
    for (int i = 0; t[i].code != 0; ++i)
        for (int y = t[i].y1; y <= t[i].y2; ++y)
            for (int x = t[i].x1; x <= t[i].x2; ++x) owner[static_cast<size_t>(y * sheet.width + x)] = i;
    std::vector<int> ink(shell::kGlyphCount, 0);
    int stray = 0;
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            if (alphaAt(sheet, x, y) == 0) continue;
            const int o = owner[static_cast<size_t>(y * sheet.width + x)];
            if (o < 0) ++stray;
            else ++ink[static_cast<size_t>(o)];
        }
    }
    EXPECT_EQ(stray, 0);
    for (int i = 0; t[i].code != 0; ++i) {
        if (t[i].code == 0x20) {
            EXPECT_EQ(ink[static_cast<size_t>(i)], 0);
        } else {
            EXPECT_GT(ink[static_cast<size_t>(i)], 3) << "glyph " << t[i].code;
        }
    }
}

// The added letters, each with the letter it is built on (0 for a mark of its own): drawn alone,
// each shows ink of its own, and an accented letter shows more than its base and differs from it.
struct AddedGlyph {
    uint8_t code;
    uint8_t base;
};
constexpr AddedGlyph kAddedGlyphs[] = {
    {0xE9, 'e'}, {0xEA, 'e'}, {0xEB, 'e'}, {0xE2, 'a'}, {0xE1, 'a'}, {0xE7, 'c'}, {0xEE, 'i'},
    {0xEF, 'i'}, {0xED, 'i'}, {0xF4, 'o'}, {0xF3, 'o'}, {0xFB, 'u'}, {0xFA, 'u'}, {0xFF, 'y'},
    {0xF1, 'n'}, {0x9C, 0},   {0xDF, 0},   {0xBF, 0},   {0xA1, 0},   {0xAB, 0},   {0xBB, 0},
    {0xC9, 'E'}, {0xC8, 'E'}, {0xCA, 'E'}, {0xC0, 'A'}, {0xC2, 'A'}, {0xC1, 'A'}, {0xC7, 'C'},
    {0xCE, 'I'}, {0xCD, 'I'}, {0xD4, 'O'}, {0xD3, 'O'}, {0xDB, 'U'}, {0xD9, 'U'}, {0xDA, 'U'},
    {0xD1, 'N'}, {0x8C, 0},
};
static_assert(std::size(kAddedGlyphs) == shell::kGlyphCount - shell::kFirstGlyphCount);

// What a one-character text leaves on an empty screen: the sheet's alpha copied to where the font
// draws it, read back from the headless draw log.
struct Drawn {
    int draws = 0;
    int inkPixels = 0;
    std::vector<uint8_t> alpha;  // the drawn cell, row by row
};
Drawn drawAlone(platform::BitmapFont& font, const platform::Image& sheet, uint8_t code) {
    namespace headless = platform::headless;
    const size_t before = headless::currentFrame().size();
    const char text[2] = {static_cast<char>(code), 0};
    font.textLeft(text, 100, 50);
    Drawn d;
    const auto& ops = headless::currentFrame();
    for (size_t i = before; i < ops.size(); ++i) {
        const headless::DrawOp& op = ops[i];
        if (op.kind != headless::DrawOp::Kind::Picture) continue;
        ++d.draws;
        EXPECT_EQ(op.x, 100);
        EXPECT_EQ(op.y, 50);
        for (int y = static_cast<int>(op.sy1); y < static_cast<int>(op.sy2); ++y)
            for (int x = static_cast<int>(op.sx1); x < static_cast<int>(op.sx2); ++x) {
                const uint8_t a = alphaAt(sheet, x, y);
                d.alpha.push_back(a);
                d.inkPixels += a > 0;
            }
    }
    return d;
}

TEST(GlyphTable, EveryAddedLetterDrawsItsOwnPixels) {
    platform::headless::install(0);
    const platform::Image sheet = fontSheet();
    ASSERT_FALSE(sheet.empty());
    platform::BitmapFont font;
    ASSERT_TRUE(font.load(std::string(VARNEL_RUNTIME_DIR) + "/gfx/font.tga", shell::glyphTable()));
    std::vector<std::vector<uint8_t>> seen;
    for (const AddedGlyph& g : kAddedGlyphs) {
        SCOPED_TRACE(testing::Message() << "character 0x" << std::hex << int(g.code));
        ASSERT_NE(font.glyph(g.code), nullptr);
        const Drawn d = drawAlone(font, sheet, g.code);
        EXPECT_EQ(d.draws, 1);
        EXPECT_GT(d.inkPixels, 6);
        for (const auto& other : seen) EXPECT_NE(d.alpha, other) << "looks like an earlier glyph";
        seen.push_back(d.alpha);
        if (g.base == 0) continue;
        const Drawn base = drawAlone(font, sheet, g.base);
        EXPECT_GT(d.inkPixels, base.inkPixels / 2) << "the letter under the accent is missing";
        EXPECT_NE(d.alpha, base.alpha);
    }
}

// Every character a text file gives the game to draw has a glyph. A table, so that each file of
// texts the game draws is checked the same way.
struct TextFile {
    const char* path;  // below the game's folder
    bool ini;          // only the values of key=value lines are drawn
    bool escapes;      // "\n" and "\s" stand for a line break and a space (the tutorial's texts)
};
constexpr TextFile kTextFiles[] = {
    {"data/languages.ini", true, true},
};

TEST(GlyphTable, EveryCharacterOfTheTextsHasAGlyph) {
    std::set<int> codes;
    for (const shell::GlyphRecord* g = shell::glyphTable(); g->code != 0; ++g) codes.insert(g->code);
    for (const TextFile& f : kTextFiles) {
        SCOPED_TRACE(f.path);
        std::vector<uint8_t> bytes;
        ASSERT_EQ(platform::readRegularFile(std::string(VARNEL_RUNTIME_DIR) + "/" + f.path, bytes, 1u << 22),
                  platform::FileStatus::Ok);
        const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        ASSERT_FALSE(all.empty());
        size_t start = 0;
        int line = 0;
        while (start < all.size()) {
            size_t end = all.find('\n', start);
            if (end == std::string_view::npos) end = all.size();
            std::string_view text = all.substr(start, end - start);
            start = end + 1;
            ++line;
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            if (f.ini) {
                if (text.empty() || text.front() == '[') continue;
                const size_t eq = text.find('=');
                if (eq == std::string_view::npos) continue;
                text.remove_prefix(eq + 1);
            }
            for (size_t i = 0; i < text.size(); ++i) {
                const char c = text[i];
                if (f.escapes && c == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 's')) {
                    ++i;
                    continue;
                }
                EXPECT_EQ(codes.count(static_cast<uint8_t>(c)), 1u)
                    << "line " << line << ": no glyph for 0x" << std::hex << int(static_cast<uint8_t>(c)) << " in \""
                    << text << "\"";
            }
        }
    }
}

}  // namespace
