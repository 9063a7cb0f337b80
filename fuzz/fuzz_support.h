#pragma once
// What the file-format fuzz targets share: a check that stops the run, and a scratch program folder
// (in memory when /dev/shm exists) for the loaders that read their files through appPath.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include <unistd.h>

#include "platform/paths.h"
#include "platform/regular_file.h"

namespace fuzzing {

inline void require(bool holds) {
    if (!holds) __builtin_trap();
}

// Created once per process, set as the program folder, removed at exit.
inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/varnel-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        std::filesystem::create_directories(pattern + "/data");
        platform::setAppBase(pattern);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(platform::appBase(), ignored);
        });
        return pattern;
    }();
    return folder;
}

// Writes the input as a file of the program folder ("data\\GUI1", "prefs" ...).
inline void putFile(const std::string& relative, std::span<const uint8_t> bytes) {
    scratchFolder();
    require(platform::writeRegularFile(platform::appPath(relative), bytes) == platform::FileStatus::Ok);
}

}  // namespace fuzzing
