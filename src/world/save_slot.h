#pragma once
// Save slots: ten files "save\slot0".."save\slot9", each a fixed 480,112-byte image of the saved part
// of the career (a 255-byte title, then the blocks in one fixed order, little-endian, no header).
//
// A save never destroys the previous one: the image goes to a temporary file in the save folder, is
// flushed to disk and only then renamed over the slot. A load reads the whole file, decodes it into a
// scratch copy, checks every value that the game uses as an index, a bound or a divisor, and copies
// into the live career only when all of them hold; a refused file leaves memory untouched.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/records.h"

namespace world {

constexpr int kSlotCount = 10;
constexpr size_t kSlotSize = 480112;
constexpr size_t kTitleSize = 255;

// Writes the live career to slot n (0..9). A missing save folder (or a file in its place) shows "Can't
// find save directory"; any other failure (a write-protected folder, a full disk, something in the way
// of the slot or its temporary file) shows that the game could not be saved, and why. Either way the
// old slot file is left as it was and false is returned. Anything but a folder with something in it
// that was left at the temporary name is cleared first.
bool saveSlot(int slot);

// Reads slot n over the live career. A missing slot file returns false silently. A file that is not a
// slot the game could have written (wrong size, an index out of range, a skill that is not a number),
// cannot be read, or is not a regular file (a named pipe is never opened for waiting) is refused with
// a message box; the career stays as it was.
bool loadSlot(int slot);

// The slot's title as the game menu lists it: the first 255 bytes of the file up to their terminator,
// or "Empty Savegame Slot" when the file cannot be opened. A file shorter than the title shows its
// bytes followed by the rest of "Empty Savegame Slot".
std::string slotTitle(int slot);
constexpr const char* kEmptySlotTitle = "Empty Savegame Slot";

// saveSlot in its two steps, so that a save interrupted between them can be reproduced: the first
// writes and flushes "save\slot%d.tmp", the second renames it over the slot.
enum class TempWrite { Written, NoFolder, Failed };
TempWrite writeSlotTemp(int slot, std::span<const uint8_t> image);
bool replaceSlotWithTemp(int slot);

// "save\slot%d" and its temporary file, through appPath.
std::string slotPath(int slot);
std::string slotTempPath(int slot);

// "%s (%s %d)": manager name, month abbreviation, year.
std::string careerTitle(const CareerState& c);

// The month abbreviations come from the localized texts, which the world does not own: the program
// installs a lookup (month 0 = January) once the texts are loaded. Without one the month is empty.
using MonthAbbrevLookup = std::string_view (*)(int month);
void setMonthAbbrevLookup(MonthAbbrevLookup lookup);

// How records travel between memory and an image: as whole blocks where a record type lies in memory
// exactly as a slot stores it (checked once per type), or field by field, as on any machine. Both
// give the same bytes; the second exists so that tests can hold the two against each other.
enum class RecordCopy { Blocks, Fields };

// The image of a career, exactly kSlotSize bytes. Reserved bytes are written as the records hold them.
std::vector<uint8_t> encodeSlot(const CareerState& c, RecordCopy how = RecordCopy::Blocks);

// Reads an image over `into`, block by block in file order. Of the two values a slot holds twice, the
// later copy wins, as in the game; CopyRead::Earlier keeps the earlier one instead (for tools that
// show both). Values a slot does not hold are left as they were. No check is made; false when the
// size is wrong.
enum class CopyRead { Later, Earlier };
bool decodeSlot(std::span<const uint8_t> image, CareerState& into, CopyRead copies = CopyRead::Later,
                RecordCopy how = RecordCopy::Blocks);

// The field a byte of a slot image belongs to: "title", "money", "boxers[17].skill[3]",
// "sponsorMonths[0] (second copy)"; empty past the end of a slot.
std::string slotFieldAt(size_t offset);

// The first field in which two slot images differ, named as slotFieldAt names it; "size" when their
// lengths differ; empty when they are the same byte for byte. (world/record_fields.h compares two
// careers in memory.)
std::string firstDifference(std::span<const uint8_t> a, std::span<const uint8_t> b);

// The first value of a decoded career that the game could not run with, named as in the records
// ("boxers[17].nation is 61, not 1..60"); empty when every check holds.
std::string checkCareer(const CareerState& c);

// The first reason an image would be refused (its size, then checkCareer); empty when it would load.
std::string checkSlotImage(std::span<const uint8_t> image);

// What loadSlot does once the file is read: decode into a scratch copy, check, and copy into the live
// career only when everything holds. On refusal *reason gets checkSlotImage's answer.
bool loadSlotImage(std::span<const uint8_t> image, std::string* reason = nullptr);

}  // namespace world
