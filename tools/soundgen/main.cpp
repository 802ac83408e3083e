// soundgen: synthesizes the game's ten sound clips and writes them as WAVE files.
//
//   soundgen OUTDIR            -> OUTDIR/101.wav ... OUTDIR/110.wav
//   soundgen OUTDIR --report   the same, and what the checks measured of each clip
//
// The clips are built from scratch at build time (oscillators, struck modes, filtered
// noise, envelopes), so the repository carries no binary audio.  Every random choice
// comes from our own fixed-seed generator, which makes the output byte-identical on
// every run and keeps the build reproducible.
//
// A clip is written even when it misses a check, so the failing sound can be heard; the
// run still fails, and the build with it.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "checks.h"
#include "clips.h"
#include "wave.h"

using namespace soundgen;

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
        printReportHeading();
    for (const Clip& clip : kClips) {
        const Signal s = clip.make(clip.frames);
        const std::vector<std::uint8_t> bytes = encode(clip, s);
        const Figures f = measure(clip, bytes);
        if (report)
            printReportLine(clip, f);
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
