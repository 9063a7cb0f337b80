// varnel-tool save-dump FILE: a slot as JSON, every block and record by its field names.
// varnel-tool save-check FILE: whether the game would load the slot, and if not the first reason.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/tool/commands.h"
#include "platform/image.h"
#include "platform/text_encoding.h"
#include "world/save_slot.h"

namespace {

using world::CareerState;

// Little JSON writer: one object member after another, arrays of numbers on one line.
class Json {
public:
    std::string out;

    void open(const char* name, char bracket) {
        key(name);
        out += bracket;
        first_ = true;
    }
    void close(char bracket) {
        out += bracket;
        first_ = false;
    }
    void number(const char* name, long long v) {
        key(name);
        out += std::to_string(v);
    }
    void real(const char* name, float v) {
        key(name);
        realValue(v);
    }
    void text(const char* name, std::string_view s) {
        key(name);
        quoted(s);
    }
    void hex(const char* name, const uint8_t* p, size_t n) {
        static const char digits[] = "0123456789abcdef";
        std::string s;
        for (size_t i = 0; i < n; ++i) {
            s += digits[p[i] >> 4];
            s += digits[p[i] & 15];
        }
        text(name, s);
    }
    template <class T>
    void numbers(const char* name, const T* p, size_t n) {
        open(name, '[');
        for (size_t i = 0; i < n; ++i) {
            if (i) out += ',';
            out += std::to_string(static_cast<long long>(p[i]));
        }
        close(']');
    }
    void reals(const char* name, const float* p, size_t n) {
        open(name, '[');
        for (size_t i = 0; i < n; ++i) {
            if (i) out += ',';
            realValue(p[i]);
        }
        close(']');
    }
    // An array element that is an object: starts it on its own line.
    void element() {
        if (!first_) out += ',';
        out += "\n  ";
        first_ = true;
    }
    void openElement() {
        element();
        out += '{';
    }
    void lineBreak() { out += '\n'; }

private:
    void key(const char* name) {
        if (!first_) out += ',';
        first_ = false;
        if (name) {
            quoted(name);
            out += ':';
        }
    }
    void realValue(float v) {
        if (!std::isfinite(v)) {
            out += std::isnan(v) ? "\"nan\"" : (v > 0 ? "\"inf\"" : "\"-inf\"");
            return;
        }
        char buffer[32];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    }
    // Names and titles are the game's Windows-1252 bytes; JSON gets them as UTF-8.
    void quoted(std::string_view s) {
        out += '"';
        for (unsigned char ch : platform::cp1252ToUtf8(s)) {
            if (ch == '"' || ch == '\\') {
                out += '\\';
                out += static_cast<char>(ch);
            } else if (ch < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", ch);
                out += buffer;
            } else {
                out += static_cast<char>(ch);
            }
        }
        out += '"';
    }
    bool first_ = true;
};

template <size_t N>
std::string_view chars(const char (&field)[N]) {
    return world::fieldText(field);
}

void dumpManager(Json& j, const world::Manager& m) {
    j.open("manager", '{');
    j.hex("reserved0", m.reserved0.data(), m.reserved0.size());
    j.number("age", m.age);
    j.number("reputation", m.reputation);
    j.numbers("stable", m.stable.data(), m.stable.size());
    j.number("nation", m.nation);
    j.number("skillTraining", m.skillTraining);
    j.number("skillInsight", m.skillInsight);
    j.number("skillPersuasion", m.skillPersuasion);
    j.number("skillDealing", m.skillDealing);
    j.number("skillE", m.skillE);
    j.number("careerWins", m.careerWins);
    j.number("careerDraws", m.careerDraws);
    j.number("careerLosses", m.careerLosses);
    j.number("titlesWon", m.titlesWon);
    j.number("titlesLost", m.titlesLost);
    j.hex("reserved42", m.reserved42.data(), m.reserved42.size());
    j.close('}');
}

void dumpBoxer(Json& j, const world::Boxer& b) {
    j.openElement();
    j.number("selfIndex", b.selfIndex);
    j.number("firstName", b.firstName);
    j.number("surname", b.surname);
    j.number("age", b.age);
    j.number("height", b.height);
    j.number("weight", b.weight);
    j.number("owner", b.owner);
    j.number("nation", b.nation);
    j.number("descriptor", b.descriptor);
    j.number("wins", b.wins);
    j.number("draws", b.draws);
    j.number("losses", b.losses);
    j.number("koWins", b.koWins);
    j.number("portrait", b.portrait);
    j.number("stance", b.stance);
    j.number("reserved31", b.reserved31);
    j.reals("skill", b.skill.data(), b.skill.size());
    j.numbers("potential", b.potential.data(), b.potential.size());
    j.number("category", b.category);
    j.number("rank", b.rank);
    j.number("value", b.value);
    j.number("contractMonths", b.contractMonths);
    j.number("purseShare", b.purseShare);
    j.number("fitness", b.fitness);
    j.number("morale", b.morale);
    j.number("retiring", b.retiring);
    j.numbers("reserved89", b.reserved89.data(), b.reserved89.size());
    j.close('}');
}

void dumpFight(Json& j, const world::Fight& f) {
    j.openElement();
    j.number("boxerA", f.boxerA);
    j.number("boxerB", f.boxerB);
    j.number("fightMonth", f.fightMonth);
    j.number("fightYear", f.fightYear);
    j.number("winner", f.winner);
    j.number("koRound", f.koRound);
    j.number("tkoRound", f.tkoRound);
    j.number("unanimous", f.unanimous);
    j.number("reserved15", f.reserved15);
    j.number("pointsA", f.pointsA);
    j.number("pointsB", f.pointsB);
    j.number("purse", f.purse);
    j.number("rounds", f.rounds);
    j.close('}');
}

int16_t at16(const std::vector<uint8_t>& image, size_t offset) {
    return static_cast<int16_t>(image[offset] | (image[offset + 1] << 8));
}

std::string dump(const std::vector<uint8_t>& image, const CareerState& c) {
    Json j;
    j.out += '{';
    char title[world::kTitleSize + 1] = {};
    std::copy(image.begin(), image.begin() + world::kTitleSize, title);
    j.text("title", chars(title));
    const std::string refusal = world::checkCareer(c);
    j.text("check", refusal.empty() ? "loads" : refusal);
    j.lineBreak();
    j.number("stableCount", c.stableCount);
    j.number("money", c.money);
    j.number("month", c.month);
    j.number("year", c.year);
    j.text("managerName", chars(c.managerName));
    j.number("selectedBoxer", c.selectedBoxer);
    j.number("profileTab", c.profileTab);
    j.open("trainingPlan", '[');
    for (const auto& row : c.trainingPlan) j.numbers(nullptr, row, world::kTrainingTypes);
    j.close(']');
    j.number("selectedSlot", c.selectedSlot);
    j.numbers("trainingPointsLeft", c.trainingPointsLeft.data(), c.trainingPointsLeft.size());
    j.numbers("marketMinSkill", c.marketMinSkill.data(), c.marketMinSkill.size());
    j.lineBreak();
    j.numbers("marketList", c.marketList.data(), c.marketList.size());
    j.lineBreak();
    j.number("marketLast", c.marketLast);
    j.open("monthIncome", '[');
    for (const auto& row : c.monthIncome) j.numbers(nullptr, row, 4);
    j.close(']');
    j.open("monthExpense", '[');
    for (const auto& row : c.monthExpense) j.numbers(nullptr, row, 4);
    j.close(']');
    j.number("equipmentShown", c.equipmentShown);
    j.number("serviceShown", c.serviceShown);
    j.numbers("equipmentPrices", c.equipmentPrices.data(), c.equipmentPrices.size());
    j.numbers("servicePrices", c.servicePrices.data(), c.servicePrices.size());
    j.numbers("sponsorAmount", c.sponsorAmount.data(), c.sponsorAmount.size());
    j.numbers("sponsorKind", c.sponsorKind.data(), c.sponsorKind.size());
    j.numbers("sponsorMonths", c.sponsorMonths.data(), c.sponsorMonths.size());
    j.numbers("sponsorActive", c.sponsorActive.data(), c.sponsorActive.size());
    j.numbers("sponsorReserved", c.sponsorReserved.data(), c.sponsorReserved.size());
    j.number("serviceLevel", c.serviceLevel);
    j.number("equipmentLevel", c.equipmentLevel);
    j.number("rankingsCategory", c.rankingsCategory);
    j.numbers("rankingsList", c.rankingsList.data(), c.rankingsList.size());
    j.numbers("fightBooked", c.fightBooked.data(), c.fightBooked.size());
    j.number("challengeTarget", c.challengeTarget);
    j.number("marketUnrankedOnly", c.marketUnrankedOnly);
    j.number("marketInterestedOnly", c.marketInterestedOnly);
    j.number("hireCandidate", c.hireCandidate);
    j.number("bookedFight", c.bookedFight);
    j.number("careerEarnings", c.careerEarnings);
    j.number("managerPanelOpen", c.managerPanelOpen);
    j.numbers("motivateUsed", c.motivateUsed.data(), c.motivateUsed.size());
    // The two values that the file holds twice; the copies above are the later ones, which count.
    const int16_t firstSponsorMonths[2] = {at16(image, 5635), at16(image, 5637)};
    const int16_t firstMarketList[2] = {at16(image, 399), at16(image, 401)};
    j.numbers("sponsorMonthsEarlierCopy", firstSponsorMonths, 2);
    j.numbers("marketListEarlierCopy", firstMarketList, 2);
    j.lineBreak();
    dumpManager(j, c.manager);
    j.lineBreak();
    j.open("boxers", '[');
    for (const world::Boxer& b : c.boxers) dumpBoxer(j, b);
    j.close(']');
    j.lineBreak();
    j.open("fights", '[');
    for (const world::Fight& f : c.fights) dumpFight(j, f);
    j.close(']');
    j.lineBreak();
    j.numbers("recentResults", c.recentResults.data(), c.recentResults.size());
    j.out += "}\n";
    return j.out;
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
