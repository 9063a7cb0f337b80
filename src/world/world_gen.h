#pragma once
#include <string>

namespace world {

// Builds a new world from the shared generator: manager defaults, calendar year, empty fights, the
// reference tables from the data folder, 2,500 boxers with an invented history, rankings and prices.
// Returns false, with a message naming the data file in *error, when the data files cannot give a
// world (a draw that could never end); the career is then not usable.
bool generateWorld(std::string* error = nullptr);

}  // namespace world
