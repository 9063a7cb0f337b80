// Crowd ambience: a bed of broadband noise under a few dozen murmuring voices, each a buzzing
// source through two vowel formants that change with every syllable. The level swells over the
// loop and is lowest at its ends, so the sound loops without a seam and, played once, starts and
// ends softly.
#include <array>
#include <cmath>
#include <vector>

#include "audio.h"
#include "dsp.h"
#include "sounds.h"

namespace sndgen {
namespace {

constexpr double kLoop = 6.0;   // seconds in the finished sound
constexpr double kBlend = 0.6;  // rendered beyond the loop and blended into its start

struct Vowel {
    double f1, f2;
};
constexpr std::array<Vowel, 6> kVowels{{
    {730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}, {660, 1720},
}};

// The swell: periodic over the loop, lowest at its start.
double swell(double t) {
    const double x = kTwoPi * t / kLoop;
    return 0.7 - 0.3 * std::cos(x) + 0.08 * std::sin(2.0 * x + 0.6) - 0.05 * std::cos(3.0 * x);
}

// One talker: syllables of random length and vowel with pauses between them.
void voice(std::vector<float>& out, Rng& rng) {
    const double pitch = rng.range(95.0, 240.0);
    const float level = static_cast<float>(rng.range(0.25, 1.0));
    Svf f1, f2;
    Phase source(rng.unit());
    double t = rng.range(0.0, 0.4);
    const double end = static_cast<double>(out.size()) / kRate;
    while (t < end) {
        const double length = rng.range(0.07, 0.28);
        const Vowel& v = kVowels[static_cast<size_t>(rng.below(static_cast<int>(kVowels.size())))];
        f1.set(v.f1 * rng.range(0.9, 1.1), 6.0);
        f2.set(v.f2 * rng.range(0.9, 1.1), 9.0);
        const double from = pitch * rng.range(0.92, 1.12);
        const double to = from * rng.range(0.85, 1.05);
        const int start = samples(t);
        const int n = samples(length);
        for (int i = 0; i < n && start + i < static_cast<int>(out.size()); ++i) {
            const double local = static_cast<double>(i) / n;
            const float buzz = sawOsc(source, from + (to - from) * local);
            const float src = 0.75f * buzz + 0.35f * rng.noise();
            const float env = std::sqrt(hump(local, 1.0));
            out[static_cast<size_t>(start + i)] += level * env * (f1.band(src) + 0.6f * f2.band(src));
        }
        // Pauses: mostly short, sometimes a breath between sentences.
        t += length + (rng.unit() < 0.15 ? rng.range(0.3, 0.9) : rng.range(0.01, 0.12));
    }
}

}  // namespace

Audio makeCrowd() {
    const int loop = samples(kLoop);
    const int n = loop + samples(kBlend);
    Rng rng(601);

    std::vector<float> voices(static_cast<size_t>(n), 0.0f);
    for (int v = 0; v < 36; ++v) voice(voices, rng);

    // Heard from across the hall: the voices lose their top end and blur into the room's roar.
    std::vector<float> raw(static_cast<size_t>(n));
    Svf distance, roar, chest;
    distance.set(2600.0, 0.7);
    roar.set(900.0, 0.6);
    chest.set(420.0, 1.2);
    Svf ooh, oohTop;
    ooh.set(700.0, 3.0);
    oohTop.set(1400.0, 0.7);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float noise = rng.noise();
        float s = 0.2f * distance.low(voices[static_cast<size_t>(i)]);
        s += 0.16f * roar.low(noise) + 0.14f * chest.band(noise);
        // A passing "ooh" of the crowd near the top of the swell.
        s += 0.45f * oohTop.low(ooh.band(noise)) * hump(t - 2.1, 2.2);
        raw[static_cast<size_t>(i)] = static_cast<float>(swell(t)) * s;
    }
    removeDc(raw);

    // The tail beyond the loop fades into the start with equal power, so the last sample leads
    // straight into the first.
    const int blend = n - loop;
    std::vector<float> out(raw.begin(), raw.begin() + loop);
    for (int i = 0; i < blend; ++i) {
        const double w = static_cast<double>(i) / blend;
        const float in = static_cast<float>(std::sin(0.5 * std::numbers::pi * w));
        const float outGain = static_cast<float>(std::cos(0.5 * std::numbers::pi * w));
        out[static_cast<size_t>(i)] = raw[static_cast<size_t>(i)] * in + raw[static_cast<size_t>(loop + i)] * outGain;
    }
    normalise(out, -3.0);
    return Audio{1, std::move(out)};
}

}  // namespace sndgen
