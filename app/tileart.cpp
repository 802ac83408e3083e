#include "tileart.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace glimbo::TileArt {

namespace {

QString fileOf(TileImage image)
{
    switch (image) {
    case TileImage::None: return {};
    case TileImage::Wall: return QStringLiteral("wall");
    case TileImage::Ammo: return QStringLiteral("ammo");
    case TileImage::Pistol: return QStringLiteral("pistol");
    case TileImage::Remains: return QStringLiteral("remains");
    case TileImage::Magic: return QStringLiteral("magic");
    case TileImage::Grenade: return QStringLiteral("grenade");
    case TileImage::Blast: return QStringLiteral("blast");
    case TileImage::Health: return QStringLiteral("health");
    case TileImage::Life: return QStringLiteral("life");
    // The palette door looks like the door of the top edge; it is a different image all the same.
    case TileImage::PaletteDoor: return QStringLiteral("door_top");
    case TileImage::Trap: return QStringLiteral("trap");
    case TileImage::MoveLeft: return QStringLiteral("player_left");
    case TileImage::MoveRight: return QStringLiteral("player_right");
    case TileImage::MoveUp: return QStringLiteral("player_up");
    case TileImage::MoveDown: return QStringLiteral("player_down");
    case TileImage::DoorLeft: return QStringLiteral("door_left");
    case TileImage::DoorRight: return QStringLiteral("door_right");
    case TileImage::DoorTop: return QStringLiteral("door_top");
    case TileImage::DoorBottom: return QStringLiteral("door_bottom");
    case TileImage::BulletLeft: return QStringLiteral("bullet_left");
    case TileImage::BulletRight: return QStringLiteral("bullet_right");
    case TileImage::BulletUp: return QStringLiteral("bullet_up");
    case TileImage::BulletDown: return QStringLiteral("bullet_down");
    }
    return {};
}

} // namespace

QPixmap picture(const QString &name, int logicalSize, qreal dpr)
{
    // Qt's pixmap cache goes with the application; pixmaps kept past it, in a static of our
    // own, would be freed after the window system is gone. The pictures are a few KB each, far
    // below the cache's limit, so none is drawn twice.
    const QString key = QStringLiteral("glimbo/%1@%2x%3").arg(name).arg(logicalSize).arg(dpr);
    if (QPixmap cached; QPixmapCache::find(key, &cached))
        return cached;

    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    const int device = qRound(logicalSize * dpr);
    QPixmap pm(device, device);
    pm.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter p(&pm);
        renderer.render(&p, QRectF(0, 0, device, device));
    }
    pm.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pm);
    return pm;
}

QPixmap pixmap(TileImage image, qreal dpr)
{
    const QString name = fileOf(image);
    return name.isEmpty() ? QPixmap() : picture(name, 32, dpr);
}

} // namespace glimbo::TileArt
