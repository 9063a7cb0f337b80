// Files from outside are opened only when they are regular files: a named pipe, a device or a folder
// in their place is refused at once by every reader and by the writer, reads are bounded, and the
// writer's fault seam reproduces a full disk and a read-only folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/image.h"
#include "platform/ini.h"
#include "platform/regular_file.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace {

using platform::FileStatus;
using Bytes = std::vector<uint8_t>;

Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

class RegularFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::writeFile(dir.file("file"), bytesOf("[1]\r\nN=Abbott\r\n")));
        ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0644), 0);
        std::filesystem::create_directory(dir.file("folder"));
        std::filesystem::create_symlink(dir.file("file"), dir.file("link"));
        std::filesystem::create_symlink("/dev/zero", dir.file("zeros"));  // would read forever
    }
    void TearDown() override { platform::setWriteFault({}); }

    support::TempDir dir;
    support::Watchdog watchdog{30};
};

TEST_F(RegularFile, OnlyRegularFilesAreReadAndNothingWaits) {
    struct Case {
        const char* name;
        FileStatus want;
    } const cases[] = {
        {"file", FileStatus::Ok},         {"link", FileStatus::Ok},
        {"pipe", FileStatus::NotRegular}, {"folder", FileStatus::NotRegular},
        {"zeros", FileStatus::NotRegular}, {"missing", FileStatus::Missing},
        {"file/inside", FileStatus::Missing},
    };
    for (const Case& c : cases) {
        Bytes out{1, 2, 3};
        EXPECT_EQ(platform::readRegularFile(dir.file(c.name), out, 1000), c.want) << c.name;
        EXPECT_EQ(out.empty(), c.want != FileStatus::Ok) << c.name;
        EXPECT_EQ(platform::readRegularFileStart(dir.file(c.name), out, 4), c.want) << c.name;
        EXPECT_EQ(platform::lastFileError().empty(), c.want == FileStatus::Ok) << c.name;
    }
    Bytes none;
    EXPECT_EQ(platform::readRegularFile(dir.file("missing"), none, 10), FileStatus::Missing);
    EXPECT_EQ(platform::lastFileError(), "No such file or directory");

    // A pipe with a writer at the other end is refused just the same.
    const int writer = ::open(dir.file("pipe").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "[1]\r\nN=x\r\n", 10), 10);
    Bytes out;
    EXPECT_EQ(platform::readRegularFile(dir.file("pipe"), out, 1000), FileStatus::NotRegular);
    ::close(writer);
}

TEST_F(RegularFile, EveryLoaderOfTheGameRefusesAPipe) {
    for (const char* name : {"pipe", "zeros", "folder"}) {
        const std::string path = dir.file(name);
        Bytes out;
        EXPECT_FALSE(platform::readFile(path, out)) << name;
        EXPECT_TRUE(platform::loadImageFile(path).empty()) << name;
        EXPECT_EQ(platform::decodeOgg(path), nullptr) << name;
        platform::IniFile ini;
        EXPECT_FALSE(ini.load(path)) << name;
    }
}

TEST_F(RegularFile, ReadsAreBounded) {
    const Bytes ten = bytesOf("0123456789");
    ASSERT_TRUE(platform::writeFile(dir.file("ten"), ten));
    Bytes out;
    EXPECT_EQ(platform::readRegularFile(dir.file("ten"), out, 10), FileStatus::Ok);
    EXPECT_EQ(out, ten);
    EXPECT_EQ(platform::readRegularFile(dir.file("ten"), out, 9), FileStatus::TooLarge);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(platform::readRegularFileStart(dir.file("ten"), out, 4), FileStatus::Ok);
    EXPECT_EQ(out, bytesOf("0123"));
    EXPECT_EQ(platform::readRegularFileStart(dir.file("ten"), out, 50), FileStatus::Ok);
    EXPECT_EQ(out, ten);

    // A file larger than any reader takes is refused before it is read (a sparse file: no disk used).
    const std::string huge = dir.file("huge.ogg");
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(platform::kMaxPictureFileBytes) + 1), 0);
    ::close(fd);
    EXPECT_EQ(platform::decodeOgg(huge), nullptr);
    EXPECT_TRUE(platform::loadImageFile(huge).empty());
    platform::IniFile ini;
    EXPECT_FALSE(ini.load(huge));
}

TEST_F(RegularFile, TheWriterReplacesFilesAndTouchesNothingElse) {
    // Creates, and replaces a longer file whole.
    ASSERT_EQ(platform::writeRegularFile(dir.file("new"), bytesOf("first, longer text")), FileStatus::Ok);
    ASSERT_EQ(platform::writeRegularFile(dir.file("new"), bytesOf("second"), true), FileStatus::Ok);
    Bytes out;
    ASSERT_EQ(platform::readRegularFile(dir.file("new"), out, 100), FileStatus::Ok);
    EXPECT_EQ(out, bytesOf("second"));
    // Through a link, into the file it names.
    ASSERT_EQ(platform::writeRegularFile(dir.file("link"), bytesOf("linked")), FileStatus::Ok);
    ASSERT_EQ(platform::readRegularFile(dir.file("file"), out, 100), FileStatus::Ok);
    EXPECT_EQ(out, bytesOf("linked"));

    // A pipe without a reader, a pipe with one, a folder, a device: refused, none waits.
    EXPECT_EQ(platform::writeRegularFile(dir.file("pipe"), bytesOf("x")), FileStatus::NotRegular);
    const int reader = ::open(dir.file("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(platform::writeRegularFile(dir.file("pipe"), bytesOf("x")), FileStatus::NotRegular);
    char got = 0;
    EXPECT_LE(::read(reader, &got, 1), 0);  // nothing was written into it
    ::close(reader);
    EXPECT_EQ(platform::writeRegularFile(dir.file("folder"), bytesOf("x")), FileStatus::NotRegular);
    EXPECT_EQ(platform::writeRegularFile(dir.file("zeros"), bytesOf("x")), FileStatus::NotRegular);
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("pipe")));
    EXPECT_EQ(platform::writeRegularFile(dir.file("no/folder/x"), bytesOf("x")), FileStatus::Missing);
    EXPECT_EQ(platform::writeRegularFile(dir.file("file/x"), bytesOf("x")), FileStatus::Missing);
    EXPECT_FALSE(platform::writeFile(dir.file("pipe"), bytesOf("x")));
}

TEST_F(RegularFile, TheFaultSeamReproducesAFullDiskAndAReadOnlyFolder) {
    platform::WriteFault full;
    full.bytesBeforeFault = 3;
    full.writeError = ENOSPC;
    platform::setWriteFault(full);
    EXPECT_EQ(platform::writeRegularFile(dir.file("full"), bytesOf("0123456789")), FileStatus::Failed);
    EXPECT_EQ(platform::lastFileError(), "No space left on device");
    Bytes out;
    ASSERT_EQ(platform::readRegularFile(dir.file("full"), out, 100), FileStatus::Ok);
    EXPECT_EQ(out, bytesOf("012"));  // what a full disk leaves: the caller must not trust the file

    platform::WriteFault readOnly;
    readOnly.openError = EROFS;
    platform::setWriteFault(readOnly);
    EXPECT_EQ(platform::writeRegularFile(dir.file("ro"), bytesOf("x")), FileStatus::Failed);
    EXPECT_EQ(platform::lastFileError(), "Read-only file system");
    EXPECT_FALSE(std::filesystem::exists(dir.file("ro")));

    platform::setWriteFault({});
    EXPECT_EQ(platform::writeRegularFile(dir.file("ro"), bytesOf("x")), FileStatus::Ok);
}

}  // namespace
