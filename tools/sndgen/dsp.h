#pragma once
// The building blocks every sound is made of: a seeded noise source, oscillators, envelopes and
// filters. Everything runs at one rate and depends only on its seed, so the output never changes
// from run to run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sndgen {

inline constexpr int kRate = 44100;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Seconds to a whole number of samples.
inline int samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

inline double midiToHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }
inline float dbToGain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

// Noise and random choices: xorshift64* from a fixed seed.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
        if (state_ == 0) state_ = 1;
    }
    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // White noise in [-1, 1).
    float noise() { return static_cast<float>(unit() * 2.0 - 1.0); }
    int below(int n) { return static_cast<int>(unit() * n); }

private:
    uint64_t state_;
};

// A phase accumulator; the shapes below take the phase in [0, 1).
class Phase {
public:
    explicit Phase(double start = 0.0) : phase_(start) {}
    // Returns the phase for this sample, then advances by one sample at `hz`.
    double step(double hz) {
        const double p = phase_;
        phase_ += hz / kRate;
        phase_ -= std::floor(phase_);
        return p;
    }

private:
    double phase_;
};

inline float sine(double phase) { return static_cast<float>(std::sin(kTwoPi * phase)); }

// Band-limited edges (polyBLEP) keep the sawtooth and pulse free of aliasing whistles.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
inline float saw(double phase, double dt) { return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, dt)); }
inline float pulse(double phase, double dt, double width = 0.5) {
    double shifted = phase + (1.0 - width);
    shifted -= std::floor(shifted);
    const double naive = phase < width ? 1.0 : -1.0;
    return static_cast<float>(naive + polyBlep(phase, dt) - polyBlep(shifted, dt));
}
// One sample of a running sawtooth or pulse oscillator at `hz`.
inline float sawOsc(Phase& p, double hz) { return saw(p.step(hz), hz / kRate); }
inline float pulseOsc(Phase& p, double hz, double width = 0.5) { return pulse(p.step(hz), hz / kRate, width); }

// Envelopes, as functions of the time since the note began.
inline float expDecay(double t, double tau) { return t < 0 ? 0.0f : static_cast<float>(std::exp(-t / tau)); }
// Linear attack to 1, then exponential decay.
inline float attackDecay(double t, double attack, double tau) {
    if (t < 0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return expDecay(t - attack, tau);
}
// Attack, decay to a sustain level, held until `release` begins, then an exponential fade.
inline float adsr(double t, double attack, double decay, double sustain, double release, double releaseTau) {
    if (t < 0) return 0.0f;
    double level;
    if (t < attack) {
        level = t / attack;
    } else {
        level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    }
    if (t > release) {
        const double atRelease = release < attack ? release / attack
                                                  : sustain + (1.0 - sustain) * std::exp(-(release - attack) / decay);
        level = atRelease * std::exp(-(t - release) / releaseTau);
    }
    return static_cast<float>(level);
}
// 0 -> 1 -> 0 over [0, length], a raised-cosine hump.
inline float hump(double t, double length) {
    if (t <= 0 || t >= length) return 0.0f;
    return static_cast<float>(0.5 - 0.5 * std::cos(kTwoPi * t / length));
}

// A state-variable filter (trapezoidal, stays stable while its cutoff moves). One call filters one
// sample and gives the low-, band- and high-pass outputs.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    void set(double hz, double q) {
        hz = std::clamp(hz, 10.0, kRate * 0.45);
        g_ = std::tan(std::numbers::pi * hz / kRate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    }
    Out run(float x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + g_ * a1_ * v3;
        const double v2 = ic2_ + g_ * v1;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        const double high = x - k_ * v1 - v2;
        return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(high)};
    }
    float low(float x) { return run(x).low; }
    float band(float x) { return run(x).band; }
    float high(float x) { return run(x).high; }

private:
    double g_ = 0.0, k_ = 1.0, a1_ = 1.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// A one-pole low-pass, for gentle smoothing and tilting noise.
class OnePole {
public:
    void set(double hz) { a_ = 1.0 - std::exp(-kTwoPi * hz / kRate); }
    float run(float x) {
        y_ += a_ * (x - y_);
        return static_cast<float>(y_);
    }

private:
    double a_ = 1.0, y_ = 0.0;
};

}  // namespace sndgen
