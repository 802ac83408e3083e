#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace glimbo {

// The game's ten sound clips, by their numbers.
enum class Clip : qint16 {
    None = 0,
    Ammo = 101, Door, Blast, Shot, Health, Life, Magic, BulletStop, PlayerHit, Weapon,
};

// Where clips are played. The game's output plays through the sound server; tests record.
class SoundOutput
{
    Q_DISABLE_COPY(SoundOutput)
public:
    SoundOutput() = default;
    virtual ~SoundOutput() = default;
    // Starts the clip in the background, cutting off the one still playing. The output keeps
    // its own reference to the bytes for as long as it reads them.
    virtual void play(Clip clip, const QByteArray &waveClip) = 0;
};

// Where no sound is wanted: a game with no output, a level played by program.
class SilentOutput : public SoundOutput
{
public:
    void play(Clip, const QByteArray &) override {}
};

// Which clip each event plays. The load step fills the slots; nothing changes them after.
struct SoundSlots
{
    Clip sndAmmo = Clip::None, sndDoor = Clip::None, sndBlast = Clip::None,
         sndShot = Clip::None, sndHealth = Clip::None, sndLife = Clip::None,
         sndMagic = Clip::None, sndBulletStop = Clip::None, sndPlayerHit = Clip::None,
         sndWeapon = Clip::None;
};

// The ten sound slots and the clips behind them.
class SoundEffects
{
public:
    explicit SoundEffects(SoundOutput &output) : m_output(output) {}

    // The main window's load step fills the slots with the clip numbers 101..110.
    void setSlots();
    const SoundSlots &soundSlots() const { return m_slots; }

    // Plays a clip, usually the one a slot holds. Returns at once.
    void PlaySoundEffect(Clip clip);

    // The embedded clip with that number, empty for a number that has none.
    static QByteArray clipBytes(Clip clip);

    const QByteArray &soundBuffer() const { return m_soundBuffer; }

private:
    SoundOutput &m_output;
    SoundSlots m_slots;
    QByteArray m_soundBuffer;
};

} // namespace glimbo
