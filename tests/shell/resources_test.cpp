// Picture slots, the frame of an animated sheet, the sound table and the cursors.
#include "platform/image.h"
#include "shell/shell_fixture.h"

namespace shell_test {
namespace {

using namespace shell;

// Exercises picture slots, sounds, the theme and cursors against small files written into the test
// folder, and observes the results through the list of draw operations and the list of played
// sounds. One helper writes a picture of a given size. The other draws a slot and returns the
// operation this added, or null if nothing was drawn; the pointer leads into the current frame, so
// it is read before the next draw.
class ResourcesTest : public ShellTest {
protected:
    void picture(const std::string& name, int w, int h) {
        folder.write(name, platform::encodeTga(platform::Image{w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 200)}));
    }
    const hl::DrawOp* drawn(int slot, float x, float y, int mode, int angle = 0) {
        const size_t before = hl::currentFrame().size();
        drawSlotFrame(slot, x, y, mode, angle, 1.0f);
        return hl::currentFrame().size() > before ? &hl::currentFrame().back() : nullptr;
    }
};

TEST_F(ResourcesTest, AnOccupiedSlotKeepsItsPicture) {
    picture("gfx/boxer01.tga", 40, 30);
    picture("gfx/boxer02.tga", 50, 60);
    ASSERT_TRUE(loadPicture(7, "gfx\\boxer01.tga"));
    EXPECT_EQ(slots[7].width, 40);
    EXPECT_EQ(slots[7].height, 30);
    // After loading, one frame spans the whole picture; sheets get smaller frames by setting these
    // fields later.
    EXPECT_EQ(slots[7].frameWidth, 40);
    EXPECT_EQ(slots[7].frameHeight, 30);
    EXPECT_EQ(slots[7].frame, 0);
    // The slot is taken, so this leaves boxer01 in place; a slot must be freed before it can show
    // another picture.
    loadPicture(7, "gfx\\boxer02.tga");
    EXPECT_TRUE(endsWith(slots[7].picture->name(), "boxer01.tga"));
    EXPECT_EQ(slots[7].width, 40);
    freePicture(7);
    ASSERT_TRUE(loadPicture(7, "gfx\\boxer02.tga"));
    EXPECT_TRUE(endsWith(slots[7].picture->name(), "boxer02.tga"));
    EXPECT_EQ(slots[7].height, 60);
}

TEST_F(ResourcesTest, AFileThatCannotBeLoadedLeavesTheSlotEmptyAndDrawingNothing) {
    folder.write("gfx/broken.jpg", std::string("not a picture"));
    EXPECT_FALSE(loadPicture(13, "gfx\\broken.jpg"));
    EXPECT_FALSE(loadPicture(14, "gfx\\missing.jpg"));
    EXPECT_FALSE(slots[13].picture);
    EXPECT_EQ(drawn(13, 0, 0, 1), nullptr);
    // kPictureSlots is one past the last valid index, so it is refused like the unusable files,
    // and -1 below draws nothing.
    EXPECT_FALSE(loadPicture(kPictureSlots, "gfx\\broken.jpg"));
    EXPECT_EQ(drawn(-1, 0, 0, 1), nullptr);
}

TEST_F(ResourcesTest, TheFrameOfASheetPicksItsRowAndColumn) {
    picture("gfx/sheet.tga", 100, 60);
    ASSERT_TRUE(loadPicture(17, "gfx\\sheet.tga"));
    // 100 / 25 gives the columns and 60 / 20 the rows, so frames 0 to 11 exist.
    slots[17].frameWidth = 25;  // four columns, three rows
    slots[17].frameHeight = 20;
    struct Case {
        int frame;
        float sx1, sy1, sx2, sy2;
    };
    const Case cases[] = {
        {0, 0, 0, 25, 20}, {1, 25, 0, 50, 20}, {3, 75, 0, 100, 20}, {4, 0, 20, 25, 40},
        {5, 25, 20, 50, 40}, {11, 75, 40, 100, 60}, {-3, 0, 0, 25, 20},
    };
    // Frames count along a row first. Frame 5 is column 5 % 4 = 1 and row 5 / 4 = 1, so its source
    // runs from 25, 20 to 50, 40, with the right and bottom edges exclusive. A negative frame is
    // drawn as frame 0.
    for (const Case& c : cases) {
        slots[17].frame = static_cast<int16_t>(c.frame);
        const hl::DrawOp* op = drawn(17, 12, 34, 2);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ((std::array<float, 4>{op->sx1, op->sy1, op->sx2, op->sy2}),
                  (std::array<float, 4>{c.sx1, c.sy1, c.sx2, c.sy2}))
            << "frame " << c.frame;
        EXPECT_EQ(op->x, 12);
        EXPECT_EQ(op->y, 34);
    }
}

TEST_F(ResourcesTest, TheModeChoosesTheDrawOperation) {
    picture("gfx/p.tga", 8, 8);
    ASSERT_TRUE(loadPicture(20, "gfx\\p.tga"));
    // Mode 1 copies, 2 blends and 3 goes through the transformed draw that takes the angle.
    const hl::DrawOp* opaque = drawn(20, 1, 2, 1);
    ASSERT_NE(opaque, nullptr);
    EXPECT_FALSE(opaque->blended);
    EXPECT_FALSE(opaque->transformed);
    const hl::DrawOp* blended = drawn(20, 1, 2, 2);
    ASSERT_NE(blended, nullptr);
    EXPECT_TRUE(blended->blended);
    EXPECT_FALSE(blended->transformed);
    const hl::DrawOp* turned = drawn(20, 1, 2, 3, 90);
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->transformed);
    EXPECT_FLOAT_EQ(turned->angle, 90);
    EXPECT_FLOAT_EQ(turned->zoom, 1);
    EXPECT_FLOAT_EQ(turned->alpha, 1);
    // Modes outside 1 to 3 draw nothing at all.
    EXPECT_EQ(drawn(20, 1, 2, 0), nullptr);
    EXPECT_EQ(drawn(20, 1, 2, 4), nullptr);
}

TEST_F(ResourcesTest, TheSoundTablePlaysItsFilesEvenWhenSilent) {
    const std::pair<Sound, const char*> table[] = {
        {Sound::Click, "click.ogg"}, {Sound::Over, "over.ogg"},   {Sound::Cancel, "canc.ogg"},
        {Sound::Crowd, "Crowd.ogg"}, {Sound::Fall, "Fall.ogg"},   {Sound::Hit1, "hit1.ogg"},
        {Sound::Hit2, "hit2.ogg"},   {Sound::Hit3, "hit3.ogg"},   {Sound::Miss1, "miss1.ogg"},
        {Sound::Miss2, "miss2.ogg"}, {Sound::Bell, "bell.ogg"},
    };
    for (const auto& [sound, file] : table) {
        playSound(sound);
        // Yields just the sounds played since the last call, which is why each pass expects
        // exactly one name.
        const auto played = sounds();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0], file);
        EXPECT_NE(soundSample(sound), nullptr);
    }
    // Once the table is released, playing is a silent no-op and the samples are null.
    releaseSoundTable();
    playSound(Sound::Click);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(soundSample(Sound::Click), nullptr);
}

TEST_F(ResourcesTest, TheThemeIsAFreshStreamPerMainMenu) {
    restartTheme();
    EXPECT_EQ(sounds(), std::vector<std::string>{"theme.ogg"});
    // Stopping keeps the track, so it can be played again; only releasing it makes playThemeAgain
    // do nothing.
    stopTheme();
    playThemeAgain();
    EXPECT_EQ(sounds(), std::vector<std::string>{"theme.ogg"});
    releaseTheme();
    playThemeAgain();  // no track: nothing
    EXPECT_TRUE(sounds().empty());
}

TEST_F(ResourcesTest, AMissingCursorIsNotDrawn) {
    loadCursors();
    // Counted after loading, so only an operation added by drawCursor could change the size.
    const size_t before = hl::currentFrame().size();
    drawCursor(100, 100, true);
    EXPECT_EQ(hl::currentFrame().size(), before);
}

}  // namespace
}  // namespace shell_test
