#include "soundeffects.h"

#include <QResource>

namespace glimbo {

void SoundEffects::setSlots()
{
    sndAmmo = 101;
    sndDoor = 102;
    sndBlast = 103;
    sndShot = 104;
    sndHealth = 105;
    sndLife = 106;
    sndMagic = 107;
    sndBulletStop = 108;
    sndPlayerHit = 109;
    sndWeapon = 110;
}

QByteArray SoundEffects::clipBytes(int clip)
{
    // An uncompressed resource comes back as a view of the embedded bytes, not a copy.
    const QResource res(QStringLiteral(":/sounds/%1.wav").arg(clip));
    return res.isValid() ? res.uncompressedData() : QByteArray();
}

void SoundEffects::PlaySoundEffect(int clip)
{
    m_soundBuffer = clipBytes(clip);
    m_output.play(clip, m_soundBuffer);
}

} // namespace glimbo
