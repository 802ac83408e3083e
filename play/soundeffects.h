#pragma once

#include <QByteArray>

#include <memory>

namespace glimbo {

// Where clips are played. The game's output plays through the sound card; tests record.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Starts the clip in the background, cutting off the one still playing. The output keeps
    // its own reference to the bytes for as long as it reads them.
    virtual void play(int clip, const QByteArray &waveClip) = 0;
};

// The ten sound slots and the clips behind them.
class SoundEffects
{
public:
    explicit SoundEffects(SoundOutput &output) : m_output(output) {}

    // The main window's load step fills the slots with the clip numbers 101..110.
    void setSlots();

    // Plays the clip whose number a slot holds. Returns at once.
    void PlaySoundEffect(int clip);

    // The embedded clip with that number, empty for a number that has none.
    static QByteArray clipBytes(int clip);

    const QByteArray &soundBuffer() const { return m_soundBuffer; }

    qint16 sndAmmo = 0, sndDoor = 0, sndBlast = 0, sndShot = 0, sndHealth = 0, sndLife = 0,
           sndMagic = 0, sndBulletStop = 0, sndPlayerHit = 0, sndWeapon = 0;

private:
    SoundOutput &m_output;
    QByteArray m_soundBuffer;
};

} // namespace glimbo
