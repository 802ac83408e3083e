#include "tileart.h"

#include "gamelog.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>

namespace glimbo::TileArt {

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
    // The tile table names each image's file.
    const char *name = PictureFile(image);
    return name ? picture(QLatin1String(name), 32, dpr) : QPixmap();
}

QString shownName(TileCode code)
{
    return QCoreApplication::translate("glimbo::TileName", TileName(code));
}

} // namespace glimbo::TileArt
