// The building blocks the clip recipes are layered from. They live apart from the recipes so
// that a new sound is a few readable lines of layers, not a page of sample loops.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace soundgen {

constexpr int kRate = 11025;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Partials above this would sit too close to the 5512 Hz Nyquist limit and fold back.
constexpr double kMaxPartial = 4600.0;
// About -1 dBFS: loud enough next to the other clips, with headroom for the rounding.
constexpr double kPeak = 0.891;

using Signal = std::vector<double>;

inline int toIndex(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
inline int length(const Signal& s) { return static_cast<int>(s.size()); }

// xorshift64*: tiny and fully defined, unlike the standard distributions, whose
// results may differ between library implementations.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    std::uint64_t next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
    double bipolar() { return 2.0 * uniform() - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }

private:
    std::uint64_t state_;
};

// Trapezoidal state-variable filter; it stays stable while its cutoff is swept every
// sample, which the explosion and whoosh rely on.  The band output has unity peak gain.
class Svf {
public:
    struct Out {
        double low, band, high;
    };

    Out process(double x, double freq, double q)
    {
        freq = std::clamp(freq, 10.0, 0.45 * kRate);
        const double g = std::tan(kPi * freq / kRate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {v2, k * v1, x - k * v1 - v2};
    }

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

enum class Pass { Low, Band, High };

double pick(const Svf::Out& o, Pass pass);

// Linear rise over `attack`, then exponential fall with time constant `tau`.
double strike(double t, double attack, double tau);

// Smooth 0..1..0 bump over [0, dur], used for swells that must start and end silent.
double swell(double t, double dur, double peakAt);

double peakOf(const Signal& s);

// Components are built at their own scale and mixed by their peak, so the balance of a
// clip is set by one readable number per layer.
void mixInto(Signal& dst, const Signal& src, double peak);

// One decaying partial of a struck object; the building block of every clink and ping.
void addMode(Signal& s, double start, double freq, double amp, double tau, double attack = 0.0005);

// A short burst of filtered noise: the attack of hits, clicks and cracks.
void addNoiseBurst(Signal& s, Rng& rng, double start, double attack, double tau, double freq,
                   double q, Pass pass, double amp);

// A tone whose pitch falls exponentially from `from` to `to`: thumps and thuds.
void addDrop(Signal& s, double start, double from, double to, double glide, double amp,
             double attack, double tau);

}  // namespace soundgen
