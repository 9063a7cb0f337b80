#pragma once
#include <cstdint>

namespace platform {
// Milliseconds since the program started (the headless backend's fake clock in tests).
uint32_t millis();
// Blocks for ms milliseconds (the headless backend only advances its clock).
void sleepMs(uint32_t ms);
}  // namespace platform
