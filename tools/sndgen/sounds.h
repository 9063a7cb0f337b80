#pragma once
// Every sound of the game, one maker each. Effects are mono, the theme is stereo; all at 44.1 kHz.
#include "audio.h"

namespace sndgen {

// The interface: a short click, a soft hover blip, a low "refused" buzz.
Audio makeClick();
Audio makeHover();
Audio makeCancel();

// The ring: crowd ambience (loops seamlessly), a body hitting the canvas, the bell.
Audio makeCrowd();
Audio makeFall();
Audio makeBell();

// Punches: three landed impacts, `variant` 0..2, and two misses, `variant` 0..1.
Audio makeHit(int variant);
Audio makeMiss(int variant);

// The main-menu music.
Audio makeTheme();

}  // namespace sndgen
