/*
 * One random draw decides: an insight below 3 never shows a value.
 */
#include "career/insight.h"

#include "world/random.h"

namespace career {

bool insightShows(int insight) { return world::rnd(insight + 1) + 3 >= 6; }

}  // namespace career
