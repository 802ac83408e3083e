/*
 * Walks a clip's chunks by offset, noting the format on the way, and ends at the first data chunk,
 * whose samples stay in the caller's bytes. The helpers that read numbers check no bounds, so the
 * walk tests the room left before it calls them. A format chunk therefore has to come before the
 * data.
 */
#include "waveclip.h"

#include <QtEndian>

namespace glimbo {

namespace {
quint32 u32At(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16At(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
// The four letters of a chunk's name where they lie in the clip: the walk over the chunks
// copies nothing, however many chunks a clip has.
QByteArrayView idAt(const QByteArray &b, qsizetype at)
{
    return QByteArrayView(b).sliced(at, 4);
}
} // namespace

std::optional<WaveClip> ParseWaveClip(const QByteArray &bytes)
{
    // The length test comes first because the name at offset 8 needs bytes 8 to 11.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || idAt(bytes, 8) != "WAVE")
        return std::nullopt;

    WaveClip clip;
    bool haveFormat = false;
    qsizetype at = 12;
    while (bytes.size() - at >= 8) {
        const QByteArrayView id = idAt(bytes, at);
        const quint32 size = u32At(bytes, at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = bytes.size() - body;
        if (id == "fmt ") {
            // 16 bytes are needed because the last field read, at offset 14, is two bytes long.
            if (size < 16 || qsizetype(size) > available)
                return std::nullopt;
            clip.formatTag = u16At(bytes, body);
            clip.channels = u16At(bytes, body + 2);
            // Clearing the top bit keeps the rate from turning negative as an int.
            clip.sampleRate = int(u32At(bytes, body + 4) & 0x7fffffff);
            clip.bitsPerSample = u16At(bytes, body + 14);
            clip.fmtSize = int(size);
            haveFormat = true;
        } else if (id == "fact") {
            if (size < 4 || qsizetype(size) > available)
                return std::nullopt;
            clip.hasFact = true;
            clip.factSamples = u32At(bytes, body);
        } else if (id == "data") {
            if (!haveFormat || qsizetype(size) > available)
                return std::nullopt;
            clip.dataOffset = body;
            clip.dataSize = size;
            const bool pcm = clip.formatTag == 1 && clip.channels >= 1 && clip.channels <= 2
                && (clip.bitsPerSample == 8 || clip.bitsPerSample == 16)
                && clip.sampleRate >= 1000 && clip.sampleRate <= 192000;
            if (!pcm)
                return std::nullopt;
            return clip;
        }
        // Chunks are word aligned: an odd size is followed by a pad byte.
        const qsizetype next = body + qsizetype(size) + (size & 1);
        // With a body at 20 and a size of 5, the next chunk starts at 26. One that doesn't lie
        // further on would keep the loop from ending.
        if (next <= at || next > bytes.size())
            return std::nullopt;
        at = next;
    }
    return std::nullopt;
}

} // namespace glimbo
