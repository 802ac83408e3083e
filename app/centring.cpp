/*
 * Moves a window by taking half its frame from an area's centre; WorkArea's empty result makes
 * CentreIn do nothing.
 */
#include "centring.h"

#include <QScreen>
#include <QWidget>

namespace glimbo {

void CentreIn(QWidget &window, QRect area, QSize frame)
{
    if (area.isValid())
        window.move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

QRect WorkArea(const QWidget &widget)
{
    const QScreen *s = widget.screen();
    return s ? s->availableGeometry() : QRect();
}

} // namespace glimbo
