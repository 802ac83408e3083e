// The sounds of what happens in play: doors, blasts, shots and the player getting hurt. The
// event's own sound always comes first, with anything that rings or rolls on after it.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "clips.h"
#include "mastering.h"

namespace soundgen {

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

namespace {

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

}  // namespace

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

}  // namespace soundgen
