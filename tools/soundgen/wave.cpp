/*
 * Turns a signal into the bytes of a mono PCM WAV file and stores such bytes on disk. The encoder
 * builds the whole image in memory, appending chunks in file order through little-endian helpers,
 * and fills in the overall size last. Writing is a separate step that takes the finished bytes and
 * reports success.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace soundgen {

namespace {

// The array holds four letters and the terminator, which is not written; a literal of another
// length will not compile.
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
    // The low half goes first: 11025 is 0x2B11 and comes out as 11 2B 00 00.
    putU16(b, v & 0xFFFF);
    putU16(b, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> encode(const Clip& clip, const Signal& s)
{
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(clip.bits / 8);
    const std::uint32_t frames = static_cast<std::uint32_t>(s.size());
    const std::uint32_t dataSize = frames * blockAlign;
    // Only 8-bit clips can need this: 101 frames make 101 bytes and one pad byte.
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
            // 8-bit samples are unsigned around 128, so 1.0 becomes 255 and -1.0 becomes 1.
            // Clamping keeps louder input from wrapping round.
            const long v = std::clamp(std::lround(128.0 + x * 127.0), 0L, 255L);
            b.push_back(static_cast<std::uint8_t>(v));
        } else {
            const long v = std::clamp(std::lround(x * 32767.0), -32768L, 32767L);
            putU16(b, static_cast<std::uint32_t>(v) & 0xFFFF);
        }
    }
    if (pad)
        b.push_back(0);  // RIFF chunks stay word-aligned; the pad is not part of the data

    // The size leaves out the tag and this field, 8 bytes together, but counts the pad, so it must
    // be taken after the pad is added.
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
    // Closing flushes buffered bytes, so a late write failure shows in the state tested next.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace soundgen
