// layoutgen OUTDIR: writes the layout files of the main menu and the new-manager screen (OUTDIR/data/
// GUI1 and GUI2) from the table in src/screens/layouts.h, with the game's own writer, and reads each
// back to check it. Refuses a table whose records hold a byte 0x1A, which would cut the file.
// layoutgen --dump FILE: prints a layout file's records, e.g. one that layout mode moved, in the
// table's terms.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "screens/layouts.h"
#include "shell/layout_file.h"

namespace {

using screens::layouts::LayoutFile;

bool sameRecord(const shell::ButtonRecord& a, const shell::ButtonRecord& b) {
    return a.sheetX == b.sheetX && a.sheetY == b.sheetY && a.width == b.width && a.height == b.height &&
           a.x == b.x && a.y == b.y && a.visible == b.visible && a.highlight == b.highlight && a.slot == b.slot &&
           a.reserved == b.reserved;
}

bool write(const LayoutFile& file) {
    const std::string name = shell::layoutFileName(file.screen);
    if (const std::string bad = screens::layouts::endOfFileField(file.records); !bad.empty()) {
        std::fprintf(stderr, "layoutgen: %s: %s, the byte 0x1A that ends a layout file; move it by a pixel\n",
                     name.c_str(), bad.c_str());
        return false;
    }
    const int count = static_cast<int>(file.records.size());
    for (int i = 0; i < count; ++i) shell::buttons.records[static_cast<size_t>(i)] = file.records[static_cast<size_t>(i)];
    if (!shell::saveLayout(file.screen, count)) {
        std::fprintf(stderr, "layoutgen: cannot write %s\n", platform::appPath(name).c_str());
        return false;
    }
    shell::buttons = shell::ButtonTable{};
    if (shell::loadLayout(file.screen, count) != count) {
        std::fprintf(stderr, "layoutgen: %s reads back short\n", name.c_str());
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!sameRecord(shell::buttons.records[static_cast<size_t>(i)], file.records[static_cast<size_t>(i)])) {
            std::fprintf(stderr, "layoutgen: %s record %d reads back changed\n", name.c_str(), i);
            return false;
        }
    }
    return true;
}

int dump(const std::filesystem::path& file) {
    // Layout files are named by screen; read this one through the game's reader.
    const std::string name = file.filename().string();
    if (name.rfind("GUI", 0) != 0) return std::fprintf(stderr, "layoutgen: %s is not a GUI file\n", name.c_str()), 1;
    const int screen = std::atoi(name.c_str() + 3);
    platform::setAppBase(std::filesystem::absolute(file).parent_path().parent_path().string());
    const int read = shell::loadLayout(screen, shell::kButtonRecords);
    std::printf("%s: %d records (sheet x, y, width, height; screen x, y; visible, highlight, slot)\n",
                name.c_str(), read);
    for (int i = 0; i < read; ++i) {
        const shell::ButtonRecord& r = shell::buttons.records[static_cast<size_t>(i)];
        std::printf("  %d: sheet (%d, %d) %dx%d at (%d, %d) visible %d highlight %d slot %d\n", i, r.sheetX, r.sheetY,
                    r.width, r.height, r.x, r.y, r.visible, r.highlight, r.slot);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) return dump(argv[2]);
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: layoutgen OUTDIR | layoutgen --dump FILE\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(argv[1]) / "data", ec);
    platform::setAppBase(argv[1]);
    bool ok = true;
    for (const LayoutFile& f : screens::layouts::kFiles) ok = write(f) && ok;
    return ok ? 0 : 1;
}
