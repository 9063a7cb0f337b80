#pragma once
#include <string>

namespace world {

// Builds a new world from the shared generator: manager defaults, calendar year, empty fights, the
// reference tables from the data folder, 2,500 boxers with an invented history, rankings and prices.
// Every career value first returns to its program-start value (`month` is kept).
// Returns false, with a message in *error, when the world could not be played: a number of the data
// files does not fit its 16-bit field or the data files would make a draw endless (the message names
// the file), or the world holds too few boxers for the career start's draw. The career is then not usable; the game shows the message with platform::messageBox
// (title kWorldErrorTitle) and ends.
bool generateWorld(std::string* error = nullptr);

// The manager's name of a new world, before the player types his own.
constexpr const char* kDefaultManagerName = "New Manager";

constexpr const char* kWorldErrorTitle = "Cannot build a new world";

// The boxers the career start may draw for the first stable: free, of categories 15..17, ranked
// 91..100, among boxers 0..2449. It needs up to kCareerStartNeeds of them.
int careerStartCandidates();
constexpr int kCareerStartNeeds = 4;

// Gives boxer b its first-name and surname indices from its nation's name group (the surname 0 for
// the nation shown by first name alone). The reference tables must have passed endlessDrawError.
void pickNames(int boxerIndex);

}  // namespace world
