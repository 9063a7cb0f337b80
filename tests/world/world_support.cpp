#include "world/world_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <filesystem>
#include <fstream>

#include "platform/paths.h"
#include "world/records.h"
#include "world/reference_data.h"

namespace worldtest {

void useRepositoryData() { platform::setAppBase(VARNEL_SOURCE_DIR); }

FixtureData::FixtureData() {
    for (int n = 1; n <= world::kNationCount; ++n)
        nations.push_back({"Nation " + std::to_string(n), "N" + std::to_string(n % 100), 10, 10});
    limits = {250, 200, 175, 168, 160, 154, 147, 140, 135, 130, 126, 122, 118, 115, 112, 108, 105};
    static std::atomic<int> serial{0};
    std::string temp = testing::TempDir();
    while (!temp.empty() && temp.back() == '/') temp.pop_back();
    base = temp + "/varnel-world-" + std::to_string(getpid()) + "-" +
           std::to_string(serial++);
}

FixtureData::~FixtureData() {
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
}

namespace {
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}
std::string fileName(const char* gamePath) {
    std::string name = gamePath;
    return name.substr(name.find('\\') + 1);
}
}  // namespace

void FixtureData::write() {
    const std::string data = base + "/data";
    std::filesystem::create_directories(data);
    if (writeNations) {
        std::string text;
        for (size_t i = 0; i < nations.size(); ++i) {
            const NationRow& n = nations[i];
            text += "[" + std::to_string(i + 1) + "]\r\nLong=" + n.longName + "\r\nShort=" + n.shortName +
                    "\r\nData1=" + std::to_string(n.light) + "\r\nData2=" + std::to_string(n.heavy) +
                    "\r\n";
        }
        writeFile(data + "/nation.ini", text);
    }
    std::string weights;
    for (size_t i = 0; i < limits.size(); ++i)
        weights += "[" + std::to_string(i + 1) + "]\r\nN=Class " + std::to_string(i + 1) +
                   "\r\nW=" + std::to_string(limits[i]) + "\r\n";
    writeFile(data + "/weights.ini", weights);
    // Names "G<group>F<n>" and "G<group>S<n>": a name tells its list and position.
    for (const world::NameList& list : world::kNameLists) {
        std::string text;
        for (int i = 1; i <= list.count; ++i)
            text += "[" + std::to_string(i) + "]\r\nN=G" + std::to_string(list.group) +
                    (list.surnames ? "S" : "F") + std::to_string(i) + "\r\n";
        writeFile(data + "/" + fileName(list.file), text);
    }
    platform::setAppBase(base);
}

namespace {
struct Fnv {
    uint64_t h = 14695981039346656037ull;
    void byte(uint8_t b) {
        h ^= b;
        h *= 1099511628211ull;
    }
    void add(int64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) byte(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    }
    void i16(int16_t v) { add(v, 2); }
    void i32(int32_t v) { add(v, 4); }
    void f32(float v) { add(std::bit_cast<uint32_t>(v), 4); }
    template <size_t N>
    void text(const char (&s)[N]) {
        for (char c : s) byte(static_cast<uint8_t>(c));
    }
};
}  // namespace

uint64_t careerDigest() {
    using namespace world;
    const CareerState& c = career;
    Fnv f;
    f.i32(c.month);
    f.i32(c.year);
    for (const Boxer& b : c.boxers) {
        f.i32(b.selfIndex);
        for (int16_t v : {b.firstName, b.surname, b.age, b.height, b.weight, b.owner, b.nation,
                          b.descriptor, b.wins, b.draws, b.losses, b.koWins, b.portrait})
            f.i16(v);
        f.byte(b.stance);
        for (float s : b.skill) f.f32(s);
        for (int16_t p : b.potential) f.i16(p);
        for (int16_t v : {b.category, b.rank, b.value, b.contractMonths, b.purseShare, b.fitness, b.morale})
            f.i16(v);
        f.byte(b.retiring);
    }
    for (const Fight& x : c.fights) {
        for (int16_t v : {x.boxerA, x.boxerB, x.fightMonth, x.fightYear, x.winner, x.koRound, x.tkoRound,
                          x.pointsA, x.pointsB, x.purse, x.rounds})
            f.i16(v);
        f.byte(x.unanimous);
    }
    const Manager& m = c.manager;
    for (int16_t v : {m.age, m.reputation, m.nation, m.skillTraining, m.skillInsight, m.skillPersuasion,
                      m.skillDealing, m.skillE, m.careerWins, m.careerDraws, m.careerLosses, m.titlesWon,
                      m.titlesLost})
        f.i16(v);
    for (int16_t s : m.stable) f.i16(s);
    f.text(c.managerName);
    for (int16_t v : {c.stableCount, c.money, c.careerEarnings, c.skillPointsLeft, c.equipmentLevel,
                      c.serviceLevel, c.marketLast, c.selectedBoxer, c.profileTab, c.selectedSlot,
                      c.equipmentShown, c.serviceShown, c.rankingsCategory, c.challengeTarget,
                      c.bookedFight, c.hireCandidate, c.messageBoxer, c.eventValue, c.currentFight})
        f.i16(v);
    for (int16_t v : c.recentResults) f.i16(v);
    for (const auto& row : c.trainingPlan)
        for (int16_t v : row) f.i16(v);
    for (int s = 0; s < kStableSize; ++s) {
        for (int16_t v : {c.trainingPointsLeft[s], c.sponsorAmount[s], c.sponsorKind[s], c.sponsorMonths[s],
                          c.calendarFights[s]})
            f.i16(v);
        for (uint8_t v : {c.sponsorActive[s], c.fightBooked[s], c.motivateUsed[s]}) f.byte(v);
    }
    for (int q = 0; q < 12; ++q)
        for (int k = 0; k < 4; ++k) {
            f.i16(c.monthIncome[q][k]);
            f.i16(c.monthExpense[q][k]);
        }
    for (int16_t v : c.equipmentPrices) f.i16(v);
    for (int16_t v : c.servicePrices) f.i16(v);
    for (int16_t v : c.marketMinSkill) f.i16(v);
    for (int16_t v : c.marketList) f.i16(v);
    for (int16_t v : c.rankingsList) f.i16(v);
    for (uint8_t v : {c.marketUnrankedOnly, c.marketInterestedOnly, c.managerPanelOpen, c.ageWarningShown,
                      c.contractWarned})
        f.byte(v);

    const ReferenceTables& r = refs;
    for (const Nation& n : r.nations) {
        f.text(n.longName);
        f.text(n.shortName);
        f.i16(n.lightWeight);
        f.i16(n.heavyWeight);
    }
    for (const WeightCategory& w : r.weightCategories) {
        f.text(w.name);
        f.i16(w.limit);
    }
    for (const NameEntry& e : r.firstNames) {
        f.text(e.name);
        f.i16(e.group);
    }
    for (const NameEntry& e : r.surnames) {
        f.text(e.name);
        f.i16(e.group);
    }
    f.i16(r.firstNameCount);
    f.i16(r.surnameCount);
    return f.h;
}

}  // namespace worldtest
