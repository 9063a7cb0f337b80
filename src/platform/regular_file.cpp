#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

thread_local std::string lastError;
WriteFault fault;

FileStatus fail(FileStatus status, int error) {
    lastError = status == FileStatus::NotRegular ? "not a regular file"
                : status == FileStatus::TooLarge ? "the file is too large"
                                                 : std::strerror(error);
    return status;
}

FileStatus statusOfOpenError(int error) {
    return error == ENOENT || error == ENOTDIR ? FileStatus::Missing
           : error == EISDIR || error == ENXIO ? FileStatus::NotRegular
                                               : FileStatus::Failed;
}

// Closes on every path out; a close that fails after a write counts as a failed write.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// O_NONBLOCK: opening a named pipe (for reading, or for writing with a reader) returns at once and
// fstat() tells what it is; opening one for writing without a reader fails with ENXIO instead of
// waiting. On a regular file the flag changes nothing.
constexpr int kOpenFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

FileStatus openForReading(const std::string& path, int& fd, off_t& size) {
    fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0) return fail(statusOfOpenError(errno), errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(FileStatus::Failed, error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(FileStatus::NotRegular, 0);
    }
    size = info.st_size;
    return FileStatus::Ok;
}

// Reads up to limit bytes; more is true when the file holds at least one byte beyond them.
FileStatus readUpTo(int fd, size_t limit, std::vector<uint8_t>& out, bool& more) {
    more = false;
    uint8_t chunk[65536];
    for (;;) {
        // One byte past the limit tells a longer file from one of exactly the limit.
        const size_t room = limit - out.size();
        const size_t want = room >= sizeof chunk ? sizeof chunk : room + 1;
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(FileStatus::Failed, errno);
        }
        if (n == 0) return FileStatus::Ok;
        const size_t take = std::min(static_cast<size_t>(n), limit - out.size());
        out.insert(out.end(), chunk, chunk + take);
        if (take < static_cast<size_t>(n)) {
            more = true;
            return FileStatus::Ok;
        }
    }
}

FileStatus readBounded(const std::string& path, std::vector<uint8_t>& out, size_t limit, bool wholeFile) {
    out.clear();
    lastError.clear();
    int raw = -1;
    off_t size = 0;
    if (FileStatus s = openForReading(path, raw, size); s != FileStatus::Ok) return s;
    Descriptor fd(raw);
    if (wholeFile && static_cast<unsigned long long>(size) > limit) return fail(FileStatus::TooLarge, 0);
    out.reserve(std::min(static_cast<size_t>(size), limit));
    bool more = false;
    if (FileStatus s = readUpTo(fd.get(), limit, out, more); s != FileStatus::Ok) {
        out.clear();
        return s;
    }
    if (more && wholeFile) {  // it grew while being read
        out.clear();
        return fail(FileStatus::TooLarge, 0);
    }
    return FileStatus::Ok;
}

bool writeAll(int fd, std::span<const uint8_t> bytes, int& error) {
    size_t done = 0;
    while (done < bytes.size()) {
        size_t want = bytes.size() - done;
        if (fault.bytesBeforeFault != SIZE_MAX) {
            if (done >= fault.bytesBeforeFault) {
                if (fault.atFault) fault.atFault();
                error = fault.writeError ? fault.writeError : EIO;
                return false;
            }
            want = std::min(want, fault.bytesBeforeFault - done);
        }
        const ssize_t n = ::write(fd, bytes.data() + done, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (fault.bytesBeforeFault != SIZE_MAX && done >= fault.bytesBeforeFault && fault.atFault)
        fault.atFault();
    return true;
}

}  // namespace

FileStatus readRegularFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    return readBounded(path, out, maxBytes, true);
}

FileStatus readRegularFileStart(const std::string& path, std::vector<uint8_t>& out, size_t count) {
    return readBounded(path, out, count, false);
}

FileStatus writeRegularFile(const std::string& path, std::span<const uint8_t> bytes, bool durable) {
    lastError.clear();
    if (fault.openError) return fail(statusOfOpenError(fault.openError), fault.openError);
    // Not O_TRUNC: nothing is cut before the file is known to be a regular one.
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | kOpenFlags, 0644));
    if (fd.get() < 0) return fail(statusOfOpenError(errno), errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return fail(FileStatus::Failed, errno);
    if (!S_ISREG(info.st_mode)) return fail(FileStatus::NotRegular, 0);
    int error = 0;
    if (::ftruncate(fd.get(), 0) != 0) return fail(FileStatus::Failed, errno);
    if (!writeAll(fd.get(), bytes, error)) return fail(FileStatus::Failed, error);
    if (durable && ::fsync(fd.get()) != 0) return fail(FileStatus::Failed, errno);
    if (!fd.close()) return fail(FileStatus::Failed, errno);
    return FileStatus::Ok;
}

const std::string& lastFileError() { return lastError; }

void setWriteFault(const WriteFault& f) { fault = f; }

}  // namespace platform
