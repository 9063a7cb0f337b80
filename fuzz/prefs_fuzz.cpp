// libFuzzer target for the preferences file: read from disk as the game does at start-up, it must give
// the record the bytes describe (the first 62 of them, zero beyond a short file), and written back it
// must give those bytes again.
#include <algorithm>
#include <vector>

#include "fuzz_support.h"
#include "shell/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    fuzzing::putFile("prefs", input);
    shell::readPrefs();
    std::vector<uint8_t> want(shell::kPrefsSize, 0);
    std::copy_n(input.begin(), std::min(size, shell::kPrefsSize), want.begin());
    const std::vector<uint8_t> again = shell::encodePrefs(shell::prefs);
    fuzzing::require(again == want);
    fuzzing::require(shell::encodePrefs(shell::decodePrefs(input)) == want);
    fuzzing::require(shell::prefs.windowed == want[5] && shell::prefs.firstRunDone == want[60]);
    fuzzing::require(shell::prefs.language == static_cast<int16_t>(want[8] | (want[9] << 8)));
    return 0;
}
