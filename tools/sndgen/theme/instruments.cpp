/*
 * Synthesises one note of the theme from oscillators, noise and filters. renderNote hands over to
 * render, which seeds a generator, turns the pitch into a frequency and picks one voice function.
 * That function fills a buffer whose length is fixed for drums and is the gate plus a tail for
 * pitched voices; renderNote then fades its end. Oscillator phases and filter states are locals of
 * the voice, so nothing carries over between calls and equal arguments give equal samples.
 */
#include "theme/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dsp.h"

namespace sndgen::theme {
namespace {

// Filter cutoffs move at this many samples per update: fast enough to be smooth, cheap enough to
// keep the whole theme quick to render.
constexpr int kControlStep = 16;

// Derived from the index each time, not summed up, so rounding errors do not build up over a long
// note.
double time(int i) { return static_cast<double>(i) / kRate; }

std::vector<float> kick(float velocity, Rng& rng) {
    std::vector<float> out(static_cast<size_t>(samples(0.45)));
    Phase body;
    Svf click;
    click.set(3000.0, 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = time(static_cast<int>(i));
        const double hz = 48.0 + 130.0 * std::exp(-t / 0.03);
        float s = sine(body.step(hz)) * attackDecay(t, 0.001, 0.16);
        s += 0.35f * click.high(rng.noise()) * expDecay(t, 0.003);
        out[i] = velocity * std::tanh(1.6f * s);
    }
    return out;
}

// Two short sines give the drum its tone, and noise gives the rattle. One noise sample per frame
// feeds both filters, so a second draw here would change every later sample of the note.
std::vector<float> snare(float velocity, Rng& rng) {
    std::vector<float> out(static_cast<size_t>(samples(0.3)));
    Phase a, b;
    Svf wires, crack;
    wires.set(1400.0, 0.7);
    crack.set(4200.0, 1.2);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = time(static_cast<int>(i));
        float s = 0.55f * sine(a.step(190.0)) * expDecay(t, 0.05) + 0.3f * sine(b.step(335.0)) * expDecay(t, 0.03);
        const float noise = rng.noise();
        s += 0.75f * wires.high(noise) * attackDecay(t, 0.001, 0.085);
        s += 0.5f * crack.band(noise) * expDecay(t, 0.02);
        out[i] = velocity * s;
    }
    return out;
}

// Cymbals: six square waves at unrelated pitches, a classic metallic cluster, mixed with noise
// and kept to the top of the spectrum.
constexpr std::array<double, 6> kMetal{205.3, 304.4, 369.6, 522.7, 540.0, 800.0};

// Random start phases keep two hits with different seeds from lining up. The two high-passes run
// in series with the same cutoff, which makes the slope below it twice as steep as a single one
// would.
std::vector<float> cymbal(float velocity, double length, double decay, double highPass, Rng& rng) {
    std::vector<float> out(static_cast<size_t>(samples(length)));
    std::array<Phase, 6> phases;
    for (Phase& p : phases) p = Phase(rng.unit());
    Svf hp, hp2;
    hp.set(highPass, 0.7);
    hp2.set(highPass, 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = time(static_cast<int>(i));
        float metal = 0.0f;
        // The factor 2.4 moves the whole cluster up and keeps its ratios: 205.3 becomes about 493
        // Hz and 800 becomes 1920 Hz.
        for (size_t k = 0; k < kMetal.size(); ++k) metal += pulseOsc(phases[k], kMetal[k] * 2.4);
        const float s = 0.12f * metal + 0.6f * rng.noise();
        out[i] = velocity * hp2.high(hp.high(s)) * attackDecay(t, 0.0005, decay);
    }
    return out;
}

// A saw with a pulse one octave below it. This voice takes no generator, so the seed has no effect
// on it and equal notes are identical.
std::vector<float> bass(double hz, double gate, float velocity) {
    std::vector<float> out(static_cast<size_t>(samples(gate + 0.2)));
    Phase a, b;
    Svf lp;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = time(static_cast<int>(i));
        // At velocity 1 the cutoff starts at 1670 Hz and closes towards 170 Hz; at 0.5 it starts
        // at 920 Hz, so softer notes are also duller.
        if (i % kControlStep == 0) lp.set(170.0 + 1500.0 * velocity * std::exp(-t / 0.07), 1.3);
        const float raw = 0.7f * sawOsc(a, hz) + 0.4f * pulseOsc(b, hz * 0.5);
        const float env = adsr(t, 0.003, 0.1, 0.75, gate, 0.03);
        // The envelope sits inside the tanh, so the loud onset is driven harder and the sound
        // cleans up as the note fades.
        out[i] = velocity * std::tanh(1.4f * env * lp.low(raw));
    }
    return out;
}

// Two saws, 7 cents above and 7 cents below the note, around a narrow pulse at the exact pitch.
std::vector<float> lead(double hz, double gate, float velocity, Rng& rng) {
    std::vector<float> out(static_cast<size_t>(samples(gate + 0.5)));
    Phase a(rng.unit()), b(rng.unit()), c(rng.unit()), vib;
    const double spread = std::exp2(7.0 / 1200.0);
    Svf lp;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = time(static_cast<int>(i));
        // Vibrato eases in once the note has settled.
        const double depth = 0.15 * std::clamp((t - 0.18) / 0.25, 0.0, 1.0);
        // Depth is in semitones, hence the division by 12. It is zero until 0.18 s and full from
        // 0.43 s, when the pitch swings 0.15 semitone either way: 440 Hz peaks near 443.8 Hz.
        const double f = hz * std::exp2(depth * sine(vib.step(5.5)) / 12.0);
        if (i % kControlStep == 0) lp.set(hz * 2.0 + 3200.0 * adsr(t, 0.02, 0.25, 0.35, gate, 0.1), 1.0);
        const float raw = 0.4f * sawOsc(a, f * spread) + 0.4f * sawOsc(b, f / spread) + 0.3f * pulseOsc(c, f, 0.3);
        out[i] = velocity * adsr(t, 0.008, 0.2, 0.8, gate, 0.07) * lp.low(raw);
    }
    return out;
}

// A brass-like chord tone: three detuned saws whose filter opens with a quick "blat" and closes.
std::vector<float> stab(double hz, double gate, float velocity, Rng& rng) {
    std::vector<float> out(static_cast<size_t>(samples(gate + 0.35)));
    // Braced initialisers are evaluated left to right, so the three draws reach the phases in a
    // fixed order and the note stays reproducible.
    std::array<Phase, 3> phases{Phase(rng.unit()), Phase(rng.unit()), Phase(rng.unit())};
    const std::array<double, 3> pitches{hz * std::exp2(-10.0 / 1200.0), hz, hz * std::exp2(10.0 / 1200.0)};
    Svf lp;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = time(static_cast<int>(i));
        if (i % kControlStep == 0) {
            const double open = std::min(1.0, t / 0.015) * std::exp(-std::max(0.0, t - 0.015) / 0.12);
            // At velocity 1 the cutoff climbs from 700 to 3700 Hz in 15 ms, then falls back; 0.12
            // s after the peak it is near 1800 Hz.
            lp.set(700.0 + 3000.0 * velocity * open, 0.9);
        }
        float raw = 0.0f;
        for (size_t k = 0; k < phases.size(); ++k) raw += sawOsc(phases[k], pitches[k]);
        out[i] = velocity * adsr(t, 0.004, 0.12, 0.6, gate, 0.05) * lp.low(0.33f * raw);
    }
    return out;
}

// The filter stays still here, so it is set once before the loop; the slow attack and release do
// the shaping.
std::vector<float> pad(double hz, double gate, float velocity, Rng& rng) {
    std::vector<float> out(static_cast<size_t>(samples(gate + 2.2)));
    std::array<Phase, 3> phases{Phase(rng.unit()), Phase(rng.unit()), Phase(rng.unit())};
    // The uneven offsets of -12, 3 and 14 cents make each pair of saws beat at its own rate, so
    // the movement does not repeat in step.
    const std::array<double, 3> pitches{hz * std::exp2(-12.0 / 1200.0), hz * std::exp2(3.0 / 1200.0),
                                        hz * std::exp2(14.0 / 1200.0)};
    Svf lp;
    lp.set(1300.0, 0.8);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = time(static_cast<int>(i));
        float raw = 0.0f;
        for (size_t k = 0; k < phases.size(); ++k) raw += sawOsc(phases[k], pitches[k]);
        out[i] = velocity * adsr(t, 0.12, 0.5, 0.8, gate, 0.35) * lp.low(0.33f * raw);
    }
    return out;
}

// The drum lengths and decays are fixed here, so the gate does not reach them.
std::vector<float> render(Instrument instrument, double midi, double gate, float velocity, uint64_t seed) {
    Rng rng(seed);
    const double hz = midiToHz(midi);
    switch (instrument) {
        case Instrument::Kick: return kick(velocity, rng);
        case Instrument::Snare: return snare(velocity, rng);
        case Instrument::ClosedHat: return cymbal(velocity, 0.12, 0.028, 7000.0, rng);
        case Instrument::OpenHat: return cymbal(velocity, 0.5, 0.2, 6500.0, rng);
        case Instrument::Crash: return cymbal(velocity, 3.5, 1.0, 4200.0, rng);
        case Instrument::Bass: return bass(hz, gate, velocity);
        case Instrument::Lead: return lead(hz, gate, velocity, rng);
        case Instrument::Stab: return stab(hz, gate, velocity, rng);
        case Instrument::Pad: return pad(hz, gate, velocity, rng);
    }
    // Reached only by a value outside the enum; the empty buffer passes through the fade
    // untouched.
    return {};
}

}  // namespace

std::vector<float> renderNote(Instrument instrument, double midi, double gate, float velocity, uint64_t seed) {
    std::vector<float> voice = render(instrument, midi, gate, velocity, seed);
    // Each buffer ends where its tail is faint; a short fade makes that end silent, not a step.
    const size_t fade = std::min(voice.size() / 4, static_cast<size_t>(samples(0.03)));
    // Runs backwards from the end: i = 0 silences the last sample, and the factor nears 1 at the
    // start of the fade. The cap of a quarter of the voice matters only for buffers shorter than
    // 0.12 s.
    for (size_t i = 0; i < fade; ++i) voice[voice.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return voice;
}

}  // namespace sndgen::theme
