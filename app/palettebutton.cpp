/*
 * Paints one palette picture as a button, asking the image callback afresh at each repaint, so a
 * changed picture shows as soon as the button is repainted.
 */
#include "palettebutton.h"

#include "tileart.h"

#include <QPainter>

namespace glimbo {

PaletteButton::PaletteButton(TileCode code, std::function<TileImage()> image, QWidget *parent)
    : QAbstractButton(parent), m_code(code), m_image(std::move(image))
{
    setFocusPolicy(Qt::NoFocus);
    setToolTip(TileArt::shownName(code));
}

void PaletteButton::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void PaletteButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QPixmap pm = TileArt::pixmap(m_image(), devicePixelRatioF());
    if (!pm.isNull())
        p.drawPixmap(0, 0, pm);
    if (m_selected) {
        QPen pen(QColor(220, 0, 0), 3);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        // The 3 wide stroke is centred on its line, so an inset of 1.5 keeps it whole: it covers 0
        // to 3.
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    } else {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (isDown()) {
        p.fillRect(rect(), QColor(0, 0, 0, 40));
    }
}

} // namespace glimbo
