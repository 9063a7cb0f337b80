#pragma once
#include <functional>
#include <string>
#include <vector>

#include "audio.h"

namespace sndgen {

// One sound file of the game: its name below the output folder (e.g. "snd/click.ogg") and the
// function that synthesises it.
struct SoundEntry {
    std::string file;
    std::function<Audio()> make;
};
using Catalog = std::vector<SoundEntry>;

Catalog buildCatalog();

}  // namespace sndgen
