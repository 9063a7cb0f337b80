// libFuzzer target for the preferences file: read from disk as the game does at start-up, it must give
// the record the bytes describe (the first 62 of them, zero beyond a short file), and written back it
// must give those bytes again, except a language the game does not know (outside 0..3), which is
// replaced by one it knows.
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
    fuzzing::require(shell::encodePrefs(shell::decodePrefs(input)) == want);
    const auto stored = static_cast<int16_t>(want[8] | (want[9] << 8));
    const bool known = stored >= 0 && stored <= 3;
    fuzzing::require(shell::prefs.language >= 0 && shell::prefs.language <= 3);
    fuzzing::require(!known || shell::prefs.language == stored);
    fuzzing::require(shell::languageRefused == !known);
    std::vector<uint8_t> again = shell::encodePrefs(shell::prefs);
    again[8] = want[8], again[9] = want[9];
    fuzzing::require(again == want);
    fuzzing::require(shell::prefs.windowed == want[5] && shell::prefs.firstRunDone == want[60]);
    return 0;
}
