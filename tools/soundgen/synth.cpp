// Every sample loop the recipes share. Nothing here may draw on anything but its arguments
// and the generator it is handed, or the clips would stop being the same bytes on every run.
#include "synth.h"

namespace soundgen {

double pick(const Svf::Out& o, Pass pass)
{
    switch (pass) {
    case Pass::Low: return o.low;
    case Pass::Band: return o.band;
    case Pass::High: return o.high;
    }
    return 0.0;
}

// The two pieces meet at 1 when t equals attack, so the envelope has no step. A zero attack skips
// the division, because t is then never below it.
double strike(double t, double attack, double tau)
{
    if (t < 0.0)
        return 0.0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / tau);
}

double swell(double t, double dur, double peakAt)
{
    if (t <= 0.0 || t >= dur)
        return 0.0;
    if (t < peakAt) {
        // The cubic is flat at both its ends, so the rise and the fall join at peakAt without a
        // kink. With dur 1 and peakAt 0.25, t = 0.125 gives u = 0.5 and a level of 0.5.
        const double u = t / peakAt;
        return u * u * (3.0 - 2.0 * u);
    }
    const double u = (dur - t) / (dur - peakAt);
    return u * u * (3.0 - 2.0 * u);
}

double peakOf(const Signal& s)
{
    double p = 0.0;
    for (double x : s)
        p = std::max(p, std::abs(x));
    return p;
}

void mixInto(Signal& dst, const Signal& src, double peak)
{
    const double p = peakOf(src);
    // A silent or empty source has no peak to scale by, so dst is left as it was.
    if (p <= 0.0)
        return;
    // A source peaking at 4 and mixed at 0.5 gets a gain of 0.125. Samples past the end of dst
    // still count towards the peak.
    const double gain = peak / p;
    const int n = std::min(length(dst), length(src));
    for (int i = 0; i < n; ++i)
        dst[i] += src[i] * gain;
}

void addMode(Signal& s, double start, double freq, double amp, double tau, double attack)
{
    if (freq <= 0.0 || freq >= kMaxPartial || amp == 0.0)
        return;
    const int first = std::max(0, toIndex(start));
    // Eight time constants after the attack the envelope is down to about 0.0003, so stopping
    // there leaves no audible step.
    const int last = std::min(length(s), first + toIndex(attack + 8.0 * tau));
    for (int i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        s[i] += amp * strike(t, attack, tau) * std::sin(kTwoPi * freq * t);
    }
}

void addNoiseBurst(Signal& s, Rng& rng, double start, double attack, double tau, double freq,
                   double q, Pass pass, double amp)
{
    Svf f;
    const int first = std::max(0, toIndex(start));
    const int last = std::min(length(s), first + toIndex(attack + 8.0 * tau));
    for (int i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        // One random number is drawn per sample written, so changing a burst's length or place in
        // the order alters the noise of later bursts sharing the generator.
        s[i] += amp * strike(t, attack, tau) * pick(f.process(rng.bipolar(), freq, q), pass);
    }
}

void addDrop(Signal& s, double start, double from, double to, double glide, double amp,
             double attack, double tau)
{
    const int first = std::max(0, toIndex(start));
    const int last = std::min(length(s), first + toIndex(attack + 8.0 * tau));
    double phase = 0.0;
    for (int i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        const double freq = to + (from - to) * std::exp(-t / glide);
        s[i] += amp * strike(t, attack, tau) * std::sin(phase);
        // Summing the phase step by step keeps the wave continuous while freq moves; sin(kTwoPi *
        // freq * t) would give the wrong pitch during the glide.
        phase += kTwoPi * freq / kRate;
    }
}

}  // namespace soundgen
