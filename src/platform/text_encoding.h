#pragma once
// The game's texts are Windows-1252 bytes; the window system speaks UTF-8.
#include <string>
#include <string_view>

namespace platform {

// Typed text to Windows-1252: characters the code page lacks, control characters and malformed
// sequences are dropped.
std::string utf8ToCp1252(std::string_view utf8);
// Windows-1252 to UTF-8 (captions, message boxes); the five unassigned bytes become U+FFFD.
std::string cp1252ToUtf8(std::string_view text);

}  // namespace platform
