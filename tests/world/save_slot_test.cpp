/*
 * Saves the one global career to numbered slot files, loads it back and checks what survives, down
 * to single bytes where the layout matters. The fixtures overwrite that shared career, so a round
 * trip copies it first, fills it with something else and then loads; without the second fill, a
 * load that did nothing would pass. Tests that touch the disk hold a ProgramFolder, which points
 * the app base at a scratch folder, while those that call encodeSlot and loadSlotImage directly
 * work on an image in memory. Messages meant for the player are collected by the headless platform
 * and read with takeMessages.
 */
#include "world/save_slot.h"

#include <gtest/gtest.h>

#include "world/career_fixture.h"
#include "world/save_support.h"

namespace {

using savetest::fileBytes;
using savetest::ProgramFolder;
using savetest::sameSavedCareer;
using savetest::sameUnsaved;
using world::career;
using world::CareerState;

// Joins two bytes, low byte first, then narrows to int16_t so that the sign comes back: 0x74, 0xFF
// gives 0xFF74, which is -140. The offset is not checked, so offset + 1 must lie inside the image.
int16_t at16(const std::vector<uint8_t>& image, size_t offset) {
    return static_cast<int16_t>(image[offset] | (image[offset + 1] << 8));
}
// The inverse of at16, also without a bounds check. Bits above the low 16 are dropped, so -140 is
// stored as 0x74, 0xFF.
void put16(std::vector<uint8_t>& image, size_t offset, int v) {
    image[offset] = static_cast<uint8_t>(v & 0xFF);
    image[offset + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

TEST(SaveSlot, CareerInProgressRoundTripsBitForBit) {
    ProgramFolder folder;
    world::resetCareer();
    fixture::fillCareer(career, 1);
    // Copied before career is filled again. The copy goes on the heap because a career takes up
    // hundreds of kilobytes.
    auto saved = std::make_unique<CareerState>(career);

    ASSERT_TRUE(world::saveSlot(4));
    EXPECT_TRUE(platform::headless::takeMessages().empty());
    // The size follows from the layout: 10092 bytes ahead of the boxers, 2500 boxers of 92 bytes,
    // 10000 fights of 24 bytes and ten 2-byte results, so 10092 + 230000 + 240000 + 20 = 480112.
    EXPECT_EQ(fileBytes(folder.save() / "slot4").size(), 480112u);
    // A leftover slot4.tmp would mean that the save stopped before its temporary file became
    // slot4.
    EXPECT_FALSE(std::filesystem::exists(folder.save() / "slot4.tmp"));

    // Another career everywhere, with a known pattern in what a slot does not hold.
    fixture::fillCareer(career, 2);
    fixture::fillUnsaved(career, 3);
    // Taken after fillUnsaved, so it holds pattern 3. The load has to leave those values alone
    // while the rest goes back to fill 1.
    auto unsavedBefore = std::make_unique<CareerState>(career);

    ASSERT_TRUE(world::loadSlot(4));
    EXPECT_TRUE(platform::headless::takeMessages().empty());
    EXPECT_TRUE(sameSavedCareer(career, *saved));
    EXPECT_TRUE(sameUnsaved(career, *unsavedBefore));
    EXPECT_EQ(career.boxers[2499].selfIndex, saved->boxers[2499].selfIndex);
    EXPECT_EQ(std::memcmp(career.managerName, saved->managerName, 32), 0);  // the bytes past the name too
}

TEST(SaveSlot, TitleIsNameMonthAndYearPaddedWithZeros) {
    ProgramFolder folder;
    world::resetCareer();
    fixture::fillCareer(career, 5);
    world::setField(career.managerName, "Dora Quint");
    // Months count from 0, so 2 gives "Mar".
    career.month = 2;
    career.year = 2031;
    EXPECT_EQ(world::careerTitle(career), "Dora Quint (Mar 2031)");

    ASSERT_TRUE(world::saveSlot(0));
    EXPECT_EQ(world::slotTitle(0), "Dora Quint (Mar 2031)");
    const std::vector<uint8_t> image = fileBytes(folder.save() / "slot0");
    ASSERT_EQ(image.size(), world::kSlotSize);
    // The title field is 255 bytes long, with stableCount right behind it at 255. This title has
    // 21 characters, so bytes 21 to 254 must be zero.
    for (size_t i = std::strlen("Dora Quint (Mar 2031)"); i < 255; ++i) ASSERT_EQ(image[i], 0) << i;
}

// Where the blocks sit in the file: one value of each kind at its offset.
TEST(SaveSlot, BlocksSitAtTheirOffsets) {
    world::resetCareer();
    fixture::fillCareer(career, 6);
    CareerState& c = career;
    // 0x10000 + 2024 is 67560, and its low 16 bits are 2024, the value expected at offset 261.
    c.year = 0x10000 + 2024;  // only the low half is stored
    const std::vector<uint8_t> image = world::encodeSlot(c);
    ASSERT_EQ(image.size(), world::kSlotSize);
    // Records are found by base + size * index: boxer 1234 starts at 10092 + 92 * 1234 = 123620
    // and fight 4321 at 240092 + 24 * 4321 = 343796.
    const world::Boxer& b = c.boxers[1234];
    const world::Fight& f = c.fights[4321];
    struct Case {
        const char* name;
        size_t offset;
        int expected;
    } cases[] = {
        {"stableCount", 255, c.stableCount},
        {"money", 257, c.money},
        {"month", 259, c.month},
        {"year", 261, 2024},
        {"selectedBoxer", 295, c.selectedBoxer},
        {"profileTab", 297, c.profileTab},
        {"trainingPlan[5][5]", 369, c.trainingPlan[5][5]},
        {"selectedSlot", 371, c.selectedSlot},
        {"trainingPointsLeft[0]", 373, c.trainingPointsLeft[0]},
        {"marketMinSkill[6]", 397, c.marketMinSkill[6]},
        {"marketList[2499]", 5397, c.marketList[2499]},
        {"marketLast", 5399, c.marketLast},
        {"monthIncome[11][3]", 5495, c.monthIncome[11][3]},
        {"monthExpense[0][0]", 5497, c.monthExpense[0][0]},
        {"equipmentShown", 5593, c.equipmentShown},
        {"serviceShown", 5595, c.serviceShown},
        {"equipmentPrices[3]", 5603, c.equipmentPrices[3]},
        {"servicePrices[2]", 5609, c.servicePrices[2]},
        {"sponsorAmount[0]", 5611, c.sponsorAmount[0]},
        {"sponsorKind[5]", 5633, c.sponsorKind[5]},
        {"sponsorMonths[0]", 5635, c.sponsorMonths[0]},
        {"sponsorMonths[0] again", 5655, c.sponsorMonths[0]},
        {"sponsorMonths[1] again", 5657, c.sponsorMonths[1]},
        {"serviceLevel", 5659, c.serviceLevel},
        {"equipmentLevel", 5661, c.equipmentLevel},
        {"rankingsCategory", 5663, c.rankingsCategory},
        {"rankingsList[99]", 5863, c.rankingsList[99]},
        {"challengeTarget", 5871, c.challengeTarget},
        {"marketList[0] again", 5873, c.marketList[0]},
        {"marketList[1] again", 5875, c.marketList[1]},
        {"hireCandidate", 5879, c.hireCandidate},
        {"bookedFight", 5881, c.bookedFight},
        {"careerEarnings", 5883, c.careerEarnings},
        {"manager.age", 5896, c.manager.age},
        {"manager.stable[0]", 5900, c.manager.stable[0]},
        {"manager.titlesLost", 5932, c.manager.titlesLost},
        {"boxers[1234].firstName", 10092 + 92 * 1234 + 4, b.firstName},
        {"boxers[1234].portrait", 10092 + 92 * 1234 + 28, b.portrait},
        {"boxers[1234].potential[0]", 10092 + 92 * 1234 + 60, b.potential[0]},
        {"boxers[1234].morale", 10092 + 92 * 1234 + 86, b.morale},
        {"fights[4321].boxerA", 240092 + 24 * 4321, f.boxerA},
        {"fights[4321].winner", 240092 + 24 * 4321 + 8, f.winner},
        {"fights[4321].pointsA", 240092 + 24 * 4321 + 16, f.pointsA},
        {"fights[4321].rounds", 240092 + 24 * 4321 + 22, f.rounds},
        {"recentResults[0]", 480092, c.recentResults[0]},
        {"recentResults[9]", 480110, c.recentResults[9]},
    };
    // The expected values were widened to int, so they are cut back to 16 bits to match what at16
    // returns.
    for (const Case& k : cases) EXPECT_EQ(at16(image, k.offset), static_cast<int16_t>(k.expected)) << k.name;

    // One-byte fields need a table of their own, since at16 would mix in the neighbour:
    // marketUnrankedOnly at 5877 is directly followed by marketInterestedOnly at 5878.
    struct Byte {
        const char* name;
        size_t offset;
        uint8_t expected;
    } bytes[] = {
        {"managerName[0]", 263, static_cast<uint8_t>(c.managerName[0])},
        {"sponsorActive[0]", 5647, c.sponsorActive[0]},
        {"sponsorReserved[1]", 5654, c.sponsorReserved[1]},
        {"fightBooked[5]", 5870, c.fightBooked[5]},
        {"marketUnrankedOnly", 5877, c.marketUnrankedOnly},
        {"marketInterestedOnly", 5878, c.marketInterestedOnly},
        {"managerPanelOpen", 5885, c.managerPanelOpen},
        {"motivateUsed[5]", 5891, c.motivateUsed[5]},
        {"manager.reserved0[0]", 5892, c.manager.reserved0[0]},
        {"manager.reserved42[4157]", 10091, c.manager.reserved42[4157]},
        {"boxers[0].selfIndex low byte", 10092, static_cast<uint8_t>(c.boxers[0].selfIndex & 0xFF)},
        {"boxers[1234].stance", 10092 + 92 * 1234 + 30, b.stance},
        {"boxers[1234].reserved31", 10092 + 92 * 1234 + 31, b.reserved31},
        {"boxers[1234].retiring", 10092 + 92 * 1234 + 88, b.retiring},
        {"boxers[1234].reserved89[2]", 10092 + 92 * 1234 + 91, b.reserved89[2]},
        {"fights[4321].unanimous", 240092 + 24 * 4321 + 14, f.unanimous},
        {"fights[4321].reserved15", 240092 + 24 * 4321 + 15, f.reserved15},
    };
    for (const Byte& k : bytes) EXPECT_EQ(image[k.offset], k.expected) << k.name;

    // Rebuilds a float from its four bytes, low byte first. The skills start 32 bytes into the
    // record and skill[3] lies 3 * 4 = 12 further on, at 123620 + 44 = 123664. Comparing the bits
    // leaves no room for rounding.
    uint32_t skillBits = 0;
    for (int i = 0; i < 4; ++i)
        skillBits |= static_cast<uint32_t>(image[10092 + 92 * 1234 + 32 + 12 + i]) << (8 * i);
    EXPECT_EQ(skillBits, std::bit_cast<uint32_t>(b.skill[3]));
}

// The two places for a doubled value are set apart by hand here, and the one at the higher offset
// has to stand after loading. Reading the blocks in another order would bring back 7 and 11
// instead of 9 and 13.
TEST(SaveSlot, LaterCopyOfADoubledValueWins) {
    world::resetCareer();
    fixture::fillCareer(career, 7);
    std::vector<uint8_t> image = world::encodeSlot(career);
    put16(image, 5635, 7);   // sponsorMonths[0]
    put16(image, 5655, 9);   // its second copy
    // The list starts at 399, so entry 1 lies at 399 + 2 = 401.
    put16(image, 401, 11);   // marketList[1]
    put16(image, 5875, 13);  // its second copy
    ASSERT_TRUE(world::loadSlotImage(image));
    EXPECT_EQ(career.sponsorMonths[0], 9);
    EXPECT_EQ(career.marketList[1], 13);
}

TEST(SaveSlot, InterruptedSaveLeavesTheOldSlotLoadable) {
    ProgramFolder folder;
    world::resetCareer();
    fixture::fillCareer(career, 10);
    auto old = std::make_unique<CareerState>(career);
    ASSERT_TRUE(world::saveSlot(5));
    const std::string oldTitle = world::slotTitle(5);

    // The next save gets as far as its flushed temporary file, then the program dies.
    fixture::fillCareer(career, 11);
    auto newer = std::make_unique<CareerState>(career);
    // Calling this step alone, without the rename that completes a save, leaves the folder as a
    // program killed halfway would.
    ASSERT_EQ(world::writeSlotTemp(5, world::encodeSlot(career)), world::TempWrite::Written);
    ASSERT_TRUE(std::filesystem::exists(folder.save() / "slot5.tmp"));

    // Fill 12 matches neither the old save nor the newer one, so the comparison below passes only
    // if the load really brought back fill 10.
    fixture::fillCareer(career, 12);
    EXPECT_EQ(world::slotTitle(5), oldTitle);
    ASSERT_TRUE(world::loadSlot(5));
    EXPECT_TRUE(sameSavedCareer(career, *old));

    // The next save replaces the leftover temporary file and the slot.
    career = *newer;
    ASSERT_TRUE(world::saveSlot(5));
    fixture::fillCareer(career, 12);
    ASSERT_TRUE(world::loadSlot(5));
    EXPECT_TRUE(sameSavedCareer(career, *newer));
    EXPECT_FALSE(std::filesystem::exists(folder.save() / "slot5.tmp"));
    EXPECT_TRUE(platform::headless::takeMessages().empty());
}

TEST(SaveSlot, MissingSaveFolderShowsTheMessageAndWritesNothing) {
    // With false, no save folder is made. The root must still be empty at the end, which shows
    // that saveSlot does not create the folder by itself.
    ProgramFolder folder(false);
    world::resetCareer();
    fixture::fillCareer(career, 13);
    auto before = std::make_unique<CareerState>(career);
    EXPECT_FALSE(world::saveSlot(3));
    EXPECT_EQ(platform::headless::takeMessages(),
              std::vector<std::string>{
                  "Can't find save directory: Please create a 'save' directory in the application folder"});
    EXPECT_TRUE(std::filesystem::is_empty(folder.root()));
    EXPECT_TRUE(sameSavedCareer(career, *before));
}

TEST(SaveSlot, FailedRenameTellsThePlayerAndLeavesNoTemporaryFile) {
    ProgramFolder folder;
    // A folder where the slot file should be: the rename over it fails.
    std::filesystem::create_directories(folder.save() / "slot6" / "inside");
    world::resetCareer();
    fixture::fillCareer(career, 14);
    EXPECT_FALSE(world::saveSlot(6));
    const std::vector<std::string> messages = platform::headless::takeMessages();
    // Stops the test here if there is no message, because messages[0] is read next.
    ASSERT_EQ(messages.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix test. The rest
    // of the text is left open.
    EXPECT_EQ(messages[0].rfind("Can't save game: ", 0), 0u) << messages[0];
    EXPECT_FALSE(std::filesystem::exists(folder.save() / "slot6.tmp"));
    // The inner folder must survive: a failed save may not clear away what stands in the slot's
    // place.
    EXPECT_TRUE(std::filesystem::is_directory(folder.save() / "slot6" / "inside"));
}

TEST(SaveSlot, MissingSlotLoadsNothingSilentlyAndShowsTheEmptyTitle) {
    ProgramFolder folder;
    world::resetCareer();
    fixture::fillCareer(career, 15);
    auto before = std::make_unique<CareerState>(career);
    // A missing slot is an ordinary case, not an error to report: the load returns false, shows no
    // message and leaves the career as it was.
    EXPECT_FALSE(world::loadSlot(7));
    EXPECT_TRUE(platform::headless::takeMessages().empty());
    EXPECT_TRUE(sameSavedCareer(career, *before));
    EXPECT_EQ(world::slotTitle(7), "Empty Savegame Slot");

    // Slot numbers outside 0..9 are never files.
    EXPECT_FALSE(world::saveSlot(10));
    EXPECT_FALSE(world::loadSlot(-1));
    EXPECT_EQ(world::slotTitle(10), "Empty Savegame Slot");
    EXPECT_TRUE(std::filesystem::is_empty(folder.save()));
}

TEST(SaveSlot, TitleOfShortAndUnterminatedFiles) {
    ProgramFolder folder;
    // The bytes of a short file act as if laid over the placeholder text: "Bob" replaces "Emp",
    // and "ty Savegame Slot" stays behind it.
    savetest::writeBytes(folder.save() / "slot1", {'B', 'o', 'b'});
    EXPECT_EQ(world::slotTitle(1), "Bobty Savegame Slot");
    savetest::writeBytes(folder.save() / "slot2", {});
    EXPECT_EQ(world::slotTitle(2), "Empty Savegame Slot");
    // 300 bytes with no zero among them: the title ends with its 255-byte field, and the other 45
    // are not part of it.
    savetest::writeBytes(folder.save() / "slot3", std::vector<uint8_t>(300, 'x'));
    EXPECT_EQ(world::slotTitle(3), std::string(255, 'x'));
}

}  // namespace
