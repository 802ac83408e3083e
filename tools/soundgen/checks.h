// Listening without ears: nobody plays the ten clips after every change, so the generator
// measures them itself and refuses a set in which one has gone too loud, too late or too
// short.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clips.h"

namespace soundgen {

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

Figures measure(const Clip& clip, const std::vector<std::uint8_t>& bytes);
// One line a limit the clip misses; none for a clip fit to ship.
std::vector<std::string> problems(const Clip& clip, const Figures& f);

// `soundgen OUTDIR --report`: the figures of every clip, to see how far each is from a limit.
void printReportHeading();
void printReportLine(const Clip& clip, const Figures& f);

}  // namespace soundgen
