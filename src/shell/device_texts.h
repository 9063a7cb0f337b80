#pragma once
// Help that names the device: a help line that tells a mouse player to click has a controller
// player's wording, a localized text of our own (texts 738..751 of the table).

namespace shell {

// The localized text n; while a controller is the device used last, its controller wording when it
// has one.
const char* helpText(int n);

// The controller's own texts (the letter row's help).
constexpr int kTextLetterRow = 748;
const char* deviceText(int n);

}  // namespace shell
