#include "tileart.h"

#include "gamelog.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>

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
    QPainter p(&pm);
    if (renderer.isValid()) {
        renderer.render(&p, QRectF(0, 0, device, device));
    } else {
        // A picture that does not render still shows that something is there, and which: its
        // name in a box, where an empty cell would pass for a floor.
        qCWarning(lcWindows).noquote()
            << QStringLiteral("The picture %1 can't be drawn: it shows as its name").arg(name);
        p.setPen(QPen(Qt::magenta, std::max(1, device / 16)));
        p.drawRect(QRectF(0.5, 0.5, device - 1, device - 1));
        QFont font = p.font();
        font.setPixelSize(std::max(6, device / 4));
        p.setFont(font);
        p.drawText(QRectF(0, 0, device, device), Qt::AlignCenter | Qt::TextWrapAnywhere, name);
    }
    p.end();
    pm.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pm);
    return pm;
}

QPixmap pixmap(TileImage image, qreal dpr)
{
    const QString name = fileOf(image);
    return name.isEmpty() ? QPixmap() : picture(name, 32, dpr);
}

QString shownName(TileCode code)
{
    // The names TileName gives, for the translators: the level file's guide keeps them English.
    [[maybe_unused]] static const char *const names[] = {
        QT_TRANSLATE_NOOP("glimbo::TileName", "Player"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Empty"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Wall"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Ammo"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Pistol"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Remains"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Magic"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Grenade"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Blast"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Health"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Life"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Door"),
        QT_TRANSLATE_NOOP("glimbo::TileName", "Trap"),
    };
    return QCoreApplication::translate("glimbo::TileName", TileName(code));
}

} // namespace glimbo::TileArt
