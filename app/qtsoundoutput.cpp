#include "qtsoundoutput.h"

#include "gamelog.h"
#include "waveclip.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace glimbo {

namespace {

// Time the server may take past a clip's length before its stream is given back.
constexpr int ReleaseMarginMs = 500;

QString errorName(QAudio::Error error)
{
    switch (error) {
    case QAudio::NoError: return QStringLiteral("no error");
    case QAudio::OpenError: return QStringLiteral("open error");
    case QAudio::IOError: return QStringLiteral("input/output error");
    case QAudio::UnderrunError: return QStringLiteral("underrun");
    case QAudio::FatalError: return QStringLiteral("fatal error");
    }
    return QStringLiteral("error %1").arg(int(error));
}

// Qt names its sound client and streams after itself and gives them no role. PulseAudio's
// client library adds these to the client's properties, and the server, PulseAudio's or
// PipeWire's, hands them on to every stream, so a desktop's mixer lists the game by its name
// and can treat its sounds as a game's. They must be set before Qt Multimedia connects.
void nameTheStreams()
{
    const auto set = [](const char *name, const QByteArray &value) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, value);
    };
    set("PULSE_PROP_OVERRIDE_application.name", "Glimbo like Game");
    set("PULSE_PROP_OVERRIDE_application.id", "io.github.glimbo.Glimbo");
    set("PULSE_PROP_OVERRIDE_application.icon_name", "io.github.glimbo.Glimbo");
    set("PULSE_PROP_media.role", "game");
}

} // namespace

QtSoundOutput::QtSoundOutput(QObject *parent) : QObject(parent)
{
    nameTheStreams();
    m_release.setSingleShot(true);
    connect(&m_release, &QTimer::timeout, this, &QtSoundOutput::stop);
    // Opens the sound device: Qt Multimedia connects to the sound server the first time it is
    // asked for a device. Asked at the first clip, that made the clip late; asked here, as the
    // output is made, the first clip costs what every clip costs.
    QMediaDevices::defaultAudioOutput();
}

QtSoundOutput::~QtSoundOutput()
{
    stop();
}

void QtSoundOutput::stop()
{
    m_release.stop();
    if (!m_sink)
        return;
    m_sink->stop();
    // Qt's PulseAudio sink runs the pending events from its destructor: deleted here, in the
    // middle of a flight's tick, it would run the next tick inside this one.
    m_sink->deleteLater();
    m_sink = nullptr;
}

void QtSoundOutput::play(Clip clip, const QByteArray &waveClip)
{
    // The new clip cuts the old one off, whether or not it can be played itself. The old
    // stream stops only once the new one holds its clip: opening a stream takes the server a
    // few milliseconds, more on a busy machine, and stopping first would leave that silence
    // between the two.
    int ms = 0;
    QAudioSink *next = startClip(clip, waveClip, ms);
    stop();
    if (!next)
        return;
    m_unheard.clear();
    m_sink = next;
    m_release.start(ms + ReleaseMarginMs);
}

void QtSoundOutput::unheard(Clip clip, const QString &why)
{
    if (why == m_unheard)
        return;
    m_unheard = why;
    qCWarning(lcSound).noquote() << QStringLiteral("Clip %1 is not heard:").arg(int(clip)) << why;
}

QAudioSink *QtSoundOutput::startClip(Clip clipNumber, const QByteArray &waveClip, int &ms)
{
    const auto clip = ParseWaveClip(waveClip);
    if (!clip || clip->dataSize == 0) {
        unheard(clipNumber, QStringLiteral("it is no PCM wave clip with sound in it"));
        return nullptr;
    }
    QAudioFormat format;
    format.setSampleRate(clip->sampleRate);
    format.setChannelCount(clip->channels);
    format.setSampleFormat(clip->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        unheard(clipNumber, QStringLiteral("there is no sound output device"));
        return nullptr;
    }
    if (!device.isFormatSupported(format)) {
        unheard(clipNumber, QStringLiteral("the device %1 can't play %2 Hz, %3 channel(s), %4 bit")
                                .arg(device.description())
                                .arg(clip->sampleRate)
                                .arg(clip->channels)
                                .arg(clip->bitsPerSample));
        return nullptr;
    }

    const QByteArray pcm = waveClip.mid(clip->dataOffset, clip->dataSize);
    auto *sink = new QAudioSink(device, format, this);
    // The stream's buffer holds the whole clip: the server starts it once the buffer is full,
    // that is as soon as the clip is written, and needs nothing more from us.
    sink->setBufferSize(pcm.size());
    QIODevice *io = sink->start();
    if (!io || sink->error() != QAudio::NoError) {
        unheard(clipNumber, QStringLiteral("the device %1 refused the stream (%2)")
                                .arg(device.description(), errorName(sink->error())));
        sink->stop();
        sink->deleteLater();
        return nullptr;
    }
    // A stream the server breaks off stops with an error; one that has played its clip only
    // runs dry, which is no fault.
    connect(sink, &QAudioSink::stateChanged, this, [this, sink, clipNumber](QAudio::State state) {
        const QAudio::Error error = sink->error();
        if (state == QAudio::StoppedState && error != QAudio::NoError
            && error != QAudio::UnderrunError)
            unheard(clipNumber, QStringLiteral("its stream broke off (%1)").arg(errorName(error)));
    });
    io->write(pcm);
    // A server that rounds the buffer up would wait for the rest: it gets silence.
    if (const qint64 rest = sink->bytesFree(); rest > 0)
        io->write(QByteArray(rest, clip->bitsPerSample == 8 ? char(0x80) : char(0)));
    ms = int(qint64(clip->frames()) * 1000 / clip->sampleRate);
    return sink;
}

} // namespace glimbo
