#pragma once

#include <QByteArray>
#include <optional>

namespace glimbo {

// What a RIFF WAVE clip holds, as far as playing it goes. Offsets point into the clip's bytes.
struct WaveClip
{
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int fmtSize = 0;
    bool hasFact = false;
    quint32 factSamples = 0;
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;

    qsizetype frames() const
    {
        const int frameBytes = channels * (bitsPerSample / 8);
        return frameBytes > 0 ? dataSize / frameBytes : 0;
    }
};

// Reads the chunk structure of a WAVE file. Gives nothing for anything but uncompressed PCM
// with 8 or 16 bits per sample and a data chunk inside the bytes.
std::optional<WaveClip> ParseWaveClip(const QByteArray &bytes);

} // namespace glimbo
