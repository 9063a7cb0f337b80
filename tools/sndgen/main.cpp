// sndgen OUTDIR [--expect FILE...]
//
// Synthesises every sound of the game and writes it below OUTDIR (snd/...) as Ogg Vorbis. With
// --expect, the build passes the files it declared: sndgen fails when its catalog and that list
// differ, so the two cannot drift apart. Each sound depends only on its own fixed seeds, so the
// files are the same bytes on every run, whichever thread makes them.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalog.h"
#include "vorbis_writer.h"

namespace sndgen {
namespace {

constexpr float kQuality = 0.4f;

// A fixed Ogg serial number per file (FNV-1a of its name).
int serialFor(const std::string& file) {
    uint32_t h = 2166136261u;
    for (unsigned char c : file) h = (h ^ c) * 16777619u;
    return static_cast<int>(h & 0x7fffffff);
}

bool checkExpected(const Catalog& catalog, const std::set<std::string>& expected) {
    std::set<std::string> made;
    for (const SoundEntry& e : catalog) made.insert(e.file);
    bool same = true;
    for (const std::string& f : made)
        if (!expected.count(f)) {
            std::fprintf(stderr, "sndgen: %s is made but not declared in tools/sndgen/CMakeLists.txt\n", f.c_str());
            same = false;
        }
    for (const std::string& f : expected)
        if (!made.count(f)) {
            std::fprintf(stderr, "sndgen: %s is declared but no sound makes it\n", f.c_str());
            same = false;
        }
    return same;
}

// Makes, encodes and writes one sound; says why on stderr when it fails.
bool produce(const SoundEntry& entry, const std::filesystem::path& outDir) {
    const Audio audio = entry.make();
    if (audio.frames() == 0) {
        std::fprintf(stderr, "sndgen: %s came out empty\n", entry.file.c_str());
        return false;
    }
    const std::string title = std::filesystem::path(entry.file).stem().string();
    const std::vector<uint8_t> bytes = encodeVorbis(audio, kQuality, serialFor(entry.file), title);
    if (bytes.empty()) {
        std::fprintf(stderr, "sndgen: cannot encode %s\n", entry.file.c_str());
        return false;
    }
    const std::filesystem::path path = outDir / entry.file;
    if (!writeFile(path.string(), bytes)) {
        std::fprintf(stderr, "sndgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: sndgen OUTDIR [--expect FILE...]\n");
    return 2;
}

}  // namespace
}  // namespace sndgen

int main(int argc, char** argv) {
    using namespace sndgen;
    namespace fs = std::filesystem;
    if (argc < 2 || argv[1][0] == '-') return usage();
    const fs::path outDir = argv[1];
    std::set<std::string> expected;
    bool expecting = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--expect") == 0) {
            expecting = true;
            while (i + 1 < argc && argv[i + 1][0] != '-') expected.insert(argv[++i]);
        } else {
            return usage();
        }
    }

    const Catalog catalog = buildCatalog();
    if (expecting && !checkExpected(catalog, expected)) return 1;
    for (const SoundEntry& e : catalog) {
        std::error_code ec;
        fs::create_directories((outDir / e.file).parent_path(), ec);
        if (ec) {
            std::fprintf(stderr, "sndgen: cannot create %s: %s\n", (outDir / e.file).parent_path().c_str(),
                         ec.message().c_str());
            return 1;
        }
    }

    // A few worker threads take the sounds from the end of the catalog, so the long theme (listed
    // last) starts first and the effects are made alongside it.
    std::vector<char> ok(catalog.size(), 0);
    std::atomic<size_t> taken{0};
    auto work = [&] {
        for (size_t n; (n = taken.fetch_add(1)) < catalog.size();) {
            const size_t i = catalog.size() - 1 - n;
            ok[i] = produce(catalog[i], outDir) ? 1 : 0;
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
    for (std::thread& t : workers) t.join();
    for (char c : ok)
        if (!c) return 1;
    return 0;
}
