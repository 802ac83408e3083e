// What every clip goes through last, and the levels the checks hold it to: one place, so the
// ten clips cannot drift apart in loudness or in how they start and end.
#pragma once

#include "synth.h"

namespace soundgen {

// The level every clip is brought to, as RMS over the whole clip in dB below full scale: the
// clips then sound about equally loud, whatever their shape.
constexpr double kLoudness = -17.0;
// The fade at each end, in seconds: short at the start, so a clip sounds at once.
constexpr double kFadeIn = 0.003;
constexpr double kFadeOut = 0.025;

// RMS of s[from, to) in dBFS; -120 for silence, so a quiet stretch still compares.
double rmsDb(const Signal& s, int from, int to);

// Removes any DC offset, fades the sound in and out so neither end clicks, and brings the clip
// to the common loudness with its peaks under the common ceiling.
void finish(Signal& s);

}  // namespace soundgen
