// The sounds of picking things up. Each answers the touch at once and is over quickly, so a
// run through a row of pick-ups never blurs into one noise.
#include <array>
#include <cmath>
#include <vector>

#include "clips.h"
#include "mastering.h"

namespace soundgen {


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

namespace {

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

}  // namespace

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

}  // namespace soundgen
