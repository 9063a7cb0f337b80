/*
 * Stores a screen's button records in a file, reads them back, and lets a developer move buttons
 * with the mouse. Saving runs describe with a writer and then toTextMode; loading runs
 * fromTextMode and then describe with a reader. Both work on the shared buttons.records, so a
 * dragged button is saved where it now stands.
 */
#include "shell/layout_file.h"

#include "platform/bytes.h"
#include "platform/image.h"
#include "platform/paths.h"
#include "platform/input.h"
#include "shell/buttons.h"
#include "shell/state.h"

namespace shell {
namespace {

constexpr uint8_t kLineFeed = 0x0A, kCarriageReturn = 0x0D, kEndOfFile = 0x1A;

// One field list serves reading and writing, so the two cannot drift apart. Its order is the file
// format: changing it makes existing files load wrongly.
template <class Io>
void describe(Io& io, ButtonRecord& b) {
    io.i16(b.sheetX);
    io.i16(b.sheetY);
    io.i16(b.width);
    io.i16(b.height);
    io.i16(b.x);
    io.i16(b.y);
    io.i16(b.visible);
    io.i16(b.highlight);
    io.i16(b.slot);
    for (int16_t& r : b.reserved) io.i16(r);
}

}  // namespace

std::vector<uint8_t> toTextMode(std::span<const uint8_t> data) {
    std::vector<uint8_t> out;
    out.reserve(data.size() + data.size() / 16);
    for (uint8_t c : data) {
        if (c == kLineFeed) out.push_back(kCarriageReturn);
        out.push_back(c);
    }
    return out;
}

std::vector<uint8_t> fromTextMode(std::span<const uint8_t> disk) {
    std::vector<uint8_t> out;
    out.reserve(disk.size());
    // The CR of a pair is skipped and its LF kept on the next turn, so 41 0D 0A 1A 42 gives 41 0A.
    // Data 0D 0A, stored as 0D 0D 0A, also comes back whole.
    for (size_t i = 0; i < disk.size(); ++i) {
        const uint8_t c = disk[i];
        if (c == kEndOfFile) break;
        // Only the pair CR LF collapses; a lone CR is data.
        if (c == kCarriageReturn && i + 1 < disk.size() && disk[i + 1] == kLineFeed) continue;
        out.push_back(c);
    }
    return out;
}

std::string layoutFileName(int screen) { return "data\\GUI" + std::to_string(screen); }

int loadLayout(int screen, int count) {
    std::vector<uint8_t> disk;
    if (!platform::readFile(platform::appPath(layoutFileName(screen)), disk)) return 0;
    const std::vector<uint8_t> data = fromTextMode(disk);
    platform::ByteReader reader(data);
    // With 60 bytes and count 5, records 0 and 1 are whole, record 2 gets its first six fields,
    // and the result is 2.
    int whole = 0;
    for (int i = 0; i < count && i < kButtonRecords && reader.remaining() > 0; ++i) {
        // A record cut short keeps the fields it covers.
        describe(reader, buttons.records[static_cast<size_t>(i)]);
        if (!reader.failed) ++whole;
    }
    return whole;
}

bool saveLayout(int screen, int count) {
    platform::ByteWriter writer;
    for (int i = 0; i < count && i < kButtonRecords; ++i)
        describe(writer, buttons.records[static_cast<size_t>(i)]);
    return platform::writeFile(platform::appPath(layoutFileName(screen)), toTextMode(writer.data));
}

void handleLayoutMode() {
    if (buttons.leftWasDown && buttons.hoveredButton > 0 && buttons.hoveredButton < kButtonRecords) {
        ButtonRecord& b = buttons.records[static_cast<size_t>(buttons.hoveredButton)];
        // Centres the button on the pointer: a width of 15 puts x at mouseX - 7.
        b.x = static_cast<int16_t>(buttons.mouseX - b.width / 2);
        b.y = static_cast<int16_t>(buttons.mouseY - b.height / 2);
    }
    if (platform::rightButtonDown()) saveLayout(state.screenState, buttons.buttonCount);
}

}  // namespace shell
