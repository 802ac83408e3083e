// Sound clips: whatever the bytes, the chunk reader must either refuse them or report a data
// range that lies inside them; every byte of that range is read here, as playing the clip does.
#include "fuzzsupport.h"
#include "waveclip.h"

using namespace glimbo;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::wrap(data, size);
    const std::optional<WaveClip> clip = ParseWaveClip(bytes);
    if (!clip)
        return 0;
    if (clip->dataOffset < 12 || clip->dataSize < 0 || clip->dataOffset > bytes.size()
        || clip->dataSize > bytes.size() - clip->dataOffset)
        fuzz::fail("the data range reaches outside the clip");
    if (clip->channels < 1 || clip->channels > 2
        || (clip->bitsPerSample != 8 && clip->bitsPerSample != 16))
        fuzz::fail("a clip that can't be played was accepted");
    volatile unsigned sum = 0;
    const char *samples = bytes.constData() + clip->dataOffset;
    for (qsizetype i = 0; i < clip->dataSize; ++i)
        sum = sum + static_cast<unsigned char>(samples[i]);
    (void)sum;
    return 0;
}
