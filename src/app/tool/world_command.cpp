// varnel-tool world --seed N [--month M] [--year Y] [--quick-start] [--advance K]: generates the world
// the game makes after seeding the generator with N and prints every career value as JSON; with
// --quick-start it first plays the main menu's quick start, then K presses of the calendar's advance.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/tool/career_run.h"
#include "app/tool/commands.h"
#include "app/tool/json.h"
#include "app/tool/record_json.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace {

using tool::Json;

void writeBoxer(Json& j, int index) {
    j.beginObject();
    j.number("index", index);
    j.text("name", world::displayName(index));
    tool::boxerFields(j, world::career.boxers[index]);
    j.endObject();
}

void writeFight(Json& j, int index) {
    j.beginObject();
    j.number("index", index);
    tool::fightFields(j, world::career.fights[index]);
    j.endObject();
}

void writeManager(Json& j) {
    const world::CareerState& c = world::career;
    const world::Manager& m = c.manager;
    j.beginObject("manager");
    j.text("managerName", world::fieldText(c.managerName));
    tool::managerFields(j, m);
    j.number("skillPointsLeft", c.skillPointsLeft);
    j.number("stableCount", c.stableCount);
    j.number("money", c.money);
    j.number("careerEarnings", c.careerEarnings);
    j.numbers("recentResults", c.recentResults);
    j.endObject();
}

void writeStableSlots(Json& j) {
    const world::CareerState& c = world::career;
    j.beginObject("stableSlots");
    j.beginArray("trainingPlan");
    for (const auto& row : c.trainingPlan) j.numbers({}, row);
    j.endArray();
    j.numbers("trainingPointsLeft", c.trainingPointsLeft);
    j.numbers("sponsorAmount", c.sponsorAmount);
    j.numbers("sponsorKind", c.sponsorKind);
    j.numbers("sponsorMonths", c.sponsorMonths);
    j.numbers("sponsorActive", c.sponsorActive);
    j.numbers("fightBooked", c.fightBooked);
    j.numbers("motivateUsed", c.motivateUsed);
    j.endObject();
}

void writeFinances(Json& j) {
    const world::CareerState& c = world::career;
    j.beginObject("finances");
    j.beginArray("monthIncome");
    for (const auto& row : c.monthIncome) j.numbers({}, row);
    j.endArray();
    j.beginArray("monthExpense");
    for (const auto& row : c.monthExpense) j.numbers({}, row);
    j.endArray();
    j.numbers("equipmentPrices", c.equipmentPrices);
    j.numbers("servicePrices", c.servicePrices);
    j.number("equipmentLevel", c.equipmentLevel);
    j.number("serviceLevel", c.serviceLevel);
    j.endObject();
}

void writeMarket(Json& j) {
    const world::CareerState& c = world::career;
    j.beginObject("market");
    j.numbers("marketMinSkill", c.marketMinSkill);
    j.number("marketUnrankedOnly", c.marketUnrankedOnly);
    j.number("marketInterestedOnly", c.marketInterestedOnly);
    j.number("marketLast", c.marketLast);
    // Only the entries of the last search result (0..marketLast) mean anything.
    j.beginArray("marketList");
    for (int i = 0; i <= c.marketLast && i < world::kBoxerCount; ++i) j.number({}, c.marketList[i]);
    j.endArray();
    j.endObject();
}

void writeScreenState(Json& j) {
    const world::CareerState& c = world::career;
    j.beginObject("screen");
    j.number("selectedBoxer", c.selectedBoxer);
    j.number("profileTab", c.profileTab);
    j.number("selectedSlot", c.selectedSlot);
    j.number("equipmentShown", c.equipmentShown);
    j.number("serviceShown", c.serviceShown);
    j.number("rankingsCategory", c.rankingsCategory);
    j.numbers("rankingsList", c.rankingsList);
    j.number("challengeTarget", c.challengeTarget);
    j.number("bookedFight", c.bookedFight);
    j.number("hireCandidate", c.hireCandidate);
    j.number("managerPanelOpen", c.managerPanelOpen);
    j.endObject();
    j.beginObject("session");
    j.number("messageBoxer", c.messageBoxer);
    j.number("eventValue", c.eventValue);
    j.number("ageWarningShown", c.ageWarningShown);
    j.number("contractWarned", c.contractWarned);
    j.number("currentFight", c.currentFight);
    j.numbers("calendarFights", c.calendarFights);
    j.number("marketPage", c.marketPage);
    j.endObject();
}

void writeWorld(Json& j, uint32_t seed, void (*more)(Json&) = nullptr) {
    const world::CareerState& c = world::career;
    j.beginObject();
    j.number("seed", static_cast<long long>(seed));
    j.number("randomState", static_cast<long long>(world::randomState()));
    j.number("month", c.month);
    j.number("year", c.year);
    writeManager(j);
    writeStableSlots(j);
    writeFinances(j);
    writeMarket(j);
    writeScreenState(j);
    // Free records (boxerA -1) are counted, the others listed.
    int freeFights = 0;
    for (const world::Fight& f : c.fights) freeFights += f.boxerA == -1;
    j.number("freeFights", freeFights);
    j.beginArray("fights");
    for (int i = 0; i < world::kFightCount; ++i)
        if (c.fights[i].boxerA != -1) writeFight(j, i);
    j.endArray();
    j.beginArray("boxers");
    for (int i = 0; i < world::kBoxerCount; ++i) writeBoxer(j, i);
    j.endArray();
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

bool parseNumber(const char* text, long long low, long long high, long long& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && out >= low && out <= high;
}

int usage() {
    std::fprintf(stderr,
                 "usage: varnel-tool world --seed N [--month M] [--year Y] [--quick-start] [--advance K]\n"
                 "  N: generator seed (0..4294967295); M: calendar month index, 0 = January (default 4);\n"
                 "  Y: calendar year (default: this year); --quick-start: the main menu's quick start;\n"
                 "  K: presses of the calendar's advance button after it (0..1200), messages dismissed\n");
    return 2;
}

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
                                       runWorld});

}  // namespace
