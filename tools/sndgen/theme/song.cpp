// The main-menu theme: an upbeat sports-show tune in D major at 138 beats a minute. A brassy
// fanfare intro, the hook (A), a lifting middle section (B), the hook again with a harmony line, and
// a short ending on a held D chord. About 55 seconds, played once through.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "dsp.h"
#include "sounds.h"
#include "theme/instruments.h"
#include "theme/mixer.h"
#include "theme/score.h"

namespace sndgen::theme {
namespace {

constexpr double kBeatsPerMinute = 138.0;
constexpr double kStepSeconds = 60.0 / kBeatsPerMinute / 4.0;
constexpr double kTailSeconds = 2.5;  // the last chord and the room ring out

// One stretch of the piece: its chords, the lead line, and one-bar patterns for the band, repeated
// for every bar. `lastSnare` replaces the snare pattern in the section's last bar (a fill).
struct Section {
    const char* name;
    const char* chords;
    const char* melody;  // "" = no lead
    bool harmony;        // the lead doubled a third below
    const char* kick;
    const char* snare;
    const char* lastSnare;
    const char* hats;
    const char* openHats;
    const char* bass;
    const char* chordRhythm;
    Instrument chordVoice;
    int crashEvery;  // bars between crash cymbals, from the section's first; 0 = none
};

constexpr const char* kNone = "................";
constexpr const char* kFourFloor = "x...x...x...x...";
constexpr const char* kBackbeat = "....x.......x...";
constexpr const char* kFanfare = "x-.x-.x-..x-x---";

// The hook, over D D Bm Bm G A D A.
constexpr const char* kHook =
    "A4:2 D5:2 F#5:4 E5:2 D5:2 E5:4 | F#5:3 A5:5 F#5:2 E5:2 D5:4 | "
    "B4:2 D5:2 F#5:4 E5:2 D5:2 C#5:4 | D5:3 B4:5 A4:4 r:4 | "
    "G5:3 F#5:3 E5:2 D5:2 E5:2 G5:4 | A5:3 E5:3 C#5:2 E5:2 A5:2 G5:4 | "
    "F#5:3 A5:5 F#5:2 E5:2 D5:4 | E5:6 C#5:2 A4:2 B4:2 C#5:2 E5:2";

// The middle section, over G A F#m Bm G A Bm A: longer notes that climb and fall back.
constexpr const char* kLift =
    "D5:4 G5:6 F#5:2 G5:4 | A5:8 E5:4 C#5:4 | C#5:4 F#5:6 E5:2 F#5:4 | F#5:4 D5:4 B4:8 | "
    "B4:2 D5:2 G5:4 B5:4 A5:2 G5:2 | A5:6 G5:2 F#5:4 E5:4 | F#5:4 D5:4 B4:4 D5:4 | E5:8 C#5:4 r:4";

const std::array<Section, 7> kSections{{
    {"fanfare", "D C/G", "", false, kFourFloor, kNone, nullptr, "..x...x...x...x.", kNone, kNone, kFanfare,
     Instrument::Stab, 2},
    {"count-in", "D A", "r:16 | r:10 E4:2 F#4:2 G4:2", false, kFourFloor, kBackbeat, "....x...x.xxxxxx",
     "x.x.x.x.x.x.x.x.", kNone, "r.r.r.r.r.r.r.r.", kFanfare, Instrument::Stab, 0},
    {"hook", "D D Bm Bm G A D A", kHook, false, kFourFloor, kBackbeat, "....x.......xxxx", "xoxoxoxoxoxoxoxo",
     "..............x.", "r.r.o.r.r.r.o.r.", "..x-..x-..x-..x-", Instrument::Stab, 8},
    {"lift", "G A F#m Bm G A Bm A", kLift, false, "x.....x...x.....", kBackbeat, "x.x.x.x.xxxxxxxx",
     "x.x.x.x.x.x.x.x.", kNone, "r..r..r.r.r.r.o.", "x---------------", Instrument::Pad, 4},
    {"hook again", "D D Bm Bm G A D A", kHook, true, kFourFloor, kBackbeat, "....x...xxxxxxxx", "xoxoxoxoxoxoxoxo",
     "..............x.", "r.r.o.r.r.r.o.r.", "..x-..x-..x-..x-", Instrument::Stab, 4},
    {"run-out", "G A", "G5:4 F#5:4 E5:4 D5:4 | E5:4 F#5:4 G5:4 A5:4", true, kFourFloor, kBackbeat,
     "....x...xxxxxxxx", "xoxoxoxoxoxoxoxo", kNone, "r.r.o.r.r.r.o.r.", kFanfare, Instrument::Stab, 2},
    {"final chord", "D", "D5:16", false, "x...............", "x...............", nullptr, kNone, kNone,
     "r---------------", "x---------------", Instrument::Pad, 1},
}};

constexpr Channel kKick{0.5f, 0.0f, 0.02f, 0.0f};
constexpr Channel kSnare{0.7f, 0.05f, 0.25f, 0.0f};
constexpr Channel kHat{0.4f, 0.35f, 0.05f, 0.0f};
constexpr Channel kOpenHat{0.3f, 0.35f, 0.1f, 0.0f};
constexpr Channel kCrash{0.3f, -0.3f, 0.15f, 0.0f};
constexpr Channel kBass{0.5f, 0.0f, 0.0f, 0.0f};
constexpr Channel kLead{0.45f, 0.05f, 0.25f, 0.22f};
constexpr Channel kHarmony{0.28f, -0.3f, 0.25f, 0.12f};
constexpr std::array<float, 3> kChordPans{-0.55f, 0.05f, 0.6f};

// Turns the sections into notes, then renders them onto the mixer.
class Arranger {
public:
    explicit Arranger(Mixer& mixer) : mixer_(mixer) {}

    bool section(const Section& s, int startBar) {
        const auto bars = parseChordLine(s.chords);
        if (!bars || bars->empty()) return false;
        const int count = static_cast<int>(bars->size());
        for (int bar = 0; bar < count; ++bar) {
            const int barStep = (startBar + bar) * 16;
            const bool last = bar == count - 1;
            if (!drums(s.kick, barStep, Instrument::Kick, kKick)) return false;
            if (!drums(last && s.lastSnare ? s.lastSnare : s.snare, barStep, Instrument::Snare, kSnare)) return false;
            if (!drums(s.hats, barStep, Instrument::ClosedHat, kHat)) return false;
            if (!drums(s.openHats, barStep, Instrument::OpenHat, kOpenHat)) return false;
            if (s.crashEvery > 0 && bar % s.crashEvery == 0) play(Instrument::Crash, 0, barStep, 16, 1.0f, kCrash);
            if (!bassLine(s.bass, *bars, bar, barStep)) return false;
            if (!chords(s.chordRhythm, s.chordVoice, *bars, bar, barStep)) return false;
        }
        if (*s.melody) {
            int steps = 0;
            const auto notes = parseMelody(s.melody, startBar * 16, &steps);
            if (!notes || steps > count * 16) {
                std::fprintf(stderr, "sndgen: the melody of \"%s\" does not fit its bars\n", s.name);
                return false;
            }
            for (const Note& n : *notes) {
                play(Instrument::Lead, n.midi, n.step, n.length, n.velocity, kLead);
                if (s.harmony) play(Instrument::Lead, diatonicBelow(n.midi, 2), n.step, n.length, n.velocity, kHarmony);
            }
        }
        return true;
    }

    // Renders every note on a few threads, then mixes them in the order they were written, so the
    // sum is the same on every run.
    void render() {
        constexpr size_t kBatch = 256;
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        std::vector<std::vector<float>> voices(kBatch);
        for (size_t from = 0; from < jobs_.size(); from += kBatch) {
            const size_t count = std::min(kBatch, jobs_.size() - from);
            std::atomic<size_t> next{0};
            auto work = [&] {
                for (size_t k; (k = next.fetch_add(1)) < count;) {
                    const Job& j = jobs_[from + k];
                    voices[k] = renderNote(j.instrument, j.midi, j.gate, j.velocity, j.seed);
                }
            };
            std::vector<std::thread> pool;
            for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
            work();
            for (std::thread& t : pool) t.join();
            for (size_t k = 0; k < count; ++k) mixer_.add(voices[k], jobs_[from + k].at, jobs_[from + k].channel);
        }
        jobs_.clear();
    }

private:
    struct Job {
        Instrument instrument;
        int midi;
        double gate;
        float velocity;
        uint64_t seed;
        size_t at;
        Channel channel;
    };

    // Notes are held a little short of their full length, so repeated notes stay separate.
    void play(Instrument instrument, int midi, int step, int length, float velocity, const Channel& channel) {
        const double gate = (length - 0.25) * kStepSeconds;
        jobs_.push_back({instrument, midi, gate, velocity, ++seed_, static_cast<size_t>(samples(step * kStepSeconds)),
                         channel});
    }

    bool drums(const char* pattern, int barStep, Instrument instrument, const Channel& channel) {
        const auto hits = parsePattern(pattern);
        if (!hits) return false;
        for (const Hit& h : *hits) {
            // A touch of variation on every hit keeps the machine from sounding like one.
            const float velocity = h.velocity * static_cast<float>(feel_.range(0.88, 1.0));
            play(instrument, 0, barStep + h.step, h.length, velocity, channel);
        }
        return true;
    }

    bool bassLine(const char* pattern, const std::vector<std::vector<Chord>>& bars, int bar, int barStep) {
        const auto hits = parsePattern(pattern);
        if (!hits) return false;
        for (const Hit& h : *hits) {
            const int root = chordTones(chordAt(bars, bar, h.step), 36)[0];
            const int midi = h.symbol == 'o' ? root + 12 : h.symbol == 'f' ? root + 7 : root;
            play(Instrument::Bass, midi, barStep + h.step, h.length, h.step % 4 == 0 ? 1.0f : 0.85f, kBass);
        }
        return true;
    }

    bool chords(const char* pattern, Instrument voice, const std::vector<std::vector<Chord>>& bars, int bar,
                int barStep) {
        const auto hits = parsePattern(pattern);
        if (!hits) return false;
        const Channel base{voice == Instrument::Pad ? 0.35f : 0.35f, 0.0f, 0.3f, 0.0f};
        for (const Hit& h : *hits) {
            const std::vector<int> tones = chordTones(chordAt(bars, bar, h.step), 57);
            for (size_t i = 0; i < tones.size(); ++i) {
                Channel c = base;
                c.pan = kChordPans[i];
                play(voice, tones[i], barStep + h.step, h.length, h.velocity, c);
            }
        }
        return true;
    }

    Mixer& mixer_;
    std::vector<Job> jobs_;
    uint64_t seed_ = 700;
    Rng feel_{777};
};

}  // namespace
}  // namespace sndgen::theme

namespace sndgen {

Audio makeTheme() {
    using namespace theme;
    int totalBars = 0;
    for (const Section& s : kSections) {
        const auto bars = parseChordLine(s.chords);
        if (!bars) return {};
        totalBars += static_cast<int>(bars->size());
    }
    const double seconds = totalBars * 16 * kStepSeconds + kTailSeconds;
    // A dotted eighth between echoes, in time with the tune.
    Mixer mixer(static_cast<size_t>(samples(seconds)), 3 * kStepSeconds);
    Arranger arranger(mixer);
    int bar = 0;
    for (const Section& s : kSections) {
        if (!arranger.section(s, bar)) {
            std::fprintf(stderr, "sndgen: the theme's section \"%s\" is malformed\n", s.name);
            return {};
        }
        bar += static_cast<int>(parseChordLine(s.chords)->size());
    }
    arranger.render();
    Audio out = mixer.finish(-3.0);
    // The very end fades out under the room's tail.
    const size_t frames = out.frames();
    const size_t fade = static_cast<size_t>(samples(1.0));
    for (size_t i = 0; i < fade && i < frames; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        out.samples[2 * (frames - 1 - i)] *= g;
        out.samples[2 * (frames - 1 - i) + 1] *= g;
    }
    return out;
}

}  // namespace sndgen
