/*
 * Turns short text notations into notes, chords and drum hits on a grid of 16 steps per bar, and
 * answers harmony questions about them. Melodies go through words and parsePitch, chord lines
 * through words and parseChord, and both end in pitchClass for the letter and accidental. A parser
 * returns nullopt at the first thing it cannot read, so callers get a whole result or none. The
 * remaining functions work on parsed chords and MIDI numbers.
 */
#include "theme/score.h"

#include <array>
#include <cstdio>
#include <string>

namespace sndgen::theme {
namespace {

constexpr int kStepsPerBar = 16;

// Splits on spaces only, and runs of spaces give no empty words. The views point into the caller's
// text, which must outlive them.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Letter and accidental at the front of `text`: pitch class and characters used.
std::optional<std::pair<int, size_t>> pitchClass(std::string_view text) {
    static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A..G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int pc = kLetters[static_cast<size_t>(text[0] - 'A')];
    size_t used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pc += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 before the remainder wraps both ends: Cb is -1 and becomes 11, B# is 12 and
    // becomes 0.
    return std::make_pair((pc + 12) % 12, used);
}

}  // namespace

// Accepts a letter, an optional accidental and one octave digit, nothing more. C4 gives 12 * 5 + 0
// = 60 and F#5 gives 78.
std::optional<int> parsePitch(std::string_view text) {
    const auto pc = pitchClass(text);
    // The exact length check also guarantees that the octave character read next exists.
    if (!pc || pc->second + 1 != text.size()) return std::nullopt;
    const char octave = text[pc->second];
    if (octave < '0' || octave > '8') return std::nullopt;
    // The octave number changes at C; B#/Cb keep their letter's octave.
    int base = pc->first;
    // pitchClass has wrapped these two, which would put them an octave off. With the base
    // restored, B#3 is 60, the same as C4, and Cb4 is 59.
    if (text[0] == 'B' && text[1] == '#') base = 12;
    if (text[0] == 'C' && text[1] == 'b') base = -1;
    return 12 * (octave - '0' + 1) + base;
}

// The suffix must match exactly, so "Dm" is read but "Dm7" is refused.
std::optional<Chord> parseChord(std::string_view text) {
    const auto pc = pitchClass(text);
    if (!pc) return std::nullopt;
    Chord chord{pc->first};
    const std::string_view rest = text.substr(pc->second);
    if (rest == "m") {
        chord.minor = true;
    } else if (rest == "sus4") {
        chord.sus4 = true;
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    return chord;
}

// Puts root, third (or fourth) and fifth into the octave that starts at `low`, in that order and
// not sorted by pitch. D major with low = 57 gives 62, 66, 57.
std::vector<int> chordTones(const Chord& chord, int low) {
    const int third = chord.sus4 ? 5 : chord.minor ? 3 : 4;
    std::vector<int> tones;
    for (int interval : {0, third, 7}) {
        // The remainder of a negative number is negative in C++, so 12 is added and the remainder
        // taken again to land in 0..11.
        int note = low + ((chord.root + interval - low) % 12 + 12) % 12;
        tones.push_back(note);
    }
    return tones;
}

// `step` shifts the notes, while `at` counts from the start of this text. With step = 32, "D5:4
// r:2 E5:2" gives D5 at 32 and E5 at 38, and sets *steps to 8. `steps` may be null and is written
// only on success.
std::optional<std::vector<Note>> parseMelody(std::string_view text, int step, int* steps) {
    std::vector<Note> notes;
    int at = 0;
    for (std::string_view word : words(text)) {
        if (word == "|") {
            // A bar line takes no time; it only checks that the lengths so far fill whole bars.
            if (at % kStepsPerBar != 0) {
                std::fprintf(stderr, "sndgen: bar line after %d steps in \"%.*s\"\n", at, static_cast<int>(text.size()),
                             text.data());
                return std::nullopt;
            }
            continue;
        }
        const size_t colon = word.find(':');
        if (colon == std::string_view::npos) {
            std::fprintf(stderr, "sndgen: no length in note \"%.*s\"\n", static_cast<int>(word.size()), word.data());
            return std::nullopt;
        }
        int length = 0;
        for (char c : word.substr(colon + 1)) {
            if (c < '0' || c > '9') return std::nullopt;
            length = length * 10 + (c - '0');
        }
        const std::string_view name = word.substr(0, colon);
        // Also catches a missing number, as in "D5:", where the loop above leaves the length at 0.
        if (length <= 0) return std::nullopt;
        if (name != "r") {
            const auto midi = parsePitch(name);
            if (!midi) {
                std::fprintf(stderr, "sndgen: not a pitch: \"%.*s\"\n", static_cast<int>(name.size()), name.data());
                return std::nullopt;
            }
            // Notes on the beat are played a little harder.
            const float velocity = at % 4 == 0 ? 0.95f : 0.82f;
            notes.push_back({step + at, length, *midi, velocity});
        }
        at += length;
    }
    if (steps) *steps = at;
    return notes;
}

// A '-' lengthens the hit before it, '.' is silence, and any other character starts a hit.
// "x--.o-.........." gives x at 0 for 3 steps and a softer o at 4 for 2.
std::optional<std::vector<Hit>> parsePattern(std::string_view pattern) {
    if (pattern.size() != kStepsPerBar) {
        std::fprintf(stderr, "sndgen: pattern \"%.*s\" is not one bar\n", static_cast<int>(pattern.size()),
                     pattern.data());
        return std::nullopt;
    }
    std::vector<Hit> hits;
    bool holding = false;
    for (int i = 0; i < kStepsPerBar; ++i) {
        const char c = pattern[static_cast<size_t>(i)];
        if (c == '-') {
            // While holding is true there is at least one hit, so back() is valid. A '-' after a
            // '.' or at the start of the bar is ignored.
            if (holding) hits.back().length++;
            continue;
        }
        holding = false;
        if (c == '.') continue;
        hits.push_back({i, 1, c == 'o' ? 0.6f : 1.0f, c});
        holding = true;
    }
    return hits;
}

// Each word is one bar, and a slash splits it into two chords, not a chord and its bass note. A
// second slash stays in the second part, which parseChord then refuses.
std::optional<std::vector<std::vector<Chord>>> parseChordLine(std::string_view chords) {
    std::vector<std::vector<Chord>> bars;
    for (std::string_view word : words(chords)) {
        std::vector<Chord> bar;
        const size_t slash = word.find('/');
        std::vector<std::string_view> parts{word.substr(0, slash)};
        if (slash != std::string_view::npos) parts.push_back(word.substr(slash + 1));
        for (std::string_view part : parts) {
            const auto chord = parseChord(part);
            if (!chord) {
                std::fprintf(stderr, "sndgen: not a chord: \"%.*s\"\n", static_cast<int>(part.size()), part.data());
                return std::nullopt;
            }
            bar.push_back(*chord);
        }
        bars.push_back(bar);
    }
    return bars;
}

// Bars wrap round, so bar 5 of a four-bar line is bar 1; `bars` must not be empty. A second chord
// takes over at step 8. The reference points into `bars`.
const Chord& chordAt(const std::vector<std::vector<Chord>>& bars, int bar, int stepInBar) {
    const std::vector<Chord>& chords = bars[static_cast<size_t>(bar) % bars.size()];
    return chords.size() > 1 && stepInBar >= kStepsPerBar / 2 ? chords[1] : chords[0];
}

// Walks down by semitones and counts only the scale notes it lands on: from 74 (D), two steps pass
// 73 (C#) and end at 71 (B). Zero steps return the note unchanged, even one outside the scale.
int diatonicBelow(int midi, int steps) {
    // D major: D E F# G A B C#.
    static constexpr std::array<int, 7> kScale{2, 4, 6, 7, 9, 11, 13};
    auto inScale = [](int note) {
        const int pc = note % 12;
        for (int s : kScale)
            if (s % 12 == pc) return true;
        return false;
    };
    int note = midi;
    for (int i = 0; i < steps; ++i) {
        do {
            --note;
        } while (!inScale(note));
    }
    return note;
}

}  // namespace sndgen::theme
