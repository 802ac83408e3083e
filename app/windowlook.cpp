/*
 * Supplies the fonts, colours, icon and boxed tile pictures that windows are built with; it keeps
 * no state, so calls can come in any order.
 */
#include "windowlook.h"

#include "tileart.h"

#include <QLabel>
#include <QWidget>

namespace glimbo::look {

QFont font(Face face, qreal points, bool bold)
{
    // Indexed by Face, so the order here must match that enum.
    static const char *const families[] = {"Liberation Sans", "Liberation Sans Narrow",
                                           "Liberation Mono"};
    QFont f(QString::fromLatin1(families[face]));
    // A pixel size ignores the screen's own dpi: 8 points give 10.67, rounded to 11 pixels.
    f.setPixelSize(qRound(points * 96.0 / 72.0));
    f.setBold(bold);
    f.setStyleHint(face == Mono ? QFont::Monospace : QFont::SansSerif);
    return f;
}

QColor workspace() { return QColor(171, 171, 171); }
QColor titleBar() { return QColor(10, 36, 106); }
QColor titleBarText() { return QColor(255, 255, 255); }

void setWorkspaceBackground(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, workspace());
    widget->setPalette(pal);
    // A child widget does not paint its palette's Window colour by itself.
    widget->setAutoFillBackground(true);
}

QIcon gameIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/glimbo%1.png").arg(size), QSize(size, size));
    return icon;
}

QLabel *makeTilePicture(QWidget *parent, TileImage image, QRect where)
{
    auto *l = new QLabel(parent);
    l->setGeometry(where);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
    // Drawn for the parent's pixel ratio at this moment: at 2 it has 64 device pixels a side but
    // still takes up 32.
    l->setPixmap(TileArt::pixmap(image, parent->devicePixelRatioF()));
    return l;
}

} // namespace glimbo::look
