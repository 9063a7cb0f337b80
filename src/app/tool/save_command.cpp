// varnel-tool save-dump FILE: a slot as JSON, every block and record by its field names.
// varnel-tool save-check FILE: whether the game would load the slot, and if not the first reason.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/tool/commands.h"
#include "app/tool/json.h"
#include "app/tool/record_json.h"
#include "platform/image.h"
#include "platform/text_encoding.h"
#include "world/save_slot.h"

namespace {

using world::CareerState;

using tool::Json;

template <size_t N>
std::string_view chars(const char (&field)[N]) {
    return world::fieldText(field);
}

void dumpManager(Json& j, const world::Manager& m) {
    j.beginObject("manager");
    j.hex("reserved0", m.reserved0.data(), m.reserved0.size());
    tool::managerFields(j, m);
    j.hex("reserved42", m.reserved42.data(), m.reserved42.size());
    j.endObject();
}

void dumpBoxer(Json& j, const world::Boxer& b) {
    j.beginObject();
    tool::boxerFields(j, b);
    j.endObject();
}

void dumpFight(Json& j, const world::Fight& f) {
    j.beginObject();
    tool::fightFields(j, f);
    j.endObject();
}

int16_t at16(const std::vector<uint8_t>& image, size_t offset) {
    return static_cast<int16_t>(image[offset] | (image[offset + 1] << 8));
}

std::string dump(const std::vector<uint8_t>& image, const CareerState& c) {
    Json j;
    j.beginObject();
    char title[world::kTitleSize + 1] = {};
    std::copy(image.begin(), image.begin() + world::kTitleSize, title);
    j.text("title", chars(title));
    const std::string refusal = world::checkCareer(c);
    j.text("check", refusal.empty() ? "loads" : refusal);
    j.number("stableCount", c.stableCount);
    j.number("money", c.money);
    j.number("month", c.month);
    j.number("year", c.year);
    j.text("managerName", chars(c.managerName));
    j.number("selectedBoxer", c.selectedBoxer);
    j.number("profileTab", c.profileTab);
    j.beginArray("trainingPlan");
    for (const auto& row : c.trainingPlan) j.numbers({}, row);
    j.endArray();
    j.number("selectedSlot", c.selectedSlot);
    j.numbers("trainingPointsLeft", c.trainingPointsLeft);
    j.numbers("marketMinSkill", c.marketMinSkill);
    j.numbers("marketList", c.marketList);
    j.number("marketLast", c.marketLast);
    j.beginArray("monthIncome");
    for (const auto& row : c.monthIncome) j.numbers({}, row);
    j.endArray();
    j.beginArray("monthExpense");
    for (const auto& row : c.monthExpense) j.numbers({}, row);
    j.endArray();
    j.number("equipmentShown", c.equipmentShown);
    j.number("serviceShown", c.serviceShown);
    j.numbers("equipmentPrices", c.equipmentPrices);
    j.numbers("servicePrices", c.servicePrices);
    j.numbers("sponsorAmount", c.sponsorAmount);
    j.numbers("sponsorKind", c.sponsorKind);
    j.numbers("sponsorMonths", c.sponsorMonths);
    j.numbers("sponsorActive", c.sponsorActive);
    j.numbers("sponsorReserved", c.sponsorReserved);
    j.number("serviceLevel", c.serviceLevel);
    j.number("equipmentLevel", c.equipmentLevel);
    j.number("rankingsCategory", c.rankingsCategory);
    j.numbers("rankingsList", c.rankingsList);
    j.numbers("fightBooked", c.fightBooked);
    j.number("challengeTarget", c.challengeTarget);
    j.number("marketUnrankedOnly", c.marketUnrankedOnly);
    j.number("marketInterestedOnly", c.marketInterestedOnly);
    j.number("hireCandidate", c.hireCandidate);
    j.number("bookedFight", c.bookedFight);
    j.number("careerEarnings", c.careerEarnings);
    j.number("managerPanelOpen", c.managerPanelOpen);
    j.numbers("motivateUsed", c.motivateUsed);
    // The two values that the file holds twice; the copies above are the later ones, which count.
    const int16_t firstSponsorMonths[2] = {at16(image, 5635), at16(image, 5637)};
    const int16_t firstMarketList[2] = {at16(image, 399), at16(image, 401)};
    j.numbers("sponsorMonthsEarlierCopy", firstSponsorMonths);
    j.numbers("marketListEarlierCopy", firstMarketList);
    dumpManager(j, c.manager);
    j.beginArray("boxers");
    for (const world::Boxer& b : c.boxers) dumpBoxer(j, b);
    j.endArray();
    j.beginArray("fights");
    for (const world::Fight& f : c.fights) dumpFight(j, f);
    j.endArray();
    j.numbers("recentResults", c.recentResults);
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
        std::fprintf(stderr, "usage: varnel-tool save-dump FILE\n");
        return 2;
    }
    std::vector<uint8_t> image;
    if (!readSlotFile(argv[0], image)) return 1;
    auto c = std::make_unique<CareerState>();
    if (!world::decodeSlot(image, *c)) {
        std::fprintf(stderr, "%s: %zu bytes, not a slot of %zu bytes\n", argv[0], image.size(),
                     world::kSlotSize);
        return 1;
    }
    const std::string text = dump(image, *c);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

int saveCheck(int argc, char** argv) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: varnel-tool save-check FILE\n");
        return 2;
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

const tool::Registration dumpCommand({"save-dump", "FILE: print a save slot as JSON", saveDump});
const tool::Registration checkCommand({"save-check",
                                       "FILE: would the game load this slot? (exit 0 yes, 1 no)", saveCheck});

}  // namespace
