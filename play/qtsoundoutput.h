#pragma once

#include "soundeffects.h"

#include <QBuffer>
#include <QObject>

#include <memory>

class QAudioSink;

namespace glimbo {

// Plays clips through Qt Multimedia. Nothing is opened until the first clip, so start-up never
// waits for the sound system; without a sound device every clip is silently skipped.
class QtSoundOutput : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    explicit QtSoundOutput(QObject *parent = nullptr);
    ~QtSoundOutput() override;

    void play(int clip, const QByteArray &waveClip) override;

private:
    void stop();

    bool m_probed = false;
    bool m_haveDevice = false;
    std::unique_ptr<QAudioSink> m_sink;
    int m_sinkBits = 0;
    // The bytes of the clip being played; held until the sink has stopped reading them.
    QByteArray m_playing;
    QBuffer m_buffer;
};

} // namespace glimbo
