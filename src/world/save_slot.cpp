// Save-slot files: the durable write (temporary file, flush, rename), the checked load, the titles.
#include "world/save_slot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/format.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/system.h"

namespace world {
namespace {

constexpr const char* kEmptyTitle = kEmptySlotTitle;

bool validSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

void tellNoFolder() {
    platform::messageBox("Can't find save directory",
                         "Please create a 'save' directory in the application folder");
}

// Why the last save failed, for the message ("" when there is nothing to add).
std::string saveProblem;

void tellSaveFailed(int slot) {
    const std::string why = saveProblem.empty() ? std::string() : ": " + saveProblem;
    platform::messageBox("Can't save game",
                         platform::formatText("The game could not be written to slot %d%s. The game saved "
                                              "there before is unchanged.",
                                              {slot, why}));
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


// Whatever a crash (or a hand) left at the temporary name goes first: it is only ever our scratch
// name, so a file, link or pipe there is removed (a link, not what it points to), and so is an empty
// folder. A folder with something in it is left alone and named in the message.
bool clearTempName(const std::string& temp) {
    struct stat info {};
    if (::lstat(temp.c_str(), &info) != 0) return true;
    if (S_ISDIR(info.st_mode) ? ::rmdir(temp.c_str()) == 0 : ::unlink(temp.c_str()) == 0) return true;
    if (errno == EROFS || errno == EACCES || errno == EPERM) return true;  // the write will say so
    saveProblem = platform::formatText("%s is in the way (%s); remove it and save again",
                                       {temp, S_ISDIR(info.st_mode) ? "a folder that is not empty"
                                                                    : std::strerror(errno)});
    return false;
}

}  // namespace

std::string slotPath(int slot) { return platform::userPath(platform::formatText("save\\slot%d", {slot})); }

std::string slotTempPath(int slot) {
    return platform::userPath(platform::formatText("save\\slot%d.tmp", {slot}));
}

TempWrite writeSlotTemp(int slot, std::span<const uint8_t> image) {
    saveProblem.clear();
    const std::string temp = slotTempPath(slot);
    if (!clearTempName(temp)) return TempWrite::Failed;
    switch (platform::writeRegularFile(temp, image, /*durable=*/true)) {
        case platform::FileStatus::Ok:
            return TempWrite::Written;
        case platform::FileStatus::Missing:  // no save folder, or a file of that name
            return TempWrite::NoFolder;
        case platform::FileStatus::NotRegular:
            saveProblem = platform::formatText("%s is in the way (not a file); remove it and save again", {temp});
            return TempWrite::Failed;
        default:
            // Write-protected, full, or failing: whatever part was written goes.
            saveProblem = platform::formatText("%s could not be written (%s)", {temp, platform::lastFileError()});
            std::remove(temp.c_str());
            return TempWrite::Failed;
    }
}

bool replaceSlotWithTemp(int slot) {
    const std::string temp = slotTempPath(slot);
    const std::string path = slotPath(slot);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        saveProblem = platform::formatText("%s could not be replaced (%s)", {path, std::strerror(errno)});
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
    // One byte more than a slot, so that a longer file is seen as such without reading all of it.
    std::vector<uint8_t> bytes;
    std::string reason;
    switch (platform::readRegularFileStart(slotPath(slot), bytes, kSlotSize + 1)) {
        case platform::FileStatus::Ok:
            if (loadSlotImage(bytes, &reason)) return true;
            break;
        case platform::FileStatus::Missing:
            return false;
        case platform::FileStatus::NotRegular:
            reason = "it is not a regular file";
            break;
        default:
            reason = "the file could not be read to its end";
            break;
    }
    tellLoadRefused(slot, reason);
    return false;
}

std::string slotTitle(int slot) {
    if (!validSlot(slot)) return kEmptyTitle;
    std::vector<uint8_t> bytes;
    if (platform::readRegularFileStart(slotPath(slot), bytes, kTitleSize) != platform::FileStatus::Ok)
        return kEmptyTitle;
    // The bytes read replace the start of the empty-slot title; a short file keeps the rest of it.
    char title[kTitleSize] = {};
    std::memcpy(title, kEmptyTitle, std::strlen(kEmptyTitle));
    if (!bytes.empty()) std::memcpy(title, bytes.data(), bytes.size());
    return std::string(fieldText(title));
}

}  // namespace world
