/*
 * Runs one fight frame on a single time reading, calling the drawing hooks between the steps so
 * that fighters move before they are drawn. The count comes before the clock, and when either ends
 * the frame the remaining steps and hooks are skipped.
 */
#include "fight/bout_frame.h"

#include "fight/simulation.h"
#include "platform/timer.h"

namespace fight {
namespace {
void call(void (*hook)()) {
    if (hook) hook();
}
}  // namespace

void simulationTick(uint32_t now) {
    // Unsigned subtraction stays right when the millisecond counter wraps. At fightSpeed 5 more
    // than 60 ms must pass.
    if (now - bout.lastSimTick > static_cast<uint32_t>(bout.fightSpeed * 12) && bout.roundClock > 0) {
        bout.lastSimTick = now;
        stepFighters();
    }
}

bool boutFrame(const FrameHooks& hooks) { return boutFrameAt(platform::millis(), hooks); }

bool boutFrameAt(uint32_t now, const FrameHooks& hooks) {
    simulationTick(now);
    call(hooks.drawScene);
    // The count and the clock do nothing on most frames: their own first tests, made here.
    if (bout.refCount != kFighting && countStep(now, hooks.enter)) return true;
    call(hooks.drawClock);
    const bool clockDue = now - bout.lastClockTick > static_cast<uint32_t>(bout.fightSpeed * 120);
    if (clockDue && clockStep(now, hooks.enter)) return true;
    call(hooks.drawCrowd);
    if (bout.refCount > 9 && bout.refCount < kStopped) knockOutDeclaration();
    call(hooks.drawBanners);
    call(hooks.commentary);
    return false;
}

}  // namespace fight
