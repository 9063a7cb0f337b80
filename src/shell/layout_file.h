#pragma once
// Layout files "data\GUI<state>": the button records of a screen, record 0 first, 24 bytes each, no
// header. They are stored the way a Windows text-mode stream writes them: each byte 0x0A of the
// record data goes to disk as 0x0D 0x0A and reads back as one byte, and a byte 0x1A ends what can be
// read.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace shell {

std::vector<uint8_t> toTextMode(std::span<const uint8_t> data);
std::vector<uint8_t> fromTextMode(std::span<const uint8_t> disk);

std::string layoutFileName(int screen);

// Reads up to count records into records 0, 1, ...; a missing file reads none, a short one the
// records (and fields) it covers. Returns the number of whole records read.
int loadLayout(int screen, int count);
// Writes records 0..count-1; false when the file cannot be written.
bool saveLayout(int screen, int count);

// Developer layout mode's part of the input step: drag the hovered button, the right button saves.
void handleLayoutMode();

}  // namespace shell
