/*
 * Supplies the world tests with input data and with a fingerprint of the result. A test either
 * points the application base at the source tree or fills a FixtureData, changes its members and
 * calls write(), which creates the files and then redirects the base to them. The base is global
 * to the process, so the latest call decides which data the next load reads. The digest walks the
 * career and the reference tables through world::describe, which calls back into a visitor for
 * each field.
 */
#include "world/world_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <filesystem>
#include <fstream>

#include "platform/paths.h"
#include "world/record_fields.h"
#include "world/records.h"
#include "world/reference_data.h"

namespace worldtest {

void useRepositoryData() { platform::setAppBase(VARNEL_SOURCE_DIR); }

FixtureData::FixtureData() {
    for (int n = 1; n <= world::kNationCount; ++n)
        nations.push_back({"Nation " + std::to_string(n), "N" + std::to_string(n % 100), 10, 10});
    // In falling order, as entry i is the limit of category i + 1 and category 1 is the heaviest.
    limits = {250, 200, 175, 168, 160, 154, 147, 140, 135, 130, 126, 122, 118, 115, 112, 108, 105};
    // The process id separates test processes running in parallel, and the counter separates
    // fixtures within one process.
    static std::atomic<int> serial{0};
    std::string temp = testing::TempDir();
    while (!temp.empty() && temp.back() == '/') temp.pop_back();
    base = temp + "/varnel-world-" + std::to_string(getpid()) + "-" +
           std::to_string(serial++);
}

FixtureData::~FixtureData() {
    // The error_code overload keeps a failed removal from throwing out of the destructor. A
    // fixture that was never written has no folder, which isn't an error.
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
}

namespace {
void writeFile(const std::string& path, const std::string& text) {
    // Binary mode keeps the \r\n of the texts as written on every platform; truncation lets a
    // second write() replace the files.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}
std::string fileName(const char* gamePath) {
    std::string name = gamePath;
    // Drops everything up to the first backslash. Without one, find returns npos and npos + 1
    // wraps to 0, so the whole name stays.
    return name.substr(name.find('\\') + 1);
}
}  // namespace

void FixtureData::write() {
    const std::string data = base + "/data";
    std::filesystem::create_directories(data);
    // With writeNations off, a fresh folder has no nation.ini, which lets a test load data with
    // that file absent.
    if (writeNations) {
        std::string text;
        for (size_t i = 0; i < nations.size(); ++i) {
            const NationRow& n = nations[i];
            text += "[" + std::to_string(i + 1) + "]\r\nLong=" + n.longName + "\r\nShort=" + n.shortName +
                    "\r\nData1=" + std::to_string(n.light) + "\r\nData2=" + std::to_string(n.heavy) +
                    "\r\n";
        }
        writeFile(data + "/nation.ini", text);
    }
    std::string weights;
    for (size_t i = 0; i < limits.size(); ++i)
        weights += "[" + std::to_string(i + 1) + "]\r\nN=Class " + std::to_string(i + 1) +
                   "\r\nW=" + std::to_string(limits[i]) + "\r\n";
    writeFile(data + "/weights.ini", weights);
    // Names "G<group>F<n>" and "G<group>S<n>": a name tells its list and position.
    for (const world::NameList& list : world::kNameLists) {
        std::string text;
        for (int i = 1; i <= list.count; ++i)
            text += "[" + std::to_string(i) + "]\r\nN=G" + std::to_string(list.group) +
                    (list.surnames ? "S" : "F") + std::to_string(i) + "\r\n";
        writeFile(data + "/" + fileName(list.file), text);
    }
    // Done last, when the files are in place.
    platform::setAppBase(base);
}

namespace {
// FNV-1a over the bytes of every field a description hands it: numbers little-endian in their width in
// memory (floats by their bits), char fields and reserved blocks as all their bytes.
struct Digest {
    uint64_t h = 14695981039346656037ull;

    void byte(uint8_t b) {
        h ^= b;
        h *= 1099511628211ull;
    }
    void add(uint64_t v, int bytes) {
        // Shifting takes the low byte first whatever the host's byte order, so the digest doesn't
        // depend on the machine.
        for (int i = 0; i < bytes; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    void scalar(float v) { add(std::bit_cast<uint32_t>(v), 4); }
    template <class T>
    void scalar(T v) {
        // Sign extension followed by a cut to the type's own width: an int16_t of -1 adds the two
        // bytes FF FF.
        add(static_cast<uint64_t>(static_cast<int64_t>(v)), sizeof v);
    }

    template <class T>
    void field(world::Key, const T& v) {
        // Keys are ignored here and below, so the digest depends on the values and the order in
        // which describe hands them over, not on field names.
        world::forEachScalar(v, [this](const auto& s) { this->scalar(s); });
    }
    template <size_t N>
    void text(world::Key, const char (&s)[N]) {
        for (char c : s) byte(static_cast<uint8_t>(c));
    }
    template <size_t N>
    void bytes(world::Key, const std::array<uint8_t, N>& block) {
        for (uint8_t b : block) byte(b);
    }
    // Hashes all 32 bits, so a change in the upper half shows too.
    void low16(world::Key, const int32_t& v) { scalar(v); }
    template <class A>
    void copy(world::Key, const A&, size_t, size_t) {}  // the same value again
    template <class R>
    void record(world::Key, const R& r) {
        // Nested records recurse through the same visitor and feed the same running hash.
        world::describe(*this, r);
    }
    template <class R, size_t N>
    void table(world::Key, const std::array<R, N>& records) {
        for (const R& r : records) world::describe(*this, r);
    }
};
}  // namespace

uint64_t careerDigest() {
    Digest d;
    world::describe(d, world::career);
    world::describe(d, world::refs);
    return d.h;
}

}  // namespace worldtest
