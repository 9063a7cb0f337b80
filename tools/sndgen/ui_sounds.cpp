// The interface sounds: a crisp click for every accepted press, a soft blip when the pointer moves
// onto another button, a low double buzz for a refused action.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dsp.h"
#include "sounds.h"

namespace sndgen {

Audio makeClick() {
    // A plastic key: a bright tick (two damped partials) over a very short burst of hiss, then a
    // faint lower knock as the key bottoms out.
    const int n = samples(0.07);
    std::vector<float> out(n);
    Rng rng(101);
    Svf hiss;
    hiss.set(4500.0, 0.9);
    Phase a, b, knock;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        float s = 0.9f * sine(a.step(3150.0)) * expDecay(t, 0.0035);
        s += 0.5f * sine(b.step(1720.0)) * expDecay(t, 0.012);
        s += 0.6f * hiss.band(rng.noise()) * expDecay(t, 0.0015);
        const double tk = t - 0.009;
        if (tk >= 0) s += 0.5f * sine(knock.step(610.0)) * attackDecay(tk, 0.0008, 0.01);
        out[i] = s;
    }
    return finishEffect(std::move(out), 0.01);
}

Audio makeHover() {
    // A rounded sine that glides up a fifth and dies away fast: short and low in the ear's most
    // sensitive range, so it stays softer than the click although both peak alike.
    const double length = 0.05;
    const int n = samples(length);
    std::vector<float> out(n);
    Phase p;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = 740.0 * std::exp2((7.0 / 12.0) * std::min(1.0, t / 0.03));
        const double ph = p.step(hz);
        const float env = static_cast<float>(std::min(1.0, t / 0.004)) * expDecay(t, 0.009);
        out[i] = env * (sine(ph) + 0.12f * sine(2.0 * ph));
    }
    return finishEffect(std::move(out), 0.02);
}

Audio makeCancel() {
    // Two short low buzzes, the second a little lower: two detuned square waves beating against
    // each other, darkened by a low-pass so it reads as "no" rather than as an alarm.
    const double pulseLength = 0.12, gap = 0.045;
    const int n = samples(2 * pulseLength + gap + 0.03);
    std::vector<float> out(n);
    Svf lp;
    lp.set(900.0, 0.8);
    Phase a, b;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const bool second = t >= pulseLength + gap;
        const double local = second ? t - pulseLength - gap : t;
        const double base = second ? 98.0 : 110.0;
        const float env = adsr(local, 0.004, 0.05, 0.7, pulseLength, 0.008);
        const float raw = 0.5f * pulseOsc(a, base) + 0.5f * pulseOsc(b, base * 1.012, 0.4);
        out[i] = env * lp.low(raw);
    }
    return finishEffect(std::move(out), 0.01);
}

}  // namespace sndgen
