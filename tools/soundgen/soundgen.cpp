// soundgen: synthesizes the game's ten sound clips and writes them as WAVE files.
//
//   soundgen OUTDIR      -> OUTDIR/101.wav ... OUTDIR/110.wav
//
// The clips are built from scratch at build time (oscillators, struck modes, filtered
// noise, envelopes), so the repository carries no binary audio.  Every random choice
// comes from our own fixed-seed generator, which makes the output byte-identical on
// every run and keeps the build reproducible.
//
// The players of the game expect an old-fashioned 11025 Hz mono format with a few
// quirks (18-byte "fmt " record, optional "fact" chunk), so the writer below lays the
// bytes out by hand instead of relying on any library.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 11025;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Partials above this would sit too close to the 5512 Hz Nyquist limit and fold back.
constexpr double kMaxPartial = 4600.0;
// About -1 dBFS: loud enough next to the other clips, with headroom for the rounding.
constexpr double kPeak = 0.891;

using Signal = std::vector<double>;

int toIndex(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
int length(const Signal& s) { return static_cast<int>(s.size()); }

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

double pick(const Svf::Out& o, Pass pass)
{
    switch (pass) {
    case Pass::Low: return o.low;
    case Pass::Band: return o.band;
    case Pass::High: return o.high;
    }
    return 0.0;
}

// Linear rise over `attack`, then exponential fall with time constant `tau`.
double strike(double t, double attack, double tau)
{
    if (t < 0.0)
        return 0.0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Smooth 0..1..0 bump over [0, dur], used for swells that must start and end silent.
double swell(double t, double dur, double peakAt)
{
    if (t <= 0.0 || t >= dur)
        return 0.0;
    if (t < peakAt) {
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

// Components are built at their own scale and mixed by their peak, so the balance of a
// clip is set by one readable number per layer.
void mixInto(Signal& dst, const Signal& src, double peak)
{
    const double p = peakOf(src);
    if (p <= 0.0)
        return;
    const double gain = peak / p;
    const int n = std::min(length(dst), length(src));
    for (int i = 0; i < n; ++i)
        dst[i] += src[i] * gain;
}

// One decaying partial of a struck object; the building block of every clink and ping.
void addMode(Signal& s, double start, double freq, double amp, double tau, double attack = 0.0005)
{
    if (freq <= 0.0 || freq >= kMaxPartial || amp == 0.0)
        return;
    const int first = std::max(0, toIndex(start));
    const int last = std::min(length(s), first + toIndex(attack + 8.0 * tau));
    for (int i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        s[i] += amp * strike(t, attack, tau) * std::sin(kTwoPi * freq * t);
    }
}

// A short burst of filtered noise: the attack of hits, clicks and cracks.
void addNoiseBurst(Signal& s, Rng& rng, double start, double attack, double tau, double freq,
                   double q, Pass pass, double amp)
{
    Svf f;
    const int first = std::max(0, toIndex(start));
    const int last = std::min(length(s), first + toIndex(attack + 8.0 * tau));
    for (int i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        s[i] += amp * strike(t, attack, tau) * pick(f.process(rng.bipolar(), freq, q), pass);
    }
}

// A tone whose pitch falls exponentially from `from` to `to`: thumps and thuds.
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
        phase += kTwoPi * freq / kRate;
    }
}

// The level every clip is brought to, as RMS over the whole clip in dB below full scale: the
// clips then sound about equally loud, whatever their shape.
constexpr double kLoudness = -17.0;
// The fade at each end, in seconds: short at the start, so a clip sounds at once.
constexpr double kFadeIn = 0.003;
constexpr double kFadeOut = 0.025;

double rmsDb(const Signal& s, int from, int to)
{
    double energy = 0.0;
    for (int i = from; i < to; ++i)
        energy += s[i] * s[i];
    const int n = to - from;
    return n > 0 && energy > 0.0 ? 10.0 * std::log10(energy / n) : -120.0;
}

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

// Removes any DC offset, fades the sound in and out so neither end clicks, and brings the clip
// to the common loudness with its peaks under the common ceiling.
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

// --- the clips -----------------------------------------------------------------------

// Ammo: a box lid clinks, then a handful of brass cartridges rattle against each other.
Signal makeAmmo(int frames)
{
    Rng rng(0xA770);
    Signal out(frames, 0.0);

    Signal lid(frames, 0.0);
    addMode(lid, 0.004, 760.0, 1.0, 0.050);
    addMode(lid, 0.004, 2090.0, 0.55, 0.045);
    addMode(lid, 0.004, 3310.0, 0.30, 0.025);
    addNoiseBurst(lid, rng, 0.004, 0.0003, 0.003, 3000.0, 1.0, Pass::Band, 0.8);
    mixInto(out, lid, 0.8);

    // Shells are small tubes: their partials are inharmonic and bright but short-lived.
    constexpr std::array<double, 4> ratio{1.0, 1.47, 2.09, 2.56};
    constexpr std::array<double, 4> level{1.0, 0.7, 0.5, 0.35};
    constexpr std::array<double, 4> decay{0.060, 0.045, 0.030, 0.022};
    // The shells settle quickly: the last one has died away well before the clip ends.
    constexpr std::array<double, 6> when{0.040, 0.085, 0.125, 0.190, 0.255, 0.320};
    constexpr std::array<double, 6> loud{0.85, 0.60, 0.70, 0.45, 0.32, 0.20};
    for (std::size_t h = 0; h < when.size(); ++h) {
        Signal shell(frames, 0.0);
        const double base = rng.range(1550.0, 1900.0);
        for (std::size_t m = 0; m < ratio.size(); ++m)
            addMode(shell, when[h], base * ratio[m], level[m] * rng.range(0.7, 1.0), decay[m]);
        addNoiseBurst(shell, rng, when[h], 0.0003, 0.002, 3600.0, 1.5, Pass::Band, 0.6);
        mixInto(out, shell, loud[h]);
    }
    finish(out);
    return out;
}

// Door: the player's push knocks the door open, its hinge creaks as it swings, and a whoosh
// carries the player on. The knock comes first: it is what the player's step does.
Signal makeDoor(int frames)
{
    Rng rng(0xD002);
    Signal out(frames, 0.0);

    // A creak is stick-slip friction: a train of ticks whose rate wanders, each tick
    // ringing the wooden panel's resonances.  The wandering rate is the creak's "voice".
    const double creakStart = 0.05;
    const double creakLen = 0.62;
    Signal ticks(frames, 0.0);
    {
        double phase = 0.0;
        const int first = toIndex(creakStart);
        const int last = std::min(frames, first + toIndex(creakLen));
        for (int i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / kRate;
            const double u = t / creakLen;
            const double rate = 42.0 + 75.0 * std::sin(kPi * u) + 14.0 * std::sin(kTwoPi * 2.7 * t);
            phase += rate / kRate * (1.0 + 0.25 * rng.bipolar());
            if (phase >= 1.0) {
                phase -= 1.0;
                ticks[i] = swell(t, creakLen, 0.12) * rng.range(0.6, 1.0);
            }
        }
    }
    Signal creak(frames, 0.0);
    {
        constexpr std::array<double, 4> freq{470.0, 1060.0, 1760.0, 2620.0};
        constexpr std::array<double, 4> q{7.0, 9.0, 9.0, 7.0};
        constexpr std::array<double, 4> amp{1.0, 0.85, 0.6, 0.3};
        std::array<Svf, 4> body;
        for (int i = 0; i < frames; ++i) {
            // The panel's resonances shift a little as the door swings.
            const double drift = 1.0 + 0.06 * static_cast<double>(i) / frames;
            double y = 0.0;
            for (std::size_t k = 0; k < body.size(); ++k)
                y += amp[k] * body[k].process(ticks[i], freq[k] * drift, q[k]).band;
            creak[i] = y;
        }
    }
    mixInto(out, creak, 0.55);

    // The push: a dull low knock with a short woody ring.
    const double bump = 0.004;
    Signal thud(frames, 0.0);
    addDrop(thud, bump, 110.0, 55.0, 0.05, 1.0, 0.002, 0.09);
    addMode(thud, bump, 215.0, 0.45, 0.045, 0.001);
    addMode(thud, bump, 490.0, 0.25, 0.030, 0.001);
    addNoiseBurst(thud, rng, bump, 0.001, 0.025, 420.0, 0.7, Pass::Low, 0.8);
    mixInto(out, thud, 0.9);

    // Air rushes through the open doorway, rising in pitch towards the next level.
    Signal whoosh(frames, 0.0);
    {
        Svf f;
        const double start = 0.40;
        const double len = 1.17 - start;
        const int first = toIndex(start);
        for (int i = first; i < frames; ++i) {
            const double t = static_cast<double>(i - first) / kRate;
            const double centre = 280.0 * std::pow(2200.0 / 280.0, t / len);
            whoosh[i] = swell(t, len, 0.45 * len) * f.process(rng.bipolar(), centre, 1.4).band;
        }
    }
    mixInto(out, whoosh, 0.45);

    finish(out);
    return out;
}

// Blast: a bright crack that darkens quickly into a rolling low rumble with debris.
Signal makeBlast(int frames)
{
    Rng rng(0xB1A5);
    Signal out(frames, 0.0);
    const double start = 0.004;
    const int first = toIndex(start);

    // The fireball: white noise through a lowpass whose cutoff falls as the blast cools.
    Signal burst(frames, 0.0);
    {
        Svf f;
        for (int i = first; i < frames; ++i) {
            const double t = static_cast<double>(i - first) / kRate;
            const double cutoff = 220.0 + 4300.0 * std::exp(-t / 0.085);
            const double env = 0.75 * strike(t, 0.004, 0.15) + 0.25 * strike(t, 0.004, 0.26);
            burst[i] = env * f.process(rng.bipolar(), cutoff, 0.8).low;
        }
    }
    mixInto(out, burst, 1.0);

    // Rumble: twice-filtered noise with a slow random swell, the blast rolling away.
    Signal rumble(frames, 0.0);
    {
        Svf a;
        Svf b;
        Svf roll;
        for (int i = first; i < frames; ++i) {
            const double t = static_cast<double>(i - first) / kRate;
            const double wobble = 1.0 + 2.5 * roll.process(rng.bipolar(), 6.0, 0.7).low;
            const double x = a.process(rng.bipolar(), 160.0, 0.9).low;
            rumble[i] = std::max(0.2, wobble) * strike(t, 0.025, 0.22) * b.process(x, 160.0, 0.9).low;
        }
    }
    mixInto(out, rumble, 0.8);

    Signal thump(frames, 0.0);
    addDrop(thump, start, 95.0, 42.0, 0.08, 1.0, 0.003, 0.16);
    mixInto(out, thump, 0.7);

    // Debris: sparse crackles, thinning out as the blast dies.
    Signal debris(frames, 0.0);
    for (int k = 0; k < 38; ++k) {
        const double u = rng.uniform();
        const double t = 0.03 + 0.55 * u * u;
        addNoiseBurst(debris, rng, t, 0.0005, rng.range(0.002, 0.006), rng.range(1200.0, 3200.0),
                      2.0, Pass::Band, rng.range(0.3, 1.0) * std::exp(-t / 0.25));
    }
    mixInto(out, debris, 0.35);

    finish(out);
    return out;
}

// Small room reverb (four damped combs into two allpasses) for the pistol's tail.
Signal reverb(const Signal& dry, double decaySeconds, double damping)
{
    struct Comb {
        std::vector<double> buf;
        std::size_t pos = 0;
        double feedback = 0.0;
        double store = 0.0;
    };
    struct Allpass {
        std::vector<double> buf;
        std::size_t pos = 0;
    };
    constexpr std::array<int, 4> combLen{331, 409, 451, 487};
    constexpr std::array<int, 2> allpassLen{61, 19};
    std::array<Comb, 4> combs;
    for (std::size_t k = 0; k < combs.size(); ++k) {
        combs[k].buf.assign(static_cast<std::size_t>(combLen[k]), 0.0);
        combs[k].feedback = std::pow(10.0, -3.0 * combLen[k] / (decaySeconds * kRate));
    }
    std::array<Allpass, 2> allpasses;
    for (std::size_t k = 0; k < allpasses.size(); ++k)
        allpasses[k].buf.assign(static_cast<std::size_t>(allpassLen[k]), 0.0);

    Signal wet(dry.size(), 0.0);
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double y = 0.0;
        for (Comb& c : combs) {
            const double out = c.buf[c.pos];
            c.store = out * (1.0 - damping) + c.store * damping;
            c.buf[c.pos] = dry[i] + c.store * c.feedback;
            c.pos = (c.pos + 1) % c.buf.size();
            y += out;
        }
        for (Allpass& a : allpasses) {
            const double held = a.buf[a.pos];
            a.buf[a.pos] = y + held * 0.6;
            a.pos = (a.pos + 1) % a.buf.size();
            y = held - y;
        }
        wet[i] = y;
    }
    return wet;
}

// Pistol: a sharp crack with a thump of muzzle gas, then the room answering.
Signal makePistol(int frames)
{
    Rng rng(0x9157);
    Signal dry(frames, 0.0);
    const double shot = 0.004;
    addNoiseBurst(dry, rng, shot, 0.0004, 0.004, 1100.0, 0.7, Pass::High, 1.0);
    addNoiseBurst(dry, rng, shot, 0.0008, 0.022, 900.0, 1.3, Pass::Band, 0.9);
    addNoiseBurst(dry, rng, shot, 0.001, 0.045, 600.0, 0.7, Pass::Low, 0.5);
    addDrop(dry, shot, 190.0, 70.0, 0.02, 0.8, 0.001, 0.035);
    // The slide's tiny metallic ring gives the shot its "gun" colour.
    addMode(dry, shot + 0.002, 2350.0, 0.08, 0.025);
    addMode(dry, shot + 0.002, 3480.0, 0.05, 0.018);

    // Driving the shot into a soft limit lifts its body without a hard-clipped edge, so it
    // holds its own next to the other clips despite being so short.
    const double drive = 2.5 / peakOf(dry);
    for (double& x : dry)
        x = std::tanh(drive * x);

    Signal out(frames, 0.0);
    mixInto(out, dry, 1.0);
    // The room should answer the crack, not boom with the muzzle thump.
    Signal room = reverb(dry, 0.9, 0.5);
    {
        Svf f;
        for (double& x : room)
            x = f.process(x, 280.0, 0.7).high;
    }
    mixInto(out, room, 0.32);

    // A later, duller echo off a far wall.
    Signal echo(frames, 0.0);
    {
        Svf f;
        const int delay = toIndex(0.13);
        for (int i = delay; i < frames; ++i)
            echo[i] = f.process(dry[i - delay], 900.0, 0.7).low;
    }
    mixInto(out, echo, 0.14);

    finish(out);
    return out;
}

// Health: teeth close on something crisp; the crunch is a cloud of tiny noise grains.
Signal makeBite(int frames)
{
    Rng rng(0xB17E);
    Signal out(frames, 0.0);
    const double bite = 0.004;

    Signal jaw(frames, 0.0);
    addDrop(jaw, bite, 170.0, 90.0, 0.02, 1.0, 0.002, 0.028);
    addNoiseBurst(jaw, rng, bite, 0.003, 0.05, 650.0, 0.8, Pass::Low, 0.7);
    mixInto(out, jaw, 0.55);

    Signal tick(frames, 0.0);
    addNoiseBurst(tick, rng, bite, 0.0003, 0.003, 2600.0, 1.5, Pass::Band, 1.0);
    mixInto(out, tick, 0.5);

    // Two crunches: the bite itself and a smaller one as the piece breaks off.
    auto crunch = [&](double from, double spread, int grains, double level) {
        Signal c(frames, 0.0);
        for (int k = 0; k < grains; ++k) {
            const double u = rng.uniform();
            const double t = from + spread * std::pow(u, 1.6);
            const double env = std::exp(-(t - from) / (0.5 * spread));
            addNoiseBurst(c, rng, t, 0.0005, rng.range(0.0015, 0.005), rng.range(1200.0, 3800.0),
                          rng.range(1.5, 3.5), Pass::Band, env * rng.range(0.3, 1.0));
        }
        mixInto(out, c, level);
    };
    crunch(bite + 0.003, 0.17, 60, 1.0);
    crunch(0.165, 0.06, 18, 0.45);

    finish(out);
    return out;
}

// Life: a bright major arpeggio of bell-like notes climbing two octaves.
Signal makeLife(int frames)
{
    Signal out(frames, 0.0);
    // G5 C6 E6 G6 C7: ending on the high tonic so the phrase sounds finished.
    constexpr std::array<double, 5> notes{783.99, 1046.50, 1318.51, 1567.98, 2093.00};
    constexpr std::array<double, 4> partial{1.0, 2.0, 3.0, 4.2};
    constexpr std::array<double, 4> level{1.0, 0.42, 0.18, 0.08};
    // The last note rings longest, yet has died away some 40 dB before the clip's fade-out.
    const double step = 0.060;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const double start = 0.004 + step * static_cast<double>(n);
        const bool last = n + 1 == notes.size();
        const double tau = last ? 0.062 : 0.075;
        const double gain = last ? 1.0 : 0.75 + 0.05 * static_cast<double>(n);
        for (std::size_t p = 0; p < partial.size(); ++p) {
            const double f = notes[n] * partial[p];
            // Higher partials die sooner, the way a struck bar mellows as it rings.
            addMode(out, start, f, gain * level[p], tau / (1.0 + 0.6 * static_cast<double>(p)), 0.003);
            // A slightly detuned twin makes the notes shimmer instead of sounding like beeps.
            addMode(out, start, f * 1.0035, 0.35 * gain * level[p],
                    tau / (1.0 + 0.6 * static_cast<double>(p)), 0.003);
        }
    }
    finish(out);
    return out;
}

// Magic: a chime at the touch, then a shimmering pad glides upwards under a rising spray of
// pentatonic sparkles.
Signal makeMagic(int frames)
{
    Rng rng(0x3A61C);
    Signal out(frames, 0.0);
    const double len = 0.93;

    // The chime is the pick-up itself; the pad and the sparkles swell in after it.
    Signal chime(frames, 0.0);
    for (const double f : {1046.50, 1318.51, 1567.98}) {
        addMode(chime, 0.004, f, 1.0, 0.16, 0.002);
        addMode(chime, 0.004, 2.76 * f, 0.3, 0.05, 0.002);
    }
    mixInto(out, chime, 1.0);

    Signal pad(frames, 0.0);
    {
        constexpr std::array<double, 3> ratio{1.0, 1.5, 2.0};
        constexpr std::array<double, 3> trem{9.0, 11.5, 13.0};
        constexpr std::array<double, 3> amp{1.0, 0.6, 0.4};
        std::array<double, 3> phase{};
        const int last = std::min(frames, toIndex(len));
        for (int i = 0; i < last; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double base = 520.0 * std::pow(1800.0 / 520.0, t / len);
            double y = 0.0;
            for (std::size_t k = 0; k < ratio.size(); ++k) {
                y += amp[k] * (0.6 + 0.4 * std::sin(kTwoPi * trem[k] * t)) * std::sin(phase[k]);
                phase[k] += kTwoPi * base * ratio[k] / kRate;
            }
            pad[i] = swell(t, len, 0.3) * y;
        }
    }
    mixInto(out, pad, 0.35);

    // Sparkles are drawn from a C major pentatonic scale near a centre that rises with time.
    std::vector<double> scale;
    for (int midi = 72; midi <= 110; ++midi) {
        const int degree = midi % 12;
        if (degree == 0 || degree == 2 || degree == 4 || degree == 7 || degree == 9)
            scale.push_back(440.0 * std::pow(2.0, (midi - 69) / 12.0));
    }
    Signal sparkle(frames, 0.0);
    for (int k = 0; k < 75; ++k) {
        const double t = 0.02 + 0.80 * rng.uniform();
        const double centre = 900.0 * std::pow(4000.0 / 900.0, t / 0.82);
        std::vector<double> near;
        for (double f : scale)
            if (f > centre / 1.35 && f < centre * 1.35 && f < kMaxPartial)
                near.push_back(f);
        if (near.empty())
            continue;
        const double f = near[static_cast<std::size_t>(rng.below(static_cast<int>(near.size())))];
        const double amp = rng.range(0.4, 1.0) * swell(t, 0.9, 0.45);
        const double tau = rng.range(0.025, 0.07);
        addMode(sparkle, t, f, amp, tau, 0.002);
        addMode(sparkle, t, 2.0 * f, 0.25 * amp, 0.5 * tau, 0.002);
    }
    mixInto(out, sparkle, 0.9);

    // A faint airy swish following the sparkles keeps the gaps between them alive.
    Signal air(frames, 0.0);
    {
        Svf f;
        for (int i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double centre = 900.0 * std::pow(4000.0 / 900.0, std::min(t, 0.82) / 0.82);
            air[i] = swell(t, len, 0.5) * f.process(rng.bipolar(), centre, 3.0).band;
        }
    }
    mixInto(out, air, 0.12);

    finish(out);
    return out;
}

// Ricochet: a hard tick off the wall, then the tumbling bullet's whine falling away.
Signal makeRicochet(int frames)
{
    Rng rng(0x41C0);
    Signal out(frames, 0.0);
    const double hit = 0.004;

    Signal impact(frames, 0.0);
    addNoiseBurst(impact, rng, hit, 0.0003, 0.003, 1600.0, 0.7, Pass::High, 1.0);
    addNoiseBurst(impact, rng, hit, 0.0005, 0.007, 3000.0, 2.0, Pass::Band, 0.7);
    mixInto(out, impact, 0.55);

    Signal whine(frames, 0.0);
    {
        const int first = toIndex(hit + 0.002);
        double phase = 0.0;
        double phase2 = 0.0;
        Svf air;
        for (int i = first; i < frames; ++i) {
            const double t = static_cast<double>(i - first) / kRate;
            // The tumble makes the pitch warble; the flight away makes it fall.
            const double warble = 1.0 + 0.015 * std::sin(kTwoPi * 27.0 * t);
            const double f = (1050.0 + 2450.0 * std::exp(-t / 0.2)) * warble;
            const double f2 = 1.51 * f;
            const double env = strike(t, 0.003, 0.15);
            // Fade the upper partial as it nears the top of the band instead of letting it fold.
            const double guard = std::clamp((kMaxPartial - f2) / 600.0, 0.0, 1.0);
            // Air torn by the spinning bullet: noise riding on the same falling pitch.
            const double zing = air.process(rng.bipolar(), f, 6.0).band;
            whine[i] = env * (std::sin(phase) + 0.3 * guard * std::sin(phase2) + 0.5 * zing);
            phase += kTwoPi * f / kRate;
            phase2 += kTwoPi * f2 / kRate;
        }
    }
    mixInto(out, whine, 1.0);

    finish(out);
    return out;
}

// Hurt: a heavy body thud and a short falling grunt.
Signal makeHurt(int frames)
{
    Rng rng(0x4B17);
    Signal out(frames, 0.0);
    const double hit = 0.004;

    Signal thud(frames, 0.0);
    addDrop(thud, hit, 125.0, 50.0, 0.04, 1.0, 0.002, 0.07);
    addNoiseBurst(thud, rng, hit, 0.001, 0.02, 850.0, 0.7, Pass::Low, 0.7);
    addNoiseBurst(thud, rng, hit, 0.0005, 0.005, 1800.0, 1.2, Pass::Band, 0.35);
    mixInto(out, thud, 1.0);

    // The grunt: a band-limited buzz at a falling voice pitch, shaped by the formants of a
    // short "uh", with a little breath and an uneven pulse for roughness.
    Signal voice(frames, 0.0);
    {
        const double start = 0.035;
        const double len = 0.27;
        constexpr std::array<double, 3> formant{650.0, 1100.0, 2450.0};
        constexpr std::array<double, 3> width{5.0, 6.0, 8.0};
        constexpr std::array<double, 3> gain{1.0, 0.55, 0.22};
        std::array<Svf, 3> tract;
        double phase = 0.0;
        const int first = toIndex(start);
        const int last = std::min(frames, first + toIndex(len));
        for (int i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / kRate;
            const double f0 = (100.0 + 55.0 * std::exp(-t / 0.09)) * (1.0 + 0.01 * rng.bipolar());
            double buzz = 0.0;
            for (int h = 1; h * f0 < 3600.0; ++h)
                buzz += std::sin(h * phase) / h;
            // Every other cycle is a little weaker: the rasp of a forced-out breath.
            const double rasp = std::fmod(phase, 2.0 * kTwoPi) < kTwoPi ? 1.0 : 0.7;
            const double src = rasp * buzz + 0.25 * rng.bipolar();
            double y = 0.0;
            for (std::size_t k = 0; k < tract.size(); ++k)
                y += gain[k] * tract[k].process(src, formant[k] * (1.0 - 0.1 * t / len), width[k]).band;
            voice[i] = swell(t, len, 0.04) * y;
            phase += kTwoPi * f0 / kRate;
            if (phase >= 2.0 * kTwoPi * 1000.0)
                phase -= 2.0 * kTwoPi * 1000.0;
        }
    }
    mixInto(out, voice, 0.6);

    finish(out);
    return out;
}

// One metallic part knocking another: a tick of noise plus the part's own ring.
void addClack(Signal& s, Rng& rng, double at, const std::array<double, 4>& modes, double ring,
              double thumpHz, double level)
{
    Signal c(s.size(), 0.0);
    constexpr std::array<double, 4> amp{1.0, 0.7, 0.5, 0.35};
    for (std::size_t m = 0; m < modes.size(); ++m)
        addMode(c, at, modes[m] * rng.range(0.98, 1.02), amp[m], ring / (1.0 + 0.4 * m));
    addNoiseBurst(c, rng, at, 0.0003, 0.004, 3000.0, 0.8, Pass::Low, 1.6);
    if (thumpHz > 0.0)
        addDrop(c, at, 2.0 * thumpHz, thumpHz, 0.01, 0.8, 0.001, 0.022);
    mixInto(s, c, level);
}

// Weapon: the catch clicks, the slide is racked back and slams home, the hammer sets. The
// parts follow each other closely and each rings on until the next, so the clip is one
// motion rather than clicks with silence between them.
Signal makeWeapon(int frames)
{
    Rng rng(0x3EA9);
    Signal out(frames, 0.0);

    addClack(out, rng, 0.006, {2650.0, 3900.0, 4350.0, 0.0}, 0.030, 0.0, 0.55);

    auto slide = [&](double from, double len, double fromHz, double toHz, double level) {
        Signal s(frames, 0.0);
        Svf f;
        const int first = toIndex(from);
        const int last = std::min(frames, first + toIndex(len));
        for (int i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / kRate;
            const double centre = fromHz + (toHz - fromHz) * t / len;
            s[i] = swell(t, len, 0.7 * len) * f.process(rng.bipolar(), centre, 1.6).band;
        }
        mixInto(out, s, level);
    };
    slide(0.02, 0.14, 1900.0, 1200.0, 0.22);
    addClack(out, rng, 0.15, {820.0, 1370.0, 2150.0, 3010.0}, 0.070, 120.0, 0.8);
    slide(0.19, 0.07, 1300.0, 2000.0, 0.2);
    addClack(out, rng, 0.25, {760.0, 1290.0, 2240.0, 3330.0}, 0.090, 105.0, 1.0);
    addClack(out, rng, 0.42, {3100.0, 4300.0, 1850.0, 0.0}, 0.040, 0.0, 0.45);
    // The frame goes on ringing a while after the hammer has set.
    Signal frame(frames, 0.0);
    addMode(frame, 0.25, 1290.0, 1.0, 0.12, 0.002);
    addMode(frame, 0.42, 1850.0, 0.6, 0.08, 0.002);
    mixInto(out, frame, 0.12);

    finish(out);
    return out;
}

// --- the file format -------------------------------------------------------------------

struct Clip {
    int id;
    int bits;
    int frames;
    bool fact;
    Signal (*make)(int);
};

constexpr std::array<Clip, 10> kClips{{
    {101, 8, 6683, true, makeAmmo},
    {102, 8, 13250, false, makeDoor},
    {103, 8, 9479, true, makeBlast},
    {104, 8, 8264, true, makePistol},
    {105, 8, 3474, false, makeBite},
    {106, 16, 6400, true, makeLife},
    {107, 8, 10502, false, makeMagic},
    {108, 8, 7054, false, makeRicochet},
    {109, 8, 4444, false, makeHurt},
    {110, 8, 11003, true, makeWeapon},
}};

void putTag(std::vector<std::uint8_t>& b, const char (&tag)[5])
{
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<std::uint8_t>(tag[k]));
}

void putU16(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void putU32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    putU16(b, v & 0xFFFF);
    putU16(b, v >> 16);
}

std::vector<std::uint8_t> encode(const Clip& clip, const Signal& s)
{
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(clip.bits / 8);
    const std::uint32_t frames = static_cast<std::uint32_t>(s.size());
    const std::uint32_t dataSize = frames * blockAlign;
    const std::uint32_t pad = dataSize % 2;

    std::vector<std::uint8_t> b;
    b.reserve(64 + dataSize);
    putTag(b, "RIFF");
    putU32(b, 0);  // patched below, once the length is known
    putTag(b, "WAVE");

    putTag(b, "fmt ");
    putU32(b, 18);
    putU16(b, 1);  // PCM
    putU16(b, 1);  // mono
    putU32(b, kRate);
    putU32(b, kRate * blockAlign);
    putU16(b, blockAlign);
    putU16(b, static_cast<std::uint32_t>(clip.bits));
    putU16(b, 0);  // no extra format bytes

    if (clip.fact) {
        putTag(b, "fact");
        putU32(b, 4);
        putU32(b, frames);
    }

    putTag(b, "data");
    putU32(b, dataSize);
    for (double x : s) {
        if (clip.bits == 8) {
            const long v = std::clamp(std::lround(128.0 + x * 127.0), 0L, 255L);
            b.push_back(static_cast<std::uint8_t>(v));
        } else {
            const long v = std::clamp(std::lround(x * 32767.0), -32768L, 32767L);
            putU16(b, static_cast<std::uint32_t>(v) & 0xFFFF);
        }
    }
    if (pad)
        b.push_back(0);  // RIFF chunks stay word-aligned; the pad is not part of the data

    const std::uint32_t riffSize = static_cast<std::uint32_t>(b.size() - 8);
    for (int k = 0; k < 4; ++k)
        b[4 + k] = static_cast<std::uint8_t>((riffSize >> (8 * k)) & 0xFF);
    return b;
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}


// --- listening without ears ------------------------------------------------------------

// What can be measured of a clip as it was written, the bytes decoded again. A clip that
// misses a limit fails the build, so a change to a sound cannot quietly break the set.
struct Figures {
    double rms = 0.0;        // dBFS over the whole clip
    double peak = 0.0;       // of full scale
    bool railed = false;     // a sample at the very end of the format's range
    bool silentEnds = false; // first and last sample are silence
    double onsetMs = 0.0;    // until the first sample above -30 dBFS
    double loudestAt = 0.0;  // where the loudest 50 ms begin, in seconds
    double gapMs = 0.0;      // longest stretch below -45 dBFS between the first and last sound
    double tailDb = 0.0;     // the 30 ms before the fade-out, against the loudest 50 ms
};

Signal decode(const Clip& clip, const std::vector<std::uint8_t>& bytes, bool& railed)
{
    const std::size_t data = bytes.size() - (clip.frames * (clip.bits / 8)) -
                             ((clip.frames * (clip.bits / 8)) % 2);
    Signal s(clip.frames);
    railed = false;
    for (int i = 0; i < clip.frames; ++i) {
        if (clip.bits == 8) {
            const int v = bytes[data + i];
            railed |= v == 0 || v == 255;
            s[i] = (v - 128) / 128.0;
        } else {
            const auto v = static_cast<std::int16_t>(bytes[data + 2 * i] | (bytes[data + 2 * i + 1] << 8));
            railed |= v == -32768 || v == 32767;
            s[i] = v / 32768.0;
        }
    }
    return s;
}

Figures measure(const Clip& clip, const std::vector<std::uint8_t>& bytes)
{
    Figures f;
    const Signal s = decode(clip, bytes, f.railed);
    const int n = length(s);
    f.rms = rmsDb(s, 0, n);
    f.peak = peakOf(s);
    f.silentEnds = s.front() == 0.0 && s.back() == 0.0;
    const auto loud = std::find_if(s.begin(), s.end(), [](double x) { return std::abs(x) >= 1.0 / 32; });
    f.onsetMs = 1000.0 * static_cast<double>(loud - s.begin()) / kRate;

    const int w50 = toIndex(0.050);
    double best = -200.0;
    for (int i = 0; i + w50 <= n; i += toIndex(0.001)) {
        const double db = rmsDb(s, i, i + w50);
        if (db > best) {
            best = db;
            f.loudestAt = static_cast<double>(i) / kRate;
        }
    }
    const int fade = toIndex(kFadeOut);
    f.tailDb = rmsDb(s, n - fade - toIndex(0.030), n - fade) - best;

    // 5 ms windows a millisecond apart: which of them hold sound.
    const int w5 = toIndex(0.005);
    const int step = toIndex(0.001);
    std::vector<bool> sounding;
    for (int i = 0; i + w5 <= n; i += step)
        sounding.push_back(rmsDb(s, i, i + w5) > -45.0);
    const auto first = std::find(sounding.begin(), sounding.end(), true);
    const auto last = std::find(sounding.rbegin(), sounding.rend(), true).base();
    int run = 0;
    int longest = 0;
    for (auto it = first; it < last; ++it) {
        run = *it ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    // A run of k quiet windows spans k - 1 steps plus one window.
    f.gapMs = longest > 0 ? (longest - 1) * 1.0 + 5.0 : 0.0;
    return f;
}

std::vector<std::string> problems(const Clip& clip, const Figures& f)
{
    std::vector<std::string> out;
    auto fail = [&](const std::string& what) { out.push_back(std::to_string(clip.id) + ": " + what); };
    if (std::abs(f.rms - kLoudness) > 1.0)
        fail("loudness " + std::to_string(f.rms) + " dBFS, not within 1 dB of " + std::to_string(kLoudness));
    if (f.railed || f.peak > kPeak + 1.0 / 128)
        fail("clips: peak " + std::to_string(f.peak));
    if (!f.silentEnds)
        fail("does not start and end in silence");
    if (f.onsetMs > 10.0)
        fail("starts " + std::to_string(f.onsetMs) + " ms late");
    if (f.loudestAt > 0.30)
        fail("its main sound comes at " + std::to_string(f.loudestAt) + " s, not near the start");
    if (f.gapMs >= 40.0)
        fail("falls silent for " + std::to_string(f.gapMs) + " ms in the middle");
    if (f.tailDb > -30.0)
        fail("has not died away when the fade-out cuts it: " + std::to_string(f.tailDb) + " dB");
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool report = argc == 3 && std::string(argv[2]) == "--report";
    if (argc != 2 && !report) {
        std::cerr << "usage: soundgen OUTDIR [--report]\n";
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::vector<std::string> failures;
    if (report)
        std::printf("clip   RMS dBFS   peak  onset ms  loudest at s  gap ms  tail dB\n");
    for (const Clip& clip : kClips) {
        const Signal s = clip.make(clip.frames);
        const std::vector<std::uint8_t> bytes = encode(clip, s);
        const Figures f = measure(clip, bytes);
        if (report)
            std::printf("%4d %10.1f %6.3f %9.1f %13.2f %7.0f %8.1f\n", clip.id, f.rms, f.peak,
                        f.onsetMs, f.loudestAt, f.gapMs, f.tailDb);
        for (const std::string& p : problems(clip, f))
            failures.push_back(p);
        const std::filesystem::path path = dir / (std::to_string(clip.id) + ".wav");
        if (!writeFile(path, bytes)) {
            std::cerr << "soundgen: cannot write " << path.string() << '\n';
            return 1;
        }
    }
    for (const std::string& f : failures)
        std::cerr << "soundgen: clip " << f << '\n';
    return failures.empty() ? 0 : 1;
}
