#pragma once
// The reference tables of the data folder: nations, weight categories and the seventeen name lists,
// read into world::refs at every world generation.
#include <cstdint>
#include <string>

#include "world/records.h"

namespace world {

// One name list: its file, the table it fills, how many sections are read and the group its entries
// receive.
struct NameList {
    const char* file;  // game path, e.g. "data\\english-surname.ini"
    bool surnames;     // false: firstNames
    int16_t count;
    int16_t group;
};

constexpr int kNameListCount = 17;
// In the order they are read: entries are appended from index 1 in this order.
extern const NameList kNameLists[kNameListCount];

constexpr const char* kNationFile = "data\\nation.ini";
constexpr const char* kWeightFile = "data\\weights.ini";

// Name group (1..9) whose names the boxers of a nation receive; 0 for a number outside 1..60.
int16_t nameGroupOf(int nation);
// The nation whose boxers are known by their first name alone (surname index 0, group 1).
constexpr int kFirstNameOnlyNation = 9;

// Nations whose boxers take their portraits from pictures 29..38 instead of 1..30.
bool usesDarkPortraits(int nation);

// Replaces world::refs with the tables read from the data folder (through platform::appPath). A
// missing file or key leaves its names empty and its numbers 0; the counts and groups stay as fixed.
// Returns "" when every number fits its 16-bit field, otherwise a message naming the file, section
// and key of the first that does not (that field is left 0; the world cannot be played).
std::string loadReferenceTables();

// The random draws of world generation repeat until they hit a nation of positive weight or a name
// of the right group. Returns "" when every such loop can end with these tables, otherwise a message
// naming the data file that makes one endless. Nothing is drawn.
std::string endlessDrawError(const ReferenceTables& tables);

}  // namespace world
