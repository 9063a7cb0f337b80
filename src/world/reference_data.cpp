/*
 * Fills the global tables in refs from the ini files and tests whether the random draws of world
 * generation can end with them. Loading clears the tables, then reads nations, weight categories
 * and names, passing one problem text along so that the first message survives. The name lists are
 * appended to two tables, and each entry is tagged with a group that ties it to the nations using
 * it. The draw test works on tables already loaded and changes nothing.
 */
#include "world/reference_data.h"

#include <array>
#include <cstdint>

#include "platform/format.h"
#include "platform/ini.h"
#include "platform/paths.h"

namespace world {

// Order and counts fix every name's index: the first list takes first names 1..19, the second
// 20..81. Boxers store these indices, in saves too, so reordering lists or changing a count gives
// existing boxers other names. Group 1 has no surname list.
constexpr NameList kNameLists[kNameListCount] = {
    {"data\\chinese-name.ini", false, 19, 1},    {"data\\east-name.ini", false, 62, 2},
    {"data\\east-surname.ini", true, 87, 2},     {"data\\english-name.ini", false, 19, 3},
    {"data\\english-surname.ini", true, 3589, 3}, {"data\\french-name.ini", false, 19, 4},
    {"data\\french-surname.ini", true, 509, 4},  {"data\\german-name.ini", false, 19, 5},
    {"data\\german-surname.ini", true, 462, 5},  {"data\\holland-name.ini", false, 42, 6},
    {"data\\holland-surname.ini", true, 59, 6},  {"data\\italian-name.ini", false, 169, 7},
    {"data\\italian-surname.ini", true, 249, 7}, {"data\\japanese-name.ini", false, 19, 8},
    {"data\\japanese-surname.ini", true, 29, 8}, {"data\\spanish-name.ini", false, 19, 9},
    {"data\\spanish-surname.ini", true, 637, 9},
};

namespace {

// Nation number -> name group. Nations not named in groups 1, 2 and 4..9 speak English (group 3).
constexpr std::array<int16_t, kNationCount + 1> makeGroups() {
    std::array<int16_t, kNationCount + 1> g{};
    // The default must come first, since the assignments below overwrite it. They share no nation
    // number, so their own order does not matter. Entry 0 keeps group 0, which no list uses.
    for (int n = 1; n <= kNationCount; ++n) g[n] = 3;
    g[9] = 1;
    for (int n : {6, 12, 14, 22, 26, 32, 42, 44, 45, 47, 55}) g[n] = 2;
    for (int n : {4, 7, 20, 23, 34, 40, 53}) g[n] = 4;
    for (int n : {3, 21, 51}) g[n] = 5;
    g[25] = 6;
    g[29] = 7;
    g[31] = 8;
    for (int n : {1, 5, 10, 11, 13, 33, 41, 43, 48, 57, 58}) g[n] = 9;
    return g;
}
constexpr std::array<int16_t, kNationCount + 1> kNameGroups = makeGroups();

// The value of a 16-bit field. A value outside -32768..32767 would wrap into another number: the
// first one is named in problem (the field is then 0).
int16_t readInt16(const platform::IniFile& ini, int section, const char* key, const char* file,
                  std::string& problem) {
    // Read as int so that the range can be tested before narrowing; 40000 would otherwise become
    // -25536.
    const int value = ini.getInt(section, key);
    if (value >= INT16_MIN && value <= INT16_MAX) return static_cast<int16_t>(value);
    if (problem.empty())
        problem = platform::formatText(
            "%s, section [%d]: %s=%s is outside the range of the game's numbers (-32768 to 32767).",
            {platform::appPath(file), section, key, ini.getString(section, key, 24)});
    // Later values out of range also become 0, but problem keeps the first message.
    return 0;
}

void loadNations(ReferenceTables& t, std::string& problem) {
    platform::IniFile ini;
    ini.load(platform::appPath(kNationFile));
    // Without the file no boxer can get a nation: say so, rather than what its weights would say.
    if (!ini.holdsText() && problem.empty())
        problem = platform::formatText("%s is missing, empty or cannot be read: the world's nations come from it.",
                                       {platform::appPath(kNationFile)});
    // Section numbers are the nation numbers, so entry 0 stays blank. The loop also runs when the
    // file gave no text; the message set above then takes precedence over any from the fields.
    for (int n = 1; n <= kNationCount; ++n) {
        Nation& nation = t.nations[n];
        // setField keeps room for the terminator: at most 19 characters of the long name and 3 of
        // the short one remain.
        setField(nation.longName, ini.getString(n, "Long", sizeof nation.longName));
        setField(nation.shortName, ini.getString(n, "Short", sizeof nation.shortName));
        nation.lightWeight = readInt16(ini, n, "Data1", kNationFile, problem);
        nation.heavyWeight = readInt16(ini, n, "Data2", kNationFile, problem);
    }
}

// Categories 1..17 match the section numbers. A problem found among the nations is already in the
// text and is not replaced by one found here.
void loadWeights(ReferenceTables& t, std::string& problem) {
    platform::IniFile ini;
    ini.load(platform::appPath(kWeightFile));
    for (int c = 1; c <= kCategoryCount; ++c) {
        WeightCategory& category = t.weightCategories[c];
        setField(category.name, ini.getString(c, "N", sizeof category.name));
        category.limit = readInt16(ini, c, "W", kWeightFile, problem);
    }
}

void loadNames(ReferenceTables& t) {
    // Both tables start at 1 because entry 0 is the blank name, the one a boxer without a surname
    // points to.
    int firstNext = 1;
    int surnameNext = 1;
    platform::IniFile ini;
    for (const NameList& list : kNameLists) {
        ini.load(platform::appPath(list.file));
        NameEntry* table = list.surnames ? t.surnames.data() : t.firstNames.data();
        // A reference, so that the loop below advances the counter of the chosen table and the
        // next list of that kind continues where this one stopped.
        int& next = list.surnames ? surnameNext : firstNext;
        // Runs for the fixed count whatever the file holds: a missing section leaves a blank name
        // but still takes its index and group, so later names do not shift.
        for (int i = 1; i <= list.count; ++i, ++next) {
            NameEntry& entry = table[next];
            setField(entry.name, ini.getString(i, "N", sizeof entry.name));
            entry.group = list.group;
        }
    }
    // The counters stand one past the last entry, hence the subtraction: 387 first names and 5621
    // surnames with the lists above.
    t.firstNameCount = static_cast<int16_t>(firstNext - 1);
    t.surnameCount = static_cast<int16_t>(surnameNext - 1);
}

// Summed at compile time from the same counts that loadNames loops over, so the check below
// follows any change to the lists.
constexpr int kFirstNameTotal = [] {
    int n = 0;
    for (const NameList& l : kNameLists) n += l.surnames ? 0 : l.count;
    return n;
}();
constexpr int kSurnameTotal = [] {
    int n = 0;
    for (const NameList& l : kNameLists) n += l.surnames ? l.count : 0;
    return n;
}();
// Strictly less, because entry 0 takes a place as well: 387 names need 388 entries. loadNames does
// not check bounds while writing and relies on this.
static_assert(kFirstNameTotal < kFirstNameCapacity && kSurnameTotal < kSurnameCapacity,
              "the name tables hold every list after the empty entry 0");

// A name draw is rnd(count): it reaches indices 0..count-1 only (0 alone when count is not positive).
bool groupDrawable(const NameEntry* table, int capacity, int count, int16_t group) {
    // The last entry lies outside the reach: with a count of 387 the indices 0..386 are tried, so
    // a group found only at 387 does not count as drawable. The capacity limit keeps the scan
    // inside the table.
    const int reach = count > 0 ? (count < capacity ? count : capacity) : 1;
    for (int i = 0; i < reach; ++i)
        if (table[i].group == group) return true;
    return false;
}

std::string listFileOf(int16_t group, bool surnames) {
    for (const NameList& l : kNameLists)
        if (l.group == group && l.surnames == surnames) return platform::appPath(l.file);
    // Reached when no list matches, as for the surnames of group 1; the nation file is named
    // instead because it holds the nations being checked.
    return platform::appPath(kNationFile);
}

}  // namespace

int16_t nameGroupOf(int nation) {
    return nation >= 1 && nation <= kNationCount ? kNameGroups[nation] : 0;
}

bool usesDarkPortraits(int nation) {
    switch (nation) {
    case 8: case 15: case 23: case 30: case 36: case 60: return true;
    default: return false;
    }
}

std::string loadReferenceTables() {
    // Clears the entries that no loader writes, such as entry 0 and those after the last name.
    refs = ReferenceTables{};
    std::string problem;
    // A problem does not stop the loading; all three steps run, and the caller decides by the
    // returned text.
    loadNations(refs, problem);
    loadWeights(refs, problem);
    loadNames(refs);
    return problem;
}

std::string endlessDrawError(const ReferenceTables& t) {
    // Categories 1..4 draw against the heavy weight, 5..17 against the light one, and both kinds are
    // always needed (every category receives boxers). A weight is compared with a draw of 0..9, so
    // any positive weight is accepted sooner or later.
    bool light = false;
    bool heavy = false;
    // One nation with a positive weight is enough for each kind, and the same nation may serve
    // both.
    for (int n = 1; n <= kNationCount; ++n) {
        light = light || t.nations[n].lightWeight > 0;
        heavy = heavy || t.nations[n].heavyWeight > 0;
    }
    const std::string nationFile = platform::appPath(kNationFile);
    if (!light)
        return platform::formatText(
            "%s gives no nation a positive Data1 weight: no boxer of the categories 5 to 17 could get "
            "a nation.", {nationFile});
    if (!heavy)
        return platform::formatText(
            "%s gives no nation a positive Data2 weight: no boxer of the categories 1 to 4 could get "
            "a nation.", {nationFile});

    for (int n = 1; n <= kNationCount; ++n) {
        const Nation& nation = t.nations[n];
        // A single positive weight makes a nation drawable: weights 0 and 3 lead to the name
        // checks, while 0 and 0 skip them, so a missing name group matters only if a boxer could
        // need it.
        if (nation.lightWeight <= 0 && nation.heavyWeight <= 0) continue;  // never drawn
        const int16_t g = nameGroupOf(n);
        if (!groupDrawable(t.firstNames.data(), kFirstNameCapacity, t.firstNameCount, g))
            return platform::formatText("%s holds no first name for the boxers of nation %d (name group %d).",
                                        {listFileOf(g, false), n, static_cast<int>(g)});
        // Nation 9 is the only one in group 1, which has no surname list, so this test would
        // always fail for it; its boxers keep surname index 0.
        if (n != kFirstNameOnlyNation &&
            !groupDrawable(t.surnames.data(), kSurnameCapacity, t.surnameCount, g))
            return platform::formatText("%s holds no surname for the boxers of nation %d (name group %d).",
                                        {listFileOf(g, true), n, static_cast<int>(g)});
    }
    return {};
}

}  // namespace world
