// Layout files as a Windows text-mode stream stores them.
#include "shell/layout_file.h"
#include "shell/shell_fixture.h"

namespace shell_test {
namespace {

using namespace shell;
using Bytes = std::vector<uint8_t>;

// Takes button records through saving and loading, with the text-mode conversion between memory
// and disk. A record is twelve 16-bit fields, 24 bytes, and any of those bytes may happen to be a
// line feed or byte 26, which the conversion treats specially. The tests therefore save known
// records, sometimes alter the file, hide the buttons and load again. Hiding comes before loading
// because records the file does not reach keep what they held.
TEST(TextMode, LineFeedsGainACarriageReturnOnDiskAndLoseItWhenRead) {
    struct Case {
        Bytes data;
        Bytes disk;
    };
    const Case cases[] = {
        {{0x0A}, {0x0D, 0x0A}},
        {{0x41, 0x0A, 0x0A, 0x42}, {0x41, 0x0D, 0x0A, 0x0D, 0x0A, 0x42}},
        {{0x0D}, {0x0D}},                    // a lone CR is data
        {{0x0D, 0x0A}, {0x0D, 0x0D, 0x0A}},  // CR then LF survives the round trip
        {{0x00, 0xFF, 0x0B}, {0x00, 0xFF, 0x0B}},
    };
    // Reading drops only the CR directly before an LF: 0D 0D 0A gives back 0D 0A, so a CR that was
    // data is kept.
    for (const Case& c : cases) {
        EXPECT_EQ(toTextMode(c.data), c.disk);
        EXPECT_EQ(fromTextMode(c.disk), c.data);
    }
}

TEST(TextMode, ByteTwentySixEndsWhatCanBeRead) {
    // The 0x1A itself is not returned either, and the bytes after it are lost although they are on
    // disk.
    EXPECT_EQ(fromTextMode(Bytes{0x01, 0x02, 0x1A, 0x03}), (Bytes{0x01, 0x02}));
    EXPECT_EQ(fromTextMode(Bytes{0x1A}), Bytes{});
}

class LayoutFileTest : public ShellTest {};

TEST_F(LayoutFileTest, ARecordHoldingTenIsOneByteLongerPerTenAndReadsBackUnchanged) {
    defineButton(0, 1, 2, 3, 4, 5, 6, -1, 0, 0);
    defineButton(1, 10, 0x0A00, 76, 75, 0x0A0A, 19, 1, 1, 6);  // four 0x0A bytes
    defineButton(2, 318, 33, 158, 33, 375, 393, 0, 1, 16);
    buttons.records[2].reserved = {-1, 10, 300};  // one more 0x0A, kept as it is
    // A copy, since the live records are wiped before loading.
    const auto saved = buttons.records;
    ASSERT_TRUE(saveLayout(kMainMenu, 3));
    EXPECT_EQ(folder.read("data/GUI1").size(), 3u * 24 + 5);

    hideAllButtons();
    // With every field cleared, matching values below can only have come from the file.
    for (auto& b : buttons.records) b = ButtonRecord{};
    EXPECT_EQ(loadLayout(kMainMenu, 3), 3);
    for (int i = 0; i < 3; ++i) {
        const ButtonRecord &a = buttons.records[static_cast<size_t>(i)], &b = saved[static_cast<size_t>(i)];
        EXPECT_EQ((std::array<int, 12>{a.sheetX, a.sheetY, a.width, a.height, a.x, a.y, a.visible, a.highlight,
                                       a.slot, a.reserved[0], a.reserved[1], a.reserved[2]}),
                  (std::array<int, 12>{b.sheetX, b.sheetY, b.width, b.height, b.x, b.y, b.visible, b.highlight,
                                       b.slot, b.reserved[0], b.reserved[1], b.reserved[2]}))
            << "record " << i;
    }
}

TEST_F(LayoutFileTest, AMissingFileLeavesEveryButtonHidden) {
    hideAllButtons();
    EXPECT_EQ(loadLayout(kCreateManager, 4), 0);
    for (const ButtonRecord& b : buttons.records) EXPECT_EQ(b.visible, -1);
}

TEST_F(LayoutFileTest, AShortFileFillsTheRecordsItCovers) {
    defineButton(1, 0, 0, 12, 12, 100, 100, 1, 1, 0);
    defineButton(2, 0, 0, 12, 12, 200, 100, 1, 1, 0);
    ASSERT_TRUE(saveLayout(kCreateManager, 3));
    Bytes disk = folder.read("data/GUI2");
    ASSERT_EQ(disk.size(), 3u * 24);  // no 0x0A in these records
    disk.resize(2 * 24 + 14);         // record 2 up to and including its visible field
    folder.write("data/GUI2", disk);

    hideAllButtons();
    // Cleared so that the 200 expected below must come from the cut file.
    buttons.records[2].x = 0;
    buttons.records[3].visible = -1;
    // Only whole records are counted: 62 bytes hold records 0 and 1, while the 14 bytes left over
    // still fill the first seven fields of record 2.
    EXPECT_EQ(loadLayout(kCreateManager, 4), 2);
    EXPECT_EQ(buttons.records[1].visible, 1);
    EXPECT_EQ(buttons.records[2].x, 200);
    EXPECT_EQ(buttons.records[2].visible, 1);
    EXPECT_EQ(buttons.records[3].visible, -1);
}

TEST_F(LayoutFileTest, AByteTwentySixInTheDataCutsTheFileThere) {
    defineButton(1, 0, 0, 10, 10, 26, 100, 1, 1, 0);  // x = 0x001A
    defineButton(2, 0, 0, 10, 10, 200, 100, 1, 1, 0);
    ASSERT_TRUE(saveLayout(kMainMenu, 3));
    hideAllButtons();
    // Reading stops inside x of record 1, before its visible field, so only record 0 is complete
    // and button 1 stays hidden.
    EXPECT_EQ(loadLayout(kMainMenu, 3), 1);
    EXPECT_EQ(buttons.records[1].visible, -1);
    EXPECT_EQ(buttons.records[2].visible, -1);
}

TEST_F(LayoutFileTest, LoadingReadsNoMoreThanTheScreensButtonCount) {
    for (int i = 1; i < 6; ++i) defineButton(i, 0, 0, 10, 10, 10 * i, 100, 1, 1, 0);
    ASSERT_TRUE(saveLayout(kMainMenu, 6));
    hideAllButtons();
    // The file holds six records, but a count of 5 fills indexes 0 to 4 and leaves 5 hidden.
    EXPECT_EQ(loadLayout(kMainMenu, 5), 5);
    EXPECT_EQ(buttons.records[4].visible, 1);
    EXPECT_EQ(buttons.records[5].visible, -1);
}

}  // namespace
}  // namespace shell_test
