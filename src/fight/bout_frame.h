#pragma once
// One frame of the fight screen. The fight screen calls boutFrame every frame while a round is shown;
// tests and tools call the same function headless on the fake clock. Drawing happens between the
// steps through the hooks (null hooks draw nothing), so the screen never repeats the order of the
// steps itself.
#include <cstdint>

#include "fight/bout_state.h"

namespace fight {

struct FrameHooks {
    void (*drawScene)() = nullptr;    // after the tick: the fighters, the names panel, the pool bars
    void (*drawClock)() = nullptr;    // after the count step
    void (*drawCrowd)() = nullptr;    // after the clock step: the crowd picture
    void (*drawBanners)() = nullptr;  // the knock-out, stoppage and count pictures
    void (*commentary)() = nullptr;   // the frame's commentary, graphics or text-only view
    EnterScreen enter = nullptr;      // required: runs the set-up of the corner or result screen
};

// The simulation tick: both fighters step once when more than fightSpeed x 12 ms have passed since
// the last tick and the round clock is running. At most one tick per frame.
void simulationTick(uint32_t now);

// Tick, count step, clock step and knock-out declaration, in this order, on the frame's one reading
// of platform::millis. Returns true when a step
// ended the frame (the fight moved on to the result, or on in the text-only view): the screen then
// skips the rest of its frame.
bool boutFrame(const FrameHooks& hooks);
// The same frame at a time the caller keeps (a bout played headless keeps its own clock).
bool boutFrameAt(uint32_t now, const FrameHooks& hooks);

}  // namespace fight
