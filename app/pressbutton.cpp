#include "pressbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace glimbo {

PressButton::PressButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
}

void PressButton::mousePressEvent(QMouseEvent *event)
{
    // A button that takes no focus (Undo, Redo) leaves the keys with the player.
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    setDown(true);
    QPointer<PressButton> self(this);
    // The handler may run a modal window or a menu; the release then never reaches us.
    emit mouseDown(event->button());
    if (self)
        setDown(false);
    event->accept();
}

void PressButton::mouseReleaseEvent(QMouseEvent *event)
{
    setDown(false);
    event->accept();
}

void PressButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        event->accept(); // swallowed: these buttons have no keyboard action
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

void PressButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

} // namespace glimbo
