/*
 * Plays one wave clip at a time through a Qt audio sink. play parses the clip, stops the one
 * before it and lets the sink pull samples from m_buffer, a view into the bytes m_playing holds.
 */
#include "qtsoundoutput.h"

#include "waveclip.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace glimbo {

QtSoundOutput::QtSoundOutput(QObject *parent) : QObject(parent) {}

QtSoundOutput::~QtSoundOutput()
{
    // Members are destroyed in reverse order, m_buffer and m_playing before m_sink, so the sink
    // must stop reading first.
    stop();
}

void QtSoundOutput::stop()
{
    if (m_sink)
        m_sink->stop();
    m_buffer.close();
}

void QtSoundOutput::play(int, const QByteArray &waveClip)
{
    // The answer is kept: if the first clip finds no device, later clips are skipped too.
    if (!m_probed) {
        m_probed = true;
        m_haveDevice = !QMediaDevices::audioOutputs().isEmpty();
    }
    if (!m_haveDevice)
        return;
    const auto clip = ParseWaveClip(waveClip);
    if (!clip)
        return;

    // Stop the old clip before its bytes go: the sink reads them until it is stopped.
    stop();

    if (!m_sink || m_sinkBits != clip->bitsPerSample) {
        QAudioFormat format;
        format.setSampleRate(clip->sampleRate);
        format.setChannelCount(clip->channels);
        format.setSampleFormat(clip->bitsPerSample == 8 ? QAudioFormat::UInt8
                                                        : QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(format)) {
            m_sink.reset();
            return;
        }
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sinkBits = clip->bitsPerSample;
    }

    m_playing = waveClip;
    // fromRawData copies nothing, so m_playing must stay unchanged while the sink reads. setData
    // needs a closed buffer, which stop has left.
    m_buffer.setData(QByteArray::fromRawData(m_playing.constData() + clip->dataOffset,
                                             clip->dataSize));
    if (!m_buffer.open(QIODevice::ReadOnly))
        return;
    m_sink->start(&m_buffer);
}

} // namespace glimbo
