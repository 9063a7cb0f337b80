// Game controllers through SDL's game-controller API: the first one connected is used, and one
// plugged in or pulled out while the game runs is picked up or let go at the next look.
#include <cstdlib>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_backend_impl.h"

namespace platform::sdl {
namespace {

bool started = false;
SDL_GameController* controller = nullptr;
SDL_Joystick* virtualPad = nullptr;
int virtualIndex = -1;

constexpr SDL_GameControllerButton kButtons[] = {
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,  SDL_CONTROLLER_BUTTON_DPAD_LEFT,  SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
static_assert(sizeof(kButtons) / sizeof(kButtons[0]) == pad::LeftTrigger);
constexpr Sint16 kTriggerHalf = 16384;

// The subsystem is started at the first look; a backend made after SDL was shut down starts afresh
// (what was open went with it).
bool start() {
    if (started && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) return true;
    controller = nullptr;
    virtualPad = nullptr;
    virtualIndex = -1;
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return started;
}

// Opens the first game controller when none is open; lets go of one that was pulled out.
void follow() {
    if (controller && !SDL_GameControllerGetAttached(controller)) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    if (controller) return;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count && !controller; ++i)
        if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
}

float axis(SDL_GameControllerAxis a) {
    return static_cast<float>(SDL_GameControllerGetAxis(controller, a)) / 32768.0f;
}

}  // namespace

PadState SdlBackend::padState() {
    PadState s;
    if (!start()) return s;
    SDL_GameControllerUpdate();
    follow();
    if (!controller) return s;
    s.connected = true;
    s.stickX = axis(SDL_CONTROLLER_AXIS_LEFTX);
    s.stickY = axis(SDL_CONTROLLER_AXIS_LEFTY);
    for (int b = 0; b < pad::LeftTrigger; ++b)
        s.buttons[static_cast<size_t>(b)] = SDL_GameControllerGetButton(controller, kButtons[b]) != 0;
    s.buttons[pad::LeftTrigger] = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerHalf;
    s.buttons[pad::RightTrigger] =
        SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerHalf;
    return s;
}

void SdlBackend::waitPadRelease(int button) {
    // Polls the controller only, as waitKeyUp polls the keys: events stay queued.
    if (button < 0 || button >= pad::Count) return;
    for (;;) {
        SDL_PumpEvents();
        if (!padState().buttons[static_cast<size_t>(button)]) return;
        if (SDL_HasEvent(SDL_QUIT)) return;
        SDL_Delay(1);
    }
}

bool attachVirtualPad() {
    if (virtualPad) return true;
    if (!start()) return false;
    virtualIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                             SDL_CONTROLLER_BUTTON_MAX, 0);
    if (virtualIndex < 0) return false;
    virtualPad = SDL_JoystickOpen(virtualIndex);
    return virtualPad != nullptr;
}

void setVirtualPad(const PadState& pad) {
    if (!virtualPad) return;
    auto toAxis = [](float v) {
        const float c = v < -1 ? -1 : v > 1 ? 1 : v;
        return static_cast<Sint16>(c < 0 ? c * 32768.0f : c * 32767.0f);
    };
    SDL_JoystickSetVirtualAxis(virtualPad, SDL_CONTROLLER_AXIS_LEFTX, toAxis(pad.stickX));
    SDL_JoystickSetVirtualAxis(virtualPad, SDL_CONTROLLER_AXIS_LEFTY, toAxis(pad.stickY));
    SDL_JoystickSetVirtualAxis(virtualPad, SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                               pad.buttons[pad::LeftTrigger] ? 32767 : -32768);
    SDL_JoystickSetVirtualAxis(virtualPad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                               pad.buttons[pad::RightTrigger] ? 32767 : -32768);
    for (int b = 0; b < pad::LeftTrigger; ++b)
        SDL_JoystickSetVirtualButton(virtualPad, kButtons[b], pad.buttons[static_cast<size_t>(b)] ? 1 : 0);
    SDL_JoystickUpdate();
}

void detachVirtualPad() {
    if (!virtualPad) return;
    SDL_JoystickClose(virtualPad);
    virtualPad = nullptr;
    SDL_JoystickDetachVirtual(virtualIndex);
    virtualIndex = -1;
}

}  // namespace platform::sdl
