// The glyph table and the generated font sheet agree: the cells are where the table says, every
// drawable glyph has ink inside its cell and none outside any cell.
#include "shell/glyphs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/image.h"

namespace {

// Checks the glyph table in two passes, first as numbers and then against the pixels of the font
// sheet. The first pass walks the records up to the one whose code is zero, testing sizes, bounds
// and overlap. The second marks which record owns each pixel and counts the visible pixels by
// owner, so cells that overlapped would blur whose ink is whose.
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
        codes.insert(g.code);
        // Both corners belong to the cell, hence the + 1: A runs from column 0 to 9 and advances
        // by 10.
        EXPECT_EQ(g.x2 - g.x1 + 1, g.advance) << count;
        EXPECT_EQ(g.y2 - g.y1 + 1, g.height) << count;
        EXPECT_GE(g.x1, 0);
        EXPECT_LT(g.x2, shell::kGlyphSheetWidth);
        EXPECT_LT(g.y2, shell::kGlyphSheetHeight);
        for (int j = 0; j < count; ++j) {
            const shell::GlyphRecord& o = t[j];
            // Because the corners are inclusive, the comparisons are strict: B starts at column
            // 10, past A's last column 9. Sharing even one column and one row counts as overlap.
            const bool apart = g.x1 > o.x2 || o.x1 > g.x2 || g.y1 > o.y2 || o.y1 > g.y2;
            EXPECT_TRUE(apart) << "cells " << j << " and " << count << " overlap";
        }
    }
    EXPECT_EQ(count, shell::kGlyphCount);
    // The set drops repeats, so a code listed twice would raise count but not this number.
    EXPECT_EQ(codes.size(), 91u);
    // Letters the font cannot draw are skipped by every text operation.
    for (int c : {0xE9, 0xF1, 0xE7, 0xDF, int('#'), int('&'), int('*'), int(';'), int('['), int(']'), int('_')}) EXPECT_EQ(codes.count(c), 0u);
}

TEST(GlyphTable, FontSheetHasInkOnlyInsideCells) {
    const platform::Image sheet = platform::loadImageFile(std::string(VARNEL_RUNTIME_DIR) + "/gfx/font.tga");
    ASSERT_FALSE(sheet.empty());
    ASSERT_GE(sheet.width, shell::kGlyphSheetWidth);
    ASSERT_GE(sheet.height, 42);
    // One entry per pixel, row by row; -1 stays where no cell reaches and makes ink there stray.
    std::vector<int> owner(static_cast<size_t>(sheet.width * sheet.height), -1);
    const shell::GlyphRecord* t = shell::glyphTable();
    for (int i = 0; t[i].code != 0; ++i)
        for (int y = t[i].y1; y <= t[i].y2; ++y)
            for (int x = t[i].x1; x <= t[i].x2; ++x) owner[static_cast<size_t>(y * sheet.width + x)] = i;
    std::vector<int> ink(shell::kGlyphCount, 0);
    int stray = 0;
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const uint8_t alpha = sheet.rgba[static_cast<size_t>(y * sheet.width + x) * 4 + 3];
            // Even the faintest edge pixel counts as ink.
            if (alpha == 0) continue;
            const int o = owner[static_cast<size_t>(y * sheet.width + x)];
            if (o < 0) ++stray;
            else ++ink[static_cast<size_t>(o)];
        }
    }
    EXPECT_EQ(stray, 0);
    for (int i = 0; t[i].code != 0; ++i) {
        // Space needs a cell for its advance, but nothing may be painted in it.
        if (t[i].code == 0x20) {
            EXPECT_EQ(ink[static_cast<size_t>(i)], 0);
        } else {
            EXPECT_GT(ink[static_cast<size_t>(i)], 3) << "glyph " << static_cast<char>(t[i].code);
        }
    }
}

}  // namespace
