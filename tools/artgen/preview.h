#pragma once
#include <map>
#include <string>

#include "catalog.h"

namespace artgen {

// Enlarged views of the pictures and test renders that draw them the way the game does (text from
// the font sheet and the glyph table, the launcher with its sheet parts, the cursors over light and
// dark ground), for looking at the art. Keys of the map are catalog file names.
bool writePreviews(const std::string& directory, const std::map<std::string, Canvas>& pictures, const Context& ctx);

// The career screens put together from the common sheet and the overlay pictures, with sample texts
// at the places the game writes them.
bool careerPreviews(const std::string& directory, const std::map<std::string, Canvas>& pictures);

// Contact sheets of the boxers' portraits.
bool portraitPreviews(const std::string& directory, const std::map<std::string, Canvas>& pictures, const Context& ctx);

}  // namespace artgen
