#pragma once
// How well the manager judges another stable's boxer: one draw of the shared generator per value
// (the caller seeds it with the boxer's index, so the same values show every frame).

namespace career {

// Whether the manager's insight shows a value exactly: rnd(insight + 1) + 3 reaches 6.
bool insightShows(int insight);

}  // namespace career
