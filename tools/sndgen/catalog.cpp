/*
 * Pairs each output file with the function that synthesises it; nothing is rendered until a caller
 * invokes make. Lambdas bind the zero-based variant, so hit1 calls makeHit(0), because make takes
 * no arguments.
 */
#include "catalog.h"

#include "sounds.h"

namespace sndgen {

Catalog buildCatalog() {
    return {
        {"snd/click.ogg", makeClick},
        {"snd/over.ogg", makeHover},
        {"snd/canc.ogg", makeCancel},
        {"snd/Crowd.ogg", makeCrowd},
        {"snd/Fall.ogg", makeFall},
        {"snd/hit1.ogg", [] { return makeHit(0); }},
        {"snd/hit2.ogg", [] { return makeHit(1); }},
        {"snd/hit3.ogg", [] { return makeHit(2); }},
        {"snd/miss1.ogg", [] { return makeMiss(0); }},
        {"snd/miss2.ogg", [] { return makeMiss(1); }},
        {"snd/bell.ogg", makeBell},
        {"snd/theme.ogg", makeTheme},
    };
}

}  // namespace sndgen
