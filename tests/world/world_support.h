#pragma once
// Helpers for the world tests: the data folder a generation reads, small generated data sets, and a
// digest of every career record.
#include <cstdint>
#include <string>
#include <vector>

namespace worldtest {

// Points platform::appPath at the repository, whose data/ holds the game's data files.
void useRepositoryData();

// A data folder written by the test: nations, weight categories and every name list with the right
// entry counts. Tests change the members before write(); the folder goes when the object does.
struct FixtureData {
    struct NationRow {
        std::string longName;
        std::string shortName;
        int light = 10;
        int heavy = 10;
    };
    std::vector<NationRow> nations;  // entries 0..59 are nations 1..60
    std::vector<int> limits;         // entries 0..16 are categories 1..17
    bool writeNations = true;

    FixtureData();
    ~FixtureData();
    FixtureData(const FixtureData&) = delete;
    FixtureData& operator=(const FixtureData&) = delete;

    // Writes the files and makes the folder the base of platform::appPath.
    void write();

    std::string base;  // the folder holding data/
};

// FNV-1a over every field of the career state (floats by their bits) and the reference tables.
uint64_t careerDigest();

}  // namespace worldtest
