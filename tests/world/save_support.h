/*
 * Sets up the surroundings a save needs, removes them again, and judges whether a career came back
 * intact. The app base is shared by the whole process and points at the scratch folder once a
 * ProgramFolder is built, so a test that changes the base afterwards has to set it again before it
 * saves or loads. The byte helpers go around the slot code to inspect or forge slot files, and the
 * two comparisons split a career into what a slot holds and what it leaves alone.
 */
#pragma once
// Shared by the save tests: a scratch program folder with its save/ subfolder, and career comparisons.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/image.h"
#include "platform/paths.h"
#include "world/records.h"
#include "world/save_slot.h"

namespace savetest {

namespace fs = std::filesystem;

// A fresh program folder in /tmp for one test, set as the app base; removed afterwards.
class ProgramFolder {
public:
    explicit ProgramFolder(bool withSaveFolder = true) {
        // mkdtemp writes the unique suffix over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/varnel-save-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        root_ = made ? made : "/tmp";
        if (withSaveFolder) fs::create_directory(root_ / "save");
        platform::setAppBase(root_.string());
        platform::headless::install(1000);
        setMonthNames();
    }
    ~ProgramFolder() {
        platform::setAppBase("");
        // With an error_code, remove_all reports a failure instead of throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const fs::path& root() const { return root_; }
    fs::path save() const { return root_ / "save"; }

    static void setMonthNames() {
        world::setMonthAbbrevLookup([](int month) -> std::string_view {
            static const char* names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
            // The month is not range-checked and must be 0 to 11. The returned view stays valid
            // because it refers to a string literal.
            return names[month];
        });
    }

private:
    fs::path root_;
};

// Reports no failure itself, so callers check the size before they index the result.
inline std::vector<uint8_t> fileBytes(const fs::path& path) {
    std::vector<uint8_t> bytes;
    platform::readFile(path.string(), bytes);
    return bytes;
}

inline void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // An empty vector may have a null data(), so fwrite is skipped; opening with "wb" has already
    // made the zero-length file.
    if (!bytes.empty()) {
        EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    }
    std::fclose(f);
}

// Every value a slot holds, compared bit for bit: the image of both plus the big tables' raw bytes.
inline ::testing::AssertionResult sameSavedCareer(const world::CareerState& a, const world::CareerState& b) {
    // The tables are compared before the images so that a failure names the table. memcmp looks at
    // bits, so 0.0 and -0.0 count as different.
    if (std::memcmp(a.boxers.data(), b.boxers.data(), sizeof a.boxers) != 0)
        return ::testing::AssertionFailure() << "boxers differ";
    if (std::memcmp(a.fights.data(), b.fights.data(), sizeof a.fights) != 0)
        return ::testing::AssertionFailure() << "fights differ";
    if (std::memcmp(&a.manager, &b.manager, sizeof a.manager) != 0)
        return ::testing::AssertionFailure() << "manager differs";
    // Covers the remaining saved values. The image cuts the year to 16 bits, so a difference above
    // them goes unnoticed.
    const std::vector<uint8_t> ia = world::encodeSlot(a);
    const std::vector<uint8_t> ib = world::encodeSlot(b);
    for (size_t i = 0; i < ia.size(); ++i)
        if (ia[i] != ib[i]) return ::testing::AssertionFailure() << "images differ first at byte " << i;
    return ::testing::AssertionSuccess();
}

// The values a slot does not hold.
inline ::testing::AssertionResult sameUnsaved(const world::CareerState& a, const world::CareerState& b) {
    const bool same = a.skillPointsLeft == b.skillPointsLeft && a.messageBoxer == b.messageBoxer &&
                      a.eventValue == b.eventValue && a.ageWarningShown == b.ageWarningShown &&
                      a.contractWarned == b.contractWarned && a.currentFight == b.currentFight &&
                      a.calendarFights == b.calendarFights && a.marketPage == b.marketPage;
    // The << binds tighter than ?:, so the text is attached to the failure alone.
    return same ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "an unsaved value changed";
}

}  // namespace savetest
