#include "clickbutton.h"

#include <QMouseEvent>

namespace glimbo {

ClickButton::ClickButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
}

void ClickButton::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    m_mouseHeld = isDown();
}

void ClickButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_mouseHeld = false;
    QPushButton::mouseReleaseEvent(event);
}

void ClickButton::focusOutEvent(QFocusEvent *event)
{
    // Qt's button lets go of a press when it loses the focus; while the mouse still holds it,
    // the press stands and the release completes the click.
    if (m_mouseHeld && isDown()) {
        QWidget::focusOutEvent(event);
        return;
    }
    QPushButton::focusOutEvent(event);
}

} // namespace glimbo
