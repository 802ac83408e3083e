#include "soundeffects.h"

#include <QResource>

namespace glimbo {

void SoundEffects::setSlots()
{
    m_slots.sndAmmo = Clip::Ammo;
    m_slots.sndDoor = Clip::Door;
    m_slots.sndBlast = Clip::Blast;
    m_slots.sndShot = Clip::Shot;
    m_slots.sndHealth = Clip::Health;
    m_slots.sndLife = Clip::Life;
    m_slots.sndMagic = Clip::Magic;
    m_slots.sndBulletStop = Clip::BulletStop;
    m_slots.sndPlayerHit = Clip::PlayerHit;
    m_slots.sndWeapon = Clip::Weapon;
}

QByteArray SoundEffects::clipBytes(Clip clip)
{
    // An uncompressed resource comes back as a view of the embedded bytes, not a copy.
    const QResource res(QStringLiteral(":/sounds/%1.wav").arg(int(clip)));
    return res.isValid() ? res.uncompressedData() : QByteArray();
}

void SoundEffects::PlaySoundEffect(Clip clip)
{
    m_soundBuffer = clipBytes(clip);
    m_output.play(clip, m_soundBuffer);
}

} // namespace glimbo
