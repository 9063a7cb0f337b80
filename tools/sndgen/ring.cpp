// The ring itself: a body going down on the canvas, and the bell.
#include <array>
#include <cmath>
#include <vector>

#include "audio.h"
#include "dsp.h"
#include "sounds.h"

namespace sndgen {
namespace {

// One fall contact: a heavy low thump, the canvas slapping, and the boards below ringing briefly.
void contact(std::vector<float>& out, double at, float level, double thumpHz, Rng& rng) {
    Svf canvas, low, boards;
    canvas.set(850.0, 1.3);
    low.set(240.0, 0.8);
    boards.set(95.0, 6.0);
    Phase thump;
    const int start = samples(at);
    const int n = samples(0.55);
    for (int i = 0; i < n && start + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = thumpHz * (0.55 + 0.45 * std::exp(-t / 0.04));
        const float noise = rng.noise();
        float s = sine(thump.step(hz)) * attackDecay(t, 0.003, 0.11);
        s += 1.6f * low.low(noise) * attackDecay(t, 0.002, 0.06);
        s += 1.1f * canvas.band(noise) * attackDecay(t, 0.001, 0.022);
        s += 0.5f * boards.band(noise) * attackDecay(t, 0.004, 0.18);
        out[static_cast<size_t>(start + i)] += level * s;
    }
}

struct Partial {
    double ratio;  // to the strike's fundamental
    float level;
    double decay;  // seconds
};

// An inharmonic bell spectrum: the partials of a struck metal dome, the higher ones dying faster.
constexpr std::array<Partial, 10> kBellPartials{{
    {0.50, 0.20f, 1.60},
    {1.00, 1.00f, 1.10},
    {1.19, 0.45f, 0.90},
    {1.51, 0.30f, 0.70},
    {2.00, 0.55f, 0.55},
    {2.52, 0.28f, 0.40},
    {2.74, 0.22f, 0.34},
    {3.43, 0.18f, 0.24},
    {4.21, 0.12f, 0.17},
    {5.40, 0.08f, 0.11},
}};

}  // namespace

Audio makeFall() {
    // The body lands, bounces once and settles, with a short rustle of canvas and ropes.
    std::vector<float> out(samples(0.85), 0.0f);
    Rng rng(401);
    contact(out, 0.0, 1.0f, 72.0, rng);
    contact(out, 0.105, 0.45f, 64.0, rng);
    contact(out, 0.19, 0.18f, 60.0, rng);
    Svf rustle;
    rustle.set(2200.0, 0.9);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] += 0.12f * rustle.band(rng.noise()) * hump(t - 0.02, 0.5);
    }
    return finishEffect(std::move(out), 0.15);
}

Audio makeBell() {
    // Three strikes, ding-ding-ding, each adding to the ringing of the ones before. Every partial is
    // a slightly detuned pair, and the slow beating between the two gives the metallic shimmer.
    constexpr double kFundamental = 920.0;
    constexpr std::array<double, 3> kStrikes{0.0, 0.31, 0.62};
    const int n = samples(2.9);
    std::vector<float> out(n, 0.0f);
    Rng rng(501);
    for (size_t s = 0; s < kStrikes.size(); ++s) {
        const int start = samples(kStrikes[s]);
        const float strength = s + 1 == kStrikes.size() ? 1.0f : 0.9f;
        for (const Partial& p : kBellPartials) {
            const double hz = kFundamental * p.ratio;
            const double beat = rng.range(0.6, 2.2);
            Phase a(rng.unit()), b(rng.unit());
            for (int i = start; i < n; ++i) {
                const double t = static_cast<double>(i - start) / kRate;
                const float env = attackDecay(t, 0.0007, p.decay);
                if (t > 0.01 && env < 1e-4f) break;
                out[i] += strength * p.level * env * 0.5f * (sine(a.step(hz)) + sine(b.step(hz + beat)));
            }
        }
        // The hammer: a bright tick of noise at the moment of the strike.
        Svf tick;
        tick.set(5200.0, 0.8);
        for (int i = 0; i < samples(0.02) && start + i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            out[start + i] += 0.5f * tick.high(rng.noise()) * expDecay(t, 0.002);
        }
    }
    return finishEffect(std::move(out), 0.4);
}

}  // namespace sndgen
