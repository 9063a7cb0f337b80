// Save-slot files: the durable write (temporary file, flush, rename), the checked load, the titles.
#include "world/save_slot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/format.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace world {
namespace {

constexpr const char* kEmptyTitle = "Empty Savegame Slot";

bool validSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

void tellNoFolder() {
    platform::messageBox("Can't find save directory",
                         "Please create a 'save' directory in the application folder");
}

void tellSaveFailed(int slot) {
    platform::messageBox("Can't save game",
                         platform::formatText("The game could not be written to slot %d. The game saved "
                                              "there before is unchanged.",
                                              {slot}));
}

void tellLoadRefused(int slot, const std::string& reason) {
    platform::messageBox("Can't load game",
                         platform::formatText("Slot %d cannot be read: the file is damaged or was not "
                                              "written by this game (%s).",
                                              {slot, reason}));
}

// Makes a finished rename survive a crash as well: the folder's entry is flushed too. Best effort;
// the slot is already complete either way.
void flushFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string slotPath(int slot) { return platform::userPath(platform::formatText("save\\slot%d", {slot})); }

std::string slotTempPath(int slot) {
    return platform::userPath(platform::formatText("save\\slot%d.tmp", {slot}));
}

TempWrite writeSlotTemp(int slot, std::span<const uint8_t> image) {
    const std::string temp = slotTempPath(slot);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return TempWrite::NoFolder;
    bool ok = std::fwrite(image.data(), 1, image.size(), f) == image.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        return TempWrite::Failed;
    }
    return TempWrite::Written;
}

bool replaceSlotWithTemp(int slot) {
    const std::string temp = slotTempPath(slot);
    const std::string path = slotPath(slot);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    flushFolderOf(path);
    return true;
}

bool saveSlot(int slot) {
    if (!validSlot(slot)) return false;
    const std::vector<uint8_t> image = encodeSlot(career);
    switch (writeSlotTemp(slot, image)) {
        case TempWrite::NoFolder:
            tellNoFolder();
            return false;
        case TempWrite::Failed:
            tellSaveFailed(slot);
            return false;
        case TempWrite::Written:
            break;
    }
    if (!replaceSlotWithTemp(slot)) {
        tellSaveFailed(slot);
        return false;
    }
    return true;
}

bool loadSlot(int slot) {
    if (!validSlot(slot)) return false;
    const std::string path = slotPath(slot);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // One byte more than a slot, so that a longer file is seen as such without reading all of it.
    std::vector<uint8_t> bytes(kSlotSize + 1);
    const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    bytes.resize(n);

    std::string reason;
    if (readError)
        reason = "the file could not be read to its end";
    else if (loadSlotImage(bytes, &reason))
        return true;
    tellLoadRefused(slot, reason);
    return false;
}

std::string slotTitle(int slot) {
    if (!validSlot(slot)) return kEmptyTitle;
    std::FILE* f = std::fopen(slotPath(slot).c_str(), "rb");
    if (!f) return kEmptyTitle;
    // The bytes read replace the start of the empty-slot title; a short file keeps the rest of it.
    char title[kTitleSize] = {};
    std::memcpy(title, kEmptyTitle, std::strlen(kEmptyTitle));
    (void)std::fread(title, 1, sizeof title, f);
    std::fclose(f);
    return std::string(fieldText(title));
}

}  // namespace world
