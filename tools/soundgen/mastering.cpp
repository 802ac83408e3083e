#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {

double rmsDb(const Signal& s, int from, int to)
{
    double energy = 0.0;
    for (int i = from; i < to; ++i)
        energy += s[i] * s[i];
    const int n = to - from;
    return n > 0 && energy > 0.0 ? 10.0 * std::log10(energy / n) : -120.0;
}

namespace {

// A limiter without look-ahead artefacts: the gain each sample needs to stay under `ceiling`,
// widened over +-1.5 ms and then eased in and out (2 ms down, 40 ms back up), so a loud
// click is turned down smoothly instead of being clipped.
void limit(Signal& s, double ceiling)
{
    const int n = length(s);
    std::vector<double> need(n, 1.0);
    for (int i = 0; i < n; ++i)
        if (std::abs(s[i]) > ceiling)
            need[i] = ceiling / std::abs(s[i]);
    const int reach = toIndex(0.0015);
    std::vector<double> gain(n, 1.0);
    for (int i = 0; i < n; ++i) {
        const int lo = std::max(0, i - reach);
        const int hi = std::min(n - 1, i + reach);
        gain[i] = *std::min_element(need.begin() + lo, need.begin() + hi + 1);
    }
    const double down = 1.0 - std::exp(-1.0 / (0.002 * kRate));
    const double up = 1.0 - std::exp(-1.0 / (0.040 * kRate));
    for (int i = 1; i < n; ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + (1.0 - gain[i - 1]) * up);
    for (int i = n - 2; i >= 0; --i)
        gain[i] = std::min(gain[i], gain[i + 1] + (1.0 - gain[i + 1]) * down);
    for (int i = 0; i < n; ++i)
        s[i] *= gain[i];
}

}  // namespace

void finish(Signal& s)
{
    double prevIn = 0.0;
    double prevOut = 0.0;
    const double pole = 1.0 - kTwoPi * 20.0 / kRate;
    for (double& x : s) {
        const double y = x - prevIn + pole * prevOut;
        prevIn = x;
        prevOut = y;
        x = y;
    }

    const int n = length(s);
    const int fadeIn = std::min(n / 4, toIndex(kFadeIn));
    const int fadeOut = std::min(n / 4, toIndex(kFadeOut));
    for (int i = 0; i < fadeIn; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(kPi * i / fadeIn);
    for (int i = 0; i < fadeOut; ++i)
        s[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / fadeOut);

    // Limiting takes a little of the level it was asked for; a few rounds make it up.
    for (int round = 0; round < 8; ++round) {
        const double off = kLoudness - rmsDb(s, 0, n);
        if (std::abs(off) < 0.05)
            break;
        const double gain = std::pow(10.0, off / 20.0);
        for (double& x : s)
            x *= gain;
        limit(s, kPeak);
    }
}

}  // namespace soundgen
