#pragma once

#include "soundeffects.h"

#include <QObject>
#include <QTimer>

class QAudioSink;

namespace glimbo {

// Plays clips through Qt Multimedia. Each clip gets a stream of its own that is handed the
// whole clip at once: from then on the sound server holds every byte and plays them on its
// own clock, so a clip goes on sounding while the game's pauses block the event thread, and
// nothing in the game feeds it. Starting a clip stops the stream of the one before, which the
// server cuts off at once, as soon as the new one holds its clip. Without a sound server or
// device every clip is skipped, and glimbo.sound warns why, once for each reason in a row.
// Made, it has the sound device open; it lives on the thread that made it.
class QtSoundOutput : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    explicit QtSoundOutput(QObject *parent = nullptr);
    ~QtSoundOutput() override;

    void play(Clip clip, const QByteArray &waveClip) override;
    // Whether a stream of a clip is open now.
    bool playing() const { return m_sink != nullptr; }

private:
    void stop();
    // A stream that holds the whole clip and plays it, and the clip's length; none when the
    // clip or the device cannot be played.
    QAudioSink *startClip(Clip clip, const QByteArray &waveClip, int &ms);
    // Says why a clip is not heard, unless that was the reason for the one before too: a game
    // plays a clip at nearly every step.
    void unheard(Clip clip, const QString &why);

    // The stream of the clip now playing, or none.
    QAudioSink *m_sink = nullptr;
    // Gives the stream back once its clip is over, so the server may idle the card.
    QTimer m_release;
    // Why the clip before was not heard; empty when it was.
    QString m_unheard;
};

} // namespace glimbo
