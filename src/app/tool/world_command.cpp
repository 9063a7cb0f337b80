// varnel-tool world --seed N [--month M] [--year Y] [--quick-start] [--advance K]: generates the world
// the game makes after seeding the generator with N and prints every career value as JSON: the
// calendar, one object per part of the career (manager, stableSlots, finances, market, screen,
// session), the fights, the boxers and the reference tables, every field under its name in the
// records' description. With --quick-start it first plays the main menu's quick start, then K presses
// of the calendar's advance button, and adds what each press did ("run").
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "app/tool/career_run.h"
#include "app/tool/commands.h"
#include "app/tool/json.h"
#include "app/tool/record_json.h"
#include "platform/paths.h"
#include "world/random.h"
#include "world/record_fields.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace {

using tool::parseNumber;

using tool::Json;

using world::Section;

// The values of one section, wherever they live: the career, the process's own values, the reference
// tables.
void writeSection(Json& j, Section section) {
    tool::JsonFields fields = tool::JsonFields::section(j, section);
    world::describe(fields, world::career);
    world::describe(fields, world::process);
    world::describe(fields, world::refs);
}

void writeSectionObject(Json& j, const char* key, Section section) {
    j.beginObject(key);
    writeSection(j, section);
    j.endObject();
}

void writeWorld(Json& j, uint32_t seed, void (*more)(Json&) = nullptr) {
    const world::CareerState& c = world::career;
    j.beginObject();
    j.number("seed", static_cast<long long>(seed));
    j.number("randomState", static_cast<long long>(world::randomState()));
    writeSection(j, Section::Calendar);
    writeSectionObject(j, "manager", Section::Manager);
    writeSectionObject(j, "stableSlots", Section::StableSlots);
    writeSectionObject(j, "finances", Section::Finances);
    writeSectionObject(j, "market", Section::Market);
    writeSectionObject(j, "screen", Section::Screen);
    writeSectionObject(j, "session", Section::Session);
    // Free records (boxerA -1) are counted. Every record that is not exactly as a new world leaves it
    // is listed with its index, a free one holding what its last booking left included.
    static const world::Fight unused{};
    int freeFights = 0;
    for (const world::Fight& f : c.fights) freeFights += f.boxerA == -1;
    j.number("freeFights", freeFights);
    j.beginArray("fights");
    for (int i = 0; i < world::kFightCount; ++i) {
        if (world::firstDifference(c.fights[i], unused).empty()) continue;
        j.beginObject();
        j.number("index", i);
        tool::recordFields(j, c.fights[i]);
        j.endObject();
    }
    j.endArray();
    j.beginArray("boxers");
    for (int i = 0; i < world::kBoxerCount; ++i) {
        j.beginObject();
        j.number("index", i);
        j.text("name", world::displayName(i));
        tool::recordFields(j, c.boxers[i]);
        j.endObject();
    }
    j.endArray();
    writeSection(j, Section::Reference);
    if (more) more(j);
    j.endObject();
}

// What --quick-start and --advance asked for and what the presses did.
struct {
    bool quickStart = false;
    int advances = 0;
    std::vector<tool::Press> presses;
} run;

void writeRun(Json& j) { tool::writeCareerRun(j, run.quickStart, run.advances, run.presses); }

constexpr const char* kUsage =
    "usage: varnel-tool world --seed N [--month M] [--year Y] [--quick-start] [--advance K]\n"
    "  --seed N       generator seed of the world, 0..4294967295\n"
    "  --month M      calendar month index, 0 = January (default 4)\n"
    "  --year Y       calendar year (default: this year)\n"
    "  --quick-start  the main menu's quick start\n"
    "  --advance K    presses of the calendar's advance button after it (0..1200), messages dismissed\n";

int usage() { return tool::usageError("world"); }

int runWorld(int argc, char** argv) {
    long long seed = -1;
    long long month = world::career.month;
    long long year = -1;
    long long advances = 0;
    bool quickStart = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--quick-start") {
            quickStart = true;
            continue;
        }
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        bool ok = false;
        if (option == "--seed") ok = parseNumber(value, 0, 4294967295LL, seed);
        else if (option == "--month") ok = parseNumber(value, 0, 11, month);
        else if (option == "--year") ok = parseNumber(value, 0, 32767, year);
        else if (option == "--advance") ok = parseNumber(value, 0, 1200, advances);
        if (!ok) return usage();
    }
    if (seed < 0) return usage();

    platform::setAppBase(platform::executableFolder());
    world::career.month = static_cast<int32_t>(month);
    world::seedRandom(static_cast<uint32_t>(seed));
    std::string error;
    if (!world::generateWorld(&error)) {
        std::fprintf(stderr, "varnel-tool world: ");
        std::fwrite(error.data(), 1, error.size(), stderr);
        std::fputc('\n', stderr);
        return 1;
    }
    // The year is only stored by generation, never used by it.
    if (year >= 0) world::career.year = static_cast<int32_t>(year);

    // The career runs on the headless clock, which stays at 0 wherever the rules reseed from it.
    const bool playing = quickStart || advances > 0;
    if (playing) {
        run.quickStart = quickStart;
        run.advances = static_cast<int>(advances);
        run.presses = tool::playCareer(quickStart, run.advances);
    }
    Json j;
    writeWorld(j, static_cast<uint32_t>(seed), playing ? writeRun : nullptr);
    std::fwrite(j.result().data(), 1, j.result().size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}

const tool::Registration registration({"world", "generate a world from a seed and print it as JSON",
                                       runWorld, kUsage});

}  // namespace
