// Saving and loading when the file system is against us: a leftover temporary that is not a file,
// named pipes, a `save` that is a file, a full disk, a write-protected folder, and a program killed
// in the middle of a save. Each ends in a clear message or a good slot, never in a lost career.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "platform/regular_file.h"
#include "support/watchdog.h"
#include "world/career_fixture.h"
#include "world/save_support.h"

namespace {

using savetest::fileBytes;
using savetest::ProgramFolder;
using savetest::sameSavedCareer;
using world::career;
using world::CareerState;
namespace fs = std::filesystem;

// A folder holding slot 3 with a saved career, and a different career in memory to save next.
class SaveHazards : public ::testing::Test {
protected:
    void SetUp() override {
        world::resetCareer();
        fixture::fillCareer(career, 21);
        old = std::make_unique<CareerState>(career);
        ASSERT_TRUE(world::saveSlot(3));
        oldTitle = world::slotTitle(3);
        fixture::fillCareer(career, 22);
        next = std::make_unique<CareerState>(career);
        platform::headless::takeMessages();
    }
    void TearDown() override { platform::setWriteFault({}); }

    // The slot still holds the old career, and the career in memory is the unsaved one.
    void expectOldSlotAndCareerKept() {
        EXPECT_TRUE(sameSavedCareer(career, *next));
        EXPECT_EQ(world::slotTitle(3), oldTitle);
        ASSERT_TRUE(world::loadSlot(3));
        EXPECT_TRUE(sameSavedCareer(career, *old));
        career = *next;
    }
    std::string onlyMessage() {
        const std::vector<std::string> messages = platform::headless::takeMessages();
        EXPECT_EQ(messages.size(), 1u);
        return messages.empty() ? std::string() : messages[0];
    }
    fs::path temp() const { return folder.save() / "slot3.tmp"; }

    ProgramFolder folder;
    support::Watchdog watchdog{60};
    std::unique_ptr<CareerState> old, next;
    std::string oldTitle;
};

TEST_F(SaveHazards, LeftoverTemporaryThatIsNotAFileIsClearedOrNamed) {
    // An empty folder, a named pipe, a link: all cleared, the save goes through; a link's target is
    // not touched.
    savetest::writeBytes(folder.root() / "elsewhere", {1, 2, 3});
    const std::function<void()> leftovers[] = {
        [&] { fs::create_directory(temp()); },
        [&] { ASSERT_EQ(::mkfifo(temp().c_str(), 0644), 0); },
        [&] { fs::create_symlink(folder.root() / "elsewhere", temp()); },
        [&] { savetest::writeBytes(temp(), std::vector<uint8_t>(100, 7)); },
    };
    for (const auto& leave : leftovers) {
        leave();
        ASSERT_TRUE(world::saveSlot(3));
        EXPECT_TRUE(platform::headless::takeMessages().empty());
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp())));
        EXPECT_EQ(fileBytes(folder.root() / "elsewhere"), (std::vector<uint8_t>{1, 2, 3}));
        fixture::fillCareer(career, 1);
        ASSERT_TRUE(world::loadSlot(3));
        EXPECT_TRUE(sameSavedCareer(career, *next));
    }

    // A folder with something in it is left alone, and the message says what is in the way.
    career = *old;
    ASSERT_TRUE(world::saveSlot(3));  // back to the old career in the slot ...
    fs::create_directories(temp() / "keep");
    career = *next;
    EXPECT_FALSE(world::saveSlot(3));  // ... which this save must not lose
    const std::string message = onlyMessage();
    EXPECT_EQ(message.rfind("Can't save game: ", 0), 0u) << message;
    EXPECT_NE(message.find("slot3.tmp is in the way (a folder that is not empty)"), std::string::npos) << message;
    EXPECT_NE(message.find("unchanged"), std::string::npos) << message;
    EXPECT_TRUE(fs::is_directory(temp() / "keep"));
    expectOldSlotAndCareerKept();
}

TEST_F(SaveHazards, ASlotThatIsANamedPipeIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo((folder.save() / "slot4").c_str(), 0644), 0);
    EXPECT_EQ(world::slotTitle(4), "Empty Savegame Slot");
    EXPECT_FALSE(world::loadSlot(4));
    const std::string message = onlyMessage();
    EXPECT_NE(message.find("it is not a regular file"), std::string::npos) << message;
    EXPECT_TRUE(sameSavedCareer(career, *next));
    // Saving over it replaces the pipe with a slot.
    ASSERT_TRUE(world::saveSlot(4));
    EXPECT_EQ(fs::file_size(folder.save() / "slot4"), world::kSlotSize);
}

TEST_F(SaveHazards, ASaveFolderThatIsAFileShowsTheMissingFolderMessage) {
    fs::remove_all(folder.save());
    savetest::writeBytes(folder.save(), {'x'});
    EXPECT_FALSE(world::saveSlot(3));
    EXPECT_EQ(onlyMessage(), "Can't find save directory: Please create a 'save' directory in the application folder");
    EXPECT_EQ(fileBytes(folder.save()), std::vector<uint8_t>{'x'});
    EXPECT_TRUE(sameSavedCareer(career, *next));
    EXPECT_FALSE(world::loadSlot(3));  // no slot there: silent
    EXPECT_TRUE(platform::headless::takeMessages().empty());
}

TEST_F(SaveHazards, AFullDiskKeepsTheOldSlotWhereverTheWriteStops) {
    for (size_t stop : {size_t{0}, size_t{1}, size_t{4096}, world::kSlotSize / 2, world::kSlotSize - 1}) {
        SCOPED_TRACE(stop);
        platform::WriteFault full;
        full.bytesBeforeFault = stop;
        full.writeError = ENOSPC;
        platform::setWriteFault(full);
        EXPECT_FALSE(world::saveSlot(3));
        platform::setWriteFault({});
        const std::string message = onlyMessage();
        EXPECT_EQ(message.rfind("Can't save game: ", 0), 0u) << message;
        EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
        EXPECT_FALSE(fs::exists(temp()));
        expectOldSlotAndCareerKept();
    }
}

TEST_F(SaveHazards, AWriteProtectedFolderNamesTheProblemAndKeepsTheSlot) {
    // Root writes into read-only folders, so the seam stands in for the file system's refusal.
    platform::WriteFault readOnly;
    readOnly.openError = EROFS;
    platform::setWriteFault(readOnly);
    EXPECT_FALSE(world::saveSlot(3));
    platform::setWriteFault({});
    std::string message = onlyMessage();
    EXPECT_NE(message.find("Read-only file system"), std::string::npos) << message;
    EXPECT_NE(message.find("unchanged"), std::string::npos) << message;
    expectOldSlotAndCareerKept();

    // Without root the real thing: a folder without write permission.
    if (::geteuid() != 0) {
        fs::permissions(folder.save(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(world::saveSlot(3));
        fs::permissions(folder.save(), fs::perms::owner_all);
        message = onlyMessage();
        EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
        expectOldSlotAndCareerKept();
    }
}

// The same on real file systems, where the machine allows it (root with mount rights, as in CI): a
// child process in its own mount namespace mounts a small tmpfs or a read-only view over the folder.
// Its exit status: 0 when every check held, 77 when it could not mount (the test is skipped), else the
// number of the check that failed.
int inOwnMounts(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return 99;
    if (child == 0) {
        // Private mounts: nothing done here is seen outside this child.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(77);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 98;
    return WEXITSTATUS(status);
}

bool messageHas(const char* part) {
    for (const std::string& m : platform::headless::takeMessages())
        if (m.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(SaveHazards, OnARealFullDiskTheOldSlotStays) {
    const int result = inOwnMounts([&] {
        // A tmpfs with room for one slot and a half: the next save's temporary file cannot be written.
        if (::mount("tmpfs", folder.save().c_str(), "tmpfs", 0, "size=720k") != 0) return 77;
        career = *old;
        if (!world::saveSlot(3)) return 1;
        career = *next;
        platform::headless::takeMessages();
        if (world::saveSlot(3)) return 2;
        if (!messageHas("No space left on device")) return 3;
        if (fs::exists(temp())) return 4;
        if (!world::loadSlot(3) || !sameSavedCareer(career, *old)) return 5;
        return 0;
    });
    if (result == 77) GTEST_SKIP() << "no mount rights here: the full disk is covered by the fault seam";
    EXPECT_EQ(result, 0);
}

TEST_F(SaveHazards, OnARealReadOnlyFolderTheSaveSaysSoAndKeepsTheSlot) {
    const int result = inOwnMounts([&] {
        const char* root = folder.root().c_str();
        if (::mount(root, root, nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, root, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return 77;
        if (world::saveSlot(3)) return 1;
        if (!messageHas("Read-only file system")) return 2;
        if (!sameSavedCareer(career, *next)) return 3;
        if (world::slotTitle(3) != oldTitle) return 4;
        if (!world::loadSlot(3) || !sameSavedCareer(career, *old)) return 5;
        return 0;
    });
    if (result == 77) GTEST_SKIP() << "no mount rights here: the read-only folder is covered by the fault seam";
    EXPECT_EQ(result, 0);
}

// The program dies at a given point of the save: in a child process whose write stops there.
void saveAndDieAt(size_t bytes) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::WriteFault kill;
        kill.bytesBeforeFault = bytes;
        kill.atFault = [] { ::_exit(0); };
        platform::setWriteFault(kill);
        world::saveSlot(3);
        ::_exit(1);  // the save ran past the point where the program should have died
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(SaveHazards, ASaveKilledMidWriteLeavesTheOldSlotLoadable) {
    for (size_t at : {size_t{0}, size_t{255}, size_t{65536}, world::kSlotSize / 2, world::kSlotSize - 1,
                      world::kSlotSize}) {
        SCOPED_TRACE(at);
        saveAndDieAt(at);
        expectOldSlotAndCareerKept();
    }
    // The next save after the crash replaces the leftover temporary file and then the slot.
    ASSERT_TRUE(world::saveSlot(3));
    EXPECT_FALSE(fs::exists(temp()));
    fixture::fillCareer(career, 1);
    ASSERT_TRUE(world::loadSlot(3));
    EXPECT_TRUE(sameSavedCareer(career, *next));
}

}  // namespace
