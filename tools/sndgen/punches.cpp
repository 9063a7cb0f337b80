// Punches that land and punches that miss. A landed punch is a low thump (a sine whose pitch falls
// fast, the body) under a slap (a burst of band-passed noise, the glove on skin); the three variants
// differ in weight. A miss is air: noise through a band-pass whose centre sweeps up and back down
// as the glove passes.
#include <array>
#include <cmath>
#include <vector>

#include "dsp.h"
#include "sounds.h"

namespace sndgen {
namespace {

struct Impact {
    double length;       // seconds
    double thumpFrom;    // Hz at the moment of contact
    double thumpTo;      // Hz it settles to
    double thumpDrop;    // seconds for the pitch fall
    double thumpDecay;   // seconds
    float thumpLevel;
    double slapHz;       // centre of the slap's noise band
    double slapDecay;
    float slapLevel;
    double bodyDecay;    // low noise under the thump
    float bodyLevel;
    double echoAt;       // a second, smaller contact (the follow-through); 0 = none
    float drive;         // saturation that makes it hit harder
    uint64_t seed;
};

// A jab, a body shot, a heavy hook.
constexpr std::array<Impact, 3> kImpacts{{
    {0.22, 210.0, 85.0, 0.018, 0.045, 0.8f, 2300.0, 0.010, 0.75f, 0.025, 0.35f, 0.0, 1.6f, 201},
    {0.30, 150.0, 52.0, 0.030, 0.085, 1.0f, 1500.0, 0.014, 0.45f, 0.045, 0.55f, 0.0, 1.8f, 202},
    {0.34, 180.0, 60.0, 0.025, 0.075, 1.0f, 1900.0, 0.012, 0.7f, 0.040, 0.5f, 0.016, 2.6f, 203},
}};

std::vector<float> impact(const Impact& p) {
    const int n = samples(p.length);
    std::vector<float> out(n);
    Rng rng(p.seed);
    Svf slap, body;
    slap.set(p.slapHz, 1.1);
    body.set(380.0, 0.7);
    Phase thump;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = p.thumpTo + (p.thumpFrom - p.thumpTo) * std::exp(-t / p.thumpDrop);
        float s = p.thumpLevel * sine(thump.step(hz)) * attackDecay(t, 0.0015, p.thumpDecay);
        const float noise = rng.noise();
        float slapEnv = attackDecay(t, 0.0004, p.slapDecay);
        if (p.echoAt > 0) slapEnv += 0.55f * attackDecay(t - p.echoAt, 0.0004, p.slapDecay * 0.8);
        s += p.slapLevel * 2.5f * slap.band(noise) * slapEnv;
        s += p.bodyLevel * 2.0f * body.low(noise) * attackDecay(t, 0.002, p.bodyDecay);
        out[i] = std::tanh(p.drive * s) / std::tanh(p.drive);
    }
    return out;
}

struct Swish {
    double length;
    double lowHz, highHz;  // the band's centre at the start/end and at the fastest moment
    double peakAt;         // fraction of the length where the glove passes closest
    double q;
    uint64_t seed;
};

constexpr std::array<Swish, 2> kSwishes{{
    {0.30, 450.0, 2100.0, 0.45, 2.2, 301},
    {0.42, 320.0, 1500.0, 0.55, 1.8, 302},
}};

std::vector<float> swish(const Swish& p) {
    const int n = samples(p.length);
    std::vector<float> out(n);
    Rng rng(p.seed);
    Svf band, air;
    air.set(5000.0, 0.7);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = t / p.length;
        // Closeness: rises to 1 at peakAt and falls back, a little steeper on the way in.
        const double c = x < p.peakAt ? std::pow(x / p.peakAt, 1.6) : std::pow((1.0 - x) / (1.0 - p.peakAt), 1.2);
        band.set(p.lowHz + (p.highHz - p.lowHz) * c, p.q);
        const float noise = rng.noise();
        const float env = static_cast<float>(c * c);
        out[i] = env * (band.band(noise) + 0.15f * air.high(noise) * static_cast<float>(c));
    }
    return out;
}

}  // namespace

Audio makeHit(int variant) { return finishEffect(impact(kImpacts.at(static_cast<size_t>(variant))), 0.03); }

Audio makeMiss(int variant) { return finishEffect(swish(kSwishes.at(static_cast<size_t>(variant))), 0.02); }

}  // namespace sndgen
