// libFuzzer target for the layout files "data\GUI<state>": read as the game reads them, the records
// must hold exactly the bytes the text-mode reading gives (a cut record keeps the fields it covers),
// written back and read again they must not change, and the hover test and highlight drawing must
// take any record values (the sanitizers watch).
#include <algorithm>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "platform/headless/headless.h"
#include "shell/buttons.h"
#include "shell/layout_file.h"

namespace {

constexpr int kScreen = 1;

std::vector<uint8_t> recordBytes(int count) {
    std::vector<uint8_t> out;
    for (int i = 0; i < count; ++i) {
        const shell::ButtonRecord& b = shell::buttons.records[static_cast<size_t>(i)];
        const int16_t fields[12] = {b.sheetX, b.sheetY, b.width, b.height, b.x, b.y, b.visible,
                                    b.highlight, b.slot, b.reserved[0], b.reserved[1], b.reserved[2]};
        for (int16_t f : fields) {
            out.push_back(static_cast<uint8_t>(f & 0xFF));
            out.push_back(static_cast<uint8_t>((static_cast<uint16_t>(f) >> 8) & 0xFF));
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::scratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    // The first byte says how many records the screen asks for (up to 60: more than the table).
    const int count = size ? data[0] % 61 : 0;
    const std::span<const uint8_t> file = size ? input.subspan(1) : input;
    fuzzing::putFile(shell::layoutFileName(kScreen), file);
    shell::buttons = shell::ButtonTable{};
    const int whole = shell::loadLayout(kScreen, count);

    const std::vector<uint8_t> decoded = shell::fromTextMode(file);
    const int inTable = std::min(count, shell::kButtonRecords);
    fuzzing::require(whole >= 0 && whole <= inTable && static_cast<size_t>(whole) * 24 <= decoded.size());
    fuzzing::require(whole == std::min<int>(inTable, static_cast<int>(decoded.size() / 24)));
    // Every byte the reading covered is in the records; the rest of a cut field stays as it was (0).
    const std::vector<uint8_t> held = recordBytes(inTable);
    const size_t covered = std::min(decoded.size(), held.size()) / 2 * 2;
    fuzzing::require(covered == 0 || std::memcmp(held.data(), decoded.data(), covered) == 0);

    // What the game writes it reads back unchanged.
    const shell::ButtonTable before = shell::buttons;
    fuzzing::require(shell::saveLayout(kScreen, whole));
    shell::buttons = shell::ButtonTable{};
    // A byte 0x1A ends a text-mode file: records from one on are lost, as in the format itself.
    const std::vector<uint8_t> written(held.begin(), held.begin() + whole * 24);
    const auto stop = std::find(written.begin(), written.end(), uint8_t{0x1A});
    const int readable = static_cast<int>((stop - written.begin()) / 24);
    fuzzing::require(shell::loadLayout(kScreen, whole) == readable);
    fuzzing::require(recordBytes(readable) == std::vector<uint8_t>(written.begin(), written.begin() + readable * 24));

    // The records as buttons: hover at a few points and draw the highlight. A fresh backend each time:
    // nothing here pumps the mouse events it queues.
    platform::headless::install(0);
    shell::buttons = before;
    shell::buttons.buttonCount = static_cast<int16_t>(inTable);
    const int points[][2] = {{0, 0}, {400, 300}, {799, 599}, {-1, -1}, {32767, -32768}};
    for (const auto& p : points) {
        platform::headless::setMouse(p[0], p[1]);
        shell::detectHover();
        shell::drawHoveredButton();
        fuzzing::require(shell::buttons.hoveredButton >= 0 && shell::buttons.hoveredButton < inTable + 1);
    }
    return 0;
}
