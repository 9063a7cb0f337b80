// Writes the save fuzzer's seed corpus into a folder: the valid base slots as whole files, a few
// wrongly sized files, and edit lists that push single checked values to the edges of their ranges.
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_inputs.h"
#include "platform/image.h"

namespace {

bool write(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = folder + "/" + name;
    if (platform::writeFile(path, bytes)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    const auto& bases = fuzzing::baseImages();
    for (size_t i = 0; i < bases.size(); ++i) ok = write(folder, "slot-" + std::to_string(i), bases[i]) && ok;
    ok = write(folder, "short-title", std::vector<uint8_t>(bases[0].begin(), bases[0].begin() + 255)) && ok;

    // Offsets of checked values: screen state, manager, one boxer, one fight, the results.
    struct Target {
        const char* name;
        size_t offset;
        int16_t values[3];
    } targets[] = {
        {"stableCount", 255, {0, 6, 7}},
        {"month", 259, {0, 11, 12}},
        {"selectedBoxer", 295, {-1, 2499, 2500}},
        {"marketLast", 5399, {-1, 2499, -2}},
        {"marketList", 5397, {-1, 2499, 2500}},
        {"rankingsCategory", 5663, {0, 17, 18}},
        {"bookedFight", 5881, {-1, 9999, 10000}},
        {"reputation", 5898, {0, 9, 10}},
        {"stable", 5910, {-1, 2499, 2500}},
        {"boxerAge", 10092 + 92 * 5 + 8, {5, 4, -5}},
        {"boxerCategory", 10092 + 92 * 5 + 74, {1, 17, 0}},
        {"boxerSkill", 10092 + 92 * 5 + 34, {0x7FC0, 0x7F80, 0x4348}},  // high halves: NaN, infinity, 200
        {"fightRounds", 240092 + 22, {8, 12, 13}},
        {"fightWinner", 240092 + 8, {9999, 2499, 9998}},
        {"recentResults", 480110, {0, 3, 4}},
    };
    for (uint8_t base = 0; base < bases.size(); ++base) {
        for (const Target& t : targets) {
            for (int v = 0; v < 3; ++v) {
                std::vector<uint8_t> input = {base};
                fuzzing::edit16(input, t.offset, t.values[v]);
                ok = write(folder, "edit-" + std::to_string(base) + "-" + t.name + "-" + std::to_string(v),
                           input) &&
                     ok;
            }
        }
    }
    return ok ? 0 : 1;
}
