#pragma once
// Every picture sheet whose regions any code cuts, for the check that each region lies inside its
// picture once the build has painted it. A new sheet header adds its sheet here.
#include "art/region.h"

namespace art {

std::span<const Sheet> allSheets();

}  // namespace art
