/*
 * Turns an encoded clip's bytes back into samples, takes its level, peak, timing, gap and tail
 * figures from them, and holds those figures against fixed limits. measure() has to run first,
 * since problems() and printReportLine() work only from the Figures it returns. A missed limit
 * becomes a line of text rather than an error, so one clip can report several at once.
 */
#include "checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "mastering.h"

namespace soundgen {

namespace {

// The bytes read back as the game's players would read them, not the signal before it was
// written: what is measured is what ships.
Signal decode(const Clip& clip, const std::vector<std::uint8_t>& bytes, bool& railed)
{
    // Found from the end, so the header's length doesn't matter: the samples must come last, with
    // one pad byte if their size is odd. Clip 101 has 6683 one-byte samples, so they start 6684
    // bytes before the end.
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
            // Low byte first; the cast restores the sign, so bytes FF FF give -1 rather than
            // 65535.
            const auto v = static_cast<std::int16_t>(bytes[data + 2 * i] | (bytes[data + 2 * i + 1] << 8));
            railed |= v == -32768 || v == 32767;
            s[i] = v / 32768.0;
        }
    }
    return s;
}

}  // namespace

Figures measure(const Clip& clip, const std::vector<std::uint8_t>& bytes)
{
    Figures f;
    const Signal s = decode(clip, bytes, f.railed);
    const int n = length(s);
    f.rms = rmsDb(s, 0, n);
    f.peak = peakOf(s);
    f.silentEnds = s.front() == 0.0 && s.back() == 0.0;
    // If no sample is this loud, the search stops at the end and the onset becomes the whole clip
    // length.
    const auto loud = std::find_if(s.begin(), s.end(), [](double x) { return std::abs(x) >= 1.0 / 32; });
    f.onsetMs = 1000.0 * static_cast<double>(loud - s.begin()) / kRate;

    const int w50 = toIndex(0.050);
    // Below rmsDb's -120 floor, so even a silent first window replaces it; on a tie the earliest
    // window stays.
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
    // One past the last sounding window. If none sounds, this is the beginning and first is the
    // end, so the loop is skipped and the gap stays 0.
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
    // The slack is one 8-bit step, which rounding to bytes can add.
    if (f.railed || f.peak > kPeak + 1.0 / 128)
        fail("clips: peak " + std::to_string(f.peak));
    if (!f.silentEnds)
        fail("does not start and end in silence");
    if (f.onsetMs > 10.0)
        fail("starts " + std::to_string(f.onsetMs) + " ms late");
    if (f.loudestAt > 0.30)
        fail("its main sound comes at " + std::to_string(f.loudestAt) + " s, not near the start");
    // Reached at 36 quiet windows in a row: 35 steps of 1 ms plus 5 ms.
    if (f.gapMs >= 40.0)
        fail("falls silent for " + std::to_string(f.gapMs) + " ms in the middle");
    if (f.tailDb > -30.0)
        fail("has not died away when the fade-out cuts it: " + std::to_string(f.tailDb) + " dB");
    return out;
}

void printReportHeading()
{
    std::printf("clip   RMS dBFS   peak  onset ms  loudest at s  gap ms  tail dB\n");
}

void printReportLine(const Clip& clip, const Figures& f)
{
    std::printf("%4d %10.1f %6.3f %9.1f %13.2f %7.0f %8.1f\n", clip.id, f.rms, f.peak, f.onsetMs,
                f.loudestAt, f.gapMs, f.tailDb);
}

}  // namespace soundgen
