#pragma once
// The notation the theme is written in. Time is counted in sixteenth notes ("steps"), 16 to a bar.
//
//   melody   "A4:2 D5:2 F#5:4 | r:16"   pitch (or r for a rest) and length in steps; a bar line
//                                        checks that the bar is full
//   pattern  "x...x...x...x..."          one character per step: x hit, o soft hit, . nothing,
//                                        - holds the previous hit longer (chords and bass)
//   bass     "r.r.o.r.f..."              r root, o root an octave up, f fifth, like a pattern
//   chords   "D C/G Bm F#m Asus4"        one per bar; X/Y splits the bar in halves
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sndgen::theme {

struct Note {
    int step;      // onset, from the start of the piece
    int length;    // in steps
    int midi;
    float velocity;
};

struct Chord {
    int root;  // pitch class, 0 = C
    bool minor = false;
    bool sus4 = false;
};

// "F#5" -> 78. Empty when the text is not a pitch.
std::optional<int> parsePitch(std::string_view text);
std::optional<Chord> parseChord(std::string_view text);

// The chord's three tones, each placed in [low, low + 12).
std::vector<int> chordTones(const Chord& chord, int low);

// Notes of a melody that starts at `step`. Empty with a message on stderr when the text is
// malformed or a bar line falls inside a bar; `steps` receives the melody's total length.
std::optional<std::vector<Note>> parseMelody(std::string_view text, int step, int* steps);

// A one-bar rhythm: each hit with its length (one step, plus one for every hold after it) and the
// character that made it (x, o, or a bass letter). Empty when the pattern is not 16 characters.
struct Hit {
    int step;    // within the bar
    int length;  // steps
    float velocity;
    char symbol;
};
std::optional<std::vector<Hit>> parsePattern(std::string_view pattern);

// One or two chords per bar: the chord sounding at `stepInBar` of the given bar of `chords`.
std::optional<std::vector<std::vector<Chord>>> parseChordLine(std::string_view chords);
const Chord& chordAt(const std::vector<std::vector<Chord>>& bars, int bar, int stepInBar);

// The note `steps` scale steps below `midi` in D major (a harmony line a third below is 2).
int diatonicBelow(int midi, int steps);

}  // namespace sndgen::theme
