// varnel-tool save-dump FILE: a slot as JSON, every block and record by its field names.
// varnel-tool save-check FILE: whether the game would load the slot, and if not the first reason.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/tool/commands.h"
#include "app/tool/json.h"
#include "app/tool/record_json.h"
#include "platform/image.h"
#include "world/record_fields.h"
#include "world/save_slot.h"

namespace {

using world::CareerState;

using tool::Json;

// Every block in file order, each value under its field name. The values a slot holds twice show as
// the game reads them (the later copy), and once more as "<name>EarlierCopy" from the earlier place.
std::string dump(const std::vector<uint8_t>& image, const CareerState& c, const CareerState& earlier) {
    Json j;
    j.beginObject();
    char title[world::kTitleSize + 1] = {};
    std::copy(image.begin(), image.begin() + world::kTitleSize, title);
    j.text("title", world::fieldText(title));
    const std::string refusal = world::checkCareer(c);
    j.text("check", refusal.empty() ? "loads" : refusal);
    tool::JsonFields fields(j);
    fields.showEarlierCopies(c, earlier);
    world::describeSlot(fields, c);
    j.endObject();
    return j.result() + "\n";
}

bool readSlotFile(const char* path, std::vector<uint8_t>& bytes) {
    if (platform::readFile(path, bytes)) return true;
    std::fprintf(stderr, "%s: cannot be read\n", path);
    return false;
}

int saveDump(int argc, char** argv) {
    if (argc != 1) {
        return tool::usageError("save-dump", argc == 0 ? "no FILE given" : "one FILE only");
    }
    std::vector<uint8_t> image;
    if (!readSlotFile(argv[0], image)) return 1;
    auto c = std::make_unique<CareerState>();
    auto earlier = std::make_unique<CareerState>();
    if (!world::decodeSlot(image, *c) || !world::decodeSlot(image, *earlier, world::CopyRead::Earlier)) {
        std::fprintf(stderr, "%s: %zu bytes, not a slot of %zu bytes\n", argv[0], image.size(),
                     world::kSlotSize);
        return 1;
    }
    const std::string text = dump(image, *c, *earlier);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

int saveCheck(int argc, char** argv) {
    if (argc != 1) {
        return tool::usageError("save-check", argc == 0 ? "no FILE given" : "one FILE only");
    }
    std::vector<uint8_t> image;
    if (!readSlotFile(argv[0], image)) return 1;
    const std::string reason = world::checkSlotImage(image);
    if (reason.empty()) {
        std::printf("%s: the game would load it\n", argv[0]);
        return 0;
    }
    std::printf("%s: refused: %s\n", argv[0], reason.c_str());
    return 1;
}

const tool::Registration dumpCommand({"save-dump", "FILE: print a save slot as JSON", saveDump,
                                      "usage: varnel-tool save-dump FILE\n"
                                      "  FILE  a save slot (save/slot0 .. save/slot9)\n"});
const tool::Registration checkCommand({"save-check",
                                       "FILE: would the game load this slot? (exit 0 yes, 1 no)", saveCheck,
                                       "usage: varnel-tool save-check FILE\n"
                                       "  FILE  a save slot; exit 0 when the game would load it, 1 when not\n"});

}  // namespace
