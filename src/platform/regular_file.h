#pragma once
// Every file the game reads from outside (prefs, data files, layout files, pictures, sounds, save
// slots) and every file it replaces is opened here, and only when it is a regular file: a named pipe,
// a device or a folder in its place is refused at once instead of blocking the program in open() or
// read(). Reads are bounded, so a huge file cannot exhaust memory.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class FileStatus {
    Ok,
    Missing,     // no such file (or a path through something that is not a folder)
    NotRegular,  // a folder, a named pipe, a device or a socket
    TooLarge,    // longer than the reader allows
    Failed,      // any other error of the system (permission, input/output, no space ...)
};

// Reads the whole file into out. A file longer than maxBytes is refused (TooLarge); out is then
// empty, as it is for every status other than Ok.
FileStatus readRegularFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes);

// Reads the first count bytes of the file (all of it when it is shorter): Ok whatever its length.
FileStatus readRegularFileStart(const std::string& path, std::vector<uint8_t>& out, size_t count);

// Creates the file or replaces its contents with bytes; with durable, the bytes are flushed to the
// disk before it returns. Refuses a path that exists and is not a regular file, without waiting and
// without touching it. Missing: the folder it would be in does not exist (or is not a folder).
FileStatus writeRegularFile(const std::string& path, std::span<const uint8_t> bytes, bool durable = false);

// The reason of the last failed call above on this thread, in words ("Permission denied",
// "not a regular file" ...); "" after a success.
const std::string& lastFileError();

}  // namespace platform

namespace platform {

// Test seam for the writer: faults the next writes meet, so that tests can reproduce a full disk, a
// read-only folder or a program killed in the middle of a write. WriteFault{} (the default) clears it.
struct WriteFault {
    int openError = 0;                    // opening for writing fails with this errno (EROFS, EACCES)
    size_t bytesBeforeFault = SIZE_MAX;   // after this many bytes of a file ...
    int writeError = 0;                   // ... writing fails with this errno (ENOSPC) ...
    void (*atFault)() = nullptr;          // ... or this is called there instead (to end a test child)
};
void setWriteFault(const WriteFault& fault);

}  // namespace platform
